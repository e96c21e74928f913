// The main window of both programs over a running tool: its frame, its closing and the code-page
// windows it owns.
#include "app/ScriptedShell.h"
#include "tool/Tool.h"
#include "fields/RegisterPages.h"
#include "programs/Variants.h"
#include "registers/RegisterFile.h"
#include "registers/RegisterMap.h"
#include "support/QtPrinters.h"
#include "ui/CodePageWindow.h"
#include "ui/MainWindow.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Tavrik;
using Ui::CodePageWindow;
using Ui::MainWindow;

namespace {

// A started tool with its main window; the shell answers from a queue.
struct Program
{
    explicit Program(const App::Variant& variant) : tool(variant, shell, Link::PortDirectory({})), window(tool)
    {
        tool.startUp(QStringLiteral("/opt"));
    }

    void show()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    App::ScriptedShell shell;
    Tavrik::Tool tool;
    MainWindow window;
};

} // namespace

TEST(MainWindow, FixedFrameWithoutMaximiseCaptionedFromTheModel)
{
    for (const App::Variant* variant : {&Programs::g2Variant(), &Programs::g1Variant()}) {
        Program program(*variant);
        MainWindow& window = program.window;
        EXPECT_EQ(window.windowTitle(), variant->name);
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << variant->name.toStdString();
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        program.tool.mainWindow().setCaption(QStringLiteral("other"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("other"));
    }
}

TEST(MainWindow, ClosesOnlyWhenTheToolLetsTheProgramEnd)
{
    struct Case
    {
        const char* what;
        bool changed;
        std::optional<App::MessageAnswer> answer;
        bool saveSucceeds;
        bool closes;
    };
    const Case cases[] = {
        {"unchanged image", false, std::nullopt, false, true},
        {"changed, cancel", true, App::MessageAnswer::Cancel, false, false},
        {"changed, no", true, App::MessageAnswer::No, false, true},
        {"changed, yes, save cancelled", true, App::MessageAnswer::Yes, false, false},
        {"changed, yes, saved", true, App::MessageAnswer::Yes, true, true},
    };
    for (const Case& c : cases) {
        Program program(Programs::g2Variant());
        program.show();
        program.tool.registers().F_ConfigChanged = c.changed;
        program.tool.setSaveAs([&c] { return c.saveSucceeds; });
        if (c.answer)
            program.shell.queueAnswer(*c.answer);
        EXPECT_EQ(program.window.close(), c.closes) << c.what;
        EXPECT_EQ(program.window.isVisible(), !c.closes) << c.what;
        EXPECT_EQ(program.shell.boxes().size(), c.changed ? 1 : 0) << c.what;
        if (c.changed) {
            EXPECT_TRUE(program.shell.boxes().constFirst().endsWith(QStringLiteral("Save changes ?"))) << c.what;
        }
    }
}

TEST(MainWindow, CodeWindowFollowsTheSelectedRegisterBesideTheMainWindow)
{
    Program program(Programs::g2Variant());
    program.show();
    auto& mainStrip = program.tool.controls().get<Controls::TabStrip>(QStringLiteral("SSTab1(2)"));
    mainStrip.setCurrent(0);
    program.tool.registerMap().registerList(0).userSelect(0x21);

    CodePageWindow& codeII = program.window.codeWindow(1);
    EXPECT_TRUE(codeII.isVisible());
    EXPECT_FALSE(program.window.codeWindow(0).isVisible());
    EXPECT_FALSE(program.window.codeWindow(2).isVisible());
    EXPECT_EQ(codeII.pos(), program.window.pos() + QPoint(257, 67));
    EXPECT_TRUE(codeII.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(codeII.windowType(), Qt::Tool);
    EXPECT_EQ(codeII.parentWidget(), &program.window);
    EXPECT_FALSE(codeII.isEnabled());  // the newer board only shows it

    // The user's click on "Quick Config" reaches the tool through the main strip's binder.
    auto* tabs = program.window.findChild<QTabWidget*>(QStringLiteral("SSTab1(2)"));
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    EXPECT_EQ(mainStrip.current(), 1);
    EXPECT_FALSE(codeII.isVisible());
}

TEST(MainWindow, OlderBoardShowsItsCodeWindowsWithTheMainWindowAndTheyTakeInput)
{
    Program program(Programs::g1Variant());
    // Shown by the model at start-up, on screen only with the main window.
    EXPECT_TRUE(program.tool.registerPages().codeWindow(0).isVisible());
    EXPECT_FALSE(program.window.codeWindow(0).isVisible());
    program.show();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(program.window.codeWindow(i).isVisible()) << i;
        EXPECT_TRUE(program.window.codeWindow(i).isEnabled()) << i;
    }
    EXPECT_EQ(program.window.codeWindow(0).pos(), program.window.pos() + CodePageWindow::ownerOffset());
    EXPECT_EQ(program.window.findChild<QTabWidget*>(QStringLiteral("SSTab1(2)")), nullptr);
}

TEST(MainWindow, EveryControlOfTheFramesHasItsWidget)
{
    struct Case
    {
        const App::Variant* variant;
        QStringList names;
    };
    QStringList shared = {"StatusBar1", "Text_list", "List1(0)", "List3(1)", "List4(1)", "Label_MapValue(1)",
                          "Cmd_loadall", "Cmd_Reset", "Cmd_Strobe(0)", "Cmd_Strobe(7)", "Cmd_DSleep",
                          "Command_DSleepText", "Text_CrystalFreq", "Text_CompFreq", "Text_RFBaseFreq",
                          "Text_IDIndex"};
    const Case cases[] = {
        {&Programs::g2Variant(),
         shared + QStringList{"SSTab1(0)", "SSTab1(1)", "SSTab1(2)", "Combo_comport(0)", "Combo_comport(1)",
                              "Cmd_AutoScan(0)", "Cmd_AutoScan(1)", "Cmd_InitRF(1)", "Cmd_StbyButton",
                              "Cmd_PLLButton", "Cmd_Txbutton", "Cmd_RxButton", "Text_PacketRx"}},
        {&Programs::g1Variant(),
         shared + QStringList{"SSTab1", "SSTab2", "Combo_comport", "Cmd_AutoScan", "Check_Data(0)", "Check_Data(7)",
                              "Command1"}},
    };
    for (const Case& c : cases) {
        Program program(*c.variant);
        for (const QString& name : c.names) {
            // The status bar's widget is the window's own status bar.
            if (name == QStringLiteral("StatusBar1"))
                continue;
            EXPECT_NE(program.window.findChild<QWidget*>(name), nullptr) << c.variant->name.toStdString() << " "
                                                                         << name.toStdString();
        }
    }
}
