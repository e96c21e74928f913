// UpdateReg: controls from the image, through the same handlers, in the fixed order.
#include "FieldHarness.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tavrik;
using Fields::PagedSource;
using FieldsTest::FieldHarness;

namespace {

// Bits of a register that its fields compose.
unsigned coveredBits(const Fields::FieldCatalogue& catalogue, int reg)
{
    // Rows flagged NotComposed add nothing, so the result is the set of bits the refresh writes
    // back for that register.
    unsigned covered = 0;
    for (const auto* row : catalogue.rowsOf(reg))
        if (!row->has(Fields::FieldFlag::NotComposed))
            covered |= row->mask();
    return covered;
}

// An image of composed values in which every field differs from its start-up choice.
void loadEveryFieldChanged(FieldHarness& h)
{
    // Each register gets all its covered bits set, so every composed field holds a nonzero value.
    for (const auto& frame : h.editor.catalogue().frames())
        h.load(frame.reg, int(coveredBits(h.editor.catalogue(), frame.reg)));
}

TEST(UpdateReg, ComposedImagesComeBackUnchanged)
{
    // The masks come from a separate catalogue built once for all seeds, while each seed loads its
    // values into a fresh harness.
    const Fields::FieldCatalogue catalogue(App::Board::G2);
    for (const unsigned seed : {1u, 2u, 3u}) {
        FieldHarness h;
        std::vector<int> image(Registers::RegisterCount);
        unsigned state = seed * 2654435761u;
        for (const auto& frame : catalogue.frames()) {
            state = state * 1103515245u + 12345u;
            // Each register gets a pseudo-random value cut to its covered bits, so composing it
            // again must give the same number.
            image[size_t(frame.reg)] = int((state >> 8) & coveredBits(catalogue, frame.reg));
            h.load(frame.reg, image[size_t(frame.reg)]);
        }
        h.editor.UpdateReg();
        for (const auto& frame : catalogue.frames()) {
            EXPECT_EQ(h.value(frame.reg), image[size_t(frame.reg)]) << "seed " << seed << " register " << frame.reg;
            // The hex shadow is compared only for nonzero images, against the text RegisterHexText
            // makes for that value.
            if (image[size_t(frame.reg)] != 0) {
                EXPECT_EQ(h.hex(frame.reg), Registers::RegisterHexText(frame.reg, image[size_t(frame.reg)]));
            }
        }
        EXPECT_TRUE(h.registers.F_ConfigChanged);
    }
}

TEST(UpdateReg, ControlsShowTheirFields)
{
    FieldHarness h;
    // 0x07 and 0x08 share the RC OSC fields. Bits 7:6 of 0xC5, which are 3, go above 0xE8 to give
    // 3*256+232 = 1000, and bits 5:0 give 5. 0x37 splits 0xA3 into nibbles 3 and 10. 0x17 = 0xF8
    // gives 31 from bits 7:3 and 0 from bits 2:0.
    h.load(0x0B, 0x40);
    h.load(0x17, 0xF8);
    h.load(0x3F, 0x0A);
    h.load(0x07, 0xE8);
    h.load(0x08, 0xC5);
    h.load(0x37, 0xA3);
    h.editor.UpdateReg();
    EXPECT_EQ(h.list("Combo_GPIO1(6)").currentText(), QStringLiteral("40us"));
    EXPECT_EQ(h.list("Combo_GPIO1(7)").currentText(), QStringLiteral("by event"));
    EXPECT_EQ(h.list("Combo_Delay1(3)").currentText(), QStringLiteral("31"));
    EXPECT_EQ(h.list("Combo_Delay1(0)").currentText(), QStringLiteral("0"));
    EXPECT_EQ(h.text("Text_RND(0)").text(), QStringLiteral("0A"));
    EXPECT_EQ(h.text("Text_RcOsc1(0)").text(), QStringLiteral("1000"));
    EXPECT_EQ(h.text("Text_RcOsc2(0)").text(), QStringLiteral("5"));
    EXPECT_EQ(h.text("Text_ChannelSelect(0)").text(), QStringLiteral("3"));
    EXPECT_EQ(h.text("Text_ChannelSelect(4)").text(), QStringLiteral("10"));
    EXPECT_EQ(h.value(0x07), 0xE8);
    EXPECT_EQ(h.value(0x08), 0xC5);
}

TEST(UpdateReg, ASecondRunChangesNothing)
{
    FieldHarness h;
    loadEveryFieldChanged(h);
    h.editor.UpdateReg();
    // A copy of the values after the first refresh, to compare with once the second refresh has
    // run.
    const Registers::RegisterValues::Array values = h.registers.Value;
    h.settle();
    h.editor.UpdateReg();
    // Nothing may move on the second run: no handler, no store and no plan run, the flag is
    // cleared, and every value stays as it was.
    EXPECT_EQ(h.handlerRuns(), 0);
    EXPECT_TRUE(h.renewed.empty());
    EXPECT_EQ(h.planRuns, 0);
    EXPECT_FALSE(h.registers.F_ConfigChanged);
    EXPECT_EQ(h.registers.Value, values);
}

TEST(UpdateReg, UncoveredBitsFallOnlyWhereAControlChanges)
{
    FieldHarness h;
    // 0x1A goes from 0xFF to 0x7B, dropping its uncovered bits 7 and 2, because a control of 0x1A
    // changed and the register was composed again. 0x2D holds only uncovered bits, so none of its
    // controls changes and no store is recorded for it.
    h.load(0x1A, 0xFF);
    h.load(0x2D, 0x18); // only the uncovered bits 4:3
    h.editor.UpdateReg();
    EXPECT_EQ(h.value(0x1A), 0x7B);
    EXPECT_EQ(h.value(0x2D), 0x18);
    EXPECT_EQ(std::count(h.renewed.begin(), h.renewed.end(), 0x2D), 0);
    EXPECT_EQ(h.hex(0x2D), QStringLiteral("18")) << "the direct store renewed its shadow";
}

TEST(UpdateReg, ValuesWiderThanTheirFields)
{
    struct Case
    {
        int reg;
        int loaded;
        int stored;
        const char* control;
        const char* text;
    };
    // Each case loads a value outside its field's range. Text controls show the whole number, then
    // the handler limits what is stored: 300 becomes 255, 5000 becomes 4095 and -5 becomes 0.
    // Other fields take only their masked bits, so 0x1C5 stores 0xC5 with 5 in the low field, and
    // -1 stores 0xFF with 15 in the high nibble.
    const Case cases[] = {
        {0x0E, 300, 255, "Text_Chn(0)", "255"}, // whole value, then the limit
        {0x03, 5000, 4095, "Text_FIFO1(0)", "4095"},
        {0x04, 0x1C5, 0xC5, "Text_FIFO2(0)", "5"}, // masked to each field
        {0x37, -1, 0xFF, "Text_ChannelSelect(4)", "15"},
        {0x0E, -5, 0, "Text_Chn(0)", "-5"},
        {0x3F, 0x1A5, 0xA5, "Text_RND(0)", "1A5"},
    };
    for (const Case& c : cases) {
        FieldHarness h;
        h.load(c.reg, c.loaded);
        h.editor.UpdateReg();
        EXPECT_EQ(h.value(c.reg), c.stored) << c.control;
        EXPECT_EQ(h.text(c.control).text(), QLatin1String(c.text)) << c.control;
    }
}

TEST(UpdateReg, VisitsTheSourcesInTheirFixedOrder)
{
    FieldHarness h;
    // Negative marks cannot clash with register numbers, which run from 0 to 0x3F.
    enum Mark { CodeMark = -1, DaspMark = -2, RompMark = -3 };
    h.editor.addPagedRefresh(PagedSource::CodePages, [&h] { h.renewed.push_back(CodeMark); });
    h.editor.addPagedRefresh(PagedSource::DaspPages, [&h] { h.renewed.push_back(DaspMark); });
    h.editor.addPagedRefresh(PagedSource::RompPages, [&h] { h.renewed.push_back(RompMark); });
    loadEveryFieldChanged(h);
    h.editor.UpdateReg();

    // A register may be stored more than once, so only its first store is kept when reading the
    // order.
    std::vector<int> firstStores;
    for (const int reg : h.renewed)
        if (std::find(firstStores.begin(), firstStores.end(), reg) == firstStores.end())
            firstStores.push_back(reg);
    // 0x08 is stored before 0x07, and 0x05, 0x06, 0x36 and 0x3D never appear. The code, DASP and
    // ROMP sources come right after 0x1F, 0x29 and 0x37.
    std::vector<int> expected{0x01, 0x02, 0x03, 0x04, 0x08, 0x07};
    for (int reg = 0x09; reg <= 0x1F; ++reg)
        expected.push_back(reg);
    expected.push_back(CodeMark);
    for (int reg = 0x23; reg <= 0x29; ++reg)
        expected.push_back(reg);
    expected.push_back(DaspMark);
    for (int reg = 0x2B; reg <= 0x35; ++reg)
        expected.push_back(reg);
    expected.insert(expected.end(), {0x37, RompMark, 0x39, 0x3A, 0x3B, 0x3C, 0x3E, 0x3F});
    EXPECT_EQ(firstStores, expected);
}

TEST(UpdateReg, EachSourceReadsTheImageWhenItsTurnComes)
{
    FieldHarness h;
    // The frequency plan writes BIP of 0x10 from the frequency setup.
    h.planHook = [&h] { h.text("Text_PLL3(0)").setText(QStringLiteral("77")); };
    h.load(0x09, 0x01);
    h.load(0x10, 5);
    h.editor.UpdateReg();
    EXPECT_EQ(h.value(0x10), 77) << "0x10 follows the plan, not the value loaded";
    EXPECT_EQ(h.text("Text_PLL3(0)").text(), QStringLiteral("77"));
    EXPECT_GE(h.planRuns, 1);
}

TEST(UpdateReg, OlderBoardRefillsOnTheWayAndLeavesItsExtraBox)
{
    // On G1, 0xA0 in 0x23 shows as 32MHz and stays. Bit 7 of 0x2C stays set while the battery box
    // stays clear, because no control of 0x2C changes.
    FieldHarness h(App::Board::G1);
    h.load(0x23, 0xA0);
    h.load(0x2C, 0x80);
    h.editor.UpdateReg();
    EXPECT_EQ(h.list("Combo_IFCalibration1(5)").currentText(), QStringLiteral("32MHz"));
    EXPECT_EQ(h.value(0x23), 0xA0);
    EXPECT_EQ(h.check("Check_BatteryDetect(7)").value(), 0);
    EXPECT_EQ(h.value(0x2C), 0x80) << "no control of 0x2C changed";
}

} // namespace
