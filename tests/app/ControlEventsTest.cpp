// What the controls tell: the origin of each event, the set's listeners, the one handler per
// event, and the change notices the binders apply.
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/OptionButton.h"
#include "controls/ProgressBar.h"
#include "controls/StatusBar.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Tavrik::Controls;

namespace {

// One event as a listener hears it.
struct Heard
{
    // The name of the control that raised the event.
    QString control;
    EventKind kind;
    Origin origin;
    // Empty when the event carries no change, as for a button click or a repeated click.
    std::optional<Changed> what;

    // The defaulted comparison covers all four fields, so an expected empty what does not match an
    // event that reports a change.
    bool operator==(const Heard&) const = default;
};

// Found by googletest through argument-dependent lookup, so failed expectations print readable
// events; the change kind is printed as its integer value.
void PrintTo(const Heard& h, std::ostream* os)
{
    *os << h.control.toStdString() << (h.kind == EventKind::Click ? " Click " : " Change ")
        << (h.origin == Origin::User ? "user" : "program") << (h.what ? " changed " + std::to_string(int(*h.what)) : "");
}

Heard heard(const Event& event)
{
    // Takes only the kind of change from event.change and drops the rest.
    return {event.control.name(), event.kind, event.origin,
            event.change ? std::optional(event.change->what) : std::nullopt};
}

// One control of every kind that raises events, in one set.
struct EventSet
{
    EventSet()
    {
        // Three entries and three lines make indexes 1 and 2 valid for the tests below.
        combo.setEntries({"a", "b", "c"});
        for (const char* line : {"[00] Mode", "[01] Mode Control", "[02] Calibration"})
            list.addItem(line);
    }

    // Members are built in declaration order, so the set must come before every control added
    // through it.
    ControlSet set;
    // Shared by both option buttons and declared before them, so it already exists when they are
    // added.
    std::shared_ptr<OptionGroup> group = std::make_shared<OptionGroup>();
    Button& button = set.add<Button>("Cmd_Strobe(5)", "Idle");
    CheckBox& check = set.add<CheckBox>("Check_Mode(3)", "b3");
    ComboBox& combo = set.add<ComboBox>("Combo_TX1(7)");
    ListBox& list = set.add<ListBox>("List1(0)");
    OptionButton& optionA = set.add<OptionButton>("Option_TestMode(0)", "A", group);
    OptionButton& optionB = set.add<OptionButton>("Option_TestMode(1)", "B", group);
    TabStrip& strip = set.add<TabStrip>("SSTab1", QStringList{"0", "1", "2"});
    TextField& text = set.add<TextField>("Text_Chn(0)");
    TextField& log = set.add<TextField>("Text_list");
    Label& label = set.add<Label>("Lbl_RFFreq", "5725");
    StatusBar& status = set.add<StatusBar>("StatusBar1");
    ProgressBar& progress = set.add<ProgressBar>("ProgressBar1");
};

} // namespace

