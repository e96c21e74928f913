#include "ui/FramePatches.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

#include <map>
#include <tuple>

namespace Tavrik::Ui {

namespace {

// The frame drawn by the style on a square this large (below the room it may keep for a title, at
// most TitleRoom); its corners and edges are this deep.
constexpr int PatchSize = 32;
constexpr int TitleRoom = 96;
constexpr int Depth = 8;
// The painter fills up to this many lines at once without worker threads.
constexpr int Band = 64;
constexpr size_t MaximumLooks = 64;

enum Side { Top, Bottom, Left, Right };

// Fills a rect in bands of at most Band lines.
void fillInBands(QPainter& painter, const QRect& rect, const QColor& colour)
{
    if (colour.alpha() == 0 || rect.isEmpty())
        return;
    for (int y = rect.top(); y <= rect.bottom(); y += Band)
        painter.fillRect(QRect(rect.left(), y, rect.width(), std::min(Band, rect.bottom() - y + 1)), colour);
}

} // namespace

FramePatches::FramePatches(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option,
                           const QWidget* widget)
{
    QImage drawn(PatchSize, PatchSize + TitleRoom, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        // The option's own type matters to the style (a tab widget's frame tells where its tabs are).
        if (const auto* tabFrame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(&option)) {
            QStyleOptionTabWidgetFrame square = *tabFrame;
            square.rect = drawn.rect();
            style.drawPrimitive(element, &square, &painter, widget);
        } else if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
            QStyleOptionFrame square = *frame;
            square.rect = drawn.rect();
            style.drawPrimitive(element, &square, &painter, widget);
        } else {
            QStyleOption square = option;
            square.rect = drawn.rect();
            style.drawPrimitive(element, &square, &painter, widget);
        }
    }
    // The style may start the frame below the top of its rect, where a title goes.
    const auto rowIsEmpty = [&drawn](int y) {
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) != 0)
                return false;
        return true;
    };
    while (m_top < TitleRoom && rowIsEmpty(m_top))
        ++m_top;
    const QImage top = drawn.copy(0, m_top, PatchSize, PatchSize);
    const QImage bottom = drawn.copy(0, drawn.height() - PatchSize, PatchSize, PatchSize);
    const int far = PatchSize - Depth;
    m_corners = {top.copy(0, 0, Depth, Depth), top.copy(far, 0, Depth, Depth), bottom.copy(0, far, Depth, Depth),
                 bottom.copy(far, far, Depth, Depth)};
    const int middle = PatchSize / 2;
    for (int i = 0; i < Depth; ++i) {
        m_edges[Top].push_back(top.pixelColor(middle, i));
        m_edges[Bottom].push_back(bottom.pixelColor(middle, PatchSize - 1 - i));
        m_edges[Left].push_back(bottom.pixelColor(i, middle));
        m_edges[Right].push_back(bottom.pixelColor(PatchSize - 1 - i, middle));
    }
    m_inside = bottom.pixelColor(middle, middle);
}

bool FramePatches::fits(const QRect& rect) const
{
    return rect.width() >= 2 * Depth && rect.height() - m_top >= 2 * Depth;
}

bool FramePatches::paint(QPainter& painter, const QRect& styleRect) const
{
    if (!fits(styleRect))
        return false;
    const QRect rect = styleRect.adjusted(0, m_top, 0, 0);
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right() - Depth + 1;
    const int bottom = rect.bottom() - Depth + 1;
    const int innerWidth = rect.width() - 2 * Depth;
    const int innerHeight = rect.height() - 2 * Depth;
    painter.drawImage(QPoint(left, top), m_corners[0]);
    painter.drawImage(QPoint(right, top), m_corners[1]);
    painter.drawImage(QPoint(left, bottom), m_corners[2]);
    painter.drawImage(QPoint(right, bottom), m_corners[3]);
    for (int i = 0; i < Depth; ++i) {
        fillInBands(painter, QRect(left + Depth, top + i, innerWidth, 1), m_edges[Top][size_t(i)]);
        fillInBands(painter, QRect(left + Depth, rect.bottom() - i, innerWidth, 1), m_edges[Bottom][size_t(i)]);
        fillInBands(painter, QRect(left + i, top + Depth, 1, innerHeight), m_edges[Left][size_t(i)]);
        fillInBands(painter, QRect(rect.right() - i, top + Depth, 1, innerHeight), m_edges[Right][size_t(i)]);
    }
    fillInBands(painter, QRect(left + Depth, top + Depth, innerWidth, innerHeight), m_inside);
    return true;
}

const FramePatches& FramePatches::forLook(const QStyle& style, QStyle::PrimitiveElement element,
                                          const QStyleOption& option, const QWidget* widget)
{
    // A handful of looks in a session. A group box keeps room for its title unless it has none.
    using Look = std::tuple<const QStyle*, int, qint64, unsigned, int, bool, int>;
    static std::map<Look, FramePatches> looks;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const auto* tabFrame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(&option);
    const Look look{&style,
                    int(element),
                    option.palette.cacheKey(),
                    unsigned(option.state & (QStyle::State_Enabled | QStyle::State_Active)),
                    option.fontMetrics.height(),
                    box && !box->isCheckable() && box->title().isEmpty(),
                    tabFrame ? int(tabFrame->shape) : -1};
    auto found = looks.find(look);
    if (found == looks.end()) {
        // Palettes made anew over a long session must not pile up.
        if (looks.size() >= MaximumLooks)
            looks.clear();
        found = looks.emplace(look, FramePatches(style, element, option, widget)).first;
    }
    return found->second;
}

} // namespace Tavrik::Ui
