#pragma once
// The frame "Command" of the register page: load, reset, strobes, deep sleep, port and Init RF.
#include "ui/ControlFrame.h"

namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class CommandFrame : public ControlFrame
{
    Q_OBJECT
public:
    CommandFrame(Tavrik::Tool& tool, QWidget* parent);
};

} // namespace Tavrik::Ui
