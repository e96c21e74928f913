// The "Trace" window: reached from the menu "View", fed by the tool's trace, copied and saved as
// the same text, and docked below the main window with room of its own.
#include "app/ScriptedShell.h"
#include "programs/Variants.h"
#include "tool/Tool.h"
#include "trace/TraceTableModel.h"
#include "trace/TraceText.h"
#include "ui/MainWindow.h"
#include "ui/TraceDock.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

// Bundles a scripted shell, a G2 tool with no ports and its main window; the members are built in
// declaration order, so the tool gets the shell and the window gets the tool.
struct TracedProgram
{
    TracedProgram() : tool(Programs::g2Variant(), shell, Link::PortDirectory({})), window(tool)
    {
        tool.startUp(QStringLiteral("/opt"));
    }

    void exchanges(int count)
    {
        // Records count refused exchanges, each sending "$WS0" plus n % 8 and a carriage return,
        // so n = 9 sends "$WS01\r"; every one gets the same answer and the current UTC time.
        for (int n = 0; n < count; ++n)
            tool.frameTrace().record({"$WS0" + QByteArray::number(n % 8) + "\r", {Link::Outcome::Refused, "$\x15\r", 900},
                                      QDateTime::currentDateTimeUtc()});
    }

    // Finds the "Trace" item under the top-level "View" menu by its visible text, and returns null
    // when either is absent, which the tests assert against.
    QAction* traceAction()
    {
        for (QAction* menu : window.menuBar()->actions())
            if (menu->text() == QStringLiteral("View") && menu->menu())
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == QStringLiteral("Trace"))
                        return item;
        return nullptr;
    }

    App::ScriptedShell shell;
    Tavrik::Tool tool;
    Ui::MainWindow window;
};

} // namespace

TEST(TraceDock, TheViewMenuOpensTheTraceOfEveryExchange)
{
    TracedProgram program;
    program.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.window));
    Ui::TraceDock& dock = program.window.traceDock();
    QAction* action = program.traceAction();
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(dock.isVisible());
    // Never on screen so far, so its table is not built yet.
    EXPECT_EQ(dock.widget(), nullptr);
    // Recorded while hidden, shown when opened.
    program.exchanges(3);
    action->trigger();
    EXPECT_TRUE(dock.isVisible());
    EXPECT_TRUE(dock.isFloating());
    EXPECT_TRUE(dock.model().isLive());
    // Three exchanges recorded before opening give six rows, two for each exchange.
    EXPECT_EQ(dock.view().model()->rowCount(), 6);
    // Row 1 is the answer of the first exchange, and its Refused outcome reads "NAK".
    EXPECT_EQ(dock.view().model()->index(1, int(Trace::Column::Outcome)).data().toString(), "NAK");

    // Row 3 belongs to exchange 1, so the copied text must be the rowLine of frameTrace().at(1)
    // with index 1, ending in a newline.
    dock.view().selectRow(3);
    dock.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), Trace::rowLine(program.tool.frameTrace().at(1), 1) + "\n");

    QTemporaryDir folder;
    // saveTo returns an empty optional on success and holds a value when the write fails, as the
    // missing "none" folder shows.
    ASSERT_FALSE(dock.saveTo(folder.filePath("trace.txt")));
    QFile saved(folder.filePath("trace.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), Trace::traceText(program.tool.frameTrace()));
    EXPECT_TRUE(dock.saveTo(folder.filePath("none/trace.txt")).has_value());

    // Triggering the action again hides the dock and stops its model from following the trace
    // live.
    action->trigger();
    EXPECT_FALSE(dock.isVisible());
    EXPECT_FALSE(dock.model().isLive());
}

TEST(TraceDock, DockedBelowTheMainWindowItGrowsTheWindowAndGivesTheRoomBack)
{
    TracedProgram program;
    program.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.window));
    const QSize alone = program.window.size();
    Ui::TraceDock& dock = program.window.traceDock();
    program.traceAction()->trigger();
    // Docking keeps the width but adds more than 200 pixels of height, while the central widget
    // loses at most the menu bar and 40 pixels.
    dock.setFloating(false);
    QApplication::processEvents();
    EXPECT_EQ(program.window.width(), alone.width());
    EXPECT_GT(program.window.height(), alone.height() + 200);
    EXPECT_GE(program.window.centralWidget()->height(), alone.height() - program.window.menuBar()->height() - 40)
        << "the pages keep their room";
    dock.setFloating(true);
    QApplication::processEvents();
    // Floating again must give the window back exactly its starting size.
    EXPECT_EQ(program.window.size(), alone);
}
