#include "ui/FittedLineEdit.h"

#include <QFontMetrics>

#include <algorithm>

namespace Tavrik::Ui {

namespace {

// QLineEdit sizes its text area for this many 'x'; the fitted width replaces that area.
constexpr int PlainWidthInX = 17;
// A line edit without a set maximum length reports this one.
constexpr int NoMaximum = 32767;
// Room for the text cursor behind the last digit.
constexpr int CursorRoom = 2;

} // namespace

bool FittedLineEdit::hasMaximum() const
{
    return maxLength() > 0 && maxLength() < NoMaximum;
}

QSize FittedLineEdit::sizeHint() const
{
    const QSize plain = QLineEdit::sizeHint();
    if (!hasMaximum())
        return plain;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QChar digit : QStringLiteral("0123456789ABCDEF"))
        widest = std::max(widest, metrics.horizontalAdvance(digit));
    const int text = widest * maxLength() + CursorRoom;
    return {plain.width() - metrics.horizontalAdvance(QLatin1Char('x')) * PlainWidthInX + text, plain.height()};
}

QSize FittedLineEdit::minimumSizeHint() const
{
    if (!hasMaximum())
        return QLineEdit::minimumSizeHint();
    return {sizeHint().width(), QLineEdit::minimumSizeHint().height()};
}

} // namespace Tavrik::Ui
