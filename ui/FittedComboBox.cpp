/*
 * A combo box whose size hints come from measuring its entries' texts, and whose hints are cached
 * until something changes them. The constructor hooks the entry model's insert, remove,
 * data-change and reset signals to forgetHint(), which clears both cached hints and asks the
 * layout to lay out again. Font and style changes clear the cache in changeEvent(). Both hints
 * turn a text width into a box size through the style, in hintForTextWidth().
 */
#include "ui/FittedComboBox.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace Tavrik::Ui {

namespace {

// Room an empty box keeps, in characters.
constexpr int EmptyWidthChars = 7;
// The smallest text line the style is given, and the gap it keeps above and below it.
constexpr int MinimumLineHeight = 14;
constexpr int LineGap = 2;

} // namespace

FittedComboBox::FittedComboBox(QWidget* parent) : QComboBox(parent)
{
    // Connected to the model the box has at construction. A model set later with setModel() would
    // not be followed.
    QAbstractItemModel* entries = model();
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(entries, signal, this, &FittedComboBox::forgetHint);
    connect(entries, &QAbstractItemModel::dataChanged, this, &FittedComboBox::forgetHint);
    connect(entries, &QAbstractItemModel::modelReset, this, &FittedComboBox::forgetHint);
}

QSize FittedComboBox::sizeHint() const
{
    // An invalid QSize marks a hint still to be measured. The hint is kept in a mutable member
    // because sizeHint() is const.
    if (!m_hint.isValid())
        m_hint = hintForTextWidth(longestEntryWidth());
    return m_hint;
}

QSize FittedComboBox::minimumSizeHint() const
{
    // Grows the size hint to at least the width of an empty box, so a box with only short entries
    // keeps seven characters of room.
    if (!m_minimumHint.isValid())
        m_minimumHint = sizeHint().expandedTo(hintForTextWidth(emptyTextWidth()));
    return m_minimumHint;
}

int FittedComboBox::emptyTextWidth() const
{
    // Seven widths of 'x'. With an 'x' 7 pixels wide that is 49 pixels.
    return EmptyWidthChars * fontMetrics().horizontalAdvance(QLatin1Char('x'));
}

int FittedComboBox::longestEntryWidth() const
{
    // An empty box is as wide as emptyTextWidth().
    if (count() == 0)
        return emptyTextWidth();
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    for (int row = 0; row < count(); ++row)
        width = std::max(width, metrics.boundingRect(itemText(row)).width());
    return width;
}

QSize FittedComboBox::hintForTextWidth(int textWidth) const
{
    const QFontMetrics metrics = fontMetrics();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The line height is at least 14 pixels, plus 2. A 13-pixel font gives a text area 16 pixels
    // high, and the style adds its frame, arrow and margins around it.
    const QSize text(textWidth, std::max(metrics.height(), MinimumLineHeight) + LineGap);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}

void FittedComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_hint = QSize();
        m_minimumHint = QSize();
    }
    QComboBox::changeEvent(event);
}

void FittedComboBox::forgetHint()
{
    m_hint = QSize();
    m_minimumHint = QSize();
    // Without this, layouts would keep using the old size after the entries change.
    updateGeometry();
}

} // namespace Tavrik::Ui