TEST(ControlEvents, EachEventCarriesItsOrigin)
{
    struct Case
    {
        const char* action;
        std::function<void(EventSet&)> act;
        Heard expected;
    };
    // Each row holds a label, an action and the single event it must raise. Program calls raise
    // events just like user actions, and only the origin tells them apart; text fields raise
    // Change, every other control raises Click.
    const std::vector<Case> cases = {
        {"program press", [](EventSet& s) { s.button.click(); }, {"Cmd_Strobe(5)", EventKind::Click, Origin::Program, {}}},
        {"user click", [](EventSet& s) { s.button.userClick(); }, {"Cmd_Strobe(5)", EventKind::Click, Origin::User, {}}},
        {"program tick", [](EventSet& s) { s.check.setValue(1); }, {"Check_Mode(3)", EventKind::Click, Origin::Program, Changed::Value}},
        {"user click on a check", [](EventSet& s) { s.check.userClick(); }, {"Check_Mode(3)", EventKind::Click, Origin::User, Changed::Value}},
        {"user tick", [](EventSet& s) { s.check.userSetValue(1); }, {"Check_Mode(3)", EventKind::Click, Origin::User, Changed::Value}},
        {"program index", [](EventSet& s) { s.combo.setIndex(2); }, {"Combo_TX1(7)", EventKind::Click, Origin::Program, Changed::Selection}},
        {"user pick", [](EventSet& s) { s.combo.userSelect(2); }, {"Combo_TX1(7)", EventKind::Click, Origin::User, Changed::Selection}},
        {"program list index", [](EventSet& s) { s.list.setListIndex(1); }, {"List1(0)", EventKind::Click, Origin::Program, Changed::Selection}},
        {"program line click", [](EventSet& s) { s.list.clickLine(1); }, {"List1(0)", EventKind::Click, Origin::Program, Changed::Selection}},
        {"user line click", [](EventSet& s) { s.list.userSelect(1); }, {"List1(0)", EventKind::Click, Origin::User, Changed::Selection}},
        {"program option", [](EventSet& s) { s.optionB.select(); }, {"Option_TestMode(1)", EventKind::Click, Origin::Program, Changed::Value}},
        {"user option", [](EventSet& s) { s.optionB.userClick(); }, {"Option_TestMode(1)", EventKind::Click, Origin::User, Changed::Value}},
        {"program tab", [](EventSet& s) { s.strip.setCurrent(2); }, {"SSTab1", EventKind::Click, Origin::Program, Changed::Selection}},
        {"user tab", [](EventSet& s) { s.strip.userSelect(2); }, {"SSTab1", EventKind::Click, Origin::User, Changed::Selection}},
        {"program text", [](EventSet& s) { s.text.setText("7"); }, {"Text_Chn(0)", EventKind::Change, Origin::Program, Changed::Text}},
        {"user text", [](EventSet& s) { s.text.userSetText("7"); }, {"Text_Chn(0)", EventKind::Change, Origin::User, Changed::Text}},
        {"typed key", [](EventSet& s) { s.text.typeKey('7'); }, {"Text_Chn(0)", EventKind::Change, Origin::User, Changed::Text}},
        {"log line", [](EventSet& s) { s.log.appendText("ok\r\n"); }, {"Text_list", EventKind::Change, Origin::Program, Changed::TextAppended}},
    };
    for (const Case& c : cases) {
        // A fresh set for each case, so no selection or handler carries over from the previous
        // one.
        EventSet s;
        std::vector<Heard> events;
        s.set.addListener([&events](const Event& event) { events.push_back(heard(event)); });
        std::vector<Origin> handled;
        // Handlers receive only the origin. One is attached to every control that raises events
        // except optionA, so a stray event from another control would show up as an extra entry.
        auto record = [&handled](Origin origin) { handled.push_back(origin); };
        s.button.onClick(record);
        s.check.onClick(record);
        s.combo.onClick(record);
        s.list.onClick(record);
        s.optionB.onClick(record);
        s.strip.onClick(record);
        s.text.onChange(record);
        s.log.onChange(record);

        c.act(s);
        EXPECT_EQ(events, std::vector<Heard>{c.expected}) << c.action;
        // Exactly one handler runs, that of the acted-on control, and it gets the same origin the
        // listener saw.
        EXPECT_EQ(handled, std::vector<Origin>{c.expected.origin}) << c.action << ": the handler reads the same origin";
    }
}

TEST(ControlEvents, ClicksThatChangeNothingAreStillHeardAndEqualValuesAreNot)
{
    EventSet s;
    // The selections are made before the listener is added, so these two setup events are not
    // recorded.
    s.list.setListIndex(1);
    s.strip.setCurrent(1);
    std::vector<Heard> events;
    s.set.addListener([&events](const Event& event) { events.push_back(heard(event)); });

    // A repeated user click is still heard, but with no change attached.
    s.list.userSelect(1);   // a second click on the selected line
    s.strip.userSelect(1);  // a click on the shown tab
    // A program set to the current value raises nothing; likewise the next two lines, where the
    // expected result implies the combo index is already -1 and the text already empty.
    s.list.setListIndex(1);
    s.combo.setIndex(-1);
    s.text.setText("");
    s.button.setEnabled(false);
    // A disabled button raises no event, and setEnabled itself is not an event, so it does not
    // appear in the expected list either.
    s.button.userClick();  // a disabled button hears nothing
    EXPECT_EQ(events, (std::vector<Heard>{{"List1(0)", EventKind::Click, Origin::User, {}},
                                          {"SSTab1", EventKind::Click, Origin::User, {}}}));
}

