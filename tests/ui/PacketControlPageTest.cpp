// The transmit data box of the "Packet Control" strip: it shows all the program puts in, takes the
// keys of the hex filter, and holds typed text to the payload length.
#include "app/ScriptedShell.h"
#include "controls/ComboBox.h"
#include "controls/TextField.h"
#include "packet/PayloadBuilder.h"
#include "programs/Variants.h"
#include "support/QtPrinters.h"
#include "tool/Tool.h"
#include "ui/PacketControlPage.h"
#include "ui/UpdateCoalescer.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

// The tool is started before the page is built over it. The page has no parent and is owned by the
// unique_ptr. Members are destroyed in reverse order, so the page goes before the tool and the
// shell.
struct Page
{
    Page() : tool(Programs::g2Variant(), shell, Link::PortDirectory({}))
    {
        tool.startUp(QStringLiteral("/opt"));
        page = std::make_unique<Ui::PacketControlPage>(tool, nullptr);
        page->show();
        box = page->findChild<QPlainTextEdit*>(QStringLiteral("Text_PacketTx"));
        // Flushing once shows the model's start-up payload in the box.
        settle();
    }
    // Pushes every coalesced model change into the widgets at once, instead of waiting for the
    // event loop.
    static void settle() { Ui::UpdateCoalescer::instance().flushNow(); }
    Controls::TextField& text(const char* name) { return tool.controls().get<Controls::TextField>(QString::fromLatin1(name)); }

    App::ScriptedShell shell;
    Tavrik::Tool tool;
    std::unique_ptr<Ui::PacketControlPage> page;
    QPlainTextEdit* box = nullptr;
};

} // namespace

TEST(PacketControlPage, ShowsWhatTheProgramPutsInBeyondTheTypingLimit)
{
    Page p;
    ASSERT_NE(p.box, nullptr);
    // Each byte is written as two hex digits and a space, three characters in all.
    EXPECT_TRUE(p.box->toPlainText().startsWith(QLatin1String("FF 83 DF 17 ")));
    p.tool.controls().get<Controls::ComboBox>(QStringLiteral("Combo_PayloadData")).userSelect(Packet::PayloadBuilder::FixHex);
    p.text("Text_PayloadLength").userSetText(QStringLiteral("10"));
    p.text("Text_FillValue").userSetText(QStringLiteral("5"));
    Page::settle();
    // 3*64 characters are 64 bytes, far beyond the typed length of 10, yet the box shows them all.
    EXPECT_EQ(p.box->toPlainText().size(), 3 * 64);
}

TEST(PacketControlPage, TypedBytesTakeHexKeysUpToTheLimit)
{
    Page p;
    p.tool.controls().get<Controls::ComboBox>(QStringLiteral("Combo_PayloadData"))
        .userSelect(Packet::PayloadBuilder::CustomizedHex);
    p.text("Text_PayloadLength").userSetText(QStringLiteral("2"));
    Page::settle();
    p.box->setFocus();
    // The key g is refused and a is upper-cased, so "1g2 a" becomes "12 A".
    QTest::keyClicks(p.box, QStringLiteral("1g2 a"));
    EXPECT_EQ(p.text("Text_PacketTx").text(), QStringLiteral("12 A"));
    // At length 2 the text may hold five characters, so b is taken and 3 is refused.
    QTest::keyClicks(p.box, QStringLiteral("b3"));
    EXPECT_EQ(p.text("Text_PacketTx").text(), QStringLiteral("12 AB")) << "five characters hold two bytes";
    Page::settle();
    EXPECT_EQ(p.box->toPlainText(), QStringLiteral("12 AB"));

    // Backspace and B rewrite the last digit, so the text is unchanged. The 7 typed after Home is
    // refused because the text is full.
    QTest::keyClick(p.box, Qt::Key_Backspace);
    QTest::keyClicks(p.box, QStringLiteral("B"));
    QTest::keyClick(p.box, Qt::Key_Home);
    QTest::keyClicks(p.box, QStringLiteral("7"));
    EXPECT_EQ(p.text("Text_PacketTx").text(), QStringLiteral("12 AB"));
    EXPECT_EQ(p.box->textCursor().position(), 0) << "a refused key leaves the cursor where it was";
}

TEST(PacketControlPage, OverlongPiecesTurnTheTextRed)
{
    Page p;
    // "345" is longer than two digits, so the text turns red; "12 34" brings it back to black.
    p.text("Text_PacketTx").userSetText(QStringLiteral("12 345"));
    Page::settle();
    EXPECT_EQ(p.box->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0x00));
    p.text("Text_PacketTx").userSetText(QStringLiteral("12 34"));
    Page::settle();
    EXPECT_EQ(p.box->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x00));
}

TEST(PacketControlPage, ChoosingTypedBytesPutsTheCursorInTheEmptiedBox)
{
    Page p;
    auto& pattern = p.tool.controls().get<Controls::ComboBox>(QStringLiteral("Combo_PayloadData"));
    auto* combo = p.page->findChild<QComboBox*>(QStringLiteral("Combo_PayloadData"));
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    pattern.userSelect(Packet::PayloadBuilder::SequencePattern);
    Page::settle();
    // Choosing the sequence pattern leaves the focus on the combo box.
    EXPECT_EQ(p.page->focusWidget(), combo) << "only the typed pattern takes the focus away";

    pattern.userSelect(Packet::PayloadBuilder::CustomizedHex);
    Page::settle();
    // Choosing typed bytes empties the box and moves the focus into it.
    EXPECT_EQ(p.page->focusWidget(), p.box);
    EXPECT_TRUE(p.box->toPlainText().isEmpty());
}
