// Reading numbers from the plan's text fields and showing them on its labels.
#include "fields/NumberText.h"
#include "rf/NumberText.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tavrik::Rf;

// leadingNumber reads the longest decimal prefix after leading spaces, with sign, fraction and
// exponent. An exponent without digits ("1e", "4e+") is left off, a comma ends the number, and
// text with no digit at its start ("abc", "&H10", ".") gives 0.
TEST(NumberText, LeadingNumberReadsTheDecimalAtTheStartOrZero)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"2400", 2400}, {"  5725.001MHz", 5725.001},
        {"16abc", 16},  {"abc", 0},
        {"", 0},        {"-3", -3},
        {"+.5", 0.5},   {"12.", 12},
        {"1e3", 1000},  {"2E-1x", 0.2},
        {"1e", 1},      {"4e+", 4},
        {"1,5", 1},     {"&H10", 0},
        {".", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    // "1e999" overflows a double, so the result is infinite rather than clamped to the largest
    // value.
    EXPECT_TRUE(std::isinf(leadingNumber(QStringLiteral("1e999")))) << "overflow shows as a failed output";
}

// Unlike leadingNumber, fieldNumber gives nullopt unless the whole trimmed text is a number. "&H"
// or "&h" reads hexadecimal ("&H1F" is 31), but it needs at least one hex digit, no sign and no
// stray character.
TEST(NumberText, WholeNumberRefusesAnyTextThatIsNotANumber)
{
    const struct
    {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"64", 64},
        {" 64 ", 64},
        {"1.5", 1.5},
        {"-2", -2},
        {"&H1F", 31},
        {"&hff", 255},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"6x", std::nullopt},
        {"x6", std::nullopt},
        {"&H", std::nullopt},
        {"&H1G", std::nullopt},
        {"&H+1", std::nullopt},
        {"1e", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tavrik::Fields::fieldNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberText, ShortestFormHasAtMostFifteenSignificantDigitsAndNoExponent)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {1, "1"},
        {0, "0"},
        {-0.0, "0"},
        {5790.001, "5790.001"},
        {5725.001 + 65, "5790.001"},
        {89.453140625, "89.453140625"},
        {1007.6904296875, "1007.6904296875"},
        {0.1 + 0.2, "0.3"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789.123456789, "123456789.123457"},
        {999999999999999.9, "1000000000000000"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"},
        {-2.5, "-2.5"},
        {29697, "29697"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortestNumberText(c.value), QString::fromLatin1(c.text)) << c.text;
}

// Three decimals always, rounding 251.9226074 to 251.923, with the given locale's grouping and
// decimal sign: the same value is "1,007.690" in US English and "1.007,690" in German.
TEST(NumberText, DeviationHasThreeDecimalsAndTheLocalesGrouping)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(deviationText(1007.6904296875, english), QStringLiteral("1,007.690"));
    EXPECT_EQ(deviationText(1007.6904296875, german), QStringLiteral("1.007,690"));
    EXPECT_EQ(deviationText(251.9226074, english), QStringLiteral("251.923"));
    EXPECT_EQ(deviationText(0, english), QStringLiteral("0.000"));
    EXPECT_EQ(deviationText(1234567.0, english), QStringLiteral("1,234,567.000"));
}
