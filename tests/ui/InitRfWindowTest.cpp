// "Init. RF" in the real main window against the virtual board: the progress window shows its
// caption and message without Cancel while the main window is disabled, and the calibration log
// reaches the page of register 0x02.
#include "controls/Button.h"
#include "programs/Variants.h"
#include "rf/InitRf.h"
#include "support/SimProcess.h"
#include "tool/Tool.h"
#include "ui/MainWindow.h"
#include "ui/ProgressWindow.h"
#include "ui/QtShell.h"
#include "ui/UpdateCoalescer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Tavrik;

TEST(InitRfWindow, ProgressWindowWithoutCancelWhileTheMainWindowWaits)
{
    Testing::SimProcess sim;
    ASSERT_TRUE(sim.started());
    Ui::QtShell shell;
    Tavrik::Tool tool(Programs::g2Variant(), shell, Link::PortDirectory({sim.devicePath()}));
    Ui::MainWindow window(tool);
    window.registerWindows(shell);
    tool.startUp(QStringLiteral("/opt"));
    window.buildAllPages();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // In place of a scan, whose message box would wait for a click.
    ASSERT_TRUE(tool.link().open());
    tool.connection().F_OpenCommport = true;

    Ui::ProgressWindow& progress = window.progressWindow();
    int waits = 0;
    // The first wait comes after the reset and "Load All", at 60 %.
    tool.initRf().setDelay([&](double) {
        if (waits++ > 0)
            return;
        Ui::UpdateCoalescer::instance().flushNow();
        EXPECT_TRUE(progress.isVisible());
        EXPECT_FALSE(window.isEnabled());
        EXPECT_EQ(progress.windowTitle(), QStringLiteral("Init. RF Process"));
        EXPECT_EQ(progress.findChild<QLabel*>(QStringLiteral("Label_DispalyMsg"))->text(),
                  QStringLiteral("Init RF Chip ..."));
        EXPECT_EQ(progress.findChild<QLabel*>(QStringLiteral("Lbl_PersentValue"))->text(), QStringLiteral("60%"));
        EXPECT_FALSE(progress.findChild<QPushButton*>(QStringLiteral("Cmd_CancelProgress"))->isVisible());
    });
    tool.controls().get<Controls::Button>(QStringLiteral("Cmd_InitRF(0)")).click();
    Ui::UpdateCoalescer::instance().flushNow();

    EXPECT_EQ(waits, 21);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(window.isEnabled());
    auto* log = window.findChild<QPlainTextEdit*>(QStringLiteral("Text_Cal"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 10);
    EXPECT_TRUE(log->toPlainText().startsWith(QStringLiteral("FBCF="))) << log->toPlainText().toStdString();
}
