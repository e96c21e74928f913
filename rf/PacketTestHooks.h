#pragma once
// What Init RF and the quick configuration ask of the packet test: its test mode and packet format
// settings, applied again on top of a new register image. Every hook may stay empty.
#include <functional>

namespace Tavrik::Rf {

struct PacketTestHooks
{
    // TestModeIndex, the test mode last chosen (0..2); 1 without a packet test.
    std::function<int()> testModeIndex;
    // Selects Option_TestMode(i) and runs its Click handling.
    std::function<void(int)> applyTestMode;
    // The Click handling of Combo_PacketID and the change handling of Text_PayloadLength.
    std::function<void()> reapplyPacketFormat;
    // The packet-test defaults of the quick configuration: test mode 1, packet ID, payload, CRC
    // filter, ACK payload, GIO selection and the timers of the test loop.
    std::function<void()> setStartDefaults;

    int currentTestMode() const { return testModeIndex ? testModeIndex() : 1; }
    void runApplyTestMode(int index) const
    {
        if (applyTestMode)
            applyTestMode(index);
    }
    void runReapplyPacketFormat() const
    {
        if (reapplyPacketFormat)
            reapplyPacketFormat();
    }
    void runSetStartDefaults() const
    {
        if (setStartDefaults)
            setStartDefaults();
    }
};

} // namespace Tavrik::Rf
