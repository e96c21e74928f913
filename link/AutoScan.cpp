/*
 * Runs the Auto Scan action. The constructor fills the port combo boxes with COM1 to COM15 and
 * wires every Auto Scan button to Cmd_AutoScan_Click. On the newer board a click first undoes a
 * finished Init RF. It then probes the ports through PortScanner, selects the found port in the
 * combo boxes and sends the device ID, and only after that records the port and marks the
 * connection open. When no board is found the connection is marked closed; when the device ID
 * fails the flag and port are left as they were.
 */
#include "link/AutoScan.h"

#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "link/PortAccess.h"
#include "link/PortScanner.h"

namespace Tavrik::Link {

namespace {

const QString Title = QStringLiteral("Auto Scan Device ...");

} // namespace

AutoScan::AutoScan(Connection& connection, App::Reporting& reporting, App::Shell& shell, App::Timers& timers,
                   BoardCommands& commands, Controls::ControlSet& controls, bool olderBoard)
    : m_connection(connection), m_reporting(reporting), m_shell(shell), m_timers(timers), m_commands(commands),
      m_olderBoard(olderBoard)
{
    QStringList ports;
    for (int port = 1; port <= ComboPorts; ++port)
        ports << QStringLiteral("COM%1").arg(port);
    for (const QString& name : comboNames()) {
        auto& combo = controls.get<Controls::ComboBox>(name);
        combo.setEntries(ports);
        // Index 3 is "COM4", which matches the port value 3 set just below.
        combo.setIndex(3);
        m_combos.push_back(&combo);
    }
    m_connection.CommPort_Value = 3;
    for (const QString& name : buttonNames())
        controls.get<Controls::Button>(name).onClick([this] { Cmd_AutoScan_Click(); });
    // Only the newer board has the coloured quick-configuration button and the initialisation
    // buttons. On the older board the pointer stays null and the list stays empty, and
    // Cmd_AutoScan_Click copes with both.
    if (!olderBoard) {
        m_colouredButton = &controls.get<Controls::Button>(QStringLiteral("Cmd_AutoScan(1)"));
        for (const char* name : {"Cmd_InitRF(1)", "Cmd_StbyButton", "Cmd_PLLButton", "Cmd_Txbutton", "Cmd_RxButton"})
            m_initialisationButtons.push_back(&controls.get<Controls::Button>(QString::fromLatin1(name)));
    }
}

QStringList AutoScan::comboNames() const
{
    if (m_olderBoard)
        return {QStringLiteral("Combo_comport")};
    return {QStringLiteral("Combo_comport(0)"), QStringLiteral("Combo_comport(1)")};
}

QStringList AutoScan::buttonNames() const
{
    if (m_olderBoard)
        return {QStringLiteral("Cmd_AutoScan")};
    return {QStringLiteral("Cmd_AutoScan(0)"), QStringLiteral("Cmd_AutoScan(1)")};
}

// Calls the reset callback when one was set, stops timers 1 and 3 and returns the initialisation
// buttons to their normal face, so no radio state from before the scan stays shown.
void AutoScan::forgetInitialisation()
{
    if (m_initialisationReset)
        m_initialisationReset();
    m_timers.Timer1_Off();
    m_timers.Timer3_Off();
    for (Controls::Button* button : m_initialisationButtons)
        button->setFaceColor(Controls::NormalFace);
    m_reporting.Display_Status(QStringLiteral("Auto scan port..."));
}

void AutoScan::Cmd_AutoScan_Click()
{
    if (!m_olderBoard)
        forgetInitialisation();
    Controls::Button* colouredButton = m_colouredButton;

    PortScanner scanner(m_commands, [this](const QString& text) { m_reporting.setStatus(text); });
    // probePorts gives the number of the port where the board answered, or 0 when none did. On 0
    // the button loses its colour and the connection is marked closed.
    const int port = scanner.probePorts();
    if (port == 0) {
        m_shell.messageBox(QStringLiteral("No Device Detected!!"), Title, App::MessageButtons::Ok,
                           App::MessageIcon::Error);
        // A port this user may not open is the likely reason on Linux: say how to gain the right.
        const QString denied = scanner.deniedDevice();
        m_reporting.setStatus(
            denied.isEmpty()
                ? QStringLiteral("No Device Detected")
                : QStringLiteral("No Device Detected (%1: permission denied; %2)").arg(denied, dialoutAdvice()));
        if (colouredButton)
            colouredButton->setFaceColor(Controls::NormalFace);
        m_connection.F_OpenCommport = false;
        return;
    }
    // Port 16 has no item: the combo boxes keep their selection.
    for (Controls::ComboBox* combo : m_combos)
        combo->setIndex(port - 1);
    // The port is recorded as the connection's only after the board takes its device ID.
    if (!m_commands.SendDeviceID(PortScanner::DeviceId)) {
        m_reporting.setStatus(QStringLiteral("Set Device ID Fail"));
        return;
    }
    m_reporting.setStatus(QStringLiteral("CommPort ") + QString::number(port));
    m_connection.CommPort_Value = port;
    m_shell.messageBox(QStringLiteral("Device Detected on COM") + QString::number(port), Title,
                       App::MessageButtons::Ok, App::MessageIcon::Information);
    m_reporting.setStatus(QStringLiteral("CommPort ") + QString::number(m_connection.CommPort_Value));
    if (colouredButton)
        colouredButton->setFaceColor(Controls::Orange);
    m_connection.F_OpenCommport = true;
}

} // namespace Tavrik::Link
