/*
 * Paints list box lines split at tabs, each part drawn at the offset partOffsets gives. The line
 * is drawn over the selection highlight, its item colour or the plain background. sizeHint uses
 * the same offsets, so the measured width matches what is drawn.
 */
#include "ui/ListBoxDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace Tavrik::Ui {

namespace {

constexpr int Margin = 2;

QColor rgbColor(quint32 rgb)
{
    // Takes 0xRRGGBB and drops any higher bits, so 0x00FF8000 gives (255, 128, 0).
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace

ListBoxDelegate::ListBoxDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

int ListBoxDelegate::averageCharWidth(const QFontMetrics& metrics)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Half the mean width of the 52 letters, rounded up: an advance of 364 gives 364 / 26 = 14,
    // then (14 + 1) / 2 = 7.
    return (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
}

QList<int> ListBoxDelegate::partOffsets(const QStringList& parts, const QFontMetrics& metrics,
                                        const QList<int>& stops)
{
    const int charWidth = averageCharWidth(metrics);
    // Kept at least 1, so the division by the step below never divides by zero.
    const int defaultStep = std::max(1, 8 * charWidth);
    QList<int> offsets;
    int x = 0;
    qsizetype nextStop = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        offsets << x;
        const int end = x + metrics.horizontalAdvance(parts.at(i));
        if (i + 1 == parts.size())
            break;
        // Stops at or left of the end of the text so far are passed over for good. With charWidth
        // 7, stops {40, 80} fall at 70 and 140, so a first part ending at 50 puts the next part at
        // 70.
        while (nextStop < stops.size() && stops.at(nextStop) * charWidth / 4 <= end)
            ++nextStop;
        // Past the last stop, the next part starts at the next multiple of eight characters: with
        // charWidth 7, a part ending at 150 moves to (150 / 56 + 1) * 56 = 168.
        if (nextStop < stops.size())
            x = stops.at(nextStop++) * charWidth / 4;
        else
            x = (end / defaultStep + 1) * defaultStep;
    }
    return offsets;
}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    const bool selected = opt.state & QStyle::State_Selected;

    painter->save();
    QColor textColor;
    if (selected) {
        painter->fillRect(opt.rect, opt.palette.color(QPalette::Highlight));
        textColor = opt.palette.color(QPalette::HighlightedText);
    } else if (m_itemColorsDrawn) {
        const quint32 rgb = index.data(ItemColorRole).toUInt();
        painter->fillRect(opt.rect, rgbColor(rgb));
        // A black fill gets white text; any other fill gets black text.
        textColor = rgb == 0 ? QColor(Qt::white) : QColor(Qt::black);
    } else {
        const QVariant foreground = index.data(Qt::ForegroundRole);
        textColor = foreground.isValid() ? foreground.value<QColor>() : opt.palette.color(QPalette::Text);
    }
    painter->setPen(textColor);
    painter->setFont(opt.font);

    const QStringList parts = text.split(QLatin1Char('\t'));
    const QFontMetrics metrics(opt.font);
    const QList<int> offsets = partOffsets(parts, metrics, m_tabStops);
    const QRect area = opt.rect.adjusted(Margin, 0, -Margin, 0);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QRect partRect = area;
        partRect.setLeft(area.left() + offsets.at(i));
        painter->drawText(partRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts.at(i));
    }

    // With item colours drawn, the selected line gets the focus rect even without keyboard focus.
    if (selected && (m_itemColorsDrawn || (opt.state & QStyle::State_HasFocus))) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = opt.rect;
        focus.backgroundColor = opt.palette.color(QPalette::Highlight);
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, opt.widget);
    }
    painter->restore();
}

QSize ListBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QFontMetrics metrics(opt.font);
    const QStringList parts = opt.text.split(QLatin1Char('\t'));
    const QList<int> offsets = partOffsets(parts, metrics, m_tabStops);
    // Empty text splits into one empty part, so constLast always finds an element.
    const int width = offsets.constLast() + metrics.horizontalAdvance(parts.constLast()) + 2 * Margin;
    return {width, metrics.height() + 1};
}

} // namespace Tavrik::Ui
