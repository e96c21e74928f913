/*
 * Looks up the report controls once and caps the log and the optional status box at KeptLines
 * lines. When withStatusBox is false, Display_Status does nothing.
 */
#include "app/Reporting.h"

namespace Tavrik::App {

Reporting::Reporting(Controls::ControlSet& controls, bool withStatusBox)
    : m_status(controls.get<Controls::StatusBar>(QStringLiteral("StatusBar1"))),
      m_log(controls.get<Controls::TextField>(QStringLiteral("Text_list"))),
      m_statusBox(withStatusBox ? &controls.get<Controls::TextField>(QStringLiteral("Text_PacketRx")) : nullptr)
{
    m_log.setMultiLine(true);
    m_log.setMaxLines(KeptLines);
    if (m_statusBox) {
        m_statusBox->setMultiLine(true);
        m_statusBox->setMaxLines(KeptLines);
    }
}

void Reporting::Display_Status(const QString& text)
{
    // Without the status box the text is dropped, not sent anywhere else.
    if (m_statusBox)
        m_statusBox->insertAtCursor(text + LineEnd);
}

} // namespace Tavrik::App