TEST(ControlEvents, ListenersHearEveryControlCauseBeforeEffect)
{
    EventSet s;
    // A user's click whose handler sets another control from the program.
    s.button.onClick([&s] { s.text.setText("5"); });
    std::vector<Heard> first;
    std::vector<Heard> second;
    // addListener returns an id that removeListener takes later.
    const int one = s.set.addListener([&first](const Event& event) { first.push_back(heard(event)); });
    s.set.addListener([&second](const Event& event) { second.push_back(heard(event)); });

    s.button.userClick();
    const std::vector<Heard> both = {{"Cmd_Strobe(5)", EventKind::Click, Origin::User, {}},
                                     {"Text_Chn(0)", EventKind::Change, Origin::Program, Changed::Text}};
    // The outer click is delivered before the change its handler made, and to both listeners in
    // that order.
    EXPECT_EQ(first, both) << "the click is heard before what its handler did";
    EXPECT_EQ(second, both);

    s.set.removeListener(one);
    s.check.userClick();
    // After removal the first listener stays at its two events while the second gets the check's
    // click as its third.
    EXPECT_EQ(first.size(), 2u) << "a removed listener hears no more";
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second.back(), (Heard{"Check_Mode(3)", EventKind::Click, Origin::User, Changed::Value}));
}

TEST(ControlEvents, ASecondHandlerOnTheSameEventThrowsAndTheFirstStays)
{
    EventSet s;
    int first = 0;
    // Each entry pairs a control's name with a way to attach a handler to its single event.
    const std::vector<std::pair<QString, std::function<void(std::function<void()>)>>> attachers = {
        {"Cmd_Strobe(5)", [&s](auto h) { s.button.onClick(h); }},
        {"Check_Mode(3)", [&s](auto h) { s.check.onClick(h); }},
        {"Combo_TX1(7)", [&s](auto h) { s.combo.onClick(h); }},
        {"List1(0)", [&s](auto h) { s.list.onClick(h); }},
        {"Option_TestMode(1)", [&s](auto h) { s.optionB.onClick(h); }},
        {"SSTab1", [&s](auto h) { s.strip.onClick(h); }},
        {"Text_Chn(0)", [&s](auto h) { s.text.onChange(h); }},
    };
    for (const auto& [name, attach] : attachers) {
        attach([&first] { ++first; });
        try {
            // The second attach must throw std::logic_error naming the control. If it returns
            // instead, the test fails and the handler must never run.
            attach([] { ADD_FAILURE() << "the second handler ran"; });
            ADD_FAILURE() << name.toStdString() << ": a second handler was taken";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(name.toStdString()), std::string::npos) << error.what();
        }
    }
    // Fires each control once. Program actions also run handlers, so combo.setIndex(1) counts. A
    // total of 7 shows that every first handler stayed in place and that no second handler
    // replaced it.
    s.button.userClick();
    s.check.userClick();
    s.combo.setIndex(1);
    s.list.userSelect(0);
    s.optionB.userClick();
    s.strip.userSelect(1);
    s.text.typeText("1");
    EXPECT_EQ(first, 7);
}

