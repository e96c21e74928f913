#pragma once
// How the number fields read their text: the limit step and the value a composition takes from it.
#include <QStringView>

#include <optional>

namespace Tavrik::Fields {

// The number a field's text holds: a decimal number (sign, fraction and exponent allowed, blanks around
// it ignored) or hexadecimal digits after "&H". Anything else, the empty text included, is no number.
std::optional<double> fieldNumber(QStringView text);

// Rounds to an integer, halves to the even neighbour (12.5 gives 12, 13.5 gives 14).
double roundHalfEven(double value);

// The outcome of the limit step for one field with the given maximum.
struct NumberLimit
{
    enum class Action {
        Stop,               // empty text: the handler ends and stores nothing
        Keep,               // the text stands
        ReplaceWithMaximum, // no number, or above the maximum: the text becomes the maximum
    };
    Action action = Action::Stop;
    int value = 0; // the field value the composition uses (after a replacement, the maximum)
};

NumberLimit limitNumber(QStringView text, int maximum);

// The field value of a text read without the limit step. The value always fits the field: a text that
// is no number (or empty) gives 0, a negative number 0, a fraction its rounded value, and a number above
// the maximum the maximum.
int fieldValue(QStringView text, int maximum);

} // namespace Tavrik::Fields
