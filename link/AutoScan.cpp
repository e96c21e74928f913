#include "link/AutoScan.h"

#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "link/PortScanner.h"

namespace Tavrik::Link {

namespace {

const QString Title = QStringLiteral("Auto Scan Device ...");

} // namespace

AutoScan::AutoScan(App::ProgramState& state, App::Reporting& reporting, App::Shell& shell, App::Timers& timers,
                   BoardCommands& commands, Controls::ControlSet& controls, bool olderBoard)
    : m_state(state), m_reporting(reporting), m_shell(shell), m_timers(timers), m_commands(commands),
      m_olderBoard(olderBoard)
{
    QStringList ports;
    for (int port = 1; port <= ComboPorts; ++port)
        ports << QStringLiteral("COM%1").arg(port);
    for (const QString& name : comboNames()) {
        auto& combo = controls.get<Controls::ComboBox>(name);
        combo.setEntries(ports);
        combo.setIndex(3);
        m_combos.push_back(&combo);
    }
    for (const QString& name : buttonNames())
        controls.get<Controls::Button>(name).onClick([this] { Cmd_AutoScan_Click(); });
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

void AutoScan::forgetInitialisation()
{
    m_state.F_InitCompleted = false;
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

    const int port = PortScanner(m_commands, [this](const QString& text) { m_reporting.setStatus(text); }).probePorts();
    if (port == 0) {
        m_shell.messageBox(QStringLiteral("No Device Detected!!"), Title, App::MessageButtons::Ok,
                           App::MessageIcon::Error);
        m_reporting.setStatus(QStringLiteral("No Device Detected"));
        if (colouredButton)
            colouredButton->setFaceColor(Controls::NormalFace);
        m_state.F_OpenCommport = false;
        return;
    }
    // Port 16 has no item: the combo boxes keep their selection.
    for (Controls::ComboBox* combo : m_combos)
        combo->setIndex(port - 1);
    if (!m_commands.SendDeviceID(PortScanner::DeviceId)) {
        m_reporting.setStatus(QStringLiteral("Set Device ID Fail"));
        return;
    }
    m_reporting.setStatus(QStringLiteral("CommPort ") + QString::number(port));
    m_state.CommPort_Value = port;
    m_shell.messageBox(QStringLiteral("Device Detected on COM") + QString::number(port), Title,
                       App::MessageButtons::Ok, App::MessageIcon::Information);
    m_reporting.setStatus(QStringLiteral("CommPort ") + QString::number(m_state.CommPort_Value));
    if (colouredButton)
        colouredButton->setFaceColor(Controls::Orange);
    m_state.F_OpenCommport = true;
}

} // namespace Tavrik::Link
