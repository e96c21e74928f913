// The About dialog and the Init RF progress window.
#include "app/ScriptedShell.h"
#include "tool/Tool.h"
#include "controls/Label.h"
#include "controls/ProgressBar.h"
#include "programs/Variants.h"
#include "support/QtPrinters.h"
#include "ui/AboutDialog.h"
#include "ui/ProgressWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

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

    EXPECT_EQ(Ui::AboutDialog::versionText(QStringLiteral("2019.07.29")),
              QStringLiteral("Release Version :\r\n2019.07.29"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(labelText(about, "Label2"), QStringLiteral("Tavrik-G1"));
    EXPECT_EQ(labelText(about, "lblversion"), QStringLiteral("Release Version :\n2019.07.29"));
    EXPECT_EQ(labelText(about, "Label3"), Programs::g1Variant().rightsNotice);
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());

    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("ok_cmd")), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST(ProgressWindow, ShowsItsFirstTextsUntilTheCoreHasTheControls)
{
    Controls::ControlSet none;
    Ui::ProgressWindow defaults(none, nullptr);
    EXPECT_EQ(defaults.windowTitle(), QStringLiteral("Init. RF Process"));
    EXPECT_EQ(labelText(defaults, "Lbl_PersentValue"), QStringLiteral("0%"));
    EXPECT_EQ(labelText(defaults, "Label_DispalyMsg"), QStringLiteral("Init RF Chip ..."));
    EXPECT_EQ(defaults.findChild<QLabel*>(QStringLiteral("Label_DispalyMsg"))->palette().color(QPalette::WindowText),
              QColor(Qt::red));

    Controls::ControlSet controls;
    auto& bar = controls.add<Controls::ProgressBar>(QStringLiteral("ProgressBar1"));
    auto& percent = controls.add<Controls::Label>(QStringLiteral("Lbl_PersentValue"), QStringLiteral("0%"));
    Ui::ProgressWindow bound(controls, nullptr);
    bar.setValue(40);
    percent.setCaption(QStringLiteral("40%"));
    EXPECT_EQ(bound.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value(), 40);
    EXPECT_EQ(labelText(bound, "Lbl_PersentValue"), QStringLiteral("40%"));
    // A label left at the model's default colour keeps its red.
    EXPECT_EQ(bound.findChild<QLabel*>(QStringLiteral("Lbl_PersentValue"))->palette().color(QPalette::WindowText),
              QColor(Qt::red));
}
