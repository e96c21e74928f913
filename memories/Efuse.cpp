#include "memories/Efuse.h"

#include "app/Prompts.h"
#include "controls/Button.h"
#include "registers/RegisterAddresses.h"

namespace Tavrik::Memories {

Efuse::Efuse(BlockTransfer& transfer, const Link::Connection& connection, App::Reporting& reporting,
             App::Shell& shell, Fields::PageWriter& pages, Controls::ControlSet& controls)
    : m_transfer(transfer), m_connection(connection), m_reporting(reporting), m_shell(shell), m_pages(pages),
      m_switch(controls.get<Controls::CheckBox>(QStringLiteral("Check_ROMP9(7)")))
{
    addByteFields(m_bytes, controls, "Text_EFUSE", "EFUSE", 0, 1, EfuseBytes);
    for (int index = 0; index < 2; ++index)
        controls.get<Controls::Button>(Controls::indexedName(QStringLiteral("Cmd_EfuseWR"), index))
            .onClick([this, index] { Cmd_EfuseWR_Click(index); });
}

void Efuse::Cmd_EfuseWR_Click(int index)
{
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    // An EFUSE write cannot be taken back: a field that is no byte stops it before any frame.
    std::optional<std::vector<quint8>> bytes;
    if (index == 0 && !(bytes = m_transfer.bytesOf(m_bytes))) {
        m_reporting.clearLog();
        return;
    }

    // EFSW on, in the field, the ROMP bank and the chip; it stays on until the user clears it.
    m_switch.setValue(1);
    m_pages.writeRompPage(ControlPage);

    m_reporting.clearLog();
    if (index == 0)
        m_transfer.write({Registers::UsidRegister, QStringLiteral("Write EFUSE Completed"), QStringLiteral("Write EFUSE Fail"),
                          QStringLiteral(" > Write EFUSE...")},
                         *bytes);
    else
        m_transfer.read({Registers::UsidRegister, EfuseBytes, QStringLiteral("Read EFUSE Fail"),
                         QStringLiteral("Read EFUSE Completed"), QStringLiteral(" > Read EFUSE...")});
}

} // namespace Tavrik::Memories
