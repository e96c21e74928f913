/*
 * Builds one composition plan per register that has a frame, then attaches one handler per control
 * array to the array's controls. A control event runs its array's handler: the optional list
 * refill, then runRegister, which applies the number limits, composes the register from its parts
 * and stores it. Registers that hold upper parts of another register's number fields are that
 * register's followers, and its store reruns them. A store writes the value into the register file
 * before running the frequency-plan hook and the followers, then reads it back for
 * StoreRegisterValue.
 */
#include "fields/FieldComposer.h"

#include <algorithm>

namespace Tavrik::Fields {

FieldComposer::FieldComposer(FieldControls& controls, Registers::RegisterFile& registers)
    : m_controls(controls), m_registers(registers)
{
    const FieldCatalogue& catalogue = controls.catalogue();
    for (const RegisterFrame& frame : catalogue.frames()) {
        // frame.reg indexes the fixed plan array, so it must be below Registers::RegisterCount.
        RegisterPlan& plan = m_plans[size_t(frame.reg)];
        plan.present = true;
        plan.frequencyPlan = frame.frequencyPlan;
        for (const FieldRow* row : catalogue.rowsOf(frame.reg)) {
            if (row->has(FieldFlag::NotComposed))
                continue;
            // The maximum comes from the number's own row (the first of its parts), so every part
            // of a split number is limited by the whole number's maximum.
            plan.parts.push_back({row, &controls.control(*row), catalogue.partsOf(*row).front()->maximum});
            if (row->has(FieldFlag::SharedPart)) {
                // The owner register lists this register as a follower, so storing the owner
                // recomposes the register that holds the upper part.
                auto& followers = m_plans[size_t(catalogue.partsOf(*row).front()->reg)].followers;
                // The check keeps each follower listed once, so a register holding two upper parts
                // of the same owner is rerun only once per store.
                if (std::find(followers.begin(), followers.end(), frame.reg) == followers.end())
                    followers.push_back(frame.reg);
            }
        }
    }

    // One handler per array; all members of an array share it and it ignores which member fired.
    QHash<QString, int> arrayIndex;
    for (const FieldRow& row : catalogue.rows()) {
        // Shared parts are skipped here because appendDeclarations declares no control for them;
        // rows outside the Register bank are skipped too.
        if (row.has(FieldFlag::SharedPart) || row.bank != FieldBank::Register)
            continue;
        const QString array = QString::fromLatin1(row.array);
        int index = arrayIndex.value(array, -1);
        // The first row of an array creates its handler and fixes its register, so all members of
        // an array are taken to sit in that register.
        if (index < 0) {
            index = int(m_arrays.size());
            arrayIndex.insert(array, index);
            ArrayHandler handler;
            handler.reg = row.reg;
            // When several refills name this array, the last one in the list is kept.
            for (const ListRefill& refill : catalogue.refills()) {
                if (array != QLatin1String(refill.triggerArray))
                    continue;
                const Controls::ControlSet& set = controls.set();
                handler.refill = &refill;
                handler.refillCondition = &set.get<Controls::CheckBox>(QString::fromLatin1(refill.condition));
                handler.refillTarget = &set.get<Controls::ComboBox>(QString::fromLatin1(refill.target));
            }
            m_arrays.push_back(handler);
        }
        // One member marked NoLimitStep switches the limit step off for the whole array.
        if (row.has(FieldFlag::NoLimitStep))
            m_arrays[size_t(index)].limitStep = false;
    }
    // Attached once the handler list no longer grows, so the references stay valid.
    for (const FieldRow& row : catalogue.rows()) {
        if (row.has(FieldFlag::SharedPart) || row.bank != FieldBank::Register)
            continue;
        const ArrayHandler* handler = &m_arrays[size_t(arrayIndex.value(QString::fromLatin1(row.array)))];
        onFieldEvent(m_controls.control(row), row, [this, handler] { runArray(*handler); });
    }
}

void FieldComposer::runArray(const ArrayHandler& handler)
{
    if (handler.refill)
        refill(handler);
    runRegister(handler.reg, handler.limitStep);
}

void FieldComposer::runRegister(int reg, bool limitStep)
{
    const RegisterPlan& plan = m_plans[size_t(reg)];
    if (!plan.present)
        return;
    // This is counted before the limit step, so runs that stop at an empty field still count.
    ++m_handlerRuns;
    // A false result stores nothing. When a text was replaced with its maximum, the nested run has
    // already stored, and this run then stores again.
    if (limitStep && !applyLimits(plan))
        return;
    store(reg, plan, compose(reg, plan));
}

bool FieldComposer::applyLimits(const RegisterPlan& plan)
{
    return applyNumberLimits(plan.parts);
}

int FieldComposer::compose(int reg, const RegisterPlan& plan) const
{
    // Unlimited number fields are read up to 0xFFF in the FIFO end-pointer register and up to 0xFF
    // in every other register.
    return composeParts(plan.parts, reg == Registers::FifoEndPointerRegister ? 0xFFF : 0xFF);
}

void FieldComposer::store(int reg, const RegisterPlan& plan, int value)
{
    // This count includes the nested stores of followers, and initialiseRegister compares it to
    // see whether a store happened.
    ++m_stores[size_t(reg)];
    if (plan.frequencyPlan || !plan.followers.empty()) {
        // Value holds the new value before the hook and the follower handlers run.
        m_registers.Value[size_t(reg)] = value;
        if (plan.frequencyPlan && m_updateFrequencyPlan)
            m_updateFrequencyPlan();
        for (const int follower : plan.followers)
            runRegister(follower, true);
        // A nested run of this handler (the frequency plan rewriting one of its fields) stored last.
        value = m_registers.Value[size_t(reg)];
    }
    m_registers.StoreRegisterValue(reg, value);
}

void FieldComposer::refill(const ArrayHandler& handler)
{
    const ListRefill& refill = *handler.refill;
    // A ticked condition (any non-zero value) selects entriesWhenTicked; unticked selects
    // entriesOtherwise.
    handler.refillTarget->setEntries(FieldCatalogue::splitEntries(handler.refillCondition->value()
                                                                      ? refill.entriesWhenTicked
                                                                      : refill.entriesOtherwise));
}

} // namespace Tavrik::Fields
