/*
 * Applies one of the four data-rate presets in PresetValues. The constructor binds the four rate
 * options and the Load button. chosenPreset turns the selection into a row index.
 * Command_Config_Click stores all seven values of that row into the image first. Only then does it
 * go through the preset registers in table order, refreshing each register's field controls and
 * handing its address to the write callback.
 */
#include "rf/DataRatePresets.h"

#include "controls/Button.h"
#include "controls/ControlSet.h"
#include "controls/OptionButton.h"
#include "fields/FieldEditor.h"
#include "fields/FieldPart.h"
#include "link/HexText.h"
#include "registers/RegisterFile.h"
#include "rf/DefaultSetTables.h"

#include <memory>
#include <vector>

namespace Tavrik::Rf {

DataRatePresets::DataRatePresets(Controls::ControlSet& controls, Registers::RegisterFile& registers,
                                 Fields::FieldEditor& fields, Write write)
    : m_registers(registers), m_fields(fields), m_write(std::move(write))
{
    for (size_t i = 0; i < m_options.size(); ++i)
        m_options[i] =
            &controls.get<Controls::OptionButton>(Controls::indexedName(QStringLiteral("Option_IFDatarate"), int(i)));
    controls.get<Controls::Button>(QStringLiteral("Command_Config")).onClick([this] { Command_Config_Click(); });
}

int DataRatePresets::chosenPreset() const
{
    // The lowest-indexed selected option wins; with none selected the fallback is row 0, "1M".
    for (size_t i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isSelected())
            return int(i);
    return 0;
}

void DataRatePresets::Command_Config_Click()
{
    const auto& values = PresetValues[size_t(chosenPreset())];
    // values[i] belongs to PresetRegisters[i]: e.g. the "2M" row puts 0xDC into 0x1C.
    for (size_t i = 0; i < PresetRegisters.size(); ++i)
        m_registers.Value[size_t(PresetRegisters[i])] = values[i];
    // A failed write is reported by the dispatcher; the next register goes on regardless.
    for (int address : PresetRegisters) {
        refreshRegisterFields(address);
        // Without a write callback the preset changes only the image and the controls.
        if (m_write)
            m_write(address);
    }
}

void DataRatePresets::refreshRegisterFields(int address)
{
    const Fields::FieldCatalogue& catalogue = m_fields.catalogue();
    Fields::FieldControls& controls = m_fields.controls();
    struct Target
    {
        const Fields::FieldRow* row;
        int value;
    };
    // Every field takes its part of the value as it is now, before the first handler recomposes it.
    const int value = m_registers.Value[size_t(address)];
    std::vector<Target> targets;
    for (const Fields::FieldRow* row : catalogue.rowsOf(address)) {
        // The preset registers hold only fields of their own; a field across registers or outside
        // the composition is no picture of this value.
        if (row->has(Fields::FieldFlag::NotComposed) || row->has(Fields::FieldFlag::SharedPart)
            || catalogue.partsOf(*row).size() > 1)
            continue;
        // Hex and WholeValue fields take the register's full value; every other field takes its
        // own bit slice through fieldBits.
        const bool whole = row->kind == Fields::FieldKind::Hex || row->has(Fields::FieldFlag::WholeValue);
        targets.push_back({row, whole ? value : Fields::fieldBits(*row, value)});
    }
    for (const Target& target : targets) {
        switch (target.row->kind) {
        case Fields::FieldKind::List:
            // A List field takes its value as the list index and a Check field as its state;
            // Number fields show it in decimal.
            controls.list(*target.row).setIndex(target.value);
            break;
        case Fields::FieldKind::Check:
            controls.check(*target.row).setValue(target.value);
            break;
        case Fields::FieldKind::Number:
            controls.text(*target.row).setText(QString::number(target.value));
            break;
        case Fields::FieldKind::Hex:
            // At least two hex digits, e.g. 0x70 shows as "70".
            controls.text(*target.row).setText(Link::hexDigits(quint32(target.value), 2));
            break;
        }
    }
}

} // namespace Tavrik::Rf
