// The frame "Frequency Setup": inputs read from the controls, outputs written in order,
// failures per output and the re-entry through the PLL fields' handlers.
#include "rf/FrequencyPlan.h"
#include "controls/ComboBox.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/TextField.h"
#include "rf/NumberText.h"
#include "support/QtPrinters.h"
#include "tool/ControlDeclarations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Tavrik::Controls;
using namespace Tavrik::Rf;

namespace {

using Shown = std::vector<std::pair<QString, QString>>;

QStringList numbers(int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << QString::number(i);
    return entries;
}

// The field editor, built before the plan, gives the lists their entries.
ControlSet& withFieldEditorLists(ControlSet& controls)
{
    controls.get<ComboBox>(QStringLiteral("Combo_PLL2(1)")).setEntries(numbers(16));
    controls.get<ComboBox>(QStringLiteral("Combo_PLL2(5)")).setEntries(numbers(4));
    controls.get<ComboBox>(QStringLiteral("Combo_TX1(0)")).setEntries(numbers(8));
    return controls;
}

const QStringList Outputs = {
    "Combo_PLL2(5)",
    "Lbl_RRC",
    "Lbl_Fcomp",
    "Lbl_CHR",
    "Lbl_IP",
    "Lbl_FP",
    "Text_PLL2(0)",
    "Text_PLL3(0)",
    "Text_PLL4(0)",
    "Text_PLL5(0)",
    "Lbl_ChannelResolution",
    "Lbl_RFFreq",
    "Lbl_Fdev",
};

// The worked example: X = F = 16, B = 5725.001, CHN 65, DVO 1024, CHR 15, FD 64, FDP 5.
const Shown Worked = {
    {"Combo_PLL2(5)", "0"},
    {"Lbl_RRC", "1"},
    {"Lbl_Fcomp", "16MHz"},
    {"Lbl_CHR", "16"},
    {"Lbl_IP", "89"},
    {"Lbl_FP", "29697"},
    {"Text_PLL2(0)", "0"},
    {"Text_PLL3(0)", "89"},
    {"Text_PLL4(0)", "116"},
    {"Text_PLL5(0)", "1"},
    {"Lbl_ChannelResolution", "1 MHz"},
    {"Lbl_RFFreq", "5790.001MHz"},
    {"Lbl_Fdev", "1,007.690"},
};

} // namespace

class FrequencyPlanTest : public ::testing::Test
{
protected:
    TextField& text(const QString& name) { return m_controls.get<TextField>(name); }
    ComboBox& combo(const QString& name) { return m_controls.get<ComboBox>(name); }

    Shown shown() const
    {
        Shown values;
        for (const QString& name : Outputs)
            values.emplace_back(name, m_controls.control(name).printValue());
        return values;
    }

    QString shown(const QString& name) const { return m_controls.control(name).printValue(); }

    // The fields whose handlers belong to the field editor change here without running the plan;
    // the comparison frequency comes last and its Change runs it.
    void enter(const QString& crystal, const QString& comparison)
    {
        combo("Combo_PLL2(1)").setIndex(15);
        combo("Combo_TX1(0)").setIndex(5);
        text("Text_ROMP7(0)").setText("1024");
        text("Text_Chn(0)").setText("65");
        text("Text_TX2(0)").setText("64");
        text("Text_RFBaseFreq").setText("5725.001");
        text("Text_CrystalFreq").setText(crystal);
        text("Text_CompFreq").setText(comparison);
    }

