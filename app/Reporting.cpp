#include "app/Reporting.h"

namespace Tavrik::App {

Reporting::Reporting(Controls::ControlSet& controls, bool withStatusBox)
    : m_controls(controls), m_status(controls.add<Controls::StatusBar>(QStringLiteral("StatusBar1"))),
      m_log(controls.add<Controls::TextField>(QStringLiteral("Text_list")))
{
    m_log.setMultiLine(true);
    if (withStatusBox)
        controls.add<Controls::TextField>(QStringLiteral("Text_PacketRx")).setMultiLine(true);
}

void Reporting::Display_Status(const QString& text)
{
    if (auto* box = m_controls.findAs<Controls::TextField>(QStringLiteral("Text_PacketRx")))
        box->insertAtCursor(text + LineEnd);
}

} // namespace Tavrik::App
