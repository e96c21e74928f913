// The main window of both programs over a running tool: its frame, its closing and the code-page
// windows it owns.
#include "app/ScriptedShell.h"
#include "tool/Tool.h"
#include "fields/RegisterPages.h"
#include "programs/Variants.h"
#include "registers/RegisterFile.h"
#include "registers/RegisterMap.h"
#include "controls/Label.h"
#include "support/QtPrinters.h"
#include "ui/CodePageWindow.h"
#include "ui/LayoutCheck.h"
#include "ui/ListBoxDelegate.h"
#include "ui/MainWindow.h"
#include "ui/PageWalker.h"
#include "ui/UpdateCoalescer.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QScreen>

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace Tavrik;
using Ui::CodePageWindow;
using Ui::MainWindow;

namespace {

// A started tool with its main window; the shell answers from a queue.
struct Program
{
    // Members are built in declaration order, so the shell exists before the tool takes it, and
    // the tool exists before the window is built over it. startUp runs before any test shows the
    // window.
    explicit Program(const App::Variant& variant) : tool(variant, shell, Link::PortDirectory({})), window(tool)
    {
        tool.startUp(QStringLiteral("/opt"));
    }

    // Waits for exposure so that positions, sizes and visibility are those of a window really on
    // screen.
    void show()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    App::ScriptedShell shell;
    Tavrik::Tool tool;
    MainWindow window;
};

// Counts the requests to lay a widget out again.
class LayoutRequests : public QObject
{
public:
    // Installs itself as an event filter on the watched widget, so it sees every event sent to it.
    explicit LayoutRequests(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returns false so each event still reaches the widget; the filter only counts layout
        // requests.
        count += event->type() == QEvent::LayoutRequest ? 1 : 0;
        return false;
    }
};

} // namespace

TEST(MainWindow, StatusValuesOfARunningTestRepaintTheirLabelAloneWithoutLayingOutThePage)
{
    // The receive poll shows a new RSSI several times a second: a layout of the whole window each
    // time would repaint all of it.
    Program program(Programs::g2Variant());
    program.show();
    // Flushes start-up updates and lets the first layouts settle before the counters exist, so
    // only the caption changes below are counted.
    Ui::UpdateCoalescer::instance().flushNow();
    QTest::qWait(100); // the layouts of the first show settle
    LayoutRequests window(&program.window);
    auto* label = program.window.findChild<QLabel*>(QStringLiteral("Label_Status(4)"));
    ASSERT_NE(label, nullptr);
    LayoutRequests frame(label->parentWidget());
    // Values of one to three digits would change the label's hint if it were sized by its text.
    for (const char* value : {"7", "123", "0", "255"}) {
        program.tool.controls().get<Controls::Label>(QStringLiteral("Label_Status(4)")).setCaption(QString::fromLatin1(value));
        // flushNow delivers the coalesced caption change, and processEvents then runs any posted
        // LayoutRequest the filters would count.
        Ui::UpdateCoalescer::instance().flushNow();
        QApplication::processEvents();
        EXPECT_EQ(label->text(), QString::fromLatin1(value));
    }
    EXPECT_EQ(frame.count, 0);
    EXPECT_EQ(window.count, 0);
    // The label must already hold four zero digits, so none of the values above needed a relayout
    // to fit.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
}

