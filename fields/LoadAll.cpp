#include "fields/LoadAll.h"

#include "app/Prompts.h"
#include "controls/Button.h"

namespace Tavrik::Fields {

LoadAll::LoadAll(App::ProgramState& state, App::Reporting& reporting, App::Shell& shell, Registers::WriteDispatcher& dispatcher,
                 PageWriter& pages, Controls::ControlSet& controls)
    : m_state(state), m_reporting(reporting), m_shell(shell), m_dispatcher(dispatcher), m_pages(pages)
{
    controls.add<Controls::Button>(QStringLiteral("Cmd_loadall"), QStringLiteral("Load All")).onClick([this] {
        Cmd_loadall_Click();
    });
}

void LoadAll::writeRange(int first, int last)
{
    for (int address = first; address <= last; ++address)
        m_dispatcher.Cmd_Click(address);
}

void LoadAll::Cmd_loadall_Click()
{
    if (!m_state.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    m_reporting.clearLog();
    // Register 0, the FIFO data, the paged registers and the two page registers are not written directly.
    writeRange(1, 4);
    writeRange(6, 31);
    for (int entry = 0; entry < 32; ++entry)
        m_pages.Cmd_DSSS_W(entry);
    writeRange(35, 41);
    for (int page = 0; page <= 12; ++page)
        m_pages.writeDaspPage(page);
    writeRange(43, 55);
    for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11})
        m_pages.writeRompPage(page);
    writeRange(57, 63);
}

} // namespace Tavrik::Fields
