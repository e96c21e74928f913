#pragma once
// The frame "Setting" of the quick configuration page: crystal, data rate and channel in one step,
// the four status labels, and QuickConfig, which sets the page up at start-up.
#include "rf/PacketTestHooks.h"

#include <QString>

#include <array>

namespace Tavrik::App {
class Shell;
class Timers;
} // namespace Tavrik::App

namespace Tavrik::Controls {
class Button;
class ComboBox;
class ControlSet;
class Label;
class TextField;
} // namespace Tavrik::Controls

namespace Tavrik::Link {
struct RadioStatus;
}

namespace Tavrik::Registers {
class WriteDispatcher;
}

namespace Tavrik::Rf {

class DefaultRegisterSets;

class QuickConfiguration
{
public:
    struct Parts
    {
        Controls::ControlSet& controls;
        App::Shell& shell;
        App::Timers& timers;
        Registers::WriteDispatcher& dispatcher;
        DefaultRegisterSets& defaultSets;
        Link::RadioStatus& radio;
        const PacketTestHooks& packetTest;
    };

    static constexpr int ChannelMaximum = 255;
    static inline const QString ChangedTitle = QStringLiteral("Setting Changed Message...");
    static inline const QString ChangedText =
        QStringLiteral("The system setting is changed, please redo the \"init. RF\" function again.");

    // Attaches the handlers of the frame's three choices and the channel handling of the default sets.
    explicit QuickConfiguration(const Parts& parts);
    QuickConfiguration(const QuickConfiguration&) = delete;
    QuickConfiguration& operator=(const QuickConfiguration&) = delete;

    // Start-up: fills the lists, applies 16 MHz and 4 Mbps (the 4 Mbps default set), channel 65,
    // the packet-test defaults and the radio state "SLEEP".
    void QuickConfig();

    // Click of Combo_QC_CrystalFreq, Click of Combo_QC_Datarate, Change of Text_QC_CHN.
    void crystalChosen();
    void dataRateChosen();
    void channelChanged();

    // Copies the data rate's IF and the frequency plan's RF frequency, deviation and channel step
    // into the status labels; with no data rate selected nothing changes.
    void UpdateQuickConfigStatus();

private:
    Parts m_parts;
    Controls::ComboBox& m_crystal;
    Controls::ComboBox& m_dataRate;
    Controls::TextField& m_channel;
    Controls::TextField& m_channelField;
    // Label_Status(0) to (3): IF frequency, RF frequency, deviation, channel step.
    std::array<Controls::Label*, 4> m_status{};
};

} // namespace Tavrik::Rf