TEST(MainWindow, FixedFrameWithoutMaximiseCaptionedFromTheModel)
{
    for (const App::Variant* variant : {&Programs::g2Variant(), &Programs::g1Variant()}) {
        Program program(*variant);
        MainWindow& window = program.window;
        EXPECT_EQ(window.windowTitle(), variant->name);
        // Equal minimum and maximum sizes leave the user no way to resize the frame.
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << variant->name.toStdString();
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        // After start-up the title follows the model's caption, not just the variant name.
        program.tool.mainWindow().setCaption(QStringLiteral("other"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("other"));
    }
}

TEST(MainWindow, ClosesOnlyWhenTheToolLetsTheProgramEnd)
{
    // The changed flag is copied into F_ConfigChanged. The answer is queued for the save prompt.
    // The saveSucceeds flag is what the save-as hook returns, and closes is the expected result of
    // close().
    struct Case
    {
        const char* what;
        bool changed;
        std::optional<App::MessageAnswer> answer;
        bool saveSucceeds;
        bool closes;
    };
    // Trace the cases. If the image is unchanged, no prompt appears and the window closes. Cancel
    // keeps it open. No closes it without saving. Yes closes it only if the save succeeds.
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
        // The hook captures c by reference; c outlives this iteration's Program, so the reference
        // stays valid while the hook can run.
        program.tool.setSaveAs([&c] { return c.saveSucceeds; });
        if (c.answer)
            program.shell.queueAnswer(*c.answer);
        // QWidget::close returns whether the window accepted closing, and visibility must agree
        // with that result.
        EXPECT_EQ(program.window.close(), c.closes) << c.what;
        EXPECT_EQ(program.window.isVisible(), !c.closes) << c.what;
        // Exactly one message box appears, and only when the image has changed.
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
    // A user selection in the first register list, not a direct call on the code window, is what
    // shows code window 1.
    program.tool.registerMap().registerList(0).userSelect(0x21);

    CodePageWindow& codeII = program.window.codeWindow(1);
    EXPECT_TRUE(codeII.isVisible());
    EXPECT_FALSE(program.window.codeWindow(0).isVisible());
    EXPECT_FALSE(program.window.codeWindow(2).isVisible());
    EXPECT_EQ(codeII.pos(), program.window.pos() + QPoint(257, 67));
    // A Qt::Tool window parented to the main window stays above its owner.
    EXPECT_EQ(codeII.windowType(), Qt::Tool);
    EXPECT_EQ(codeII.parentWidget(), &program.window);
    EXPECT_FALSE(codeII.isEnabled());  // the newer board only shows it

    // The user's click on "Quick Config" reaches the tool through the main strip's binder.
    auto* tabs = program.window.findChild<QTabWidget*>(QStringLiteral("SSTab1(2)"));
    ASSERT_NE(tabs, nullptr);
    // A real mouse click at the centre of tab 1 goes through the tab bar's signal path. Comparing
    // the model's current index then checks that the binder carried the click to the tool.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    EXPECT_EQ(mainStrip.current(), 1);
    EXPECT_FALSE(codeII.isVisible());
}

TEST(MainWindow, OlderBoardShowsItsCodeWindowsWithTheMainWindowAndTheyTakeInput)
{
    // On the older board the model shows code window 0 at start-up, but its widget appears only
    // once the main window is shown.
    Program program(Programs::g1Variant());
    // Shown by the model at start-up, on screen only with the main window.
    EXPECT_TRUE(program.tool.registerPages().codeWindow(0).isVisible());
    EXPECT_FALSE(program.window.codeWindow(0).isVisible());
    program.show();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(program.window.codeWindow(i).isVisible()) << i;
        EXPECT_TRUE(program.window.codeWindow(i).isEnabled()) << i;
    }
    // The older board has no main tab strip by this name.
    EXPECT_EQ(program.window.findChild<QTabWidget*>(QStringLiteral("SSTab1(2)")), nullptr);

    // Cascaded beside the main window, or against the screen's right edge where there is no room.
    const QRect screen = program.window.screen()->availableGeometry();
    const QRect main = program.window.frameGeometry();
    const QPoint first = program.window.codeWindow(0).pos();
    for (int i = 0; i < 3; ++i) {
        const CodePageWindow& window = program.window.codeWindow(i);
        // Each window is offset from the first by i steps diagonally, so they form a cascade.
        EXPECT_EQ(window.pos(), first + QPoint(i, i) * CodePageWindow::CascadeStep) << i;
        EXPECT_EQ(window.size(), program.window.codeWindow(0).size()) << i;
        // A window wider than the screen cannot fit, so for it only the width case is accepted.
        EXPECT_TRUE(screen.contains(window.frameGeometry()) || window.width() > screen.width()) << i;
    }
    // QRect::right() is left+width-1, hence the +1 here and the -1 below. The width runs from the
    // first window's left edge to the third frame's right edge.
    const int cascadeWidth = program.window.codeWindow(2).frameGeometry().right() + 1 - first.x();
    if (main.right() + cascadeWidth <= screen.right())
        EXPECT_EQ(first.x(), main.right() + 1);
    else
        EXPECT_EQ(first.x() + cascadeWidth - 1, screen.right());

    // Moving the main window takes them along.
    program.window.move(program.window.pos() + QPoint(10, 20));
    // QTRY_COMPARE polls because the code windows follow the move through events delivered by the
    // event loop.
    QTRY_COMPARE(program.window.codeWindow(1).pos(), first + QPoint(1, 1) * CodePageWindow::CascadeStep + QPoint(10, 20));
}

