// The binders: a model change reaches the widget without echoing back, and a user action on the
// widget reaches the model as exactly one user event.
#include "app/Reporting.h"
#include "controls/ControlSet.h"
#include "support/QtPrinters.h"
#include "ui/Binders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace Tavrik;
using namespace Tavrik::Ui;

namespace {

// A shown top-level widget for one test, so mouse and key events reach it as they would a window.
template<class W>
std::unique_ptr<W> shown()
{
    auto widget = std::make_unique<W>();
    widget->show();
    // The expectation is non-fatal because gtest's ASSERT macros can only be used in functions
    // returning void. If the window never gets exposed, the test is marked failed but still
    // receives the widget.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    return widget;
}

// Model changes reach the coalesced binders' widgets at the next turn of the event loop.
void nextTurn()
{
    // A single pass over the pending events is enough for queued model changes to be applied to
    // their widgets. Tests call it between a model change and the check of the widget.
    QCoreApplication::processEvents();
}

QPoint rowCenter(QListWidget& list, int row)
{
    // The rectangle is in viewport coordinates, so the clicks built from this point must be sent
    // to the list's viewport, not to the list itself.
    return list.visualItemRect(list.item(row)).center();
}

} // namespace

// The program's setCurrent must raise Click exactly once. The binder moving the widget must not
// send the change back as a second click.
TEST(TabBinder, ProgramChangeShowsTabAndRaisesClickOnce)
{
    Controls::TabStrip strip(QStringLiteral("SSTab1(1)"), {QStringLiteral("0-39"), QStringLiteral("40-50")});
    int clicks = 0;
    strip.onClick([&] { ++clicks; });
    auto tabs = shown<QTabWidget>();
    bindTabWidget(strip, tabs.get());
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("40-50"));

    strip.setCurrent(1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // Hiding a tab other than the current one leaves the current index at 1 and the click count at
    // 1. Any shift or click here would mean hiding had echoed into the model.
    strip.setTabVisible(0, false);
    EXPECT_FALSE(tabs->isTabVisible(0));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(clicks, 1);
}

// Clicking the tab that is already current does not change QTabWidget's current index. Even so,
// each user click must still count, so the binder cannot rely on index changes alone.
TEST(TabBinder, UserClickRaisesClickOnceEvenOnTheShownTab)
{
    Controls::TabStrip strip(QStringLiteral("SSTab1(2)"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    int clicks = 0;
    strip.onClick([&] { ++clicks; });
    auto tabs = shown<QTabWidget>();
    bindTabWidget(strip, tabs.get());
    QTabBar* bar = tabs->tabBar();

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(strip.current(), 2);
    EXPECT_EQ(clicks, 1);
    // This is the same tab again: the current index stays 2, yet the count goes from 1 to 2.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(clicks, 2);
    // Keyboard navigation counts as a user click too, moving the strip from 2 to 1 and raising the
    // third Click.
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(strip.current(), 1);
    EXPECT_EQ(clicks, 3);
}

// The Click handler itself moves the strip back to tab 0 while the user's click is still being
// handled. The widget must end up on the model's final value.
TEST(TabBinder, WidgetFollowsAHandlerThatOverridesTheClick)
{
    Controls::TabStrip strip(QStringLiteral("SSTab1(0)"), {QStringLiteral("0"), QStringLiteral("1")});
    strip.onClick([&] { strip.setCurrent(0); });
    auto tabs = shown<QTabWidget>();
    bindTabWidget(strip, tabs.get());
    // The click on tab 1 first sets the strip to 1, then the handler resets it to 0. Both the
    // strip and the widget must end at 0.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    EXPECT_EQ(strip.current(), 0);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

// Each test starts from three lines, two of them with tab-separated columns. The binding is made
// after the lines exist, so the binder has to copy the existing lines into the widget.
class ListBinder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* line : {"[00] Mode\t0x00", "[01] Mode Control\t0x60", "[02] Calibration"})
            list.addItem(QString::fromLatin1(line));
        // The handler is registered before binding so that program selections and user clicks are
        // counted alike.
        list.onClick([this] { ++clicks; });
        widget = shown<QListWidget>();
        bindListBox(list, widget.get());
    }

    void click(int row)
    {
        // QListWidget receives mouse input on its viewport, and rowCenter gives viewport
        // coordinates, so the click is sent there.
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, rowCenter(*widget, row));
        QCoreApplication::processEvents();  // the release's follow-up
    }

    Controls::ListBox list{QStringLiteral("List1(0)")};
    std::unique_ptr<QListWidget> widget;
    int clicks = 0;
};