    ControlSet m_controls{Tavrik::controlDeclarations(Tavrik::App::Board::G2)};
    FrequencyPlan m_plan{withFieldEditorLists(m_controls), QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(FrequencyPlanTest, WorkedValuesAreSetInTheirOrder)
{
    enter("16", "4"); // R 4 and IP 357: every output differs from the worked values
    combo("Combo_PLL2(1)").setIndex(0);
    m_plan.UpdateFrequencyPlan();
    combo("Combo_PLL2(1)").setIndex(15);
    Shown changes;
    for (const QString& name : Outputs) {
        Control* control = &m_controls.control(name);
        control->addObserver([&changes, control] { changes.emplace_back(control->name(), control->printValue()); });
    }
    text("Text_CompFreq").setText("16");
    EXPECT_EQ(changes, Worked);
}

TEST_F(FrequencyPlanTest, EachFrequencyTextRecomputesThePlan)
{
    text("Text_CrystalFreq").setText("12");
    text("Text_CompFreq").setText("12");
    text("Text_RFBaseFreq").setText("2400");
    EXPECT_EQ(shown("Lbl_IP"), "50");
    EXPECT_EQ(shown("Lbl_FP"), "0");
    EXPECT_EQ(shown("Text_PLL3(0)"), "50");
    EXPECT_EQ(shown("Lbl_Fcomp"), "12MHz");

    text("Text_CrystalFreq").setText("16");
    text("Text_CompFreq").setText("8MHz"); // the number at the start counts
    EXPECT_EQ(shown("Combo_PLL2(5)"), "1");
    EXPECT_EQ(shown("Lbl_RRC"), "2");
    text("Text_CompFreq").setText("16");
    EXPECT_EQ(shown("Combo_PLL2(5)"), "0");

    text("Text_RFBaseFreq").setText("5725.001");
    EXPECT_EQ(shown("Lbl_IP"), "89");
    EXPECT_EQ(shown("Lbl_FP"), "29697");
}

TEST_F(FrequencyPlanTest, ACommaIsTheDecimalPointTypedOrSet)
{
    enter("16", "16");
    const Shown worked = shown();
    TextField& base = text("Text_RFBaseFreq");
    base.setText("1");
    base.setSelection(0, 1);
    base.typeText("5725,001"); // the key itself becomes a point
    EXPECT_EQ(base.text(), "5725.001");
    EXPECT_EQ(shown(), worked);

    // Set or pasted as a whole, the text is corrected and the plan computed from the number meant.
    text("Text_CrystalFreq").setText("16,0");
    EXPECT_EQ(text("Text_CrystalFreq").text(), "16.0");
    base.setText("5725,001");
    EXPECT_EQ(base.text(), "5725.001");
    EXPECT_EQ(shown(), worked);
}

TEST_F(FrequencyPlanTest, FieldInputsTakeEffectOnTheNextRun)
{
    enter("16", "16");
    ASSERT_EQ(shown(), Worked);

    text("Text_Chn(0)").setText("66");
    combo("Combo_TX1(0)").setIndex(4);
    m_plan.UpdateFrequencyPlan(); // as the field handlers of 0x0E and 0x15 do
    Shown expected = Worked;
    expected[11].second = "5791.001MHz";
    expected[12].second = "503.845";
    EXPECT_EQ(shown(), expected) << "the channel moves the RF frequency only; FDP halves the deviation";
}

TEST_F(FrequencyPlanTest, AFailedOutputKeepsItsValueAndTheNextOnesFollow)
{
    enter("16", "16");
    text("Text_TX2(0)").setText("6x");
    text("Text_CompFreq").setText("x"); // no number: F = 0
    Shown expected = Worked;
    expected[2].second = "0MHz";
    expected[10].second = "0 MHz";
    expected[11].second = "5725.001MHz";
    EXPECT_EQ(shown(), expected) << "R, IP, FP and the PLL fields divide by F; the deviation text is no number";

    text("Text_CompFreq").setText("2"); // R 8: RRC 7 has no entry
    EXPECT_EQ(shown("Combo_PLL2(5)"), "0");
    EXPECT_EQ(shown("Lbl_RRC"), "8");
    EXPECT_EQ(shown("Lbl_Fcomp"), "2MHz");
    EXPECT_EQ(shown("Lbl_IP"), "715");
    EXPECT_EQ(shown("Text_PLL2(0)"), "2") << "the one-bit field's own limit clamps it";
    EXPECT_EQ(shown("Lbl_RFFreq"), "5733.126MHz");
}

TEST_F(FrequencyPlanTest, ANestedRunWritesTheSameValuesAndEndsAtOnce)
{
    enter("16", "8");
    int handlerRuns = 0;
    text("Text_PLL3(0)").onChange([&] {
        ++handlerRuns;
        m_plan.UpdateFrequencyPlan(); // as the register's handler does after storing
    });
    text("Text_CompFreq").setText("16");
    EXPECT_EQ(handlerRuns, 1);
    EXPECT_EQ(shown(), Worked);
}

TEST_F(FrequencyPlanTest, AFieldThatRefusesThePlansValueStopsAfterOneNestedRun)
{
    enter("16", "8");
    // Like the one-bit IP8 field, this field replaces a value above its limit, which runs its
    // handler again; both runs recompute the plan, which writes the refused value once more.
    TextField& bip = text("Text_PLL3(0)");
    int depth = 0;
    int maxDepth = 0;
    bip.onChange([&] {
        if (leadingNumber(bip.text()) > 50) {
            maxDepth = std::max(maxDepth, ++depth);
            bip.setText("50");
            m_plan.UpdateFrequencyPlan();
            --depth;
            return;
        }
        m_plan.UpdateFrequencyPlan();
    });
    text("Text_CompFreq").setText("16");
    EXPECT_EQ(maxDepth, 2) << "the outer run and one nested run write the field";
    EXPECT_EQ(bip.text(), "50");
    EXPECT_EQ(shown("Text_PLL5(0)"), "1");
    EXPECT_EQ(shown("Lbl_Fdev"), "1,007.690");
}
