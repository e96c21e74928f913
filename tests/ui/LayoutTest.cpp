// Widths from the texts: the check that finds cut-off texts, the number fields sized by their
// length, and where the cascaded code-page windows go.
#include "support/QtPrinters.h"
#include "ui/FittedLineEdit.h"
#include "ui/LayoutCheck.h"
#include "ui/WindowPlacement.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace Tavrik::Ui;

namespace {

// A shown window holding one widget at a given width (0: the width the layout gives it).
struct Holder
{
    // Lays out the widget with a stretch after it, so at width 0 it keeps its size hint instead of
    // filling the window. A positive width fixes the widget at that many pixels. The wait for
    // exposure matters because clippedTexts measures real geometry, and a widget that has not yet
    // been laid out would report nothing.
    explicit Holder(QWidget* widget, int width)
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(widget);
        layout->addStretch(1);
        if (width > 0)
            widget->setFixedWidth(width);
        window.resize(600, 80);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The layout and the widget become children of this window, so the window deletes them when
    // the holder goes out of scope at the end of each case.
    QWidget window;
};

} // namespace

TEST(LayoutCheck, FindsCaptionsWiderThanTheirWidgetsAndPassesFittedOnes)
{
    // A non-null expected is the word that the first reported text must start with; nullptr means
    // nothing may be reported.
    struct Case
    {
        const char* what;
        std::function<QWidget*()> make;
        int width; // 0: the widget's own size hint
        const char* expected;
    };
    const Case cases[] = {
        {"button", [] { return new QPushButton(QStringLiteral("SAVE Registers")); }, 60, "button"},
        {"fitted button", [] { return new QPushButton(QStringLiteral("SAVE Registers")); }, 0, nullptr},
        {"list", [] {
             auto* combo = new QComboBox;
             combo->addItems({QStringLiteral("500 ohm"), QStringLiteral("Switch control by PM1SWE.")});
             return combo;
         }, 70, "list"},
        {"register line", [] {
             auto* list = new QListWidget;
             list->addItem(QStringLiteral("[21] CodeII & DSSS13-17 & EXT1\t0x00"));
             return list;
         }, 120, "line"},
        {"tabs", [] {
             auto* bar = new QTabBar;
             // With eliding on and scroll buttons off, the bar has to shorten its captions to fit
             // 200 pixels instead of scrolling them, so the check must report a tab.
             bar->setElideMode(Qt::ElideRight);
             bar->setUsesScrollButtons(false);
             bar->addTab(QStringLiteral("[21] CodeII & DSSS13-17 & EXT1"));
             bar->addTab(QStringLiteral("Register Map(Read Only)"));
             return bar;
         }, 200, "tab"},
    };
    for (const Case& c : cases) {
        Holder holder(c.make(), c.width);
        const QStringList found = clippedTexts(&holder.window);
        if (c.expected) {
            ASSERT_FALSE(found.isEmpty()) << c.what;
            EXPECT_TRUE(found.first().startsWith(QLatin1String(c.expected))) << c.what << ": " << found.first().toStdString();
        } else {
            EXPECT_TRUE(found.isEmpty()) << c.what << ": " << found.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST(FittedLineEdit, IsAsWideAsItsDigitsAndNoWider)
{
    QLineEdit plain;
    int previous = 0;
    // Each wider maximum must give a strictly wider hint than the last: 3, then 4, then 5 digits.
    for (const QString& widest : {QStringLiteral("888"), QStringLiteral("2047"), QStringLiteral("65535")}) {
        FittedLineEdit edit;
        edit.setMaxLength(int(widest.size()));
        edit.setText(widest);
        const int width = edit.sizeHint().width();
        EXPECT_GT(width, previous) << widest.toStdString();
        // Half a plain QLineEdit's hint plus 30 pixels is the ceiling, so the field stays well
        // short of a default text field.
        EXPECT_LT(width, plain.sizeHint().width() / 2 + 30) << "a number field is no longer a wide text field";
        // Equal minimum and preferred hints mean a layout cannot squeeze the field below its
        // digits.
        EXPECT_EQ(edit.minimumSizeHint().width(), width);
        previous = width;

        // Shown at its hint, the widest value is not cut off.
        auto* field = new FittedLineEdit;
        field->setMaxLength(int(widest.size()));
        field->setText(widest);
        // A fixed policy makes the layout give exactly the hint, since Holder with width 0 does
        // not fix the width itself.
        field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Holder holder(field, 0);
        EXPECT_EQ(field->width(), width);
        EXPECT_TRUE(clippedTexts(&holder.window).isEmpty()) << widest.toStdString();
    }
    // With no maxLength set, the field falls back to the plain QLineEdit hint.
    FittedLineEdit unlimited;
    EXPECT_EQ(unlimited.sizeHint(), plain.sizeHint());
}

TEST(WindowPlacement, CascadeBesideTheOwnerWhereThereIsRoomElseAtTheRightEdge)
{
    const QRect screen(0, 0, 1600, 1000);
    const QSize window(400, 300);
    const int step = 28;
    struct Case
    {
        const char* what;
        QRect owner;
        int index;
        QPoint expected;
    };
    const Case cases[] = {
        {"room beside", QRect(100, 100, 800, 600), 0, QPoint(900, 100)},
        {"room beside, third", QRect(100, 100, 800, 600), 2, QPoint(956, 156)},
        {"exactly room", QRect(0, 100, 1600 - 456, 600), 0, QPoint(1144, 100)},
        {"no room", QRect(100, 100, 1200, 600), 0, QPoint(1144, 100)},
        {"no room, third at the edge", QRect(100, 100, 1200, 600), 2, QPoint(1200, 156)},
        {"low owner: the cascade stays on screen", QRect(100, 800, 200, 100), 2, QPoint(356, 700)},
        {"owner above the screen", QRect(100, -50, 200, 100), 0, QPoint(300, 0)},
    };
    // With count 3 and step 28, the cascade spans 400+56=456 by 300+56=356. In "room beside", the
    // owner's right edge is 100+800=900, and 900+456=1356 fits in 1600, so x=900. In "no room",
    // 1300+456 overflows, so x=1600-456=1144, and the third window is at 1144+56=1200. In "low
    // owner", 800+356 exceeds 1000, so y=1000-356=644, and the third window is at 644+56=700. An
    // owner at y=-50 is clamped to y=0. In the narrow screen below, 456 exceeds 420, so the left
    // edge 0 is kept.
    for (const Case& c : cases)
        EXPECT_EQ(cascadeBeside(c.owner, window, screen, c.index, 3, step), c.expected) << c.what;
    // A screen narrower than the cascade keeps its left edge.
    EXPECT_EQ(cascadeBeside(QRect(0, 0, 300, 200), window, QRect(0, 0, 420, 800), 0, 3, step), QPoint(0, 0));
}