TEST_F(ListBinder, ProgramSelectionAndLineChangesReachTheWidgetWithoutEcho)
{
    ASSERT_EQ(widget->count(), 3);
    EXPECT_EQ(widget->item(1)->text(), QStringLiteral("[01] Mode Control\t0x60"));

    // A program selection raises one Click and reaches the widget only after the next turn of the
    // event loop.
    list.setListIndex(2);
    nextTurn();
    EXPECT_EQ(widget->currentRow(), 2);
    EXPECT_EQ(clicks, 1);

    // A register line is renewed by removing and inserting it.
    list.removeItem(1);
    list.addItem(QStringLiteral("[01] Mode Control\t0x61"), 1);
    // The remove, insert and select steps are applied in order. Only setListIndex raises a Click,
    // so the count goes from 1 to 2.
    list.setListIndex(1);
    nextTurn();
    ASSERT_EQ(widget->count(), 3);
    EXPECT_EQ(widget->item(1)->text(), QStringLiteral("[01] Mode Control\t0x61"));
    EXPECT_EQ(widget->item(2)->text(), QStringLiteral("[02] Calibration"));
    EXPECT_EQ(widget->currentRow(), 1);
    EXPECT_EQ(clicks, 2);

    // Clearing the model empties the widget at the next turn.
    list.clear();
    nextTurn();
    EXPECT_EQ(widget->count(), 0);
}

