// The paged fields: their catalogue rows, the handlers that compose the DASP, ROMP and code pages, the
// numbers across pages and the start-up choices of both programs.
#include "FieldHarness.h"
#include "controls/Label.h"
#include "fields/PageLayout.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>

using namespace Tavrik;
using Fields::FieldBank;
using Fields::FieldCatalogue;
using Fields::FieldRow;
using FieldsTest::FieldHarness;
namespace FieldFlag = Fields::FieldFlag;

namespace {

// Names each parameterised instance after its board; any board other than G1 is named "G2".
std::string boardName(const ::testing::TestParamInfo<App::Board>& board)
{
    return board.param == App::Board::G1 ? "G1" : "G2";
}

// Gives failure messages a readable row, such as a control name followed by " on page 3".
std::string nameOf(const FieldRow& row)
{
    return (FieldCatalogue::controlName(row) + QStringLiteral(" on page ") + QString::number(row.page)).toStdString();
}

class PagedCatalogue : public ::testing::TestWithParam<App::Board>
{
protected:
    // A fresh catalogue for the board under test, built once for each test.
    FieldCatalogue catalogue{GetParam()};
};

// The bits of each page that no field covers; every other page is covered in full, apart from the DSSS9
// block and the reserved entry 20, which have no fields of their own.
TEST_P(PagedCatalogue, FieldsCoverEachPageExceptItsFreeBits)
{
    // Each value is the mask of bits in that page's byte that no field covers; DASP page 0 maps to
    // 0x3E, so bits 1 to 5 are free and bits 0, 6 and 7 belong to fields.
    const std::map<std::pair<FieldBank, int>, unsigned> free = {
        {{FieldBank::DaspPage, 0}, 0x3E},  {{FieldBank::DaspPage, 1}, 0x40},  {{FieldBank::DaspPage, 5}, 0x80},
        {{FieldBank::DaspPage, 6}, 0xB0},  {{FieldBank::DaspPage, 11}, 0x1F}, {{FieldBank::DaspPage, 12}, 0x0E},
        {{FieldBank::RompPage, 1}, 0xA0},  {{FieldBank::RompPage, 2}, 0xC0},  {{FieldBank::RompPage, 4}, 0x80},
        {{FieldBank::RompPage, 5}, 0x10},  {{FieldBank::RompPage, 9}, 0x18},  {{FieldBank::RompPage, 10}, 0x80},
        {{FieldBank::RompPage, 11}, 0xFC}, {{FieldBank::CodePage, 9}, 0xFF},  {{FieldBank::CodePage, 18}, 0xE0},
        {{FieldBank::CodePage, 20}, 0xFF}, {{FieldBank::CodePage, 21}, 0x80}, {{FieldBank::CodePage, 29}, 0x0E},
        {{FieldBank::CodePage, 31}, 0x80},
    };
    for (const FieldBank bank : {FieldBank::CodePage, FieldBank::DaspPage, FieldBank::RompPage}) {
        for (int page = 0; page < Fields::PageLayout::pageCount(bank); ++page) {
            unsigned covered = 0;
            // Every row must lie inside one byte and must not overlap a row already seen on the
            // page; the union of their masks is kept in covered.
            for (const FieldRow* row : catalogue.rowsOfPage(bank, page)) {
                EXPECT_LE(row->highBit(), 7) << nameOf(*row);
                EXPECT_EQ(covered & row->mask(), 0u) << "overlap at " << nameOf(*row);
                covered |= row->mask();
            }
            const auto found = free.find({bank, page});
            // The complement of covered, cut to eight bits, is the set of free bits; a page
            // missing from the map must therefore be covered in full.
            EXPECT_EQ(0xFFu & ~covered, found == free.end() ? 0u : found->second)
                << "bank " << int(bank) << " page " << page;
        }
    }
    // The DSSS9 block holds 32 single-row pages, each a 16-bit number whose largest value, 65535,
    // needs a five-character text.
    for (int number = 0; number < 32; ++number) {
        const auto rows = catalogue.rowsOfPage(FieldBank::Dsss9, number);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front()->maximum, 65535);
        EXPECT_EQ(FieldCatalogue::textLength(*rows.front()), 5);
    }
}

