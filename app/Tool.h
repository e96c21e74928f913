#pragma once
// Composes the subsystems of one program run for the windows and the script runner.
#include "app/ProgramState.h"
#include "app/Reporting.h"
#include "app/Shell.h"
#include "app/Timers.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "link/BoardCommands.h"
#include "link/SerialLink.h"

namespace Tavrik::App {

class Tool
{
public:
    Tool(const Variant& variant, Shell& shell, Link::PortDirectory ports);
    ~Tool();
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    // The load event of the main window: every start-up step in its order.
    void startUp(const QString& programPath);

    const Variant& variant() const { return m_variant; }
    Shell& shell() { return m_shell; }
    ProgramState& state() { return m_state; }
    Controls::ControlSet& controls() { return m_controls; }
    Reporting& reporting() { return m_reporting; }
    Timers& timers() { return m_timers; }
    Link::SerialLink& link() { return m_link; }
    Link::BoardCommands& commands() { return m_commands; }
    // The main window's model: its caption.
    Controls::Label& mainWindow() { return m_form1; }

private:
    const Variant& m_variant;
    Shell& m_shell;
    ProgramState m_state;
    Controls::ControlSet m_controls;
    Reporting m_reporting;
    Controls::Label& m_form1;
    Timers m_timers;
    Link::SerialLink m_link;
    Link::BoardCommands m_commands;
};

} // namespace Tavrik::App
