// Tab stops of the list boxes: where each tab-separated part of a line starts.
#include "ui/ListBoxDelegate.h"

#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

using Tavrik::Ui::ListBoxDelegate;

namespace {

struct TabCase
{
    const char* what;
    QList<int> stops;
    // Width of the first part in average characters (a run of 'x' of that pixel width is built).
    int firstPartDialogUnits;
    // Expected start of the second part, in dialog units.
    int expectedDialogUnits;
};

} // namespace

TEST(ListBoxTabStops, SecondPartStartsAtTheNextStopInTheGivenOrder)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const int charWidth = ListBoxDelegate::averageCharWidth(metrics);
    ASSERT_GT(charWidth, 0);
    const TabCase cases[] = {
        {"short name: first stop", {80, 48, 200, 216}, 40, 80},
        // A stop left of the text is used up, and so is the smaller one after it.
        {"name past the first stop", {80, 48, 200, 216}, 120, 200},
        {"name past the third stop", {80, 48, 200, 216}, 204, 216},
        // Past every stop, or without stops: multiples of eight average characters (32 units).
        {"past every stop", {80, 48, 200, 216}, 230, 256},
        {"no stops", {}, 40, 64},
    };
    for (const TabCase& c : cases) {
        // Build a first part whose width is close to, but not above, the wanted size.
        const int wantedPixels = c.firstPartDialogUnits * charWidth / 4;
        QString first;
        while (metrics.horizontalAdvance(first + QLatin1Char('i')) <= wantedPixels)
            first += QLatin1Char('i');
        const QList<int> offsets = ListBoxDelegate::partOffsets({first, QStringLiteral("0x60")}, metrics, c.stops);
        ASSERT_EQ(offsets.size(), 2) << c.what;
        EXPECT_EQ(offsets.at(0), 0) << c.what;
        EXPECT_EQ(offsets.at(1), c.expectedDialogUnits * charWidth / 4) << c.what;
    }
}

TEST(ListBoxTabStops, LineWithoutTabsIsOnePart)
{
    const QFontMetrics metrics{QFont()};
    EXPECT_EQ(ListBoxDelegate::partOffsets({QStringLiteral("[05] FIFO Data")}, metrics, {80}), QList<int>{0});
}
