#pragma once
// "Load All": writes the whole image, registers and page banks, in the board's order.
#include "app/ProgramState.h"
#include "app/Reporting.h"
#include "app/Shell.h"
#include "fields/PageWriter.h"
#include "registers/WriteDispatcher.h"

namespace Tavrik::Fields {

class LoadAll
{
public:
    LoadAll(App::ProgramState& state, App::Reporting& reporting, App::Shell& shell, Registers::WriteDispatcher& dispatcher,
            PageWriter& pages, Controls::ControlSet& controls);

    void Cmd_loadall_Click();

private:
    void writeRange(int first, int last);

    App::ProgramState& m_state;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    Registers::WriteDispatcher& m_dispatcher;
    PageWriter& m_pages;
};

} // namespace Tavrik::Fields
