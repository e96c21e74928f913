#include "rf/NumberText.h"

#include <QStringView>

#include <algorithm>
#include <cmath>

namespace Tavrik::Rf {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}

// The end of the decimal number that starts at `start`, or `start` when no digit is there. An
// exponent belongs to the number only when a digit follows the letter (and its sign).
qsizetype decimalEnd(QStringView text, qsizetype start)
{
    const qsizetype size = text.size();
    qsizetype i = start;
    if (i < size && isSign(text[i]))
        ++i;
    qsizetype digits = 0;
    for (; i < size && isAsciiDigit(text[i]); ++i)
        ++digits;
    if (i < size && text[i] == u'.')
        for (++i; i < size && isAsciiDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return start;
    if (i < size && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < size && isSign(text[j]))
            ++j;
        if (j < size && isAsciiDigit(text[j])) {
            while (j < size && isAsciiDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// Overflow gives an infinity, which the plan treats as a failed output.
double parseDecimal(QStringView number)
{
    bool ok = false;
    return QLocale::c().toDouble(number, &ok);
}

} // namespace

double leadingNumber(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    const qsizetype end = decimalEnd(text, start);
    if (end == start)
        return 0;
    return parseDecimal(QStringView(text).sliced(start, end - start));
}

QString shortestNumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    // d.dddddddddddddde+XX: the value rounded to 15 significant digits.
    const QString scientific = QString::number(std::abs(value), 'e', 14);
    const qsizetype mark = scientific.indexOf(u'e');
    QString digits = scientific.left(mark).remove(u'.');
    const int exponent = scientific.sliced(mark + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString text;
    if (exponent < 0)
        text = QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    else if (digits.size() <= exponent + 1)
        text = digits + QString(exponent + 1 - digits.size(), u'0');
    else
        text = digits.left(exponent + 1) + u'.' + digits.sliced(exponent + 1);
    return value < 0 ? u'-' + text : text;
}

QString deviationText(double kiloHertz, const QLocale& locale)
{
    return locale.toString(kiloHertz, 'f', 3);
}

} // namespace Tavrik::Rf
