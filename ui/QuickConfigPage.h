#pragma once
// The "Quick Config" page of the newer board: port, settings, test mode, commands, packet
// control and the status box.
#include <QWidget>

namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class ControlFrame;

class QuickConfigPage : public QWidget
{
    Q_OBJECT
public:
    QuickConfigPage(Tavrik::Tool& tool, QWidget* parent);

    // The frame "Setting" that the quick configuration fills.
    ControlFrame& settingFrame() const { return *m_setting; }

private:
    void fillSettingFrame();
    QWidget* buildPacketControl();
    ControlFrame* buildCommandFrame();
    ControlFrame* buildTestModeFrame();

    Tavrik::Tool& m_tool;
    ControlFrame* m_setting;
};

} // namespace Tavrik::Ui
