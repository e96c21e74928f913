#include "fields/NumberText.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace Tavrik::Fields {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

std::optional<double> hexNumber(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    double value = 0;
    for (const QChar c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

// [+-] digits [. digits] [e [+-] digits], with at least one digit before the exponent.
bool isDecimal(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        int exponentDigits = 0;
        while (i < n && isDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    return i == n;
}

} // namespace

std::optional<double> fieldNumber(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const QStringView number = text.sliced(begin, end - begin);
    if (number.size() >= 2 && number[0] == QLatin1Char('&') &&
        (number[1] == QLatin1Char('H') || number[1] == QLatin1Char('h')))
        return hexNumber(number.sliced(2));
    if (!isDecimal(number))
        return std::nullopt;
    // The syntax is checked above; an overflow reads as infinity and an underflow as 0.
    bool ok = false;
    return number.toDouble(&ok);
}

double roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5)
        return lower + 1;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

NumberLimit limitNumber(QStringView text, int maximum)
{
    if (text.isEmpty())
        return {NumberLimit::Action::Stop, 0};
    const std::optional<double> number = fieldNumber(text);
    if (!number || *number > maximum)
        return {NumberLimit::Action::ReplaceWithMaximum, maximum};
    return {NumberLimit::Action::Keep, fieldValue(text, maximum)};
}

int fieldValue(QStringView text, int maximum)
{
    const std::optional<double> number = fieldNumber(text);
    if (!number || std::isnan(*number))
        return 0;
    // The limit step bounds a field from above only. A negative entry, taken as it stands, would spill
    // into the neighbouring fields and put a value outside the register's width into the image, so it
    // counts as 0 (its text stays as typed); a fraction is rounded as the limit step says. A reading
    // without the limit step is held to the maximum the same way. The image thus never holds a value
    // its register cannot take.
    const double rounded = roundHalfEven(std::clamp(*number, 0.0, double(maximum)));
    return int(rounded);
}

} // namespace Tavrik::Fields
