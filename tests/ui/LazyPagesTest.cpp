// The pages the user has not opened yet are built when first shown, with their widgets showing what
// the model holds by then, and the windows look the same as when everything is built at start-up.
#include "app/ScriptedShell.h"
#include "tool/Tool.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"
#include "fields/PageLayout.h"
#include "fields/RegisterPages.h"
#include "programs/Variants.h"
#include "registers/RegisterAddresses.h"
#include "registers/RegisterMap.h"
#include "ui/CodePageWindow.h"
#include "ui/LazyTabs.h"
#include "ui/MainWindow.h"
#include "ui/RegisterMapPage.h"
#include "ui/RegisterPageStrip.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

const QString RcOsc = QStringLiteral("Text_RcOsc1(0)");  // on register page 0x07
constexpr int RcOscRegister = 0x07;
const QString CodeField = QStringLiteral("Form4.Text_DSSS1(0)");

// A started tool with its main window on screen, nothing built ahead unless asked.
struct Program
{
    explicit Program(const App::Variant& variant, bool buildAll = false, Ui::MainWindow::Sizing sizing = {})
        : tool(variant, shell, Link::PortDirectory({})), window(tool, std::move(sizing))
    {
        tool.startUp(QStringLiteral("/opt"));
        if (buildAll)
            window.buildAllPages();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    Ui::RegisterPageStrip& pages() { return window.registerMapPage().registerPages(); }
    template<class T>
    T* widget(const QString& name) const { return window.findChild<T*>(name); }

    App::ScriptedShell shell;
    Tavrik::Tool tool;
    Ui::MainWindow window;
};

// The newer board's main strip shows the register pages.
void showRegisterPages(Program& program)
{
    program.tool.controls().get<Controls::TabStrip>(QStringLiteral("SSTab1(2)")).setCurrent(0);
}

} // namespace

TEST(LazyPages, AHiddenRegisterPageIsBuiltWhenShownWithTheModelsCurrentValues)
{
    Program program(Programs::g2Variant());
    // The newer board opens on "Quick Config": of the register pages only the few widest (which set
    // the strip's width) are built; the others wait, the current one too.
    int built = 0;
    for (int address = 0; address < program.pages().pageCount(); ++address)
        built += program.pages().isPageBuilt(address) ? 1 : 0;
    EXPECT_LE(built, 4);
    const int current = program.pages().currentIndex();
    ASSERT_FALSE(program.pages().isPageBuilt(RcOscRegister));
    EXPECT_EQ(program.widget<QLineEdit>(RcOsc), nullptr);
    showRegisterPages(program);
    EXPECT_TRUE(program.pages().isPageBuilt(current));
    EXPECT_FALSE(program.pages().isPageBuilt(RcOscRegister));

    // The model changes while the page has no widgets; the page shows the change when it opens.
    auto& field = program.tool.controls().get<Controls::TextField>(RcOsc);
    field.setText(QStringLiteral("517"));
    field.setEnabled(false);
    program.tool.registerMap().registerList(0).userSelect(RcOscRegister);
    EXPECT_TRUE(program.pages().isPageBuilt(RcOscRegister));
    auto* edit = program.widget<QLineEdit>(RcOsc);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("517"));
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(edit->isVisible()) << "on screen at once, not a turn of the event loop later";

    // From now on the widget follows the model as any other.
    field.setText(QStringLiteral("12"));
    QCoreApplication::processEvents(); // widget updates arrive on the next turn
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
}

