// Composition through control changes: stores, limits, the shared RC OSC field, the hex field and the
// start-up image.
#include "FieldHarness.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tavrik;
using FieldsTest::FieldHarness;

namespace {

// Names the parameterised instances "G1" or "G2" in the test names.
std::string boardName(const ::testing::TestParamInfo<App::Board>& board)
{
    return board.param == App::Board::G1 ? "G1" : "G2";
}

TEST(Composition, TickingABoxStoresTheWholeRegisterAndRunsTheFrequencyPlan)
{
    FieldHarness h;
    h.list("Combo_TX1(0)").setIndex(5);
    h.check("Check_TX1(3)").setValue(1);
    h.check("Check_TX1(5)").setValue(1);
    // Index 5 at bit 0 with bits 3 and 5 set gives 0x05 | 0x08 | 0x20 = 0x2D.
    ASSERT_EQ(h.value(0x15), 0x2D);
    // settle() comes before the change under test, so the counts checked next cover only that one
    // tick.
    h.settle();

    h.check("Check_TX1(4)").setValue(1);
    // Ticking bit 4 adds 0x10, so 0x2D becomes 0x3D.
    EXPECT_EQ(h.value(0x15), 0x3D);
    EXPECT_EQ(h.hex(0x15), QStringLiteral("3D"));
    EXPECT_EQ(h.renewed, std::vector<int>{0x15});
    EXPECT_TRUE(h.registers.F_ConfigChanged);
    EXPECT_EQ(h.planRuns, 1);
    EXPECT_EQ(h.handlerRuns(), 1);

    // Registers that are not marked for it leave the frequency plan alone.
    h.list("Combo_Delay1(3)").setIndex(31);
    // Index 31 of a list at bit 3 gives 31 << 3 = 0xF8.
    EXPECT_EQ(h.value(0x17), 0xF8);
    EXPECT_EQ(h.planRuns, 1);
}

TEST(Composition, ListsSetTheirBits)
{
    struct Case
    {
        const char* control;
        int index;
        int reg;
        int value;
    };
    // A list stores its index shifted to the field's low bit; for example, index 12 at bit 4 gives
    // 0xC0.
    const Case cases[] = {
        {"Combo_TX1(7)", 1, 0x15, 0x80},   // "BT=0.5"
        {"Combo_GPIO1(6)", 1, 0x0B, 0x40}, // "40us"
        {"Combo_RFAT(4)", 12, 0x35, 0xC0}, // "Page 12"
        {"Combo_Delay2(5)", 7, 0x18, 0xE0},
    };
    for (const Case& c : cases) {
        FieldHarness h;
        h.list(c.control).setIndex(c.index);
        EXPECT_EQ(h.value(c.reg), c.value) << c.control;
    }
}

TEST(Composition, NumberFieldLimits)
{
    struct Case
    {
        const char* control;
        const char* typed;
        int reg;
        int value;
        const char* textAfter;
        const char* hex;
    };
    // Typed 12.5 stores 12 and typed 13.5 stores 14, so halves round to the even number while the
    // text keeps what was typed. Text above the limit is replaced by the limit, and "&H1F" is read
    // as hex 31.
    const Case cases[] = {
        {"Text_Chn(0)", "300", 0x0E, 255, "255", "FF"},
        {"Text_RssiThreshold(0)", "abc", 0x1E, 255, "255", "FF"},
        {"Text_FIFO1(0)", "4000", 0x03, 4000, "4000", "0FA0"},
        {"Text_FIFO1(0)", "5000", 0x03, 4095, "4095", "0FFF"},
        {"Text_PLL3(0)", "12.5", 0x10, 12, "12.5", "0C"},
        {"Text_PLL3(0)", "13.5", 0x10, 14, "13.5", "0E"},
        {"Text_DataRate(0)", "&H1F", 0x39, 31, "&H1F", "1F"},
        {"Text_PLL2(0)", "2", 0x0F, 1, "1", "01"},
        {"Text_VCODeviationCalibration1(4)", "16", 0x28, 0xF0, "15", "F0"},
        // A negative entry passes the limit but is stored as 0 within its field.
        {"Text_TX2(0)", "-5", 0x16, 0, "-5", "00"},
    };
    for (const Case& c : cases) {
        FieldHarness h;
        // Each register is loaded with 0x77 first, so the stored value shows what the field change
        // wrote.
        h.load(c.reg, 0x77);
        h.text(c.control).setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(h.value(c.reg), c.value) << c.control << " " << c.typed;
        EXPECT_EQ(h.text(c.control).text(), QLatin1String(c.textAfter)) << c.control;
        EXPECT_EQ(h.hex(c.reg), QLatin1String(c.hex)) << c.control;
    }
}

TEST(Composition, ReplacingATextRunsTheHandlerAgainBeforeTheFirstRunStores)
{
    FieldHarness h;
    h.text("Text_Chn(0)").setText(QStringLiteral("300"));
    // The limit step rewrites "300" to "255", which runs the handler a second time before the
    // first run stores; each run renews 0x0E and runs the plan.
    EXPECT_EQ(h.handlerRuns(), 2);
    EXPECT_EQ(h.renewed, (std::vector<int>{0x0E, 0x0E}));
    EXPECT_EQ(h.planRuns, 2);
    EXPECT_EQ(h.value(0x0E), 255);
}

TEST(Composition, AnEmptyNumberFieldStoresNothing)
{
    FieldHarness h;
    h.text("Text_ARD(0)").setText(QStringLiteral("7"));
    h.settle();
    h.text("Text_ARD(0)").setText(QString());
    // Emptying the field keeps the earlier 7, and no store, renewal or config-changed mark
    // happens.
    EXPECT_EQ(h.value(0x3B), 7);
    EXPECT_TRUE(h.renewed.empty());
    EXPECT_FALSE(h.registers.F_ConfigChanged);

    // Channel Select stores only while both of its fields hold text.
    h.text("Text_ChannelSelect(0)").setText(QStringLiteral("3"));
    h.text("Text_ChannelSelect(4)").setText(QStringLiteral("10"));
    // The value is 3 in the low four bits and 10 << 4 in the high four bits: 0x03 | 0xA0 = 0xA3.
    EXPECT_EQ(h.value(0x37), 0xA3);
    h.text("Text_ChannelSelect(0)").setText(QString());
    h.text("Text_ChannelSelect(4)").setText(QStringLiteral("5"));
    EXPECT_EQ(h.value(0x37), 0xA3);

    // The boxes of a register limit its number fields too: an empty one stops them.
    h.text("Text_AFEP(0)").setText(QString());
    h.settle();
    h.check("Check_AFEP(7)").setValue(1);
    EXPECT_TRUE(h.renewed.empty());
}

TEST(Composition, FifoMarginReadsTheSegmentFieldWithoutTheLimitStep)
{
    FieldHarness h;
    h.text("Text_FIFO2(0)").setText(QString());
    h.settle();
    h.list("Combo_FIFO2(6)").setIndex(1);
    // Index 1 of the list at bit 6 gives 0x40, and the empty number field counts as 0.
    EXPECT_EQ(h.value(0x04), 0x40);
    EXPECT_EQ(h.text("Text_FIFO2(0)").text(), QString()) << "no limit step, so the text stays empty";
}

TEST(Composition, EntriesOutsideAFieldNeverReachItsNeighbours)
{
    FieldHarness h;
    h.list("Combo_FIFO2(6)").setIndex(2);
    struct Case
    {
        const char* typed;
        int value;
    };
    // With index 2 at bit 6 the register holds 0x80. Negative entries store 0 in the low six bits,
    // and 62.5 rounds to 62, giving 0x80 | 0x3E = 0xBE.
    const Case cases[] = {{"-1", 0x80}, {"-64", 0x80}, {"62.5", 0xBE}, {"63", 0xBF}};
    for (const Case& c : cases) {
        h.text("Text_FIFO2(0)").setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(h.value(0x04), c.value) << c.typed;
    }
}

TEST(Composition, FieldsLeaveUncoveredBitsAtZero)
{
    FieldHarness h;
    h.load(0x1A, 0xFF);
    h.list("Combo_RXGain1(0)").setIndex(3);
    // The load of 0xFF is gone after the change, because the register is composed only from its
    // controls and the others still read 0.
    EXPECT_EQ(h.value(0x1A), 0x03);
    h.list("Combo_RXGain1(3)").setIndex(3);
    h.list("Combo_RXGain1(5)").setIndex(3);
    // The register holds 0x03 | (3 << 3) | (3 << 5) = 0x7B; bit 7 belongs to no field and stays 0.
    EXPECT_EQ(h.value(0x1A), 0x7B);
}

TEST(Composition, RcOscFieldIsSharedByTwoRegisters)
{
    FieldHarness h;
    h.text("Text_RcOsc2(0)").setText(QStringLiteral("5"));
    h.settle();
    h.text("Text_RcOsc1(0)").setText(QStringLiteral("1000"));
    // 1000 is 0x3E8, so its low byte 0xE8 goes to 0x07 and its top two bits go to bits 6-7 of 0x08
    // beside the 5: 0xC0 | 0x05 = 0xC5.
    EXPECT_EQ(h.value(0x07), 0xE8);
    EXPECT_EQ(h.value(0x08), 0xC5);
    EXPECT_EQ(h.hex(0x07), QStringLiteral("E8"));
    EXPECT_EQ(h.hex(0x08), QStringLiteral("C5"));
    // 0x08 is stored inside the handler of 0x07, whose line is renewed last.
    EXPECT_EQ(h.renewed, (std::vector<int>{0x08, 0x07}));

    h.text("Text_RcOsc1(0)").setText(QStringLiteral("2000"));
    // 2000 is limited to 1023 (0x3FF), which fills 0x07 and leaves 0x08 unchanged.
    EXPECT_EQ(h.text("Text_RcOsc1(0)").text(), QStringLiteral("1023"));
    EXPECT_EQ(h.value(0x07), 0xFF);
    EXPECT_EQ(h.value(0x08), 0xC5);

    h.text("Text_RcOsc2(0)").setText(QStringLiteral("70"));
    EXPECT_EQ(h.text("Text_RcOsc2(0)").text(), QStringLiteral("63"));
    // 70 is limited to the six-bit maximum 63, so 0x08 becomes 0xC0 | 0x3F = 0xFF.
    EXPECT_EQ(h.value(0x08), 0xFF);

    // The handler of 0x08 reads WOR_SL without its limit: an empty text counts as 0.
    h.text("Text_RcOsc1(0)").setText(QString());
    EXPECT_EQ(h.value(0x07), 0xFF);
    h.text("Text_RcOsc2(0)").setText(QStringLiteral("9"));
    EXPECT_EQ(h.value(0x08), 0x09);
}

TEST(Composition, UsidHexField)
{
    FieldHarness h;
    auto& rnd = h.text("Text_RND(0)");
    EXPECT_EQ(rnd.maxLength(), 2);
    struct Case
    {
        const char* text;
        int value;
    };
    // "1G" stores 0x10 and an empty text stores 0.
    const Case cases[] = {{"a5", 0xA5}, {"1G", 0x10}, {"", 0}, {"0A", 0x0A}};
    for (const Case& c : cases) {
        rnd.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(h.value(0x3F), c.value) << c.text;
    }
    rnd.setText(QString());
    rnd.typeText(QStringLiteral("z5cd"));
    EXPECT_EQ(rnd.text(), QStringLiteral("5C")) << "hex keys only, two of them, upper-cased";
    EXPECT_EQ(h.value(0x3F), 0x5C);
}

TEST(Composition, FrequencyPlanRewritingAFieldOfItsOwnRegister)
{
    FieldHarness h;
    // The plan writes RRC of 0x0F; the nested run stores first, the outer run keeps its result.
    h.planHook = [&h] { h.list("Combo_PLL2(5)").setIndex(2); };
    h.list("Combo_PLL2(1)").setIndex(3);
    EXPECT_EQ(h.value(0x0F), 0x46);
    EXPECT_EQ(h.hex(0x0F), QStringLiteral("46"));
    EXPECT_EQ(h.renewed, (std::vector<int>{0x0F, 0x0F}));
}

TEST(Composition, OlderBoardRefillsTheIfClockListAndIgnoresItsExtraBox)
{
    FieldHarness h(App::Board::G1);
    auto& clocks = h.list("Combo_IFCalibration1(5)");
    clocks.setIndex(2);
    EXPECT_EQ(clocks.currentText(), QStringLiteral("96MHz"));
    // Ticking bit 7 refills the clock list, so the same index 2 now shows another entry. The
    // register holds 0x80 | (2 << 5) = 0xC0.
    h.check("Check_IFCalibration1(7)").setValue(1);
    EXPECT_EQ(clocks.currentText(), QStringLiteral("48MHz"));
    EXPECT_EQ(h.value(0x23), 0xC0);
    h.check("Check_IFCalibration1(7)").setValue(0);
    EXPECT_EQ(clocks.entries(), (QStringList{"32MHz", "64MHz", "96MHz", "128MHz"}));
    // Clearing the box brings back the first list and keeps the index.
    EXPECT_EQ(clocks.index(), 2);

    h.check("Check_BatteryDetect(0)").setValue(1);
    h.check("Check_BatteryDetect(7)").setValue(1);
    // The older board's extra box at bit 7 of 0x2C adds nothing; only bit 0 is stored.
    EXPECT_EQ(h.value(0x2C), 0x01);
}

class StartUp : public ::testing::TestWithParam<App::Board>
{
};

// Building the harness stores each register that has fields, in frame order, with all values 0.
// Hex text appears only for framed registers. Each control starts from its catalogue row: lists at
// index 0, except the newer board's Combo_RxDem2 lists at -1; boxes at 0; number texts at "0" and
// hex texts at "00".
TEST_P(StartUp, EveryRegisterWithFieldsIsStoredInAddressOrder)
{
    FieldHarness h(GetParam());
    const auto& catalogue = h.editor.catalogue();
    std::vector<int> firstStores;
    // Only each register's first store is kept, since later stores in the start-up run may repeat
    // a register.
    for (const int reg : h.startupRenewed)
        if (std::find(firstStores.begin(), firstStores.end(), reg) == firstStores.end())
            firstStores.push_back(reg);
    std::vector<int> framed;
    for (const auto& frame : catalogue.frames())
        framed.push_back(frame.reg);
    EXPECT_EQ(firstStores, framed);

    for (int reg = 0; reg < Registers::RegisterCount; ++reg) {
        EXPECT_EQ(h.value(reg), 0) << reg;
        const QString expected = catalogue.frame(reg) ? Registers::RegisterHexText(reg, 0) : QString();
        EXPECT_EQ(h.hex(reg), expected) << reg;
    }

    const bool g1 = GetParam() == App::Board::G1;
    for (const auto& row : catalogue.rows()) {
        if (row.has(Fields::FieldFlag::SharedPart))
            continue;
        const QString name = Fields::FieldCatalogue::controlName(row);
        switch (row.kind) {
        case Fields::FieldKind::List: {
            const auto& list = h.controls.get<Controls::ComboBox>(name);
            EXPECT_EQ(list.entries(), Fields::FieldCatalogue::entries(row)) << name.toStdString();
            const bool waits = !g1 && QLatin1String(row.array) == QLatin1String("Combo_RxDem2");
            EXPECT_EQ(list.index(), waits ? -1 : 0) << name.toStdString();
            break;
        }
        case Fields::FieldKind::Check:
            EXPECT_EQ(h.controls.get<Controls::CheckBox>(name).value(), 0) << name.toStdString();
            break;
        case Fields::FieldKind::Number:
        case Fields::FieldKind::Hex: {
            const auto& text = h.controls.get<Controls::TextField>(name);
            EXPECT_EQ(text.text(), row.kind == Fields::FieldKind::Hex ? QStringLiteral("00") : QStringLiteral("0"))
                << name.toStdString();
            EXPECT_EQ(text.maxLength(), Fields::FieldCatalogue::textLength(row)) << name.toStdString();
            break;
        }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, StartUp, ::testing::Values(App::Board::G2, App::Board::G1), boardName);

TEST(StartUpControls, AFieldThatAlreadyReadsZeroIsStoredAtStartUp)
{
    Controls::ControlSet controls(controlDeclarations(App::Board::G2));
    auto& fifo = controls.get<Controls::TextField>(QStringLiteral("Text_FIFO1(0)"));
    // The text already reads "0" before the editor is built, so no text change can trigger this
    // store.
    fifo.setText(QStringLiteral("0"));
    Registers::RegisterFile registers(App::Board::G2);
    Fields::FieldEditor editor(controls, registers);
    editor.initialiseControls();
    EXPECT_EQ(registers.Hex[0x03], QStringLiteral("0000")) << "stored although its text did not change";
    EXPECT_EQ(fifo.maxLength(), 4);
    fifo.setText(QStringLiteral("63"));
    // Register 0x03 is twelve bits wide, so its hex text has four digits: 63 shows as "003F".
    EXPECT_EQ(registers.Hex[0x03], QStringLiteral("003F"));
}

} // namespace
