// Coalesced binders: model changes reach the widgets once per event-loop turn with the last
// value, list changes in their order, and a running exchange spaces the updates out.
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/ProgressBar.h"
#include "controls/TextField.h"
#include "support/QtPrinters.h"
#include "ui/Binders.h"
#include "ui/ListBoxDelegate.h"
#include "ui/UpdateCoalescer.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Tavrik;
using namespace Tavrik::Ui;

namespace {

QStringList shownLines(const QListWidget& widget)
{
    QStringList lines;
    for (int i = 0; i < widget.count(); ++i)
        lines << widget.item(i)->text();
    return lines;
}

// Leaves no hold and no pending update behind for the next test.
struct CoalescerReset
{
    ~CoalescerReset()
    {
        UpdateCoalescer::instance().setHoldWhile({});
        UpdateCoalescer::instance().flushNow();
    }
};

} // namespace

TEST(CoalescedBinders, BurstBetweenTwoTurnsIsOneUpdateWithTheLastValue)
{
    CoalescerReset reset;
    Controls::ProgressBar bar(QStringLiteral("ProgressBar1"));
    QProgressBar barWidget;
    bindProgressBar(bar, &barWidget);
    Controls::TextField text(QStringLiteral("Text1"));
    QLineEdit edit;
    bindLineEdit(text, &edit);
    Controls::Label label(QStringLiteral("Label1"));
    QLabel labelWidget;
    bindLabel(label, &labelWidget);
    QSignalSpy barSpy(&barWidget, &QProgressBar::valueChanged);
    QSignalSpy editSpy(&edit, &QLineEdit::textChanged);

    for (int i = 1; i <= 1000; ++i) {
        bar.setValue(i % 100 + 1);
        text.setText(QString::number(i));
        label.setCaption(QString::number(i));
    }
    // Nothing reached the widgets between the turns.
    EXPECT_EQ(barSpy.count(), 0);
    EXPECT_EQ(editSpy.count(), 0);
    EXPECT_EQ(labelWidget.text(), QString());

    QCoreApplication::processEvents();
    EXPECT_EQ(barSpy.count(), 1);
    EXPECT_EQ(barWidget.value(), 1);
    EXPECT_EQ(editSpy.count(), 1);
    EXPECT_EQ(edit.text(), QStringLiteral("1000"));
    EXPECT_EQ(labelWidget.text(), QStringLiteral("1000"));
    EXPECT_FALSE(UpdateCoalescer::instance().hasPending());
}

TEST(CoalescedBinders, ListChangesAreAppliedInTheirOrder)
{
    CoalescerReset reset;
    Controls::ListBox list(QStringLiteral("List1"));
    list.addItem(QStringLiteral("first"));
    QListWidget widget;
    bindListBox(list, &widget, true);
    ASSERT_EQ(shownLines(widget), QStringList{QStringLiteral("first")});

    // Every step refers to the lines as they were at its time: replayed against the final model
    // instead, the inserted lines would come out wrong.
    list.addItem(QStringLiteral("second"));
    list.setItemColor(1, 0x00FF00);
    list.removeItem(0);
    list.addItem(QStringLiteral("third"));
    list.setItemColor(1, 0xFF0000);
    list.setListIndex(1);
    EXPECT_EQ(widget.count(), 1);

    QSignalSpy resets(widget.model(), &QAbstractItemModel::modelReset);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownLines(widget), (QStringList{QStringLiteral("second"), QStringLiteral("third")}));
    EXPECT_EQ(widget.item(0)->data(ListBoxDelegate::ItemColorRole).toUInt(), 0x00FF00u);
    EXPECT_EQ(widget.item(1)->data(ListBoxDelegate::ItemColorRole).toUInt(), 0xFF0000u);
    EXPECT_EQ(widget.currentRow(), 1);
    EXPECT_EQ(resets.count(), 0);

    // A clear in the middle of the queue.
    list.addItem(QStringLiteral("gone"));
    list.clear();
    list.addItem(QStringLiteral("after"));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownLines(widget), QStringList{QStringLiteral("after")});
}

TEST(CoalescedBinders, TextBoxAppendsOnceAndAWholeTextReplacesPendingAppends)
{
    CoalescerReset reset;
    Controls::TextField log(QStringLiteral("Text_Log"));
    QPlainTextEdit widget;
    bindTextBox(log, &widget);
    for (int i = 0; i < 3; ++i)
        log.appendText(QStringLiteral("line %1\r\n").arg(i));
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.toPlainText(), QStringLiteral("line 0\nline 1\nline 2\n"));

    log.appendText(QStringLiteral("dropped\r\n"));
    log.setText(QStringLiteral("new\r\n"));
    log.appendText(QStringLiteral("tail"));
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.toPlainText(), QStringLiteral("new\ntail"));
}

TEST(CoalescedBinders, WhileHeldUpdatesWaitForTheSpacingAndFlushWhenReleased)
{
    CoalescerReset reset;
    auto& coalescer = UpdateCoalescer::instance();
    Controls::ProgressBar bar(QStringLiteral("ProgressBar1"));
    QProgressBar widget;
    bindProgressBar(bar, &widget);
    bool held = true;
    coalescer.setHoldWhile([&held] { return held; });
    coalescer.flushNow();

    // Just after a flush, a held change waits (a reply wait runs the event loop meanwhile).
    bar.setValue(40);
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.value(), 0);
    EXPECT_TRUE(coalescer.hasPending());
    // Within the spacing it comes while still held ...
    QTRY_COMPARE_WITH_TIMEOUT(widget.value(), 40, 5000);
    // ... and once the exchange is over, the next turn shows the final state.
    bar.setValue(70);
    held = false;
    QTRY_COMPARE_WITH_TIMEOUT(widget.value(), 70, 5000);
}

TEST(CoalescedBinders, AHeldUpdateDueSoonRunsAsTheNextFrameGoesOut)
{
    CoalescerReset reset;
    auto& coalescer = UpdateCoalescer::instance();
    Controls::ProgressBar bar(QStringLiteral("ProgressBar1"));
    QProgressBar widget;
    bindProgressBar(bar, &widget);
    coalescer.setHoldWhile([] { return true; });
    coalescer.flushNow();

    // Right after a flush a frame going out leaves the update waiting ...
    bar.setValue(40);
    coalescer.frameSent();
    EXPECT_EQ(widget.value(), 0);
    // ... once the spacing has nearly passed, the frame going out brings it, before the timer would.
    QTest::qSleep(UpdateCoalescer::HeldIntervalMs);
    coalescer.frameSent();
    EXPECT_EQ(widget.value(), 40);
    EXPECT_FALSE(coalescer.hasPending());
}

TEST(CoalescedBinders, PendingAppendsOfABoundedBoxThatDropOldLinesShowTheKeptText)
{
    CoalescerReset reset;
    Controls::TextField log(QStringLiteral("Text_Log"));
    log.setMaxLines(3);
    QPlainTextEdit widget;
    bindTextBox(log, &widget);
    for (int i = 0; i < 3; ++i)
        log.appendText(QStringLiteral("line %1\r\n").arg(i));
    QCoreApplication::processEvents();
    // Two appends before one flush, the second dropping the oldest lines under the first's place.
    log.appendText(QStringLiteral("line 3\r\n"));
    log.appendText(QStringLiteral("line 4\r\n"));
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.toPlainText(), QStringLiteral("line 2\nline 3\nline 4\n"));
}
