// UpdateReg for the paged fields: the code pages with the DSSS9 block, the DASP and ROMP pages, each set
// from its bank through the same handlers.
#include "FieldHarness.h"
#include "controls/Label.h"
#include "fields/PageLayout.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using Fields::FieldBank;
using FieldsTest::FieldHarness;

namespace {

// A bank value made of the page's refreshed fields only, from a pseudo-random seed.
int composedPage(const Fields::FieldCatalogue& catalogue, FieldBank bank, int page, unsigned& state)
{
    // Only rows not flagged Hidden count, so bits of hidden fields and bits no field covers stay
    // zero and the refresh has nothing to drop.
    unsigned covered = 0;
    for (const auto* row : catalogue.rowsOfPage(bank, page))
        if (!row->has(Fields::FieldFlag::Hidden))
            covered |= row->mask();
    // A linear congruential step. The state is passed by reference, so each call advances one
    // shared sequence. The shift by 8 discards the low bits, which cycle quickly.
    state = state * 1103515245u + 12345u;
    return int((state >> 8) & covered);
}

// One array per paged bank, each the same type as the harness bank it is assigned to: 32 code
// pages, 32 DSSS9 entries, 13 DASP pages and 12 ROMP pages.
struct Banks
{
    std::array<int, 32> code{};
    std::array<int, 32> dsss9{};
    std::array<int, 13> dasp{};
    std::array<int, 12> romp{};
};

Banks randomBanks(const Fields::FieldCatalogue& catalogue, unsigned seed)
{
    Banks banks;
    // Multiplying by 2654435761 spreads the small seeds 1, 2 and 3 into unrelated starting states.
    unsigned state = seed * 2654435761u;
    for (int g = 0; g < 32; ++g) {
        banks.code[size_t(g)] = composedPage(catalogue, FieldBank::CodePage, g, state);
        state = state * 1103515245u + 12345u;
        // DSSS9 entries are not masked by the catalogue, so any 16-bit number from 0 to 65535 must
        // survive the refresh whole.
        banks.dsss9[size_t(g)] = int((state >> 4) & 0xFFFF);
    }
    for (int p = 0; p < 13; ++p)
        banks.dasp[size_t(p)] = composedPage(catalogue, FieldBank::DaspPage, p, state);
    for (int p = 0; p < 12; ++p)
        banks.romp[size_t(p)] = composedPage(catalogue, FieldBank::RompPage, p, state);
    return banks;
}

TEST(PageRefresh, ComposedBanksComeBackUnchangedAndASecondRunDoesNothing)
{
    for (const App::Board board : {App::Board::G2, App::Board::G1}) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            FieldHarness h(board);
            const Banks banks = randomBanks(h.editor.catalogue(), seed);
            h.registers.CodePageBank = banks.code;
            h.registers.Dsss9Bank = banks.dsss9;
            h.registers.DaspPageBank = banks.dasp;
            h.registers.RompPageBank = banks.romp;
            // The refresh sets each control from its bank through the handlers, and the handlers
            // write the banks back; equality afterwards shows the round trip keeps every composed
            // value.
            h.editor.UpdateReg();
            EXPECT_EQ(h.registers.CodePageBank, banks.code) << seed;
            EXPECT_EQ(h.registers.Dsss9Bank, banks.dsss9) << seed;
            EXPECT_EQ(h.registers.DaspPageBank, banks.dasp) << seed;
            EXPECT_EQ(h.registers.RompPageBank, banks.romp) << seed;
            EXPECT_EQ(h.controls.get<Controls::Label>("Lbl_DASP(9)").caption(),
                      Fields::PageLayout::labelText(banks.dasp[9]));

            // Once settled, a second refresh finds every control already showing its value, so no
            // handler and no frequency plan may run.
            h.settle();
            h.editor.UpdateReg();
            EXPECT_EQ(h.handlerRuns(), 0) << seed;
            EXPECT_EQ(h.planRuns, 0) << seed;
        }
    }
}

TEST(PageRefresh, NumbersAcrossPagesAndTheirNeighbours)
{
    FieldHarness h;
    // ROMP pages 7 and 8 form one number with page 7 as the high byte: 0x1234 = 4660.
    h.registers.RompPageBank[7] = 0x12;
    h.registers.RompPageBank[8] = 0x34;
    // Code entries 30 and 31 share fields. EXT10 puts the low three bits of 0x4D, which are 5,
    // above 0x34, giving 0x534 = 1332. Bits 3 and 6 of 0x4D set the two boxes, and bits 5:4, which
    // are 0, pick the first list item.
    h.registers.CodePageBank[30] = 0x34;
    h.registers.CodePageBank[31] = 0x4D;
    h.registers.DaspPageBank[8] = 0xE8;
    h.registers.DaspPageBank[9] = 0x1B;
    h.registers.DaspPageBank[10] = 0x2C;
    // 70000 does not fit in 16 bits; the text shows it whole, then the handler limits it to 65535
    // and stores that.
    h.registers.Dsss9Bank[5] = 70000;
    h.registers.CodePageBank[0] = 0x80;
    h.editor.UpdateReg();

    EXPECT_EQ(h.text("Text_ROMP7(0)").text(), QStringLiteral("4660"));
    EXPECT_GE(h.planRuns, 1);
    EXPECT_EQ(h.text("Form6.Text_EXT10(0)").text(), QStringLiteral("1332"));
    EXPECT_EQ(h.check("Form6.Check_EXT11(3)").value(), 1);
    EXPECT_EQ(h.list("Form6.Combo_EXT11(4)").index(), 0);
    EXPECT_EQ(h.check("Form6.Check_EXT11(6)").value(), 1);
    EXPECT_EQ(h.text("Text_DASP8(0)").text(), QStringLiteral("1000"));
    EXPECT_EQ(h.list("Combo_DASP9(2)").index(), 2);
    EXPECT_EQ(h.text("Text_DASP10(0)").text(), QStringLiteral("300"));
    EXPECT_EQ(h.registers.DaspPageBank[9], 0x1B);
    // A DSSS9 number is shown whole and then limited by its handler.
    EXPECT_EQ(h.text("Form4.Text_DSSS9(5)").text(), QStringLiteral("65535"));
    EXPECT_EQ(h.registers.Dsss9Bank[5], 65535);
    // The hidden Code I box is not set: the page is composed again without bit 7.
    EXPECT_EQ(h.check("Form4.Check_Code1(7)").value(), 0);
    EXPECT_EQ(h.registers.CodePageBank[0], 0x80) << "no control of entry 0 changed";
}

TEST(PageRefresh, UncoveredBitsFallWhereAControlChanges)
{
    FieldHarness h;
    // DASP page 0 goes from 0xFF to 0xC1, losing bits 5:1, because a control of that page changed
    // and the page was composed again. Page 11 keeps 0x1F since none of its controls changes,
    // though its label reads 0x00. Code page 20 keeps 0x5A.
    h.registers.DaspPageBank[0] = 0xFF;  // uncovered bits 5:1
    h.registers.DaspPageBank[11] = 0x1F; // only the uncovered bits
    h.registers.CodePageBank[20] = 0x5A; // the reserved page has no controls
    h.editor.UpdateReg();
    EXPECT_EQ(h.registers.DaspPageBank[0], 0xC1);
    EXPECT_EQ(h.registers.DaspPageBank[11], 0x1F);
    EXPECT_EQ(h.controls.get<Controls::Label>("Lbl_DASP(11)").caption(), QStringLiteral("0x00"));
    EXPECT_EQ(h.registers.CodePageBank[20], 0x5A);
}

} // namespace