TEST(ControlEvents, NoticesSayWhatChangedAndWhere)
{
    struct Case
    {
        const char* action;
        std::function<void(EventSet&)> act;
        // Expected notices as control name, what changed and index, where -1 means the notice has
        // no position.
        std::vector<std::tuple<QString, Changed, int>> expected;
    };
    const std::vector<Case> cases = {
        {"line appended", [](EventSet& s) { s.list.addItem("[03] FIFO I"); }, {{"List1(0)", Changed::LineInserted, 3}}},
        {"line inserted", [](EventSet& s) { s.list.addItem("[0x]", 1); }, {{"List1(0)", Changed::LineInserted, 1}}},
        {"line refused", [](EventSet& s) { s.list.addItem("[0x]", 9); }, {}},
        {"line removed", [](EventSet& s) { s.list.removeItem(0); }, {{"List1(0)", Changed::LineRemoved, 0}}},
        {"lines cleared", [](EventSet& s) { s.list.clear(); }, {{"List1(0)", Changed::LinesCleared, -1}}},
        {"selection moved", [](EventSet& s) { s.list.setListIndex(2); }, {{"List1(0)", Changed::Selection, 2}}},
        {"item colour", [](EventSet& s) { s.list.setItemColor(1, Orange); }, {{"List1(0)", Changed::ItemColor, 1}}},
        {"tab stops", [](EventSet& s) { s.list.setTabStops({90}); }, {{"List1(0)", Changed::TabStops, -1}}},
        {"list colour", [](EventSet& s) { s.list.setTextColor(0x0000FF); }, {{"List1(0)", Changed::Color, -1}}},
        {"text", [](EventSet& s) { s.text.setText("12"); }, {{"Text_Chn(0)", Changed::Text, -1}}},
        {"text appended", [](EventSet& s) { s.log.setText(" "); s.log.appendText("ok\r\n"); },
         {{"Text_list", Changed::Text, -1}, {"Text_list", Changed::TextAppended, 1}}},
        {"inserted at the end", [](EventSet& s) { s.log.insertAtCursor("one\r\n"); }, {{"Text_list", Changed::TextAppended, 0}}},
        {"inserted over a selection", [](EventSet& s) { s.log.insertAtCursor("one"); s.log.setSelection(0, 1); s.log.insertAtCursor("O"); },
         {{"Text_list", Changed::TextAppended, 0}, {"Text_list", Changed::Text, -1}}},
        {"text colour", [](EventSet& s) { s.text.setTextColor(0xFF0000); }, {{"Text_Chn(0)", Changed::Color, -1}}},
        {"entries", [](EventSet& s) { s.combo.setEntries({"x"}); }, {{"Combo_TX1(7)", Changed::Entries, -1}}},
        {"entry added", [](EventSet& s) { s.combo.addItem("d"); }, {{"Combo_TX1(7)", Changed::EntryAdded, 3}}},
        {"entries cleared", [](EventSet& s) { s.combo.clear(); }, {{"Combo_TX1(7)", Changed::Entries, -1}}},
        {"combo index", [](EventSet& s) { s.combo.setIndex(1); }, {{"Combo_TX1(7)", Changed::Selection, 1}}},
        {"tab caption", [](EventSet& s) { s.strip.setCaption(1, "40-50"); }, {{"SSTab1", Changed::Caption, 1}}},
        {"tab hidden", [](EventSet& s) { s.strip.setTabVisible(2, false); }, {{"SSTab1", Changed::TabVisible, 2}}},
        {"tab", [](EventSet& s) { s.strip.setCurrent(2); }, {{"SSTab1", Changed::Selection, 2}}},
        {"caption", [](EventSet& s) { s.button.setCaption("Tx"); }, {{"Cmd_Strobe(5)", Changed::Caption, -1}}},
        {"face colour", [](EventSet& s) { s.button.setFaceColor(LightGreen); }, {{"Cmd_Strobe(5)", Changed::Color, -1}}},
        {"label", [](EventSet& s) { s.label.setCaption("5800"); }, {{"Lbl_RFFreq", Changed::Caption, -1}}},
        {"status", [](EventSet& s) { s.status.setText("Ok"); }, {{"StatusBar1", Changed::Text, -1}}},
        {"progress", [](EventSet& s) { s.progress.setValue(40); }, {{"ProgressBar1", Changed::Value, -1}}},
        {"tick", [](EventSet& s) { s.check.setValue(1); }, {{"Check_Mode(3)", Changed::Value, -1}}},
        {"option moved", [](EventSet& s) { s.optionA.select(); s.optionB.select(); },
         {{"Option_TestMode(0)", Changed::Value, -1}, {"Option_TestMode(0)", Changed::Value, -1},
          {"Option_TestMode(1)", Changed::Value, -1}}},
        {"disabled", [](EventSet& s) { s.text.setEnabled(false); }, {{"Text_Chn(0)", Changed::Enabled, -1}}},
        {"hidden", [](EventSet& s) { s.label.setVisible(false); }, {{"Lbl_RFFreq", Changed::Visible, -1}}},
        {"equal values", [](EventSet& s) { s.label.setCaption("5725"); s.list.setTabStops({}); s.list.setItemColor(0, 0); s.text.setText(""); }, {}},
    };
    for (const Case& c : cases) {
        EventSet s;
        std::vector<std::tuple<QString, Changed, int>> seen;
        // Observes every control in the set; the captured pointer supplies the name of the control
        // that sent each notice.
        for (Control* control : s.set.all())
            control->addObserver([&seen, control](const Notice& notice) { seen.emplace_back(control->name(), notice.what, notice.index); });
        c.act(s);
        EXPECT_EQ(seen, c.expected) << c.action;
    }
}
