#pragma once
// The frame "Frequency Setup": crystal, comparison and RF base frequency.
#include "ui/ControlFrame.h"

namespace Tavrik::Ui {

class FrequencySetupFrame : public ControlFrame
{
    Q_OBJECT
public:
    FrequencySetupFrame(const Controls::ControlSet& controls, QWidget* parent);
};

} // namespace Tavrik::Ui
