#pragma once
// Loads one of the three default register sets into the image, the frequency setup, the ID fields
// and the quick-configuration channel, then refreshes every field control. Sends nothing.
#include "rf/DefaultSetTables.h"

#include <array>
#include <functional>

namespace Tavrik::Controls {
class ControlSet;
class TextField;
} // namespace Tavrik::Controls

namespace Tavrik::Registers {
class RegisterFile;
}

namespace Tavrik::Rf {

class DefaultRegisterSets
{
public:
    using Step = std::function<void()>;

    // updateReg: the refresh of every field control from the image (FieldEditor::UpdateReg).
    DefaultRegisterSets(Controls::ControlSet& controls, Registers::RegisterFile& registers, Step updateReg);
    DefaultRegisterSets(const DefaultRegisterSets&) = delete;
    DefaultRegisterSets& operator=(const DefaultRegisterSets&) = delete;

    void InitRFConfig_ZQ740_4Mbps() { load(DataRate::Rate4Mbps); }
    void InitRFConfig_ZQ740_2Mbps() { load(DataRate::Rate2Mbps); }
    void InitRFConfig_ZQ740_1Mbps() { load(DataRate::Rate1Mbps); }
    void load(DataRate rate);

    // The quick configuration's channel handling, run right after Text_QC_CHN is set to "65" (it
    // follows the channel into Text_Chn(0) and its status labels). Without it the refresh alone
    // sets the channel field from register 0x0E.
    void setChannelHandling(Step handling) { m_channelHandling = std::move(handling); }

private:
    Registers::RegisterFile& m_registers;
    Step m_updateReg;
    Step m_channelHandling;
    Controls::TextField& m_crystal;
    Controls::TextField& m_comparison;
    Controls::TextField& m_base;
    std::array<Controls::TextField*, 8> m_packetId{};
    std::array<Controls::TextField*, 8> m_idCode{};
    Controls::TextField& m_channel;
};

} // namespace Tavrik::Rf