TEST(MainWindow, CodeWindowsHaveATitleBarAndClosingOneHidesItsControl)
{
    // Both variants are checked, because the newer board shows its code windows disabled and the
    // older one enabled.
    for (const App::Variant* variant : {&Programs::g2Variant(), &Programs::g1Variant()}) {
        const std::string name = variant->name.toStdString();
        Program program(*variant);
        program.show();
        auto& model = program.tool.registerPages().codeWindow(1);
        model.setVisible(true);
        CodePageWindow& codeII = program.window.codeWindow(1);
        ASSERT_TRUE(codeII.isVisible()) << name;
        EXPECT_FALSE(codeII.windowFlags() & Qt::FramelessWindowHint) << name;
        EXPECT_TRUE(codeII.windowFlags() & Qt::WindowTitleHint) << name;
        EXPECT_TRUE(codeII.windowFlags() & Qt::WindowCloseButtonHint) << name;
        EXPECT_EQ(codeII.windowTitle(), QStringLiteral("Code II")) << name;

        // The title bar's close comes from the platform, also to the newer board's disabled window:
        // the window goes and the core hears of it.
        ASSERT_NE(codeII.windowHandle(), nullptr) << name;
        // Closing through the QWindow handle stands for the platform's title-bar close. That path
        // reaches even the disabled window, and closing must also clear the model's visible flag.
        EXPECT_TRUE(codeII.windowHandle()->close()) << name;
        EXPECT_FALSE(codeII.isVisible()) << name;
        EXPECT_FALSE(model.isVisible()) << name;
        // Only the older board has code window 0 on screen at this point, since the newer board
        // shows just the one made visible.
        EXPECT_EQ(program.window.codeWindow(0).isVisible(), variant->isG1()) << name << ": the others stay";
        EXPECT_TRUE(program.window.isVisible()) << name;
    }
}

TEST(MainWindow, OlderBoardBringsBackAClosedCodeWindowWithItsRegister)
{
    Program program(Programs::g1Variant());
    program.show();
    CodePageWindow& codeII = program.window.codeWindow(1);
    const QPoint place = codeII.pos();
    // The window is moved by 40 pixels before closing, so the later check shows that reopening
    // ignores where the user left it.
    codeII.move(place + QPoint(40, 40)); // the user moved it, then closed it
    ASSERT_TRUE(codeII.close());

    auto& list = program.tool.registerMap().registerList(0);
    // Selecting register 0x10 must not bring it back; selecting 0x21 must.
    list.userSelect(0x10);
    EXPECT_FALSE(codeII.isVisible());
    list.userSelect(0x21);
    EXPECT_TRUE(codeII.isVisible());
    EXPECT_TRUE(program.tool.registerPages().codeWindow(1).isVisible());
    EXPECT_EQ(codeII.pos(), place) << "back at its place in the cascade";
    EXPECT_TRUE(program.window.codeWindow(0).isVisible());
    EXPECT_TRUE(program.window.codeWindow(2).isVisible());
}

TEST(MainWindow, OlderBoardDrawsItsFirstRegisterListInItemColours)
{
    for (const App::Variant* variant : {&Programs::g2Variant(), &Programs::g1Variant()}) {
        const std::string name = variant->name.toStdString();
        Program program(*variant);
        program.show();
        for (int element = 0; element < 2; ++element) {
            auto* list = program.window.findChild<QListWidget*>(QStringLiteral("List1(%1)").arg(element));
            ASSERT_NE(list, nullptr) << name;
            auto* delegate = qobject_cast<Ui::ListBoxDelegate*>(list->itemDelegate());
            ASSERT_NE(delegate, nullptr) << name;
            // Only the older board's first list draws item colours; every other list has the
            // delegate with colours off.
            EXPECT_EQ(delegate->itemColorsDrawn(), variant->isG1() && element == 0) << name << " list " << element;
        }
        if (!variant->isG1())
            continue;
        // Registers 0 to 15 in the console colours, the others black; a renewed line keeps its colour.
        program.tool.registers().StoreRegisterValue(0x02, 0x5A);
        auto* first = program.window.findChild<QListWidget*>(QStringLiteral("List1(0)"));
        QTRY_COMPARE(first->item(2)->text(), program.tool.registers().Name[2] + QStringLiteral("\t0x5A"));
        for (int line = 0; line < first->count(); ++line) {
            const quint32 expected =
                line < 16 ? Registers::RegisterMap::ConsoleColors[size_t(line)] : quint32(0x000000);
            EXPECT_EQ(first->item(line)->data(Ui::ListBoxDelegate::ItemColorRole).toUInt(), expected) << line;
        }
    }
}