TEST_P(PagedCatalogue, ControlsAreUniqueListsFullAndNumbersFillTheirParts)
{
    std::set<QString> names;
    for (const FieldRow& row : catalogue.pagedRows()) {
        if (row.kind == Fields::FieldKind::List) {
            // A list offers one entry for every value of its bits; a row two bits wide has four
            // entries.
            EXPECT_EQ(FieldCatalogue::entries(row).size(), qsizetype(1) << row.width) << nameOf(row);
        }
        // Rows flagged SharedPart are left out of the name, lookup and part checks below.
        if (row.has(FieldFlag::SharedPart))
            continue;
        EXPECT_TRUE(names.insert(FieldCatalogue::controlName(row)).second) << nameOf(row);
        EXPECT_EQ(catalogue.find(FieldCatalogue::controlName(row)), &row);
        const auto parts = catalogue.partsOf(row);
        if (parts.size() == 1) {
            // The DSSS9 numbers are indexed by their place in the block.
            EXPECT_EQ(row.index, row.bank == FieldBank::Dsss9 ? row.page : row.lowBit) << nameOf(row);
            continue;
        }
        // A number across pages: its parts together hold exactly the bits below its maximum.
        EXPECT_EQ(row.index, 0) << nameOf(row);
        // Each part adds its width of ones at its numberShift; the ROMP channel step has two 8-bit
        // parts shifted by 8 and 0, giving 0xFFFF, which must equal its maximum of 65535.
        int bits = 0;
        std::set<int> pages;
        for (const FieldRow* part : parts) {
            bits |= ((1 << part->width) - 1) << part->numberShift;
            pages.insert(part->page);
        }
        EXPECT_EQ(bits, row.maximum) << nameOf(row);
        // No two parts of one number may share a page.
        EXPECT_EQ(pages.size(), parts.size()) << nameOf(row);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, PagedCatalogue, ::testing::Values(App::Board::G2, App::Board::G1), boardName);

TEST(PagedCatalogue, NamesCaptionsAndOlderBoardTexts)
{
    const FieldCatalogue g2(App::Board::G2);
    const FieldCatalogue g1(App::Board::G1);
    const auto caption = [](const FieldCatalogue& catalogue, const char* name) {
        const FieldRow* row = catalogue.find(QString::fromLatin1(name));
        return row ? FieldCatalogue::bitCaption(*row) + QLatin1Char('|') + FieldCatalogue::description(*row)
                   : QString();
    };
    EXPECT_EQ(caption(g2, "Form4.Text_DSSS9(1)"), QStringLiteral("b[1]|[31:16]"));
    EXPECT_EQ(caption(g2, "Form4.Text_DSSS9(31)"), QStringLiteral("b[31]|[511:496]"));
    // A list over bits 4 and 5 shows them as "b[4:5]", followed by the field's description.
    EXPECT_EQ(caption(g2, "Combo_DASP12(4)"), QStringLiteral("b[4:5]|SPL[1:0] - Sub-package length"));
    EXPECT_EQ(caption(g2, "Text_ROMP7(0)"), QStringLiteral("b[7:0]|DVO[15:0] - PLL channel step setting"));
    EXPECT_EQ(caption(g2, "Form6.Text_EXT10(0)"), QStringLiteral("b[7:0]|TGNUM1[10:0]: "));
    EXPECT_EQ(caption(g2, "Check_ROMP0(0)"), QStringLiteral("b[0]|PD_BOD - Battery detect circuit power down"));
    // The same control carries a different description on the older board.
    EXPECT_EQ(caption(g1, "Check_ROMP0(0)"), QStringLiteral("b[0]|PD_BOD - BOD circuit power down."));
    EXPECT_EQ(FieldCatalogue::entries(*g2.find("Combo_DASP7(6)")), (QStringList{"RSSI AGC", "Normal ADC"}));
    EXPECT_EQ(FieldCatalogue::entries(*g1.find("Combo_DASP7(6)")),
              (QStringList{"No compensation.", "Compensation by RX gain."}));
    // A plain name finds nothing for the code pages; only the form-qualified names are in the
    // catalogue.
    EXPECT_EQ(g2.find("Combo_Code1(0)"), nullptr) << "the code-page controls carry their window";
}

TEST(PageComposition, DaspNumbersShareTheirMiddlePage)
{
    FieldHarness h;
    h.list("Combo_DASP9(2)").setIndex(2);
    h.text("Text_DASP10(0)").setText(QStringLiteral("300"));
    // Settles after setting page 10 to 300, so the checks below see only what the page 8 edit
    // changed.
    h.settle();
    h.text("Text_DASP8(0)").setText(QStringLiteral("1000"));
    // 1000 is 0x3E8: page 8 takes the low byte 0xE8, and page 9 ends at 0x1B, the high bits 0x3 in
    // bits 0 and 1, list choice 2 shifted to bit 2 as 0x08, and the high nibble of 300, 0x12C, as
    // 0x10.
    EXPECT_EQ(h.registers.DaspPageBank[8], 0xE8);
    EXPECT_EQ(h.registers.DaspPageBank[9], 0x1B);
    EXPECT_EQ(h.registers.DaspPageBank[10], 300 % 256);
    EXPECT_EQ(h.controls.get<Controls::Label>("Lbl_DASP(8)").caption(), QStringLiteral("0xE8"));
    EXPECT_EQ(h.controls.get<Controls::Label>("Lbl_DASP(9)").caption(), QStringLiteral("0x1B"));
    EXPECT_TRUE(h.registers.F_ConfigChanged) << "a page edit is a change to save";
    EXPECT_TRUE(h.renewed.empty()) << "pages renew no list line";

    h.text("Text_DASP10(0)").setText(QStringLiteral("5000"));
    // 5000 is above the 12-bit maximum, so the text itself is replaced by 4095, 0xFFF; page 10
    // becomes 0xFF and page 9 becomes 0xF0, 0x08 and 0x03, that is 0xFB.
    EXPECT_EQ(h.text("Text_DASP10(0)").text(), QStringLiteral("4095"));
    EXPECT_EQ(h.registers.DaspPageBank[10], 0xFF);
    EXPECT_EQ(h.registers.DaspPageBank[9], 0xFB);

    // The list reads both numbers without the limit step; their own handlers stop on an empty text.
    h.text("Text_DASP8(0)").setText(QString());
    // The empty text stops the page 8 handler, so the old low byte stays.
    EXPECT_EQ(h.registers.DaspPageBank[8], 0xE8);
    h.list("Combo_DASP9(2)").setIndex(1);
    // The list handler reads the empty page 8 number as 0: 0xF0 from page 10 and choice 1 at bit
    // 2, 0x04, give 0xF4.
    EXPECT_EQ(h.registers.DaspPageBank[9], 0xF4);
}

TEST(PageComposition, RompChannelStepFillsTwoPagesAndRunsTheFrequencyPlan)
{
    FieldHarness h;
    h.text("Text_ROMP7(0)").setText(QStringLiteral("4660"));
    // 4660 is 0x1234: the high byte goes to page 7 and the low byte to page 8, and the plan runs
    // once for the edit.
    EXPECT_EQ(h.registers.RompPageBank[7], 0x12);
    EXPECT_EQ(h.registers.RompPageBank[8], 0x34);
    EXPECT_EQ(h.controls.get<Controls::Label>("Lbl_ROMP(7)").caption(), QStringLiteral("0x12"));
    EXPECT_EQ(h.controls.get<Controls::Label>("Lbl_ROMP(8)").caption(), QStringLiteral("0x34"));
    EXPECT_EQ(h.planRuns, 1);

    h.text("Text_ROMP7(0)").setText(QStringLiteral("70000"));
    // 70000 is above the 16-bit maximum and is replaced by 65535, filling both pages.
    EXPECT_EQ(h.text("Text_ROMP7(0)").text(), QStringLiteral("65535"));
    EXPECT_EQ(h.registers.RompPageBank[7], 0xFF);
    EXPECT_EQ(h.registers.RompPageBank[8], 0xFF);
    h.settle();
    h.text("Text_ROMP7(0)").setText(QString());
    EXPECT_EQ(h.planRuns, 0) << "an empty field ends the handler before the plan";
}

TEST(PageComposition, Ext10SharesItsHighBitsWithTheExt11Fields)
{
    FieldHarness h;
    // Ticks bits 3 and 6 of code page 31 first, so the number must be added beside them.
    h.check("Form6.Check_EXT11(3)").setValue(1);
    h.check("Form6.Check_EXT11(6)").setValue(1);
    h.text("Form6.Text_EXT10(0)").setText(QStringLiteral("1332"));
    // 1332 is 0x534: page 30 takes 0x34, and page 31 keeps its boxes, 0x48, with the high bits 0x5
    // in bits 0 to 2, giving 0x4D.
    EXPECT_EQ(h.registers.CodePageBank[30], 0x34);
    EXPECT_EQ(h.registers.CodePageBank[31], 0x4D);
    EXPECT_EQ(h.controls.get<Controls::Label>("Form6.Lbl_CodeIII(4)").caption(), QStringLiteral("0x34"));
    EXPECT_EQ(h.controls.get<Controls::Label>("Form6.Lbl_CodeIII(5)").caption(), QStringLiteral("0x4D"));

    h.list("Form6.Combo_EXT11(4)").setIndex(3); // "8"
    // Choice 3 at bit 4 adds 0x30 and leaves the three number bits as they were, so page 31
    // becomes 0x7D.
    EXPECT_EQ(h.registers.CodePageBank[31] & 0x07, 1332 >> 8);
    EXPECT_EQ(h.registers.CodePageBank[31], 0x7D);
}

TEST(PageComposition, LimitStepsOfTheSpecialHandlers)
{
    struct Case
    {
        App::Board board;
        const char* text;    // a number field, set first
        const char* value;   // its text
        const char* clicked; // a box of the same page, ticked afterwards
        const char* after;   // the number's text at the end
        FieldBank bank;
        int page;
        int stored;
    };
    const Case cases[] = {
        // The boxes of ROMP 0 read BDC without the limit step, its own handler limits it.
        {App::Board::G2, "Text_ROMP0(2)", "100", nullptr, "63", FieldBank::RompPage, 0, 0xFC},
        {App::Board::G2, "Text_ROMP0(2)", "", "Check_ROMP0(0)", "", FieldBank::RompPage, 0, 0x01},
        // A box of ROMP 5 first turns an empty FPS into "0".
        {App::Board::G2, "Text_ROMP5(0)", "", "Check_ROMP5(3)", "0", FieldBank::RompPage, 5, 0x08},
        {App::Board::G2, "Text_ROMP5(0)", "9", nullptr, "7", FieldBank::RompPage, 5, 0x07},
        // The older board has no limit on FPS: the number adds in full and reaches the bits above it.
        {App::Board::G1, "Text_ROMP5(0)", "", "Check_ROMP5(3)", "", FieldBank::RompPage, 5, 0x08},
        {App::Board::G1, "Text_ROMP5(0)", "9", "Check_ROMP5(3)", "9", FieldBank::RompPage, 5, 0x11},
        // The Code I box without a row on screen is composed all the same.
        {App::Board::G2, nullptr, nullptr, "Form4.Check_Code1(7)", nullptr, FieldBank::CodePage, 0, 0x80},
        // A text that is no number becomes the maximum.
        {App::Board::G2, "Form5.Text_DSSS17(0)", "x", nullptr, "15", FieldBank::CodePage, 18, 0x0F},
    };
    // Each case gets a harness of its own, so no text or box carries over to the next case.
    for (const Case& c : cases) {
        FieldHarness h(c.board);
        if (c.text)
            h.text(c.text).setText(QString::fromLatin1(c.value));
        if (c.clicked)
            h.check(c.clicked).userClick();
        // Cases without a number field are reported by the box they click; the text is checked
        // only when an expected text is given.
        const char* what = c.text ? c.text : c.clicked;
        if (c.after) {
            EXPECT_EQ(h.text(c.text).text(), QLatin1String(c.after)) << what;
        }
        // The cases store only in the ROMP and code-page banks, so these two are the only ones
        // picked from.
        const auto& bank = c.bank == FieldBank::RompPage ? std::span<const int>(h.registers.RompPageBank)
                                                         : std::span<const int>(h.registers.CodePageBank);
        EXPECT_EQ(bank[size_t(c.page)], c.stored) << what;
    }
}

TEST(PageComposition, Dsss9NumbersStoreOnlyWhileNoneIsEmpty)
{
    FieldHarness h;
    h.text("Form4.Text_DSSS9(3)").setText(QStringLiteral("4660"));
    // The bank holds the whole 16-bit value rather than only a byte of it.
    EXPECT_EQ(h.registers.Dsss9Bank[3], 4660) << "the whole number; the burst sends its low byte";

    // While number 20 is empty, neither number 3 nor number 0 is stored, even though both texts
    // change.
    h.text("Form4.Text_DSSS9(20)").setText(QString());
    h.text("Form4.Text_DSSS9(3)").setText(QStringLiteral("7"));
    h.text("Form4.Text_DSSS9(0)").setText(QStringLiteral("8"));
    EXPECT_EQ(h.registers.Dsss9Bank[3], 4660);
    EXPECT_EQ(h.registers.Dsss9Bank[0], 0);

    h.text("Form4.Text_DSSS9(20)").setText(QStringLiteral("abc"));
    // A text that is no number turns into the maximum, and storing resumes once no field is empty.
    EXPECT_EQ(h.text("Form4.Text_DSSS9(20)").text(), QStringLiteral("65535"));
    EXPECT_EQ(h.registers.Dsss9Bank[20], 65535);
    h.text("Form4.Text_DSSS9(3)").setText(QStringLiteral("9"));
    EXPECT_EQ(h.registers.Dsss9Bank[3], 9);
    // Number 0's earlier text "8" is not stored when number 3 changes.
    EXPECT_EQ(h.registers.Dsss9Bank[0], 0) << "only the number that changed is stored";
}

class PageStartUp : public ::testing::TestWithParam<App::Board>
{
};

TEST_P(PageStartUp, PagesStartAtZeroWithTheirLabels)
{
    FieldHarness h(GetParam());
    const bool g1 = GetParam() == App::Board::G1;
    // Every page bank, in each program, starts with all entries at 0.
    const auto zero = [](std::span<const int> bank) {
        return std::all_of(bank.begin(), bank.end(), [](int v) { return v == 0; });
    };
    EXPECT_TRUE(zero(h.registers.CodePageBank) && zero(h.registers.Dsss9Bank) && zero(h.registers.DaspPageBank) &&
                zero(h.registers.RompPageBank));
    // The newer board's default set gives these lists their first choice; the older board selects them.
    for (const char* name : {"Combo_DASP0(0)", "Form5.Combo_EXT3(0)", "Form5.Combo_EXT5(6)"})
        EXPECT_EQ(h.list(name).index(), g1 ? 0 : -1) << name;
    EXPECT_EQ(h.list("Combo_DASP12(7)").index(), 0);
    EXPECT_EQ(h.check("Check_ROMP10(3)").value(), 0);
    EXPECT_EQ(h.text("Form4.Text_DSSS9(31)").text(), QStringLiteral("0"));
    EXPECT_FALSE(h.check("Form4.Check_Code1(7)").isVisible());
    EXPECT_EQ(h.check("Form4.Check_DSSS3(4)").caption(), QStringLiteral("ACQU_EN - PM re-ACQ enable."));
    EXPECT_EQ(h.controls.get<Controls::Label>("Form6.Lbl_CodeIII(5)").caption(), QStringLiteral("0x00"));
    if (g1)
        EXPECT_EQ(h.controls.get<Controls::Label>("Lbl_ROMP(11)").caption(), QStringLiteral("0x00"));
    else
        EXPECT_THROW(h.controls.control("Lbl_ROMP(11)"), std::logic_error);
    EXPECT_EQ(h.controls.get<Controls::Label>("Form4.Lbl_DSSS(9)").caption(), QStringLiteral("0x00"));
    // A text field's length fits its maximum: 65535 needs five characters and 4095 needs four.
    EXPECT_EQ(h.text("Text_ROMP7(0)").maxLength(), 5);
    EXPECT_EQ(h.text("Text_DASP10(0)").maxLength(), 4);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, PageStartUp, ::testing::Values(App::Board::G2, App::Board::G1), boardName);

} // namespace
