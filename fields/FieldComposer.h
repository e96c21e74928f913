#pragma once
// The field handlers: each composes its register from all of the register's controls and stores it.
#include "fields/FieldPart.h"
#include "fields/FieldControls.h"
#include "registers/RegisterFile.h"

#include <QHash>

#include <array>
#include <functional>
#include <vector>

namespace Tavrik::Fields {

class FieldComposer
{
public:
    // Attaches one handler per control array to every control of the catalogue: Click for lists and
    // check boxes, Change for number and hex fields.
    FieldComposer(FieldControls& controls, Registers::RegisterFile& registers);
    FieldComposer(const FieldComposer&) = delete;
    FieldComposer& operator=(const FieldComposer&) = delete;

    // UpdateFrequencyPlan, run by the handlers of the registers marked for it between storing the
    // value and renewing its shadow.
    void setUpdateFrequencyPlan(std::function<void()> hook) { m_updateFrequencyPlan = std::move(hook); }

    // The handler of a register's own controls, as a change of one of them runs it.
    void runRegisterHandler(int reg) { runRegister(reg, true); }

    // Handler runs so far (nested runs included), and the stores of one register.
    int handlerRuns() const { return m_handlerRuns; }
    int storesOf(int reg) const { return m_stores[size_t(reg)]; }

private:
    using Part = FieldPart;
    struct RegisterPlan
    {
        bool present = false;
        bool frequencyPlan = false;
        std::vector<Part> parts;    // the composed fields in bit order
        std::vector<int> followers; // registers holding upper parts of this register's number fields
    };
    struct ArrayHandler
    {
        int reg = -1;
        bool limitStep = true;
        // The list whose entries follow a check box, refilled before the register is composed.
        const ListRefill* refill = nullptr;
        const Controls::CheckBox* refillCondition = nullptr;
        Controls::ComboBox* refillTarget = nullptr;
    };

    void runArray(const ArrayHandler& handler);
    void runRegister(int reg, bool limitStep);
    // The limit step over the register's own number fields; false when a field is empty.
    bool applyLimits(const RegisterPlan& plan);
    int compose(int reg, const RegisterPlan& plan) const;
    void store(int reg, const RegisterPlan& plan, int value);
    static void refill(const ArrayHandler& handler);

    FieldControls& m_controls;
    Registers::RegisterFile& m_registers;
    std::array<RegisterPlan, Registers::RegisterCount> m_plans;
    std::vector<ArrayHandler> m_arrays;
    std::array<int, Registers::RegisterCount> m_stores{};
    std::function<void()> m_updateFrequencyPlan;
    int m_handlerRuns = 0;
};

} // namespace Tavrik::Fields
