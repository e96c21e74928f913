// The toolkit rules the behaviour relies on.
#include "app/Reporting.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/OptionButton.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"
#include "link/HexText.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tavrik::Controls;

TEST(Controls, ProgramChangesRaiseTheEventOnceAndEqualValuesNothing)
{
    ControlSet set;
    int clicks = 0;
    auto& combo = set.add<ComboBox>("Combo_TX1(7)");
    combo.setEntries({"a", "b"});
    combo.onClick([&] { ++clicks; });
    EXPECT_TRUE(combo.setIndex(1));
    // Setting the index the combo already has still returns true, but it raises no second Click.
    EXPECT_TRUE(combo.setIndex(1));
    EXPECT_EQ(clicks, 1);
    // Index 2 is past the two entries, so it is refused and leaves both the index and the click
    // count as they were.
    EXPECT_FALSE(combo.setIndex(2)) << "outside the entries";
    EXPECT_EQ(combo.index(), 1);
    EXPECT_EQ(clicks, 1);

    int changes = 0;
    auto& text = set.add<TextField>("Text_Chn(0)");
    text.onChange([&] {
        ++changes;
        // Setting the field from its own Change handler raises Change again. That second run sets
        // "fixed" over "fixed", an equal value, so no third event follows and changes ends at 2.
        text.setText("fixed");  // a handler that corrects its own field runs once more, then settles
    });
    text.setText("7");
    EXPECT_EQ(text.text(), QStringLiteral("fixed"));
    EXPECT_EQ(changes, 2);

    int checks = 0;
    auto& check = set.add<CheckBox>("Check_Mode(3)");
    check.onClick([&] { ++checks; });
    // A value of 2 is refused and raises nothing.
    EXPECT_FALSE(check.setValue(2));
    check.userClick();
    // Only one Click is counted across the user's click and this setValue(1).
    check.setValue(1);
    EXPECT_EQ(check.value(), 1);
    EXPECT_EQ(checks, 1);
}

TEST(Controls, TypedKeysPassTheFilterAndTheMaximumLength)
{
    TextField hex("Text_ID(0)");
    hex.setKeyFilter([](int key) { return Tavrik::Link::hexKeyFilter(key); });
    hex.setMaxLength(4);
    // Traced: c becomes C, 9 is kept, g is dropped, 1 is kept, f becomes F and z is dropped. By
    // then four characters fill the maximum length, so 7 is refused, giving "C91F".
    hex.typeText("c9g1fz7");
    EXPECT_EQ(hex.text(), QStringLiteral("C91F")) << "g and z dropped, c and f upper-cased, the fifth digit refused";
    hex.typeKey(TextField::Backspace);
    EXPECT_EQ(hex.text(), QStringLiteral("C91"));

    TextField box("Text_PacketRx");
    // With no selection, the text goes in at the cursor, and the cursor then stands after it, so
    // the next insertion follows.
    box.insertAtCursor("one\r\n");
    box.insertAtCursor("two\r\n");
    EXPECT_EQ(box.text(), QStringLiteral("one\r\ntwo\r\n"));
    // The selection of five characters from 0 covers exactly "one\r\n", and the insertion replaces
    // it.
    box.setSelection(0, 5);
    box.insertAtCursor("1\r\n");
    EXPECT_EQ(box.text(), QStringLiteral("1\r\ntwo\r\n"));
}

