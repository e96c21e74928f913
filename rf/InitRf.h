#pragma once
// "Init. RF": resets the radio, writes the whole image, runs the chip's calibrations in their fixed
// order with the progress window open, reads the results back into the calibration log Text_Cal
// and leaves the radio in standby on the user's channel.
#include "rf/CalibrationLog.h"
#include "rf/PacketTestHooks.h"

#include <array>
#include <functional>

namespace Tavrik::App {
class ProgressForm;
class Reporting;
class Shell;
class Timers;
} // namespace Tavrik::App

namespace Tavrik::Controls {
class Button;
class CheckBox;
class ControlSet;
class Label;
class TextField;
} // namespace Tavrik::Controls

namespace Tavrik::Link {
class BoardCommands;
struct Connection;
struct RadioStatus;
} // namespace Tavrik::Link

namespace Tavrik::Registers {
class WriteDispatcher;
}

namespace Tavrik::Fields {
class PageWriter;
}

namespace Tavrik::Rf {

// The radio is no longer known to be initialised: the flag cleared, the receive and TX timers off,
// and the quick configuration page's Init RF and radio-state buttons back to their normal face.
void forgetInitialisation(Controls::ControlSet& controls, App::Timers& timers, Link::RadioStatus& radio);

class InitRf
{
public:
    // The subsystems the sequence drives.
    struct Parts
    {
        Controls::ControlSet& controls;
        const Link::Connection& connection;
        App::Reporting& reporting;
        App::Shell& shell;
        App::Timers& timers;
        App::ProgressForm& progress;
        Link::BoardCommands& commands;
        Registers::WriteDispatcher& dispatcher;
        Fields::PageWriter& pages;
        // F_InitCompleted and RadioState; the older board has neither and leaves them alone.
        Link::RadioStatus& radio;
        const PacketTestHooks& packetTest;
    };
    using Delay = std::function<void(double seconds)>;

    static inline const QString ProgressCaption = QStringLiteral("Init. RF Process");
    static inline const QString ProgressMessage = QStringLiteral("Init RF Chip ...");
    // The fixed waits of one run: 0.5 + 0.1 + 0.5 + 0.1 + 0.1 + 3 x 5 x 0.1 + 0.5 s.
    static constexpr double TotalWaitSeconds = 3.3;

    InitRf(const Parts& parts, bool olderBoard);
    InitRf(const InitRf&) = delete;
    InitRf& operator=(const InitRf&) = delete;

    // The Click of either Cmd_InitRF button.
    void Cmd_InitRF_Click();

    // The three channels of the VCO calibrations from the channel group bounds CHGL and CHGH,
    // before the channel field clamps them.
    static std::array<int, 3> calibrationChannels(int low, int high);

    // The waits go through App::DelaySeconds; a test may record them instead.
    void setDelay(Delay delay) { m_delay = std::move(delay); }

    // Low bytes of 0x1B and 0x1C as the reads right after the calibration found them (a failed
    // read keeps the earlier value); nothing else reads them.
    int RH = 0;
    int RL = 0;

private:
    void beginNewerBoard();
    void calibrate(int userChannel);
    void readResults(int userChannel);
    void endNewerBoard(int testMode);

    void progress(int percent);
    void write(int address);
    void wait(double seconds);
    void strobe(int index);
    // Sets the enables of register 0x02, bits 0 to 6, through its check boxes; bit 7 stays.
    void setCalibrationEnables(int bits);
    // Sets the channel field; returns its value after the field's own limit.
    int setChannel(int channel);
    int channelField() const;
    CalibrationLog::Read read(int address);
    CalibrationLog::Read readDaspPage(int page);
    void logLine(const QString& line);
    void runVcoGroup(int group, int channel);

    Parts m_parts;
    bool m_olderBoard;
    Delay m_delay;
    Controls::Label& m_mainWindow;
    Controls::TextField& m_channel;
    Controls::TextField& m_groupLow;
    Controls::TextField& m_groupHigh;
    Controls::TextField& m_log;
    Controls::Button& m_reset;
    Controls::Button& m_loadAll;
    std::array<Controls::CheckBox*, 7> m_enables{};
    // The channels of the three VCO calibrations as the channel field took them.
    std::array<int, 3> m_groupChannels{};
};

} // namespace Tavrik::Rf