TEST_F(ListBinder, LineChangesReachTheWidgetOneRowAtATime)
{
    list.setListIndex(1);
    nextTurn();
    QListWidgetItem* first = widget->item(0);
    QListWidgetItem* selected = widget->item(1);
    // rowsInserted carries (parent, first, last), so at(1) is the first inserted row; appending to
    // three lines gives 3. The spies together check that changes arrive as row operations, never
    // as a model reset.
    QSignalSpy inserted(widget->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(widget->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(widget->model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(widget->model(), &QAbstractItemModel::dataChanged);

    list.addItem(QStringLiteral("[03] FIFO I\t0x0FFF"));
    nextTurn();
    ASSERT_EQ(widget->count(), 4);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 3);
    EXPECT_EQ(widget->item(3)->text(), QStringLiteral("[03] FIFO I\t0x0FFF"));
    EXPECT_EQ(widget->item(0), first) << "the untouched rows keep their items";
    EXPECT_EQ(widget->item(1), selected);
    // Appending a line removes nothing and resets nothing.
    EXPECT_EQ(removed.count() + reset.count(), 0);
    EXPECT_EQ(changed.count(), 0) << "no other row is touched";

    // A line inserted above the selection: the selected line moves down with it.
    list.addItem(QStringLiteral("[0x] Inserted"), 0);
    nextTurn();
    EXPECT_EQ(widget->item(1), first);
    EXPECT_EQ(widget->item(2), selected);
    EXPECT_EQ(widget->currentRow(), 2);
    EXPECT_EQ(list.listIndex(), 2);
    // Removing row 0 moves the selection back to 1 with one rowsRemoved and still no reset.
    list.removeItem(0);
    nextTurn();
    EXPECT_EQ(widget->item(0), first);
    EXPECT_EQ(widget->currentRow(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(clicks, 1) << "only the program's selection raised Click";
}

// Every user click raises one Click, a repeated click on the current line included.
TEST_F(ListBinder, EveryUserClickIsOneClick)
{
    click(1);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // The "Load" column writes again on a second click of the same line.
    click(1);
    EXPECT_EQ(clicks, 2);
    click(0);
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_EQ(clicks, 3);
}

TEST_F(ListBinder, KeysMoveTheSelectionAsUserClicks)
{
    list.setListIndex(0);
    // setListIndex(0) raised a Click of its own, so the counter is reset before measuring the key
    // press.
    clicks = 0;
    widget->setFocus();
    // Down from row 0 selects row 1 and counts as one user click.
    QTest::keyClick(widget.get(), Qt::Key_Down);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST(ControlBinders, CheckBoxBothWays)
{
    Controls::CheckBox check(QStringLiteral("Check_Data(3)"), QStringLiteral("D3"));
    int clicks = 0;
    check.onClick([&] { ++clicks; });
    auto widget = shown<QCheckBox>();
    // The check box takes its caption from the control.
    bindCheckBox(check, widget.get());
    EXPECT_EQ(widget->text(), QStringLiteral("D3"));

    // The program's setValue(1) checks the box and raises one Click. The user's click then
    // unchecks it, giving value 0 and a second Click.
    check.setValue(1);
    EXPECT_TRUE(widget->isChecked());
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(widget.get(), Qt::LeftButton);
    EXPECT_EQ(check.value(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST(ControlBinders, ComboBoxBothWays)
{
    Controls::ComboBox combo(QStringLiteral("Combo_comport(0)"));
    combo.setEntries({QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3")});
    int clicks = 0;
    combo.onClick([&] { ++clicks; });
    auto widget = shown<QComboBox>();
    bindComboBox(combo, widget.get());
    ASSERT_EQ(widget->count(), 3);

    // Set by the program, the combo moves to index 2 with one Click. Pressing Up from the user
    // then moves it to 1 and raises the second Click.
    combo.setIndex(2);
    EXPECT_EQ(widget->currentIndex(), 2);
    EXPECT_EQ(clicks, 1);
    widget->setFocus();
    QTest::keyClick(widget.get(), Qt::Key_Up);
    EXPECT_EQ(combo.index(), 1);
    EXPECT_EQ(clicks, 2);
}

TEST(ControlBinders, LineEditAppliesKeyFilterAndLengthAndRaisesChangePerKey)
{
    Controls::TextField text(QStringLiteral("Text_IDIndex"));
    text.setMaxLength(3);
    // Hex digits only, lower case raised.
    text.setKeyFilter([](int key) {
        // The filter returns the upper-cased character code to accept a key, or 0 to reject it.
        // Backspace is always let through.
        const QChar c = QChar(key).toUpper();
        return key == Controls::TextField::Backspace || QStringLiteral("0123456789ABCDEF").contains(c) ? int(c.unicode()) : 0;
    });
    int changes = 0;
    text.onChange([&] { ++changes; });
    auto widget = shown<QLineEdit>();
    bindLineEdit(text, widget.get());

    // A program setText raises one Change, and the widget shows it at the next turn.
    text.setText(QStringLiteral("7"));
    nextTurn();
    EXPECT_EQ(widget->text(), QStringLiteral("7"));
    EXPECT_EQ(changes, 1);
    widget->setFocus();
    widget->end(false);
    // Traced after "7": x is rejected (0), a becomes A, f becomes F, and 1 is refused by the
    // maximum length of 3. The result is "7AF", and the two accepted keys bring Change to 3.
    QTest::keyClicks(widget.get(), QStringLiteral("xaf1"));
    EXPECT_EQ(text.text(), QStringLiteral("7AF"));
    EXPECT_EQ(widget->text(), QStringLiteral("7AF"));
    EXPECT_EQ(changes, 3);
}

TEST(ControlBinders, UserEditsInWidgetsAreUserEventsAndProgramChangesDoNotEcho)
{
    Controls::ControlSet set;
    auto& text = set.add<Controls::TextField>(QStringLiteral("Text_IDIndex"));
    auto& check = set.add<Controls::CheckBox>(QStringLiteral("Check_Data(0)"), QStringLiteral("D0"));
    auto& button = set.add<Controls::Button>(QStringLiteral("Command1"), QStringLiteral("Write"));
    std::vector<std::pair<QString, Controls::Origin>> events;
    // The listener records the control name and origin of every event from the set, in the order
    // they arrive.
    set.addListener([&events](const Controls::Event& event) { events.emplace_back(event.control.name(), event.origin); });
    auto edit = shown<QLineEdit>();
    bindLineEdit(text, edit.get());
    auto box = shown<QCheckBox>();
    bindCheckBox(check, box.get());
    auto push = shown<QPushButton>();
    bindButton(button, push.get());

    using Controls::Origin;
    // Both program changes produce exactly one Program event each. A User event here would mean a
    // widget echoed the change back.
    text.setText(QStringLiteral("1"));
    check.setValue(1);
    EXPECT_EQ(events, (std::vector<std::pair<QString, Origin>>{{"Text_IDIndex", Origin::Program}, {"Check_Data(0)", Origin::Program}}))
        << "the widgets follow without sending the change back";

    events.clear();
    edit->setFocus();
    edit->end(false);
    // Typing 2 at the end of "1" gives "12" and one User event. The click then turns the check
    // from 1 to 0, and the push raises the button's event.
    QTest::keyClick(edit.get(), Qt::Key_2);
    QTest::mouseClick(box.get(), Qt::LeftButton);
    QTest::mouseClick(push.get(), Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<std::pair<QString, Origin>>{
                          {"Text_IDIndex", Origin::User}, {"Check_Data(0)", Origin::User}, {"Command1", Origin::User}}));
    EXPECT_EQ(text.text(), QStringLiteral("12"));
    EXPECT_EQ(check.value(), 0);
}

TEST(ControlBinders, TextBoxAddsAppendedTextWithoutTakingTheWholeText)
{
    Controls::TextField log(QStringLiteral("Text_list"));
    log.setMultiLine(true);
    log.setText(QStringLiteral(" > Write...\r\n"));
    auto widget = shown<QPlainTextEdit>();
    bindTextBox(log, widget.get());
    // The view shows CR LF as a single newline.
    ASSERT_EQ(widget->toPlainText(), QStringLiteral(" > Write...\n"));
    const int before = int(widget->toPlainText().size());
    // QTextDocument::contentsChange carries (position, charsRemoved, charsAdded).
    QSignalSpy changes(widget->document(), &QTextDocument::contentsChange);

    log.appendText(QStringLiteral(" ... Ok\r\n"));
    nextTurn();
    EXPECT_EQ(widget->toPlainText(), QStringLiteral(" > Write...\n ... Ok\n"));
    ASSERT_EQ(changes.count(), 1);
    // The text " > Write...\n" is 12 characters, so the append must start at position 12.
    EXPECT_EQ(changes.at(0).at(0).toInt(), before) << "added at the end";
    EXPECT_EQ(changes.at(0).at(1).toInt(), 0) << "nothing taken away";
    EXPECT_EQ(widget->textCursor().position(), log.cursorPosition()) << "the insertion point stays where the model has it";

    // A replaced text is taken whole.
    log.setText(QStringLiteral(" "));
    nextTurn();
    EXPECT_EQ(widget->toPlainText(), QStringLiteral(" "));
}

// 9,999 appended lines, each ending in a newline, make 10,000 blocks including the trailing empty
// one.
TEST(ControlBinders, AppendingToALongLogAddsOneBlockAndDropsTheOldest)
{
    Controls::TextField log(QStringLiteral("Text_PacketRx"));
    log.setMultiLine(true);
    auto widget = shown<QPlainTextEdit>();
    bindTextBox(log, widget.get());
    QTextDocument* document = widget->document();
    for (int i = 1; i < 10000; ++i)
        log.insertAtCursor(QStringLiteral("line %1\r\n").arg(i));
    nextTurn();
    ASSERT_EQ(document->blockCount(), 10000) << "9,999 lines and the empty one behind them";

    QSignalSpy changes(document, &QTextDocument::contentsChange);
    // characterCount includes the document's final paragraph separator, so subtracting 1 gives the
    // end position where the append lands.
    const int before = document->characterCount() - 1;
    log.insertAtCursor(QStringLiteral("line 10000\r\n"));
    nextTurn();
    EXPECT_EQ(document->blockCount(), 10001);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), before) << "added at the end";
    EXPECT_EQ(changes.at(0).at(1).toInt(), 0) << "nothing taken away";
    EXPECT_EQ(changes.at(0).at(2).toInt(), 11);
    EXPECT_EQ(widget->textCursor().position(), document->characterCount() - 1);

    // Over the bound the oldest block goes and the new one comes: no new document.
    log.setMaxLines(Tavrik::App::Reporting::KeptLines);
    nextTurn();
    ASSERT_EQ(document->blockCount(), 5001);
    ASSERT_EQ(document->firstBlock().text(), QStringLiteral("line 5001"));
    changes.clear();
    log.insertAtCursor(QStringLiteral("line 10001\r\n"));
    nextTurn();
    EXPECT_EQ(document->blockCount(), 5001);
    EXPECT_EQ(document->firstBlock().text(), QStringLiteral("line 5002"));
    EXPECT_EQ(document->lastBlock().previous().text(), QStringLiteral("line 10001"));
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 0);
    EXPECT_EQ(changes.at(0).at(1).toInt(), 10) << "the oldest line and its end";
    EXPECT_EQ(changes.at(0).at(2).toInt(), 0);
    EXPECT_EQ(changes.at(1).at(1).toInt(), 0);
    EXPECT_EQ(changes.at(1).at(2).toInt(), 11);
    // After both changes the view must still equal the model's text with CR LF turned into LF.
    EXPECT_EQ(widget->toPlainText(), QString(log.text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST(ControlBinders, TextBoxTakesTheWholeTextWhenItsBlocksDoNotMatch)
{
    // A lone CR may end a block in the view but not a line in the model.
    Controls::TextField log(QStringLiteral("Text_list"));
    log.setMultiLine(true);
    log.setMaxLines(2);
    // The lone CR makes "a" and "b" separate blocks in the view but a single line in the model.
    // Counting blocks therefore cannot tell which old text to drop.
    log.setText(QStringLiteral("a\rb\r\n"));
    auto widget = shown<QPlainTextEdit>();
    bindTextBox(log, widget.get());
    log.appendText(QStringLiteral("c\r\n"));
    log.appendText(QStringLiteral("d\r\n"));
    // With a limit of two lines, the model keeps only the last two appended lines. The view must
    // take the model's text whole to match.
    EXPECT_EQ(log.text(), QStringLiteral("c\r\nd\r\n"));
    nextTurn();
    EXPECT_EQ(widget->toPlainText(), QStringLiteral("c\nd\n"));
}

TEST(ControlBinders, ButtonClickAndFaceColour)
{
    Controls::Button button(QStringLiteral("Cmd_AutoScan(1)"), QStringLiteral("Auto Scan"));
    int clicks = 0;
    button.onClick([&] { ++clicks; });
    auto widget = shown<QPushButton>();
    bindButton(button, widget.get());
    // The palette colour is captured before any face colour is set, so the later check can confirm
    // NormalFace restores it.
    const QColor normal = widget->palette().color(QPalette::Button);

    QTest::mouseClick(widget.get(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // Orange must show as RGB FF C0 80 in the widget's Button palette role.
    button.setFaceColor(Controls::Orange);
    EXPECT_EQ(widget->palette().color(QPalette::Button), QColor(0xFF, 0xC0, 0x80));
    button.setFaceColor(Controls::NormalFace);
    EXPECT_EQ(widget->palette().color(QPalette::Button), normal);
    // Once disabled, the widget ignores the mouse, so the count stays at 1.
    button.setEnabled(false);
    EXPECT_FALSE(widget->isEnabled());
    QTest::mouseClick(widget.get(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(ControlBinders, ModelOutlivesItsWidget)
{
    // A widget destroyed before its control: later model changes must not reach it.
    Controls::TextField text(QStringLiteral("Text_list"));
    {
        QLineEdit widget;
        // The widget is destroyed at the end of this scope while the control stays alive.
        bindLineEdit(text, &widget);
    }
    // The test has no expectation beyond running on: the setText after the widget is gone must
    // complete without touching it.
    text.setText(QStringLiteral("after"));
    SUCCEED();
}