TEST(MainWindow, OlderBoardReleasesCodeIAndCodeIIWhenItCloses)
{
    Program program(Programs::g1Variant());
    program.show();
    ASSERT_TRUE(program.window.close());
    EXPECT_FALSE(program.window.codeWindow(0).isVisible());
    EXPECT_FALSE(program.window.codeWindow(1).isVisible());
    // Closing releases the model's code windows 0 and 1, but leaves code window 2's visible flag
    // set in the model.
    EXPECT_FALSE(program.tool.registerPages().codeWindow(0).isVisible());
    EXPECT_FALSE(program.tool.registerPages().codeWindow(1).isVisible());
    EXPECT_TRUE(program.tool.registerPages().codeWindow(2).isVisible()) << "Code III goes with the main window";
    EXPECT_FALSE(program.window.isVisible());
}

TEST(MainWindow, FitsA1366By768ScreenWithItsTitleBar)
{
    // A title bar and border of a usual desktop.
    const QSize frame(16, 40);
    for (const App::Variant* variant : {&Programs::g2Variant(), &Programs::g1Variant()}) {
        Program program(*variant);
        program.show();
        const QSize size = program.window.size() + frame;
        EXPECT_LE(size.width(), 1366) << variant->name.toStdString();
        EXPECT_LE(size.height(), 768) << variant->name.toStdString();
        EXPECT_EQ(program.window.minimumSize(), program.window.maximumSize());
    }
}

TEST(MainWindow, NoTextIsCutOffOnAnyPageOfEitherProgram)
{
    for (const App::Variant* variant : {&Programs::g2Variant(), &Programs::g1Variant()}) {
        Program program(*variant);
        program.show();
        Ui::PageWalker walker(program.tool.controls());
        int pages = 0;
        // The map is keyed by the cut-off text, so a text repeated on many pages is reported once,
        // with the first path it was found on.
        QMap<QString, QString> clipped; // each cut-off text once, with the first page it shows on
        // check(window) returns a per-window callback. It captures the window by value and the
        // page count and map by reference, so all walks add to the same totals.
        const auto check = [&pages, &clipped](QWidget* window) {
            return [&pages, &clipped, window](const QString& path) {
                ++pages;
                for (const QString& line : Ui::clippedTexts(window))
                    if (!clipped.contains(line))
                        clipped.insert(line, path);
            };
        };
        walker.walk(&program.window, variant->name, check(&program.window));
        for (int i = 0; i < 3; ++i) {
            // Each code window is made visible through the model first, so its widgets exist and
            // are laid out before the walk measures them.
            program.tool.registerPages().codeWindow(i).setVisible(true);
            CodePageWindow& window = program.window.codeWindow(i);
            walker.walk(&window, window.objectName(), check(&window));
        }
        for (auto it = clipped.cbegin(); it != clipped.cend(); ++it)
            ADD_FAILURE() << "cut off on " << it.value().toStdString() << ": " << it.key().toStdString();
        // Every register page, the paged banks and every code page were seen.
        EXPECT_GT(pages, 64 + 13 + 12 + 13 + 13 + 6) << variant->name.toStdString();

        // The number fields are as wide as their digits.
        for (const char* name : {"Text_RcOsc1(0)", "Form4.Text_DSSS1(0)", "Form6.Text_EXT10(0)", "Form4.Text_DSSS9(31)"}) {
            const auto* field = program.window.findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_NE(field, nullptr) << name;
            ASSERT_GT(field->maxLength(), 0) << name;
            // The allowance is the width of maxLength zeros plus 30 pixels for frame and margins.
            const int digits = field->fontMetrics().horizontalAdvance(QString(field->maxLength(), QLatin1Char('0')));
            EXPECT_LE(field->width(), digits + 30) << name;
        }
    }
}