TEST(LazyPages, TheInnerTabsOfAPagedRegisterAreBuiltOneByOne)
{
    Program program(Programs::g2Variant());
    showRegisterPages(program);
    using Registers::RegisterMap;
    program.tool.registerMap()
        .registerList(RegisterMap::elementOf(Registers::DaspRegister))
        .userSelect(RegisterMap::lineOf(Registers::DaspRegister));
    auto* strip = program.widget<QTabWidget>(Fields::PageLayout::DaspStrip);
    ASSERT_NE(strip, nullptr);
    auto* lazy = strip->findChild<Ui::LazyTabs*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(lazy, nullptr);
    const int first = strip->currentIndex();
    const int other = first == 0 ? 1 : 0;
    EXPECT_TRUE(lazy->isBuilt(first));
    EXPECT_FALSE(lazy->isBuilt(other));
    EXPECT_TRUE(strip->widget(other)->findChildren<QWidget*>().isEmpty());

    program.tool.controls().get<Controls::TabStrip>(Fields::PageLayout::DaspStrip).setCurrent(other);
    EXPECT_TRUE(lazy->isBuilt(other));
    EXPECT_FALSE(strip->widget(other)->findChildren<QWidget*>().isEmpty());
}

TEST(LazyPages, CodeWindowsAreBuiltTogetherWhenTheFirstIsShown)
{
    Program program(Programs::g2Variant());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(program.window.codeWindow(i).isBuilt()) << i;
    EXPECT_EQ(program.widget<QLineEdit>(CodeField), nullptr);

    program.tool.controls().get<Controls::TextField>(CodeField).setText(QStringLiteral("3F"));
    program.tool.registerPages().codeWindow(0).setVisible(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(program.window.codeWindow(i).isBuilt()) << i;
    auto* edit = program.widget<QLineEdit>(CodeField);
    ASSERT_NE(edit, nullptr);
    // Showing the window refreshes its fields from the register; the widget shows what the model has.
    auto& field = program.tool.controls().get<Controls::TextField>(CodeField);
    EXPECT_EQ(edit->text(), field.text());
    field.setText(QStringLiteral("17"));
    QCoreApplication::processEvents(); // widget updates arrive on the next turn
    EXPECT_EQ(edit->text(), QStringLiteral("17"));
    EXPECT_EQ(program.window.codeWindow(0).size(), program.window.codeWindow(2).size());
}

TEST(LazyPages, WindowsHaveTheSameSizesBuiltLateOrAllAtStartUp)
{
    for (const App::Variant* variant : {&Programs::g2Variant(), &Programs::g1Variant()}) {
        SCOPED_TRACE(variant->name.toStdString());
        Program lazy(*variant);
        Program eager(*variant, true);
        EXPECT_EQ(lazy.window.size(), eager.window.size());
        // Opening every page later changes nothing either.
        lazy.window.buildAllPages();
        EXPECT_EQ(lazy.window.size(), eager.window.size());
        for (int i = 0; i < 3; ++i) {
            lazy.tool.registerPages().codeWindow(i).setVisible(true);
            eager.tool.registerPages().codeWindow(i).setVisible(true);
            EXPECT_EQ(lazy.window.codeWindow(i).size(), eager.window.codeWindow(i).size()) << i;
        }
    }
}



TEST(LazyPages, AWindowSizeKnownFromAnEarlierRunLetsTheRegisterMapWaitAndIsMendedWhenWrong)
{
    Program eager(Programs::g2Variant());
    const QSize final = eager.window.size();
    for (const QSize known : {final, QSize(final.width() - 40, final.height() - 20), final + QSize(30, 10)}) {
        std::vector<QSize> found;
        Program lazy(Programs::g2Variant(), false,
                     {known, [&found](QSize size) { found.push_back(size); }});
        // It comes up at the known size, the register map not built yet.
        EXPECT_EQ(lazy.window.size(), known.expandedTo(lazy.window.minimumSizeHint()));
        EXPECT_EQ(lazy.widget<QLineEdit>(RcOsc), nullptr);
        EXPECT_TRUE(found.empty());
        // Opened, the register map is built and the window takes the size every page needs.
        showRegisterPages(lazy);
        QCoreApplication::processEvents();
        EXPECT_NE(lazy.widget<Ui::RegisterMapPage>(QString()), nullptr);
        EXPECT_EQ(lazy.window.size(), final);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found.front(), final);
    }
}
