#pragma once
// The frame "Frequency Setup": recomputes the frequency plan from its inputs, shows the results
// and writes the RRC and PLL fields of registers 0x0F to 0x12.
#include "rf/FrequencyPlanMath.h"

#include <QLocale>

#include <array>

namespace Tavrik::Controls {
class ComboBox;
class ControlSet;
class Label;
class TextField;
} // namespace Tavrik::Controls

namespace Tavrik::Rf {

// A value label of the frame and the fixed caption shown beside it.
struct PlanLabel
{
    const char* name;
    const char* caption;
};

class FrequencyPlan
{
public:
    // Takes the plan's controls and lets a change of the crystal, comparison or RF base
    // frequency rerun the plan; a comma in one of them, typed or set, becomes the decimal point.
    // The deviation is shown with the separators of `locale`.
    explicit FrequencyPlan(Controls::ControlSet& controls, QLocale locale = QLocale::system());
    FrequencyPlan(const FrequencyPlan&) = delete;
    FrequencyPlan& operator=(const FrequencyPlan&) = delete;

    // Recomputes and sets every output in order; an output that cannot be computed keeps what it
    // shows. Writing a PLL field runs that field's handler, which may run the plan once more
    // inside this run; a run started deeper than that returns at once.
    void UpdateFrequencyPlan();

    // The frame's value labels in the order of the frame, with their fixed captions.
    static const std::array<PlanLabel, 8>& valueLabels();

private:
    FrequencyInputs readInputs() const;
    void frequencyChanged(Controls::TextField& input);

    QLocale m_locale;
    Controls::TextField& m_crystal;
    Controls::TextField& m_comparison;
    Controls::TextField& m_base;
    Controls::ComboBox& m_channelResolution;
    Controls::TextField& m_channelStep;
    Controls::TextField& m_channel;
    Controls::TextField& m_deviation;
    Controls::ComboBox& m_deviationPower;

    Controls::ComboBox& m_rrc;
    Controls::Label& m_rLabel;
    Controls::Label& m_comparisonLabel;
    Controls::Label& m_channelResolutionLabel;
    Controls::Label& m_ipLabel;
    Controls::Label& m_fpLabel;
    Controls::TextField& m_ip8;
    Controls::TextField& m_bip;
    Controls::TextField& m_bfpHigh;
    Controls::TextField& m_bfpLow;
    Controls::Label& m_stepLabel;
    Controls::Label& m_rfLabel;
    Controls::Label& m_deviationLabel;

    int m_depth = 0;
};

} // namespace Tavrik::Rf
