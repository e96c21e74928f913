/*
 * Keeps the frequency-plan labels and PLL fields in step with their inputs. The constructor binds
 * the controls and hooks the three frequency texts. readInputs gathers every input into
 * FrequencyInputs, computeFrequencyPlan derives the outputs, and UpdateFrequencyPlan writes each
 * present output back to its control. Writing a field can run that field's handler, which may call
 * UpdateFrequencyPlan again; a shared depth counter allows only one such nested run. An output
 * that came out empty leaves its control unchanged.
 */
#include "rf/FrequencyPlan.h"

#include "fields/NumberText.h"

#include "controls/ComboBox.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/TextField.h"
#include "rf/NumberText.h"

namespace Tavrik::Rf {

namespace {

using Controls::ComboBox;
using Controls::Label;
using Controls::TextField;

// The outer run and one run nested in it by a field handler.
constexpr int MaxDepth = 2;

// Label names with their caption prefixes; the constructor binds the labels by index 0..7, so the
// order of these entries is fixed.
const std::array<PlanLabel, 8> ValueLabels{{
    {"Lbl_RRC", "R"},
    {"Lbl_Fcomp", "Fcmop"},
    {"Lbl_CHR", "CHR"},
    {"Lbl_IP", "IP"},
    {"Lbl_FP", "FP"},
    {"Lbl_ChannelResolution", "CH Step"},
    {"Lbl_RFFreq", "RF Freq"},
    {"Lbl_Fdev", "Fdev(KHz)"},
}};

// Fetches one element of an indexed control array by array name and element index.
template <class T> T& field(Controls::ControlSet& controls, const char* array, int index)
{
    return controls.get<T>(Controls::indexedName(QString::fromLatin1(array), index));
}

TextField& text(Controls::ControlSet& controls, const char* name)
{
    return controls.get<TextField>(QString::fromLatin1(name));
}

Label& label(Controls::ControlSet& controls, const char* name)
{
    return controls.get<Label>(QString::fromLatin1(name));
}

// An empty value leaves the caption as it was.
void show(Label& target, const std::optional<double>& value, const QString& unit = {})
{
    if (value)
        target.setCaption(shortestNumberText(*value) + unit);
}

void write(TextField& target, const std::optional<double>& value)
{
    if (value)
        target.setText(shortestNumberText(*value));
}

// Raises the counter for the lifetime of one run and lowers it again on every exit, including the
// early returns.
class DepthGuard
{
public:
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

} // namespace

FrequencyPlan::FrequencyPlan(Controls::ControlSet& controls, QLocale locale)
    : m_locale(std::move(locale)), m_crystal(text(controls, "Text_CrystalFreq")),
      m_comparison(text(controls, "Text_CompFreq")), m_base(text(controls, "Text_RFBaseFreq")),
      m_channelResolution(field<ComboBox>(controls, "Combo_PLL2", 1)),
      m_channelStep(field<TextField>(controls, "Text_ROMP7", 0)), m_channel(field<TextField>(controls, "Text_Chn", 0)),
      m_deviation(field<TextField>(controls, "Text_TX2", 0)),
      m_deviationPower(field<ComboBox>(controls, "Combo_TX1", 0)), m_rrc(field<ComboBox>(controls, "Combo_PLL2", 5)),
      m_rLabel(label(controls, ValueLabels[0].name)), m_comparisonLabel(label(controls, ValueLabels[1].name)),
      m_channelResolutionLabel(label(controls, ValueLabels[2].name)), m_ipLabel(label(controls, ValueLabels[3].name)),
      m_fpLabel(label(controls, ValueLabels[4].name)), m_ip8(field<TextField>(controls, "Text_PLL2", 0)),
      m_bip(field<TextField>(controls, "Text_PLL3", 0)), m_bfpHigh(field<TextField>(controls, "Text_PLL4", 0)),
      m_bfpLow(field<TextField>(controls, "Text_PLL5", 0)), m_stepLabel(label(controls, ValueLabels[5].name)),
      m_rfLabel(label(controls, ValueLabels[6].name)), m_deviationLabel(label(controls, ValueLabels[7].name))
{
    // The key filter turns a typed comma into a dot; onChange catches pasted or programmatically
    // set text that still contains one.
    for (TextField* input : {&m_crystal, &m_comparison, &m_base}) {
        input->setKeyFilter([](int key) { return key == ',' ? int('.') : key; });
        input->onChange([this, input] { frequencyChanged(*input); });
    }
}

void FrequencyPlan::frequencyChanged(TextField& input)
{
    // "5725,001" means 5725.001; a comma would also split the frequency in two in a configuration
    // file. The corrected text reruns this handler, and that run computes the plan.
    if (input.text().contains(u',')) {
        // Returning here keeps the plan from also being computed from the comma text.
        input.setText(QString(input.text()).replace(u',', u'.'));
        return;
    }
    UpdateFrequencyPlan();
}

const std::array<PlanLabel, 8>& FrequencyPlan::valueLabels()
{
    return ValueLabels;
}

FrequencyInputs FrequencyPlan::readInputs() const
{
    FrequencyInputs in;
    // Text inputs are read through leadingNumber and the deviation through fieldNumber; the two
    // lists pass their current index.
    in.crystal = leadingNumber(m_crystal.text());
    in.comparison = leadingNumber(m_comparison.text());
    in.base = leadingNumber(m_base.text());
    in.channelResolution = m_channelResolution.index();
    in.channelStep = leadingNumber(m_channelStep.text());
    in.channel = leadingNumber(m_channel.text());
    in.deviation = Fields::fieldNumber(m_deviation.text());
    in.deviationPower = m_deviationPower.index();
    return in;
}

void FrequencyPlan::UpdateFrequencyPlan()
{
    // A nested run writes the values the outer run is writing; deeper ones would only repeat them
    // (and a field that refuses a value would otherwise bounce it back for ever).
    if (m_depth >= MaxDepth)
        return;
    // The outer run sets depth 1 and a nested run sets depth 2; a third call returns at the check.
    const DepthGuard guard(m_depth);
    const FrequencyOutputs out = computeFrequencyPlan(readInputs());

    if (out.rrc)
        m_rrc.setIndex(*out.rrc); // a list without that entry refuses, and the next output follows
    show(m_rLabel, out.r);
    show(m_comparisonLabel, out.comparison, QStringLiteral("MHz"));
    // Set unconditionally, unlike the optional outputs around it.
    m_channelResolutionLabel.setCaption(QString::number(out.channelResolution));
    show(m_ipLabel, out.ip);
    show(m_fpLabel, out.fp);
    // These PLL text fields have handlers of their own, which is where a nested run can start.
    write(m_ip8, out.ip8);
    write(m_bip, out.bip);
    write(m_bfpHigh, out.bfpHigh);
    write(m_bfpLow, out.bfpLow);
    show(m_stepLabel, out.step, QStringLiteral(" MHz"));
    show(m_rfLabel, out.rf, QStringLiteral("MHz"));
    // The deviation is formatted with the stored locale rather than with shortestNumberText.
    if (out.deviationKHz)
        m_deviationLabel.setCaption(deviationText(*out.deviationKHz, m_locale));
}

} // namespace Tavrik::Rf
