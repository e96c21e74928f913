// The limit step of the number fields and the value a composition reads from a text.
#include "fields/NumberText.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Tavrik::Fields;
using Action = NumberLimit::Action;

namespace {

TEST(NumberText, LimitStep)
{
    struct Case
    {
        const char* text;
        int maximum;
        Action action;
        int value;
    };
    const Case cases[] = {
        {"", 255, Action::Stop, 0},
        {"0", 255, Action::Keep, 0},
        {"255", 255, Action::Keep, 255},
        {"256", 255, Action::ReplaceWithMaximum, 255},
        {"300", 255, Action::ReplaceWithMaximum, 255},
        {"5000", 4095, Action::ReplaceWithMaximum, 4095},
        {"abc", 255, Action::ReplaceWithMaximum, 255},
        {" ", 255, Action::ReplaceWithMaximum, 255},
        {"12abc", 255, Action::ReplaceWithMaximum, 255},
        {"0x1F", 255, Action::ReplaceWithMaximum, 255},
        {"inf", 255, Action::ReplaceWithMaximum, 255},
        {"nan", 255, Action::ReplaceWithMaximum, 255},
        {"1e999", 255, Action::ReplaceWithMaximum, 255},
        {".", 255, Action::ReplaceWithMaximum, 255},
        {"&H", 255, Action::ReplaceWithMaximum, 255},
        // Halves go to the even neighbour.
        {"12.5", 255, Action::Keep, 12},
        {"13.5", 255, Action::Keep, 14},
        {"254.5", 255, Action::Keep, 254},
        {"0.5", 1, Action::Keep, 0},
        {"12.6", 255, Action::Keep, 13},
        // A fraction above the maximum is above it.
        {"255.4", 255, Action::ReplaceWithMaximum, 255},
        {"1.5", 1, Action::ReplaceWithMaximum, 1},
        // Hexadecimal with &H, exponents, signs and blanks are numbers.
        {"&H1F", 255, Action::Keep, 31},
        {"&hff", 255, Action::Keep, 255},
        {"&H100", 255, Action::ReplaceWithMaximum, 255},
        {"1e2", 255, Action::Keep, 100},
        {" 7 ", 255, Action::Keep, 7},
        {"+5", 63, Action::Keep, 5},
        {"007", 15, Action::Keep, 7},
        // Only the upper bound is a limit: a negative text stands, but the field takes 0.
        {"-5", 255, Action::Keep, 0},
        {"-0.4", 15, Action::Keep, 0},
        {"-1e999", 15, Action::Keep, 0},
    };
    for (const Case& c : cases) {
        const NumberLimit limit = limitNumber(QString::fromLatin1(c.text), c.maximum);
        EXPECT_EQ(limit.action, c.action) << '"' << c.text << '"';
        EXPECT_EQ(limit.value, c.value) << '"' << c.text << '"';
    }
}

TEST(NumberText, ReadingWithoutTheLimitStepStaysInsideTheField)
{
    struct Case
    {
        const char* text;
        int maximum;
        int value;
    };
    const Case cases[] = {
        {"", 63, 0}, {"abc", 63, 0}, {"40", 63, 40}, {"70", 63, 63}, {"-1", 63, 0}, {"62.5", 63, 62}, {"&H3F", 63, 63},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldValue(QString::fromLatin1(c.text), c.maximum), c.value) << '"' << c.text << '"';
}

} // namespace
