// The About dialog and the progress window of Init RF and "Load All".
#include "app/ScriptedShell.h"
#include "tool/ControlDeclarations.h"
#include "tool/Tool.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/ProgressBar.h"
#include "programs/Variants.h"
#include "support/QtPrinters.h"
#include "ui/AboutDialog.h"
#include "ui/MainWindow.h"
#include "ui/ProgressWindow.h"
#include "ui/UpdateCoalescer.h"
#include "ui/QtShell.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace Tavrik;

namespace {

// Returns the text of the QLabel child with that object name, or "<missing>", so an absent label
// fails the comparison with a readable value instead of a null dereference.
QString labelText(const QWidget& parent, const char* name)
{
    const auto* label = parent.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace

TEST(AboutDialog, ShowsNameAndReleaseOnTwoLinesAndOkCloses)
{
    App::ScriptedShell shell;
    Tavrik::Tool tool(Programs::g1Variant(), shell, Link::PortDirectory({}));
    tool.startUp(QStringLiteral("/opt"));
    Ui::AboutDialog about(tool, nullptr);

    // versionText joins caption and release with "\r\n", while the label checked below holds only
    // "\n", so the carriage return does not reach the widget.
    EXPECT_EQ(Ui::AboutDialog::versionText(QStringLiteral("2019.07.29")),
              QStringLiteral("Release Version :\r\n2019.07.29"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(labelText(about, "Label2"), QStringLiteral("Tavrik-G1"));
    EXPECT_EQ(labelText(about, "lblversion"), QStringLiteral("Release Version :\n2019.07.29"));
    EXPECT_EQ(labelText(about, "Label3"), Programs::g1Variant().rightsNotice);
    // Neither a minimise nor a maximise button, and equal minimum and maximum sizes, so the dialog
    // cannot be resized.
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());

    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("ok_cmd")), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST(ProgressWindow, ShowsTheTextsOfItsControlsAndNeedsThem)
{
    // The progress window binds to the controls of a bare G2 control set, with no Tool around it.
    Controls::ControlSet controls(controlDeclarations(App::Board::G2));
    Ui::ProgressWindow bound(controls, nullptr);
    EXPECT_EQ(bound.windowTitle(), QStringLiteral("Init. RF Process"));
    EXPECT_EQ(labelText(bound, "Lbl_PersentValue"), QStringLiteral("0%"));
    EXPECT_EQ(labelText(bound, "Label_DispalyMsg"), QStringLiteral("Init RF Chip ..."));
    EXPECT_EQ(bound.findChild<QLabel*>(QStringLiteral("Label_DispalyMsg"))->palette().color(QPalette::WindowText),
              QColor(Qt::red));
    EXPECT_EQ(bound.findChild<QPushButton*>(QStringLiteral("Cmd_CancelProgress"))->text(), QStringLiteral("Cancel"));

    auto& bar = controls.get<Controls::ProgressBar>(QStringLiteral("ProgressBar1"));
    auto& percent = controls.get<Controls::Label>(QStringLiteral("Lbl_PersentValue"));
    bar.setValue(40);
    percent.setCaption(QStringLiteral("40%"));
    QCoreApplication::processEvents();  // the widgets follow at the next turn
    EXPECT_EQ(bound.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value(), 40);
    EXPECT_EQ(labelText(bound, "Lbl_PersentValue"), QStringLiteral("40%"));
    // A label left at the model's default colour keeps its red.
    EXPECT_EQ(bound.findChild<QLabel*>(QStringLiteral("Lbl_PersentValue"))->palette().color(QPalette::WindowText),
              QColor(Qt::red));

    // A control set without the progress window's controls is an error, not a window with gaps.
    Controls::ControlSet none;
    // The check happens in the constructor: an empty control set throws std::logic_error before
    // any widget is usable.
    EXPECT_THROW(Ui::ProgressWindow(none, nullptr), std::logic_error);
}

TEST(ProgressWindow, LoadAllShowsItWithCancelWhileTheMainWindowWaits)
{
    // A silent board: a terminal whose other end nobody reads or answers.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // grantpt and unlockpt must both succeed before the slave side named by ptsname can be opened
    // by the link; the master stays open but unread, so no request is ever answered.
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    Ui::QtShell shell;
    // The port directory lists only the slave path of the terminal opened above.
    Tavrik::Tool tool(Programs::g2Variant(), shell, Link::PortDirectory({QString::fromLocal8Bit(::ptsname(master))}));
    Ui::MainWindow window(tool);
    window.registerWindows(shell);
    tool.startUp(QStringLiteral("/opt"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(tool.link().open());
    // After the link itself is opened, the connection's open-port flag is set by hand so Load All
    // proceeds as with a connected port.
    tool.connection().F_OpenCommport = true;

    Ui::ProgressWindow& progress = window.progressWindow();
    auto* cancel = progress.findChild<QPushButton*>(QStringLiteral("Cmd_CancelProgress"));
    ASSERT_NE(cancel, nullptr);
    bool clicked = false;
    auto& status = tool.reporting().statusBar();
    // The observer runs on every status change; it acts only at "Load All 2/171", checks the
    // windows while the second of 171 frames waits, and clicks Cancel from inside the running
    // load.
    const int listener = status.addObserver([&] {
        if (status.text() != QStringLiteral("Load All 2/171"))
            return;
        EXPECT_TRUE(progress.isVisible());
        EXPECT_TRUE(progress.isEnabled()) << "the progress window takes input while its owner does not";
        EXPECT_FALSE(window.isEnabled());
        EXPECT_EQ(progress.windowTitle(), QStringLiteral("Load All"));
        // Between the frames the widgets show the model only when their updates are flushed.
        Ui::UpdateCoalescer::instance().flushNow();
        EXPECT_EQ(labelText(progress, "Label_DispalyMsg"), QStringLiteral("Load All 2/171"));
        EXPECT_EQ(labelText(progress, "Lbl_PersentValue"), QStringLiteral("1%"));
        EXPECT_TRUE(cancel->isVisible() && cancel->isEnabled());
        cancel->click();
        clicked = true;
    });
    // The test expects this click to return only after the load has ended, so the observer's
    // expectations have run by then; removing the observer afterwards keeps later status changes
    // away from the captured locals.
    tool.controls().get<Controls::Button>(QStringLiteral("Cmd_loadall")).click();
    status.removeObserver(listener);

    EXPECT_TRUE(clicked);
    // The cancel is reported with the number of frames done, 2 out of 171.
    EXPECT_EQ(tool.reporting().status(), QStringLiteral("Load All cancelled after 2 of 171 frames"));
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(cancel->isEnabled()) << "a taken click is shown until the next run";
    // The link is closed before the master descriptor, so the slave side is released first.
    tool.link().close();
    ::close(master);
}