TEST(Controls, BoundedTextKeepsTheNewestLines)
{
    struct Case
    {
        const char* name;
        int bound;
        QString start;
        std::vector<QString> appended;
        QString kept;
        int dropped;  // told with the last append; -1: told as a whole new text
    };
    // In "several lines at once", bound 3 meets the five lines a to e, and the two oldest go.
    // Because the appended text itself was cut, the change is told as a whole new Text. In "an
    // unfinished last line counts", "d" makes a fourth line, so "a" goes. A bound of 0 means no
    // limit.
    const std::vector<Case> cases = {
        {"under the bound nothing goes", 3, "a\r\nb\r\n", {"c\r\n"}, "a\r\nb\r\nc\r\n", 0},
        {"the oldest line goes", 3, "a\r\nb\r\nc\r\n", {"d\r\n"}, "b\r\nc\r\nd\r\n", 1},
        {"an unfinished last line counts", 3, "a\r\nb\r\nc\r\n", {"d"}, "b\r\nc\r\nd", 1},
        {"finishing the last line adds none", 3, "b\r\nc\r\nd", {"e\r\n"}, "b\r\nc\r\nde\r\n", 0},
        {"several lines at once", 3, "a\r\n", {"b\r\nc\r\nd\r\ne"}, "c\r\nd\r\ne", -1},
        {"the bound reached at once", 3, "a\r\n", {"b\r\nc\r\nd"}, "b\r\nc\r\nd", 1},
        {"one line kept", 1, "a\r\n", {"b\r\n", "c"}, "c", 1},
        {"a replaced text is bounded too", 2, "a\nb\nc\n", {}, "b\nc\n", 0},
        {"no bound keeps all", 0, "a\r\nb\r\n", {"c\r\n"}, "a\r\nb\r\nc\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextField log("Text_list");
        log.setMaxLines(c.bound);
        log.setText(c.start);
        // The notice starts as Value, so a case that expects Text or TextAppended fails if no
        // notice arrives at all.
        Notice last{Changed::Value};
        log.addObserver([&last](const Notice& notice) { last = notice; });
        for (const QString& text : c.appended)
            log.appendText(text);
        EXPECT_EQ(log.text(), c.kept);
        // An unfinished last line has no break: "b\r\nc\r\nd" holds three lines but only two '\n'.
        EXPECT_EQ(log.lineBreaks(), int(c.kept.count(QLatin1Char('\n'))));
        if (c.dropped < 0) {
            EXPECT_EQ(last.what, Changed::Text);
        } else if (!c.appended.empty()) {
            EXPECT_EQ(last.what, Changed::TextAppended);
            EXPECT_EQ(last.dropped, c.dropped);
            // The index is counted in the text as kept, after any lines were dropped from its
            // front.
            EXPECT_EQ(log.text().mid(last.index), c.appended.back()) << "the index is where the new text starts";
        }
    }
}

TEST(Controls, LogBoxesKeepFiveThousandLines)
{
    TextField box("Text_PacketRx");
    // Inserting 10000 lines against this bound must leave exactly the newest 5000.
    box.setMaxLines(Tavrik::App::Reporting::KeptLines);
    for (int i = 1; i <= 10000; ++i)
        box.insertAtCursor(QStringLiteral("line %1\r\n").arg(i));
    EXPECT_EQ(box.lineCount(), 5000);
    EXPECT_TRUE(box.text().startsWith(QStringLiteral("line 5001\r\n")));
    EXPECT_TRUE(box.text().endsWith(QStringLiteral("line 10000\r\n")));
    // Trimming the front must not leave the cursor behind the end.
    EXPECT_EQ(box.cursorPosition(), int(box.text().size())) << "the insertion point stays at the end";
}

TEST(Controls, ListLinesAndSelection)
{
    ListBox list("List1(0)");
    int clicks = 0;
    list.onClick([&] { ++clicks; });
    list.addItem("a");
    list.addItem("c");
    // An insertion index puts the item at that position. Index 9 is beyond the two items, so it is
    // refused and nothing is added.
    EXPECT_TRUE(list.addItem("b", 1));
    EXPECT_FALSE(list.addItem("x", 9));
    EXPECT_EQ(list.lines(), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(list.setListIndex(2));
    // Index 3 is past the three lines, so it is refused and the selection stays at 2.
    EXPECT_FALSE(list.setListIndex(3));
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_TRUE(list.removeItem(2));
    EXPECT_EQ(list.listIndex(), -1) << "the selected line went away";
    EXPECT_FALSE(list.removeItem(5));
    list.userSelect(0);
    list.userSelect(0);
    // One Click comes from setListIndex(2) and one from each userSelect(0), even though the second
    // selects the line already selected.
    EXPECT_EQ(clicks, 3) << "a user's click always raises Click";
}

TEST(Controls, OptionGroupKeepsOneSelection)
{
    // The two buttons share this group, and it keeps at most one of them selected.
    auto group = std::make_shared<OptionGroup>();
    OptionButton a("Option_TestMode(0)", "A", group);
    OptionButton b("Option_TestMode(1)", "B", group);
    int clicks = 0;
    b.onClick([&] { ++clicks; });
    a.select();
    b.select();
    // b is already selected, so this raises no second Click.
    b.select();
    EXPECT_FALSE(a.isSelected());
    EXPECT_TRUE(b.isSelected());
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, NamesResolveWithOrWithoutTheirWindow)
{
    ControlSet set;
    set.add<Button>("Form4.Cmd_DSSS_W(9)");
    set.add<Button>("Form5.Cmd_DSSS_W(9)");
    set.add<Button>("Form4.Cmd_CodeI_R(4)");
    EXPECT_NE(set.resolve("Form4.Cmd_DSSS_W(9)"), nullptr);
    // Two windows each hold Cmd_DSSS_W(9), so the bare name matches neither.
    EXPECT_EQ(set.resolve("Cmd_DSSS_W(9)"), nullptr) << "ambiguous without the window";
    // Only Form4 holds Cmd_CodeI_R(4), so the bare name finds it.
    EXPECT_EQ(set.resolve("Cmd_CodeI_R(4)"), &set.control("Form4.Cmd_CodeI_R(4)"));
    EXPECT_EQ(set.resolve("Cmd_Lodall"), nullptr) << "scripts report an unknown name themselves";
    // A full name already in the set cannot be added twice.
    EXPECT_THROW(set.add<Button>("Form4.Cmd_CodeI_R(4)"), std::logic_error);
}

TEST(ControlSet, DeclaredControlsTakeTheirKindCaptionAndWindow)
{
    // Each declaration gives a name, kind, caption and window. For a Text the caption becomes its
    // text, and for a TabStrip it is split on '|' into tab captions.
    const ControlSet set({
        {"Text_IDIndex", Kind::Text, "0", "Form1"},
        {"Cmd_Reset", Kind::Button, "Reset", "Form1"},
        {"Check_Data(3)", Kind::CheckBox, "b3", "Form1"},
        {"SSTab1(1)", Kind::TabStrip, "0-39|40-50", "Form1"},
        {"Form3", Kind::Window, "Init. RF Process", "Form3"},
        {"Option_IFDatarate(0)", Kind::OptionButton, "1M", "Form1"},
        {"Option_IFDatarate(1)", Kind::OptionButton, "2M", "Form1"},
        {"Option_TestMode(0)", Kind::OptionButton, "A", "Form1"},
        {"Form4.Option_IFDatarate(0)", Kind::OptionButton, "1M", "Form4"},
    });
    EXPECT_EQ(set.get<TextField>("Text_IDIndex").text(), "0");
    EXPECT_EQ(set.get<Button>("Cmd_Reset").caption(), "Reset");
    EXPECT_EQ(set.get<CheckBox>("Check_Data(3)").caption(), "b3");
    EXPECT_EQ(set.get<TabStrip>("SSTab1(1)").captions(), (QStringList{"0-39", "40-50"}));
    // A control declared as a Window is held as a Label that reports the Window kind.
    EXPECT_EQ(set.get<Label>("Form3").kind(), Kind::Window);
    EXPECT_EQ(set.get<Label>("Form3").caption(), "Init. RF Process");
    EXPECT_EQ(set.windowOf(set.control("Form3")), "Form3");
    EXPECT_EQ(set.windowOf(set.control("Cmd_Reset")), "Form1");

    // The options of one array on one window are one group; another array or window is not.
    auto& first = set.get<OptionButton>("Option_IFDatarate(0)");
    auto& second = set.get<OptionButton>("Option_IFDatarate(1)");
    auto& other = set.get<OptionButton>("Option_TestMode(0)");
    auto& elsewhere = set.get<OptionButton>("Form4.Option_IFDatarate(0)");
    for (OptionButton* option : {&first, &other, &elsewhere})
        option->select();
    // Selecting second clears only first. The other array and the other window form their own
    // groups and keep their selections.
    second.select();
    EXPECT_FALSE(first.isSelected());
    EXPECT_TRUE(second.isSelected());
    EXPECT_TRUE(other.isSelected());
    EXPECT_TRUE(elsewhere.isSelected());
}

TEST(ControlSet, SealedSetRefusesNewControlsAndEveryUnknownName)
{
    // A set built from declarations is sealed at once.
    ControlSet set({{"Cmd_loadall", Kind::Button, "Load All", "Form1"}});
    EXPECT_TRUE(set.isSealed());
    EXPECT_THROW(set.add<Button>("Cmd_Reset"), std::logic_error);
    EXPECT_THROW(set.declare({"Cmd_Reset", Kind::Button, "Reset", "Form1"}), std::logic_error);
    try {
        // Names are matched by case: Cmd_Loadall is not Cmd_loadall, so this throws with the
        // message checked below.
        set.control("Cmd_Loadall");
        ADD_FAILURE() << "a misspelt name is an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "no such control: Cmd_Loadall");
    }
    // The right name asked for as the wrong kind throws as well.
    EXPECT_THROW(set.get<TextField>("Cmd_loadall"), std::logic_error) << "another kind";
    // The refused add and declare left the set with its one control.
    EXPECT_EQ(set.all().size(), 1u);

    const std::vector<Declaration> twice = {{"List1(0)", Kind::ListBox, "", "Form1"},
                                            {"List1(0)", Kind::ListBox, "", "Form1"}};
    // The same name declared twice is refused when the set is built.
    EXPECT_THROW(ControlSet{twice}, std::logic_error);
}
