// The field catalogue checked against itself, its captions and the older board's differences.
#include "fields/FieldCatalogue.h"
#include "fields/FieldTables.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Tavrik;
using Fields::FieldCatalogue;
namespace FieldFlag = Fields::FieldFlag;
using Fields::FieldKind;
using Fields::FieldRow;

namespace {

// Names the parameterised instances "G1" or "G2" in the test names.
std::string boardName(const ::testing::TestParamInfo<App::Board>& board)
{
    return board.param == App::Board::G1 ? "G1" : "G2";
}

// Builds a failure message from the control name and the register in hex, for example "... in
// 0x15".
std::string nameOf(const FieldRow& row)
{
    return (FieldCatalogue::controlName(row) + QStringLiteral(" in 0x") + QString::number(row.reg, 16)).toStdString();
}

class CatalogueSelfCheck : public ::testing::TestWithParam<App::Board>
{
protected:
    // Each parameter instance builds its own catalogue for the board under test.
    FieldCatalogue catalogue{GetParam()};
};

TEST_P(CatalogueSelfCheck, RowsAreInRegisterAndBitOrder)
{
    const auto& rows = catalogue.rows();
    for (size_t i = 1; i < rows.size(); ++i) {
        const FieldRow& a = rows[i - 1];
        const FieldRow& b = rows[i];
        // Strict order on (register, low bit) also rules out two rows that start at the same bit
        // of one register.
        EXPECT_TRUE(a.reg < b.reg || (a.reg == b.reg && a.lowBit < b.lowBit)) << nameOf(b);
    }
}

// Register 0x03 is twelve bits wide and every other register eight. For each frame, the rows
// taking part in composition must not overlap, and the bits they leave free must equal
// uncoveredBits. For example, rows covering 0x3F of an eight-bit register leave 0xC0. Rows marked
// NotComposed are only checked for their top bit.
TEST_P(CatalogueSelfCheck, ComposedFieldsCoverExactlyTheBitsTheFramesDoNotList)
{
    std::set<int> withRows;
    for (const FieldRow& row : catalogue.rows())
        withRows.insert(row.reg);
    std::set<int> withFrames;
    int previous = -1;
    for (const auto& frame : catalogue.frames()) {
        EXPECT_GT(frame.reg, previous) << "frames in address order";
        previous = frame.reg;
        withFrames.insert(frame.reg);

        unsigned covered = 0;
        for (const FieldRow* row : catalogue.rowsOf(frame.reg)) {
            EXPECT_LE(row->highBit(), frame.reg == 0x03 ? 11 : 7) << nameOf(*row);
            if (row->has(FieldFlag::NotComposed))
                continue;
            EXPECT_EQ(covered & row->mask(), 0u) << "overlap at " << nameOf(*row);
            covered |= row->mask();
        }
        const unsigned registerBits = frame.reg == 0x03 ? 0xFFFu : 0xFFu;
        EXPECT_EQ(registerBits & ~covered, frame.uncoveredBits) << "register 0x" << std::hex << frame.reg;
    }
    // Equal sets mean every register with rows has a frame and every frame has at least one row.
    EXPECT_EQ(withRows, withFrames);
}

TEST_P(CatalogueSelfCheck, ListsHaveOneEntryPerFieldValue)
{
    for (const FieldRow& row : catalogue.rows()) {
        if (row.kind == FieldKind::List) {
            // A list field of width w needs 2^w entries; a three-bit list, for example, needs
            // eight.
            EXPECT_EQ(FieldCatalogue::entries(row).size(), qsizetype(1) << row.width) << nameOf(row);
        }
    }
}

// A number split across registers is indexed from 0, and no two of its parts share a register.
// Every other row is indexed by its lowest bit.
TEST_P(CatalogueSelfCheck, IndexIsTheLowestBitExceptForNumbersAcrossRegisters)
{
    for (const FieldRow& row : catalogue.rows()) {
        const auto parts = catalogue.partsOf(row);
        if (parts.size() > 1) {
            EXPECT_EQ(row.index, 0) << nameOf(row);
            std::set<int> registers;
            for (const FieldRow* part : parts)
                registers.insert(part->reg);
            EXPECT_EQ(registers.size(), parts.size()) << "each part in a register of its own: " << nameOf(row);
        } else {
            EXPECT_EQ(row.index, row.lowBit) << nameOf(row);
        }
    }
}

// Each part's numberShift must equal the widths of the parts before it, so the parts join without
// gaps. The maximum is then 2^bits - 1: an eight-bit part followed by a two-bit part gives 1023.
TEST_P(CatalogueSelfCheck, NumberMaximaFillTheirFields)
{
    for (const FieldRow& row : catalogue.rows()) {
        if (row.kind != FieldKind::Number || row.has(FieldFlag::SharedPart))
            continue;
        int bits = 0;
        for (const FieldRow* part : catalogue.partsOf(row)) {
            EXPECT_EQ(part->numberShift, bits) << "parts follow each other: " << nameOf(*part);
            bits += part->width;
        }
        EXPECT_EQ(row.maximum, (1 << bits) - 1) << nameOf(row);
    }
}

// Rows marked SharedPart are skipped. Every other row needs a control name no other row uses, an
// array name that stays in one register, and a name that find maps back to this very row.
TEST_P(CatalogueSelfCheck, EachControlHasOneRowAndEachArrayOneRegister)
{
    std::set<QString> names;
    std::map<QString, int> registerOfArray;
    for (const FieldRow& row : catalogue.rows()) {
        if (row.has(FieldFlag::SharedPart))
            continue;
        EXPECT_TRUE(names.insert(FieldCatalogue::controlName(row)).second) << nameOf(row);
        const auto [it, added] = registerOfArray.emplace(QString::fromLatin1(row.array), row.reg);
        EXPECT_EQ(it->second, row.reg) << nameOf(row);
        EXPECT_EQ(catalogue.find(FieldCatalogue::controlName(row)), &row);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, CatalogueSelfCheck, ::testing::Values(App::Board::G2, App::Board::G1),
                         boardName);

TEST(Catalogue, CaptionsOfTheRows)
{
    struct Case
    {
        const char* control;
        const char* bits;
        int length;
        const char* description;
    };
    // Descriptions are compared character for character, trailing and doubled spaces included.
    // Check and list rows have a text length of 0.
    const Case cases[] = {
        {"Check_Mode(3)", "b[3]", 0, "WORE - Wireless wakeup system enable"},
        {"Combo_Delay1(3)", "b[7:3]", 0, "TDL[4:0] - TRX Settling Delay"},
        {"Check_CKO(1)", "b[1]", 0, "CKOE  - CKO Pin Enable"},
        {"Text_FIFO1(0)", "b[11:0]", 4, "FEP[11:0] - FIFO Ending Pointer"},
        // The two exceptions: the 10-bit WOR_SL and the 8-bit FD.
        {"Text_RcOsc1(0)", "b[7:0]", 4, "WOR_SL[9:0] - 10-bits WOR Sleep Timer for TWOR Function."},
        {"Text_TX2(0)", "b[4:0]", 3, "FD[7:0] - Frequency Deviation"},
        {"Text_ChannelSelect(4)", "b[7:4]", 3, "CHI[3:0] - Auto IF offset channel number"},
        {"Text_RND(0)", "b[7:0]", 2, "RND[7:0] - Random seed"},
        {"Combo_FCR(2)", "b[5:2]", 0, "ARC[3:0] - Auto send cycle "},
    };
    const FieldCatalogue catalogue(App::Board::G2);
    for (const Case& c : cases) {
        const FieldRow* row = catalogue.find(QString::fromLatin1(c.control));
        ASSERT_NE(row, nullptr) << c.control;
        EXPECT_EQ(FieldCatalogue::bitCaption(*row), QLatin1String(c.bits)) << c.control;
        EXPECT_EQ(FieldCatalogue::textLength(*row), c.length) << c.control;
        EXPECT_EQ(FieldCatalogue::description(*row), QLatin1String(c.description)) << c.control;
    }
    EXPECT_EQ(FieldCatalogue::entries(*catalogue.find(QStringLiteral("Combo_CKO(3)"))).at(3),
              QStringLiteral("EOP,EOVBC,EOFBC,EOVCC,EOVDC,RSSC_OK"));
    // A five-bit list runs from "0" to "31", so its last entry is "31".
    EXPECT_EQ(FieldCatalogue::entries(*catalogue.find(QStringLiteral("Combo_Delay1(3)"))).last(), QStringLiteral("31"));
}

TEST(Catalogue, FramesCaptionsAndFrequencyPlanMarks)
{
    const FieldCatalogue catalogue(App::Board::G2);
    // Every frame's caption is compared exactly, trailing space included.
    EXPECT_EQ(catalogue.frames().size(), 54u);
    EXPECT_STREQ(catalogue.frame(0x0E)->caption, "PLL1 Control ");
    EXPECT_STREQ(catalogue.frame(0x34)->caption, "VCO Test ");
    EXPECT_STREQ(catalogue.frame(0x07)->fixedCaption, "Sleep Time = ");
    EXPECT_STREQ(catalogue.frame(0x08)->fixedCaption, "Rx Time = ");
    // The paged registers have no frame of their own.
    for (const int paged : {0x00, 0x05, 0x06, 0x20, 0x21, 0x22, 0x2A, 0x36, 0x38, 0x3D})
        EXPECT_EQ(catalogue.frame(paged), nullptr) << paged;

    std::set<int> planned;
    for (const auto& frame : catalogue.frames())
        if (frame.frequencyPlan)
            planned.insert(frame.reg);
    EXPECT_EQ(planned, (std::set<int>{0x09, 0x0E, 0x0F, 0x15, 0x16, 0x35}));

    // The upper bits of WOR_SL have no row on the page of 0x08.
    const auto rows = catalogue.pageRows(0x08);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(FieldCatalogue::controlName(*rows.front()), QStringLiteral("Text_RcOsc2(0)"));
    // rowsOf counts both rows of 0x08, while pageRows leaves out the part of the shared WOR_SL
    // field.
    EXPECT_EQ(catalogue.rowsOf(0x08).size(), 2u);
}

TEST(Catalogue, OlderBoardDifferences)
{
    const FieldCatalogue g2(App::Board::G2);
    const FieldCatalogue g1(App::Board::G1);
    struct Case
    {
        const char* control;
        int entry;
        const char* g2;
        const char* g1;
    };
    // Each case gives the entry at the same index on both boards, the newer one first.
    const Case entries[] = {
        {"Combo_GPIO1(2)", 5, "MTCRCINT/DMII", "MTCRCINT/VBT0/DMII"},
        {"Combo_GPIO2(2)", 0, "ARCWTR", "WTR"},
        {"Combo_IFCalibration1(5)", 0, "1MHz", "32MHz"},
        {"Combo_RxDem2(6)", 3, "No hold", "by MAGC"},
        {"Combo_VCOTest1(0)", 7, "TBD", "4.0mA"},
    };
    for (const Case& c : entries) {
        const QString name = QString::fromLatin1(c.control);
        EXPECT_EQ(FieldCatalogue::entries(*g2.find(name)).at(c.entry), QLatin1String(c.g2)) << c.control;
        EXPECT_EQ(FieldCatalogue::entries(*g1.find(name)).at(c.entry), QLatin1String(c.g1)) << c.control;
    }
    const Case descriptions[] = {
        {"Check_ADC(0)", 0, "CDM - RSSI measurement mode  (0 - Single mode / 1 - Continuous mode)",
         "CDM - RSSI,Temperatrre/Carrier Detect"},
        {"Text_RcOsc1(0)", 0, "WOR_SL[9:0] - 10-bits WOR Sleep Timer for TWOR Function.",
         "WOR_SL[9:0] - WOR sleep timer "},
        {"Check_FCR(1)", 0, "EAKS - Auto ACK select", "EACKS- Auto ACK select"},
    };
    for (const Case& c : descriptions) {
        const QString name = QString::fromLatin1(c.control);
        EXPECT_EQ(FieldCatalogue::description(*g2.find(name)), QLatin1String(c.g2)) << c.control;
        EXPECT_EQ(FieldCatalogue::description(*g1.find(name)), QLatin1String(c.g1)) << c.control;
    }
    // A misspelt control name would leave an override without effect.
    for (const auto& change : Fields::g1FieldOverrides())
        EXPECT_NE(g1.find(QString::fromLatin1(change.control)), nullptr) << change.control;

    // The ABG box exists only in the older board's catalogue, and its description is the bare name
    // with its dash.
    EXPECT_EQ(g2.find(QStringLiteral("Check_BatteryDetect(7)")), nullptr);
    const FieldRow* abg = g1.find(QStringLiteral("Check_BatteryDetect(7)"));
    ASSERT_NE(abg, nullptr);
    EXPECT_EQ(FieldCatalogue::bitCaption(*abg), QStringLiteral("b[7]"));
    EXPECT_EQ(FieldCatalogue::description(*abg), QStringLiteral("ABG -"));

    // StartsUnselected is set on five rows of the newer board and on no row of the older one.
    int waiting = 0;
    for (const FieldRow& row : g2.rows())
        waiting += row.has(FieldFlag::StartsUnselected) ? 1 : 0;
    EXPECT_EQ(waiting, 5) << "the five lists of Combo_RxDem2";
    for (const FieldRow& row : g1.rows())
        EXPECT_FALSE(row.has(FieldFlag::StartsUnselected)) << nameOf(row);
}

} // namespace
