// The packet page's own widgets: the RSSI chart hears every reading the test loop shows, keeps a
// bounded number of points and lets go of the loop when it is gone; the series count of the frame
// "Test Mode" empties when it gets the focus.
#include "app/ScriptedShell.h"
#include "controls/TextField.h"
#include "packet/TestLoop.h"
#include "programs/Variants.h"
#include "tool/Tool.h"
#include "ui/MainWindow.h"
#include "ui/RssiChart.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Tavrik;
using Packet::RssiKind;

TEST(RssiChart, ReadingsOfTheLoopBecomePointsAndTheOldestScrollOut)
{
    App::ScriptedShell shell;
    Tavrik::Tool tool(Programs::g2Variant(), shell, Link::PortDirectory({}));
    tool.startUp(QStringLiteral("/opt"));
    Packet::TestLoop& loop = *tool.testLoop();
    auto chart = std::make_unique<Ui::RssiChart>(loop, nullptr);

    // No board: the read fails and the label shows the last value read, as the loop does.
    loop.refreshEnvironmentRssi();
    EXPECT_EQ(chart->pointCount(RssiKind::Environment), 1);
    EXPECT_EQ(chart->pointCount(RssiKind::Sync), 0);

    for (int i = 0; i < 3 * Ui::RssiChart::KeptPoints; ++i)
        chart->addReading(i % 2 == 0 ? RssiKind::Sync : RssiKind::Environment, i % 256, 0.01 * i);
    EXPECT_EQ(chart->pointCount(RssiKind::Sync), Ui::RssiChart::KeptPoints);
    EXPECT_EQ(chart->pointCount(RssiKind::Environment), Ui::RssiChart::KeptPoints);
    // The next redraw moves the time axis to the newest reading and draws both lines.
    QTest::qWait(Ui::RssiChart::RedrawMs + 50);
    EXPECT_DOUBLE_EQ(chart->shownEnd(), 30.0 * std::max(1.0, 0.01 * (3 * Ui::RssiChart::KeptPoints - 1) / 30.0));
    chart->resize(400, 300);
    const QImage drawn = chart->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            colours.insert(drawn.pixel(x, y) & 0xffffff);
    EXPECT_TRUE(colours.contains(0x209fdf)) << "the environment line";
    EXPECT_TRUE(colours.contains(0x99ca53)) << "the sync line";

    chart.reset();
    loop.refreshEnvironmentRssi(); // the listener outlives the chart and does nothing
}

TEST(TestModeFrame, TheSeriesCountIsEmptiedWhenItGetsTheFocus)
{
    App::ScriptedShell shell;
    Tavrik::Tool tool(Programs::g2Variant(), shell, Link::PortDirectory({}));
    Ui::MainWindow window(tool);
    tool.startUp(QStringLiteral("/opt"));
    auto& count = tool.controls().get<Controls::TextField>(QStringLiteral("Text_FIFOLoopCnt"));
    count.setText(QStringLiteral("7"));
    auto* widget = window.findChild<QWidget*>(QStringLiteral("Text_FIFOLoopCnt"));
    ASSERT_NE(widget, nullptr);
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(widget, &focus);
    EXPECT_EQ(count.text(), QString());
}
