// Start-up state and the exit question of both programs.
#include "app/ScriptedShell.h"
#include "tool/Tool.h"
#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"
#include "fields/RegisterPages.h"
#include "link/StrobeCommands.h"
#include "programs/Variants.h"
#include "registers/RegisterFile.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

// shell is declared before tool so it is built when tool's constructor takes it. The port
// directory is empty, so no board port is offered.
struct Started
{
    // "/opt" becomes the program path that identity().programPath is checked against.
    explicit Started(const App::Variant& variant) : tool(variant, shell, Link::PortDirectory({})) { tool.startUp("/opt"); }
    App::ScriptedShell shell;
    Tavrik::Tool tool;

    template<class T>
    T& control(const char* name)
    {
        // Controls are looked up by their name with index, such as "Combo_comport(0)".
        return tool.controls().get<T>(QString::fromLatin1(name));
    }
};

} // namespace

TEST(StartUp, NewerBoardOpensOnQuickConfigWithNothingToSave)
{
    Started g2(Programs::g2Variant());
    auto& tool = g2.tool;
    EXPECT_EQ(tool.mainWindow().caption(), QStringLiteral("Tavrik-G2"));
    EXPECT_EQ(tool.identity().Label_Version, QStringLiteral("2020.08.07"));
    EXPECT_EQ(tool.identity().programPath, QStringLiteral("/opt"));
    EXPECT_EQ(tool.connection().CommPort_Value, 3);
    EXPECT_FALSE(tool.connection().F_OpenCommport);
    EXPECT_EQ(tool.strobes().radio().RadioState, QStringLiteral("SLEEP"));
    EXPECT_FALSE(tool.link().isOpen());
    EXPECT_EQ(g2.control<Controls::ComboBox>("Combo_comport(0)").currentText(), QStringLiteral("COM4"));
    EXPECT_EQ(g2.control<Controls::ComboBox>("Combo_comport(1)").count(), 15);
    EXPECT_EQ(g2.control<Controls::TabStrip>("SSTab1(2)").current(), 1);
    EXPECT_EQ(g2.control<Controls::TabStrip>("SSTab1(1)").current(), 0);
    EXPECT_EQ(g2.control<Controls::ListBox>("List1(0)").listIndex(), 1);
    // The 4 Mbps default set replaces the frequency texts and ID bytes the earlier steps set.
    EXPECT_EQ(g2.control<Controls::TextField>("Text_CrystalFreq").text(), QStringLiteral("16"));
    EXPECT_EQ(g2.control<Controls::TextField>("Text_CompFreq").text(), QStringLiteral("16"));
    EXPECT_EQ(g2.control<Controls::TextField>("Text_RFBaseFreq").text(), QStringLiteral("5725.001"));
    EXPECT_EQ(g2.control<Controls::TextField>("Text_IDcode(3)").text(), QStringLiteral("C7"));
    EXPECT_EQ(tool.registers().Hex[0], QStringLiteral("00"));
    EXPECT_FALSE(tool.timers().Timer4.isEnabled());
    EXPECT_EQ(tool.timers().Timer4.interval(), 10);
    EXPECT_FALSE(tool.registers().F_ConfigChanged);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(tool.registerPages().codeWindow(i).isVisible());

    // Nothing has changed the register image, so requestExit returns true without showing any
    // message box.
    EXPECT_TRUE(tool.requestExit()) << "a fresh tool ends without a question";
    EXPECT_TRUE(g2.shell.boxes().isEmpty());
}

TEST(StartUp, OlderBoardShowsItsCodeWindowsAndItsOwnLines)
{
    Started g1(Programs::g1Variant());
    auto& tool = g1.tool;
    EXPECT_EQ(tool.mainWindow().caption(), QStringLiteral("Tavrik-G1"));
    EXPECT_EQ(tool.identity().Label_Version, QStringLiteral("2019.07.29"));
    EXPECT_EQ(g1.control<Controls::ListBox>("List1(0)").listIndex(), 10);
    EXPECT_EQ(g1.control<Controls::ListBox>("List1(1)").listIndex(), 5);
    // The older variant has no port combo or SSTab1(2); looking up an unknown name throws
    // std::logic_error.
    EXPECT_THROW(tool.controls().control("Combo_comport(1)"), std::logic_error);
    EXPECT_THROW(tool.controls().control("SSTab1(2)"), std::logic_error);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(tool.registerPages().codeWindow(i).isVisible());
    EXPECT_FALSE(tool.registers().F_ConfigChanged);
}

TEST(Exit, ChangedImageAsksAndOnlyASaveOrNoEndsTheProgram)
{
    // Each case gives the answer to the save question, whether the save-as step succeeds and
    // whether the program should then end.
    const struct
    {
        App::MessageAnswer answer;
        bool saved;
        bool ends;
    } cases[] = {
        {App::MessageAnswer::Cancel, false, false},
        {App::MessageAnswer::No, false, true},
        {App::MessageAnswer::Yes, false, false},  // the dialog was cancelled or the save failed
        {App::MessageAnswer::Yes, true, true},
    };
    for (const auto& c : cases) {
        Started g2(Programs::g2Variant());
        // Storing a register sets the changed flag, so requestExit must ask before ending.
        g2.tool.registers().StoreRegisterValue(0x15, 0xC5);
        int saves = 0;
        // The save-as step is replaced by a counter. It should run once for Yes and never for No
        // or Cancel.
        g2.tool.setSaveAs([&] {
            ++saves;
            return c.saved;
        });
        g2.shell.queueAnswer(c.answer);
        EXPECT_EQ(g2.tool.requestExit(), c.ends);
        // Each box is logged as "caption | text", so exactly one question was asked in every case.
        EXPECT_EQ(g2.shell.boxes(), QStringList{"Tavrik-G2 | Save changes ?"});
        EXPECT_EQ(saves, c.answer == App::MessageAnswer::Yes ? 1 : 0);
    }
}

