// The toolkit rules the behaviour relies on.
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/ControlSet.h"
#include "controls/ListBox.h"
#include "controls/OptionButton.h"
#include "controls/TextField.h"
#include "link/HexText.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Tavrik::Controls;

TEST(Controls, ProgramChangesRaiseTheEventOnceAndEqualValuesNothing)
{
    ControlSet set;
    int clicks = 0;
    auto& combo = set.add<ComboBox>("Combo_TX1(7)");
    combo.setEntries({"a", "b"});
    combo.onClick([&] { ++clicks; });
    EXPECT_TRUE(combo.setIndex(1));
    EXPECT_TRUE(combo.setIndex(1));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(combo.setIndex(2)) << "outside the entries";
    EXPECT_EQ(combo.index(), 1);
    EXPECT_EQ(clicks, 1);

    int changes = 0;
    auto& text = set.add<TextField>("Text_Chn(0)");
    text.onChange([&] {
        ++changes;
        text.setText("fixed");  // a handler that corrects its own field runs once more, then settles
    });
    text.setText("7");
    EXPECT_EQ(text.text(), QStringLiteral("fixed"));
    EXPECT_EQ(changes, 2);

    int checks = 0;
    auto& check = set.add<CheckBox>("Check_Mode(3)");
    check.onClick([&] { ++checks; });
    EXPECT_FALSE(check.setValue(2));
    check.userClick();
    check.setValue(1);
    EXPECT_EQ(check.value(), 1);
    EXPECT_EQ(checks, 1);
}

TEST(Controls, TypedKeysPassTheFilterAndTheMaximumLength)
{
    TextField hex("Text_ID(0)");
    hex.setKeyFilter([](int key) { return Tavrik::Link::hexKeyFilter(key); });
    hex.setMaxLength(4);
    hex.typeText("c9g1fz7");
    EXPECT_EQ(hex.text(), QStringLiteral("C91F")) << "g and z dropped, c and f upper-cased, the fifth digit refused";
    hex.typeKey(TextField::Backspace);
    EXPECT_EQ(hex.text(), QStringLiteral("C91"));

    TextField box("Text_PacketRx");
    box.insertAtCursor("one\r\n");
    box.insertAtCursor("two\r\n");
    EXPECT_EQ(box.text(), QStringLiteral("one\r\ntwo\r\n"));
    box.setSelection(0, 5);
    box.insertAtCursor("1\r\n");
    EXPECT_EQ(box.text(), QStringLiteral("1\r\ntwo\r\n"));
}

TEST(Controls, ListLinesAndSelection)
{
    ListBox list("List1(0)");
    int clicks = 0;
    list.onClick([&] { ++clicks; });
    list.addItem("a");
    list.addItem("c");
    EXPECT_TRUE(list.addItem("b", 1));
    EXPECT_FALSE(list.addItem("x", 9));
    EXPECT_EQ(list.lines(), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(list.setListIndex(2));
    EXPECT_FALSE(list.setListIndex(3));
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_TRUE(list.removeItem(2));
    EXPECT_EQ(list.listIndex(), -1) << "the selected line went away";
    EXPECT_FALSE(list.removeItem(5));
    list.userSelect(0);
    list.userSelect(0);
    EXPECT_EQ(clicks, 3) << "a user's click always raises Click";
}

TEST(Controls, OptionGroupKeepsOneSelection)
{
    auto group = std::make_shared<OptionGroup>();
    OptionButton a("Option_TestMode(0)", "A", group);
    OptionButton b("Option_TestMode(1)", "B", group);
    int clicks = 0;
    b.onClick([&] { ++clicks; });
    a.select();
    b.select();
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
    EXPECT_EQ(set.resolve("Cmd_DSSS_W(9)"), nullptr) << "ambiguous without the window";
    EXPECT_EQ(set.resolve("Cmd_CodeI_R(4)"), set.find("Form4.Cmd_CodeI_R(4)"));
    EXPECT_THROW(set.add<Button>("Form4.Cmd_CodeI_R(4)"), std::logic_error);
    EXPECT_EQ(&set.obtain<Button>("Form4.Cmd_CodeI_R(4)"), set.find("Form4.Cmd_CodeI_R(4)"));
}
