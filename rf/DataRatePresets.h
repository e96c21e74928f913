#pragma once
// The frame "Data rate setting" on the page of register 0x01: the options "1M" to "4M" and "Load",
// which stores the chosen preset's seven registers and writes each one to the chip.
#include <array>
#include <functional>

namespace Tavrik::Controls {
class ControlSet;
class OptionButton;
} // namespace Tavrik::Controls

namespace Tavrik::Registers {
class RegisterFile;
}

namespace Tavrik::Fields {
class FieldEditor;
}

namespace Tavrik::Rf {

class DataRatePresets
{
public:
    // Writes one register of the image to the chip (WriteDispatcher::Cmd_Click).
    using Write = std::function<void(int address)>;

    // Takes Option_IFDatarate(0..3) ("1M", "2M", "3M", "4M", none selected) and Command_Config ("Load").
    DataRatePresets(Controls::ControlSet& controls, Registers::RegisterFile& registers, Fields::FieldEditor& fields,
                    Write write);
    DataRatePresets(const DataRatePresets&) = delete;
    DataRatePresets& operator=(const DataRatePresets&) = delete;

    // The first selected option's preset ("1M" when none is): all seven values into the image, then
    // register by register in table order its fields refreshed and the register written.
    void Command_Config_Click();

    // The preset the button applies now (0 to 3).
    int chosenPreset() const;

private:
    // Sets the register's field controls from its value, field by field; their handlers recompose it.
    void refreshRegisterFields(int address);

    Registers::RegisterFile& m_registers;
    Fields::FieldEditor& m_fields;
    Write m_write;
    std::array<Controls::OptionButton*, 4> m_options{};
};

} // namespace Tavrik::Rf
