#include "fields/ControlRefresh.h"

#include "fields/FieldPart.h"

namespace Tavrik::Fields {

using Registers::CodeIRegister;
using Registers::DaspRegister;
using Registers::RompRegister;

ControlRefresh::ControlRefresh(FieldControls& controls, Registers::RegisterFile& registers)
    : m_controls(controls), m_registers(registers)
{
    const FieldCatalogue& catalogue = controls.catalogue();
    for (int reg = 0; reg < Registers::RegisterCount; ++reg) {
        if (reg == CodeIRegister || reg == DaspRegister || reg == RompRegister) {
            const PagedSource source = reg == CodeIRegister  ? PagedSource::CodePages
                                       : reg == DaspRegister ? PagedSource::DaspPages
                                                             : PagedSource::RompPages;
            m_steps.push_back({-1, source, {}});
            continue;
        }
        Step step{reg, PagedSource::CodePages, {}};
        for (const FieldRow* row : catalogue.rowsOf(reg)) {
            // A box outside the composition is not a picture of the register either.
            if (row->has(FieldFlag::NotComposed))
                continue;
            // A number across registers is set once, with the register of its upper part: WOR_SL
            // (0x07 and 0x08) follows Text_RcOsc2 on the step of 0x08.
            if (!row->has(FieldFlag::SharedPart) && catalogue.partsOf(*row).size() > 1)
                continue;
            step.rows.push_back(row);
        }
        if (!step.rows.empty())
            m_steps.push_back(std::move(step));
    }
}

void ControlRefresh::addPagedRefresh(PagedSource source, std::function<void()> refresh)
{
    m_paged[int(source)].push_back(std::move(refresh));
}

void ControlRefresh::UpdateReg()
{
    for (const Step& step : m_steps) {
        if (step.reg >= 0) {
            refreshRegister(step);
            continue;
        }
        for (const auto& refresh : m_paged[int(step.source)])
            refresh();
    }
}

void ControlRefresh::refreshRegister(const Step& step)
{
    // Every control of the step takes its value from the image as the step finds it: the handlers that
    // the first controls set off recompose the register before the last controls are set.
    const int value = m_registers.Value[size_t(step.reg)];
    std::vector<Target> targets;
    targets.reserve(step.rows.size());
    for (const FieldRow* row : step.rows)
        targets.push_back({row, fieldValue(*row, value)});

    for (const Target& target : targets)
        setFieldControl(m_controls.control(*target.row), *target.row, target.value);
}

int ControlRefresh::fieldValue(const FieldRow& row, int registerValue) const
{
    if (row.kind == FieldKind::Hex || row.has(FieldFlag::WholeValue))
        return registerValue;
    if (!row.has(FieldFlag::SharedPart))
        return fieldBits(row, registerValue);
    // The whole number from all its parts.
    int number = 0;
    for (const FieldRow* part : m_controls.catalogue().partsOf(row)) {
        const int partValue = part->reg == row.reg ? registerValue : m_registers.Value[size_t(part->reg)];
        number |= fieldBits(*part, partValue) << part->numberShift;
    }
    return number;
}

} // namespace Tavrik::Fields
