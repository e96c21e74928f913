// The "Compare" window against the virtual board, the search box choosing a field, and "Record script"
// writing what was clicked in the windows.
#include "app/ScriptedShell.h"
#include "compare/ChipCompare.h"
#include "controls/Button.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"
#include "fields/PageLayout.h"
#include "programs/Variants.h"
#include "support/QtPrinters.h"
#include "support/SimProcess.h"
#include "tool/Tool.h"
#include "ui/CompareWindow.h"
#include "ui/MainWindow.h"
#include "ui/RecordScriptAction.h"
#include "ui/SearchWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

// The newer board's tool and main window on one virtual board.
struct Program
{
    // Member order matters: sim must exist before tool so its device path is in the port
    // directory, and window takes the finished tool.
    Testing::SimProcess sim;
    App::ScriptedShell shell;
    Tavrik::Tool tool{Programs::g2Variant(), shell, Link::PortDirectory({sim.devicePath()})};
    Ui::MainWindow window{tool};

    Program()
    {
        tool.startUp(QStringLiteral("/opt"));
        window.show();
    }
    // Presses a tool button by name as if the user had clicked it.
    void click(const QString& name) { tool.controls().get<Controls::Button>(name).userClick(); }
};

// With TAVRIK_SCREENSHOT_DIR set (under a display), a picture of the window to look at.
void picture(QWidget& window, const char* name)
{
    const QString folder = qEnvironmentVariable("TAVRIK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // Pending layout and paint events are run first so the grab shows the current state.
    QCoreApplication::processEvents();
    window.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

QString cell(const QTableWidget& table, int row, int column)
{
    // A missing item reads as an empty string, so an absent cell compares equal to "".
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

} // namespace

TEST(CompareWindow, ReadAllFillsTheTableAndWriteDifferencesMakesTheChipMatch)
{
    Program program;
    // The scan and load-all make the chip match the tool. Setting channel 12 then changes only
    // register 0x0E, which gives the one difference expected below.
    program.click("Cmd_AutoScan(0)");
    program.click("Cmd_loadall");
    program.tool.controls().get<Controls::TextField>("Text_Chn(0)").userSetText("12");
    Ui::CompareWindow& window = program.window.compareWindow();
    window.show();
    auto* read = window.findChild<QPushButton*>("CompareReadAll");
    auto* write = window.findChild<QPushButton*>("CompareWriteDifferences");
    ASSERT_TRUE(read && write);
    EXPECT_EQ(read->text(), "Read All");
    EXPECT_EQ(write->text(), "Write differences");
    // Write differences stays disabled until a Read All has filled the table.
    EXPECT_FALSE(write->isEnabled());

    QTest::mouseClick(read, Qt::LeftButton);
    QTableWidget& table = *window.table();
    EXPECT_EQ(table.rowCount(), int(window.compare().rows().size()));
    // Column 3 holds a file's values and is hidden until a configuration is opened.
    EXPECT_TRUE(table.isColumnHidden(3)) << "no file column without a file";
    EXPECT_TRUE(write->isEnabled());
    picture(window, "compare-all");
    window.findChild<QCheckBox*>("CompareOnlyDifferences")->setChecked(true);
    picture(window, "compare-differences");
    // With only differences shown, register 0E is left with tool value 0x0C in column 1 and chip
    // value 0x41 in column 2. The column 4 text gives that chip value as 65.
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(cell(table, 0, 0), "[0E] PLL I");
    EXPECT_EQ(cell(table, 0, 1), "0x0C");
    EXPECT_EQ(cell(table, 0, 2), "0x41");
    EXPECT_EQ(cell(table, 0, 4), "CHN[7:0]=12 (chip 65)");
    EXPECT_TRUE(window.findChild<QLabel*>("CompareSummary")->text().startsWith("1 of "));

    // A configuration saved with channel 12 stands beside: its column is headed by the file's name.
    QTemporaryDir dir;
    // The queued path is what the save dialog returns for "mSaveas", so the configuration is saved
    // there.
    program.shell.queueFile(dir.filePath("channel12.cfg"));
    program.click("mSaveas");
    window.openConfig(dir.filePath("channel12.cfg"));
    EXPECT_FALSE(table.isColumnHidden(3));
    EXPECT_EQ(table.horizontalHeaderItem(3)->text(), "channel12.cfg");
    // The file was saved from the tool, so its column matches the tool's 0x0C.
    EXPECT_EQ(cell(table, 0, 3), "0x0C");
    picture(window, "compare-file");

    QTest::mouseClick(write, Qt::LeftButton);
    // Only the differing register is written, and a second Read All then finds no difference.
    EXPECT_TRUE(program.sim.framesReceived().last().startsWith("$WC0E000C")) << "only the register that differs";
    EXPECT_FALSE(write->isEnabled()) << "until the next Read All";
    QTest::mouseClick(read, Qt::LeftButton);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_FALSE(write->isEnabled());
}

TEST(SearchWindow, AChoiceShowsThePageAndFlashesTheField)
{
    Program program;
    Ui::SearchWindow& search = program.window.searchWindow();
    search.show();
    // Typing "qlim" narrows the results to one field; Return chooses it.
    QTest::keyClicks(search.filter(), "qlim");
    ASSERT_EQ(search.results()->count(), 1);
    EXPECT_EQ(search.results()->item(0)->text(), "[2A] DASP0 - 12 page 0  QLIM - Quick charge select for IF limiter Amp.");
    QTest::keyClick(search.filter(), Qt::Key_Return);
    QCoreApplication::processEvents();
    picture(program.window, "search-choice-main");
    search.filter()->setText("pll");
    picture(search, "search-results");
    search.filter()->setText("qlim");
    auto& controls = program.tool.controls();
    // Choosing the field switches the main strip to tab 1 and the DASP strip to page 0.
    EXPECT_EQ(controls.get<Controls::TabStrip>("SSTab1(1)").current(), 1);
    EXPECT_EQ(controls.get<Controls::TabStrip>(Fields::PageLayout::DaspStrip).current(), 0);
    QWidget* field = Ui::SearchWindow::controlWidget("Check_DASP0(7)");
    ASSERT_NE(field, nullptr);
    // The flash marks the field by adding a background-color rule to its style sheet.
    EXPECT_TRUE(field->styleSheet().contains("background-color")) << "the field is marked";

    // An empty filter lists nothing.
    search.filter()->clear();
    EXPECT_EQ(search.results()->count(), 0);
}

TEST(SearchWindow, QuickChoicesOfOneFieldEndWithItsOwnLook)
{
    QWidget field;
    field.setStyleSheet("color: red;");
    // A double click chooses twice: the second flash must not take the first one's colour for the
    // field's own.
    Ui::SearchWindow::flash(&field);
    // The second flash starts while the first one is still showing.
    Ui::SearchWindow::flash(&field);
    EXPECT_TRUE(field.styleSheet().contains("background-color"));
    // Well past the flash of a moment (1.5 s): both have ended.
    QTest::qWait(3000);
    EXPECT_EQ(field.styleSheet(), QString("color: red;"));
}

TEST(RecordScriptAction, WritesTheUsersClicksInTheWindowsAsAScript)
{
    Program program;
    QTemporaryDir dir;
    const QString path = dir.filePath("session.txt");
    Ui::RecordScriptAction& record = program.window.recordAction();
    EXPECT_EQ(record.text(), "Record script");
    // Starting into a file checks the action and changes its text to "Stop recording".
    record.startInto(path);
    EXPECT_EQ(record.text(), "Stop recording");
    EXPECT_TRUE(record.isChecked());
    auto* strobe = program.window.findChild<QPushButton*>("Cmd_Strobe(2)");
    ASSERT_NE(strobe, nullptr);
    // Without a board: the port refusal is answered (OK) before the click.
    QTest::mouseClick(strobe, Qt::LeftButton);
    // A second trigger stops recording and writes the file.
    record.trigger();
    EXPECT_FALSE(record.isChecked());
    EXPECT_EQ(record.text(), "Record script");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "answer ok\nclick Cmd_Strobe(2)\n");
}