TEST(Exit, OlderBoardReleasesCodeIAndCodeIIOnlyWhenTheProgramEnds)
{
    Started g1(Programs::g1Variant());
    auto& pages = g1.tool.registerPages();
    // The first exit attempt is cancelled, so all three code windows must stay open.
    g1.tool.registers().StoreRegisterValue(0x15, 0xC5);
    g1.shell.queueAnswer(App::MessageAnswer::Cancel);
    EXPECT_FALSE(g1.tool.requestExit());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pages.codeWindow(i).isVisible()) << "a program that stays open keeps window " << i;

    // The image is still changed, so the second attempt asks again; answering No ends the program.
    g1.shell.queueAnswer(App::MessageAnswer::No);
    EXPECT_TRUE(g1.tool.requestExit());
    EXPECT_FALSE(pages.codeWindow(0).isVisible());
    EXPECT_FALSE(pages.codeWindow(1).isVisible());
    EXPECT_TRUE(pages.codeWindow(2).isVisible()) << "Code III goes with the main window";
}

TEST(CodeWindows, FollowTheSelectedRegisterAndTheMainTab)
{
    Started g2(Programs::g2Variant());
    auto& tool = g2.tool;
    auto& strip = g2.control<Controls::TabStrip>("SSTab1(2)");
    auto& pages = g2.control<Controls::TabStrip>("SSTab1(0)");
    // With tab 0 of SSTab1(2) chosen, picking register 0x21 shows only its page tab and code
    // window 1.
    strip.userSelect(0);
    g2.control<Controls::ListBox>("List1(0)").userSelect(0x21);
    EXPECT_EQ(pages.current(), 0x21);
    EXPECT_TRUE(pages.isTabVisible(0x21));
    EXPECT_FALSE(pages.isTabVisible(0x20));
    EXPECT_FALSE(tool.registerPages().codeWindow(0).isVisible());
    EXPECT_TRUE(tool.registerPages().codeWindow(1).isVisible());
    EXPECT_FALSE(tool.registerPages().codeWindow(2).isVisible());

    // Quick Config hides the code window, and any later click on tab 0 brings it back.
    strip.userSelect(1);
    EXPECT_FALSE(tool.registerPages().codeWindow(1).isVisible()) << "Quick Config hides the code pages";
    strip.userSelect(0);
    EXPECT_TRUE(tool.registerPages().codeWindow(1).isVisible()) << "any tab click re-applies the rule";

    // Entry 0 of the second list selects page 0x28, which opens none of the three code windows.
    g2.control<Controls::ListBox>("List1(1)").userSelect(0);
    EXPECT_EQ(pages.current(), 0x28);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(tool.registerPages().codeWindow(i).isVisible());
}

TEST(CodeWindows, OlderBoardBringsBackAClosedWindowWhenItsRegisterIsSelected)
{
    Started g1(Programs::g1Variant());
    auto& pages = g1.tool.registerPages();
    auto& list = g1.control<Controls::ListBox>("List1(0)");
    for (int i = 0; i < 3; ++i)
        pages.codeWindow(i).setVisible(false); // the user closed all three

    // Register 0x10 opens no window; 0x21 reopens only window 1.
    list.userSelect(0x10);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(pages.codeWindow(i).isVisible()) << "another register brings back none";
    list.userSelect(0x21);
    EXPECT_TRUE(pages.codeWindow(1).isVisible());
    EXPECT_FALSE(pages.codeWindow(0).isVisible()) << "the others stay closed";
    EXPECT_FALSE(pages.codeWindow(2).isVisible());

    // A click on the shown register tab does the same, and leaves the open windows open.
    pages.codeWindow(1).setVisible(false);
    g1.control<Controls::TabStrip>("SSTab1").userSelect(0x21);
    EXPECT_TRUE(pages.codeWindow(1).isVisible());
    // Register 0x20 reopens window 0 and leaves window 1 open.
    list.userSelect(0x20);
    EXPECT_TRUE(pages.codeWindow(0).isVisible());
    EXPECT_TRUE(pages.codeWindow(1).isVisible());
}

TEST(RegisterPages, TabCaptionsCarryTheirBlanks)
{
    Started g2(Programs::g2Variant());
    auto& pages = g2.control<Controls::TabStrip>("SSTab1(0)");
    // There are 64 pages. Captions 4, 9 and 28 have a leading blank, while 0 and 63 have none.
    ASSERT_EQ(pages.count(), 64);
    EXPECT_EQ(pages.caption(0), QStringLiteral("0"));
    EXPECT_EQ(pages.caption(4), QStringLiteral(" 4"));
    EXPECT_EQ(pages.caption(9), QStringLiteral(" 9"));
    EXPECT_EQ(pages.caption(28), QStringLiteral(" 28"));
    EXPECT_EQ(pages.caption(63), QStringLiteral("63"));
}
