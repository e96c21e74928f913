/*
 * Assembles one running program for a board variant. The constructor builds the control set from
 * the variant's declarations, then creates each part on the heap in dependency order, handing it
 * references to parts built earlier and callbacks for what it must reach in others, such as the
 * write dispatcher or the packet test hooks filled later. startUp must follow construction: it
 * fills the identity, clears registers, sets up the tab strips, timers and, on the newer board,
 * the quick configuration, and clears the changed flag last. Quick configuration, payload builder,
 * test modes and test loop exist only when the variant is not G1. requestExit and mayExit decide
 * whether the program may close, asking to save unsaved changes.
 */
#include "tool/Tool.h"

#include "app/AboutForm.h"
#include "app/ProgressForm.h"
#include "tool/ControlDeclarations.h"
#include "controls/ListBox.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"
#include "fields/CodePageForms.h"
#include "fields/FieldEditor.h"
#include "files/CHeaderFile.h"
#include "files/ConfigFile.h"
#include "files/RegisterListExport.h"
#include "files/SharedFileDialog.h"
#include "fields/PageButtons.h"
#include "fields/PageReader.h"
#include "fields/PageWriter.h"
#include "fields/RegisterPages.h"
#include "link/AutoScan.h"
#include "fields/LoadAll.h"
#include "link/StrobeCommands.h"
#include "memories/ChipMemories.h"
#include "packet/BurstTx.h"
#include "packet/TestLoop.h"
#include "packet/TestModes.h"
#include "packet/FifoTransfer.h"
#include "packet/PayloadBuilder.h"
#include "registers/WriteDispatcher.h"
#include "registers/ReadBack.h"
#include "rf/DataRatePresets.h"
#include "rf/DefaultRegisterSets.h"
#include "rf/FrequencyPlan.h"
#include "rf/InitRf.h"
#include "rf/QuickConfiguration.h"
#include "registers/RegisterFile.h"
#include "registers/RegisterMap.h"

namespace Tavrik {

namespace {

const QString MainStrip = QStringLiteral("SSTab1(2)");

} // namespace

// m_shell refers to the recording shell wrapped around the given shell, so every part below that
// takes m_shell goes through m_recorder.
Tool::Tool(const App::Variant& variant, App::Shell& shell, Link::PortDirectory ports)
    : m_variant(variant), m_recordingShell(shell, m_recorder), m_shell(m_recordingShell), m_controls(controlDeclarations(variant.board)),
      m_reporting(m_controls, !variant.isG1()), m_form1(m_controls.get<Controls::Label>(QStringLiteral("Form1"))),
      m_link(std::move(ports)), m_commands(m_link)
{
    // The recorder listens to the control set until the destructor detaches it.
    m_recorder.attach(m_controls);
    m_trace.attach(m_link);
    // Link progress only updates the status, while low-latency notices are both shown in the
    // status and written to the log.
    m_link.setProgressSink([this](const QString& text) { m_reporting.setStatus(text); });
    m_link.lowLatency().setNotice([this](const QString& text) {
        m_reporting.setStatus(text);
        m_reporting.log(text);
    });
    // A timer tick that would talk to the board is skipped while an exchange waits.
    m_timers.setBusyCheck([this] { return m_link.isBusy(); });
    const bool g1 = variant.isG1();

    // The parts are created in this order because each constructor takes references to parts
    // already made: the map needs the registers, the dispatcher needs registers and commands, the
    // page reader needs the page writer.
    m_registers = std::make_unique<Registers::RegisterFile>(variant.board);
    m_pages = std::make_unique<Fields::RegisterPages>(m_controls, g1);
    m_map = std::make_unique<Registers::RegisterMap>(m_controls, *m_registers, m_connection, m_reporting, m_shell);
    m_fields = std::make_unique<Fields::FieldEditor>(m_controls, *m_registers);
    m_readBack = std::make_unique<Registers::ReadBack>(m_commands, m_connection, m_reporting, m_shell, variant.board);
    m_dispatcher = std::make_unique<Registers::WriteDispatcher>(*m_registers, m_connection, m_reporting, m_shell,
                                                                m_commands, m_controls, g1);
    // The page writer reaches the dispatcher through a callback that reads m_dispatcher at call
    // time and returns the dispatcher's result.
    m_pageWriter = std::make_unique<Fields::PageWriter>(
        *m_registers, m_connection, m_reporting, m_shell, m_commands,
        [this](int address) { return m_dispatcher->Cmd_Click(address); });
    m_pageReader = std::make_unique<Fields::PageReader>(*m_registers, m_connection, m_reporting, m_shell, m_commands,
                                                        *m_pageWriter, variant.board);
    // Page buttons and code-page forms join the control set only now, since they are bound to both
    // the page writer and the page reader.
    Fields::addPageButtons(m_controls, *m_pageWriter, *m_pageReader, variant.board);
    Fields::addCodePageForms(m_controls, *m_pageWriter, *m_pageReader, variant.board);
    m_strobes = std::make_unique<Link::StrobeCommands>(m_connection, m_reporting, m_shell, m_timers, m_commands,
                                                       m_controls, g1);
    m_progressForm = std::make_unique<App::ProgressForm>(m_controls, m_shell);
    m_loadAll = std::make_unique<Fields::LoadAll>(m_connection, m_reporting, m_shell, *m_progressForm, m_link,
                                                  *m_dispatcher, *m_pageWriter, m_controls);
    m_autoScan = std::make_unique<Link::AutoScan>(m_connection, m_reporting, m_shell, m_timers, m_commands, m_controls,
                                                  g1);
    // A scan makes the strobe commands forget their initialisation through this callback, so
    // AutoScan needs no reference to them.
    m_autoScan->setInitialisationReset([this] { m_strobes->forgetInitialisation(); });
    m_memories = std::make_unique<Memories::ChipMemories>(
        Memories::ChipMemories::Context{m_commands, m_connection, m_reporting, m_shell, m_identity, m_controls,
                                           *m_pageWriter, m_otp},
        g1);
    m_memories->attach(*m_dispatcher, *m_readBack);

    // The register map works by address through these callbacks, reaching pages, dispatcher and
    // read-back without holding references to them.
    m_map->setEditorPageHandler([this](int address) {
        m_pages->showRegisterPage(address);
        // The older board keeps its code-page windows open all the time.
        if (!m_variant.isG1())
            m_pages->showCodeWindowFor(address < Registers::SecondListStart ? address : -1);
    });
    m_map->setWriteHandler([this](int address) { m_dispatcher->Cmd_Click(address); });
    m_map->setReadHandler([this](int address) { m_readBack->readRegister(address); });

    m_frequencyPlan = std::make_unique<Rf::FrequencyPlan>(m_controls);
    m_fields->setUpdateFrequencyPlan([this] { m_frequencyPlan->UpdateFrequencyPlan(); });

    // One callback shared by the config file and the default register sets, so after they change
    // registers the field editor updates its controls.
    const auto updateReg = [this] { m_fields->UpdateReg(); };
    m_fileDialog = std::make_unique<Files::SharedFileDialog>(m_shell);
    m_configFile = std::make_unique<Files::ConfigFile>(m_controls, *m_registers, *m_map, m_identity, m_shell,
                                                       *m_fileDialog, m_form1, updateReg);
    m_registerList = std::make_unique<Files::RegisterListExport>(m_controls, *m_registers, m_identity, m_shell,
                                                                 *m_fileDialog);
    m_cHeader = std::make_unique<Files::CHeaderFile>(m_controls, *m_configFile, variant.board, m_shell, *m_fileDialog,
                                                     m_identity);
    m_defaultSets = std::make_unique<Rf::DefaultRegisterSets>(m_controls, *m_registers, updateReg);
    m_presets = std::make_unique<Rf::DataRatePresets>(m_controls, *m_registers, *m_fields,
                                                      [this](int address) { m_dispatcher->Cmd_Click(address); });
    // m_packetTestHooks is passed here but only filled further down, once the test modes and loop
    // exist.
    m_initRf = std::make_unique<Rf::InitRf>(
        Rf::InitRf::Parts{m_controls, m_connection, m_reporting, m_shell, m_timers, *m_progressForm, m_commands,
                          *m_dispatcher, *m_pageWriter, m_strobes->radioStatus(), m_packetTestHooks},
        g1);
    // Only the newer board gets a quick configuration; startUp calls it under the same condition.
    if (!g1)
        m_quickConfig = std::make_unique<Rf::QuickConfiguration>(
            Rf::QuickConfiguration::Parts{m_controls, m_shell, m_timers, *m_dispatcher, *m_defaultSets,
                                          m_strobes->radioStatus(), m_packetTestHooks});
    // mayExit calls this when the user answers Yes to saving.
    setSaveAs([this] { return m_configFile->SaveConfigAs(); });
    m_fifo = std::make_unique<Packet::FifoTransfer>(m_controls, *m_registers, m_packet, m_connection, m_reporting,
                                                    m_shell, m_commands, *m_fileDialog, m_identity);
    if (!g1)
        m_payload = std::make_unique<Packet::PayloadBuilder>(
            m_controls, *m_registers, m_packet, m_commands, *m_strobes, *m_pageWriter, m_shell,
            [this] { return m_strobes->radio().F_InitCompleted; });
    // The burst timer: Timer4 of the newer board, Timer1 of the older one.
    m_burst = std::make_unique<Packet::BurstTx>(m_controls, m_packet, m_connection, *m_strobes,
                                                g1 ? m_timers.Timer1 : m_timers.Timer4, m_shell);
    // The payload, test modes and test loop exist only on the newer board, so the references taken
    // below are valid for the tool's lifetime.
    if (!g1) {
        m_testModes = std::make_unique<Packet::TestModes>(m_controls, m_packet, *m_registers, *m_strobes, m_commands,
                                                          *m_pageWriter, m_timers);
        m_testLoop = std::make_unique<Packet::TestLoop>(m_controls, m_packet, m_connection, *m_registers,
                                                        *m_strobes, m_commands, m_timers, m_reporting, m_shell,
                                                        *m_testModes);
        // The TX button loads the packet of the "Packet Control" page.
        Packet::PayloadBuilder& payload = *m_payload;
        // Three hooks: the full TX load updates the ID code and then the payload, the second
        // updates only the ID code, the third returns the payload length.
        m_testLoop->setPayloadHooks({[&payload] {
                                         payload.Update_IDCode();
                                         payload.Update_TxPayload();
                                     },
                                     [&payload] { payload.Update_IDCode(); },
                                     [&payload] { return payload.payloadLength(); }});
        // What Init RF and the quick configuration ask of the packet test.
        Packet::TestModes& modes = *m_testModes;
        Packet::TestLoop& loop = *m_testLoop;
        m_packetTestHooks.testModeIndex = [&modes] { return modes.testModeIndex(); };
        m_packetTestHooks.applyTestMode = [&modes](int index) { modes.applyTestMode(index); };
        m_packetTestHooks.reapplyPacketFormat = [&payload] { payload.reapplyPacketFormat(); };
        // Start defaults run in this order: test mode, payload defaults, loop timers, then the TRX
        // selection list.
        m_packetTestHooks.setStartDefaults = [&modes, &payload, &loop] {
            modes.selectStartTestMode();
            payload.setStartDefaults();
            loop.prepareTimers();
            modes.fillTrxSelect();
        };
    }
    if (g1) {
        // The older board has one page strip; the newer one routes its three SSTab1 strips to the
        // same click handler.
        m_pages->strip().onClick([this] { SSTab1_Click(); });
    } else {
        m_mainStrip = &m_controls.get<Controls::TabStrip>(MainStrip);
        for (const QString& strip : {QStringLiteral("SSTab1(0)"), QStringLiteral("SSTab1(1)"), MainStrip})
            m_controls.get<Controls::TabStrip>(strip).onClick([this] { SSTab1_Click(); });
    }
}

Tool::~Tool()
{
    // The recorder outlives the control set it listens to.
    m_recorder.detach();
}

void Tool::startUp(const QString& programPath)
{
    const bool g1 = m_variant.isG1();
    m_identity.Label_Version = m_variant.version;
    m_identity.programPath = programPath;
    m_identity.Label_Name = m_variant.name;
    m_form1.setCaption(m_identity.Label_Name);
    // A temporary AboutForm writes name, version and rights notice into the about dialog's
    // controls.
    App::AboutForm(m_controls).load(m_identity.Label_Name, m_identity.Label_Version, m_variant.rightsNotice);
    // On the older board the three code-page windows are shown from the start.
    if (g1)
        for (int i = 0; i < 3; ++i)
            m_pages->codeWindow(i).setVisible(true);

    // The port combo boxes and CommPort_Value (3) were set up with Auto Scan.
    m_link.setPortNumber(1);
    m_link.ExpectedEcho = 0x06;

    // Clears addresses 0 through 50 inclusive, 51 register values.
    for (int address = 0; address <= 50; ++address)
        m_registers->Value[size_t(address)] = 0;
    // The activity log is set to a single space rather than left empty.
    m_reporting.activityLog().setText(QStringLiteral(" "));
    // Only the newer board has a payload builder to fill.
    if (m_payload)
        m_payload->fillPayloadTables();

    m_map->build();
    m_registers->StoreRegisterValue(Registers::ModeRegister, 0);
    // The field controls are initialised only after the map is built and the mode register stored.
    m_fields->initialiseControls();

    m_pages->strip().setCurrent(0);
    m_map->tabStrip().setCurrent(0);
    m_controls.get<Controls::TextField>(QStringLiteral("Text_CrystalFreq")).setText(QStringLiteral("12"));
    m_controls.get<Controls::TextField>(QStringLiteral("Text_CompFreq")).setText(QStringLiteral("12"));
    m_controls.get<Controls::TextField>(QStringLiteral("Text_RFBaseFreq")).setText(QStringLiteral("2400"));
    // Called again after the quick configuration on the newer board, so the start lines are
    // selected after it has run.
    m_map->selectStartLines();

    // The quick configuration: data rate 0 loads the 4 Mbps set.
    if (!g1) {
        m_quickConfig->QuickConfig();
        m_map->selectStartLines();
    }

    // f_DSleepTextButtom starts false with the strobe commands that own it.
    m_otp.f_OTPTextButtom = false;
    // The OTP and burst button flags start false, and the burst timer of the board is switched off
    // with a 10 ms interval.
    m_packet.f_BurstTXButtom = false;
    if (g1) {
        m_timers.Timer1_Off();
        m_timers.Timer1.setInterval(10);
    } else {
        m_timers.Timer4_Off();
        m_timers.Timer4.setInterval(10);
        // The newer board's main strip starts on tab 1.
        m_mainStrip->setCurrent(1);
    }
    // Cleared last, so values set during start-up do not count as unsaved changes.
    m_registers->F_ConfigChanged = false;
}

void Tool::SSTab1_Click()
{
    if (m_variant.isG1()) {
        // The older board keeps its code-page windows open; the page of 0x20..0x22 brings its
        // window back after the user closed it.
        m_pages->reopenCodeWindowFor(m_pages->strip().current());
        return;
    }
    // Tab 1 of the main strip hides the code-page windows; any other tab shows the window for the
    // index selected in register list 0.
    if (m_mainStrip->current() == 1) {
        m_pages->hideCodeWindows();
        return;
    }
    m_pages->showCodeWindowFor(m_map->registerList(0).listIndex());
}

bool Tool::requestExit()
{
    // A refused exit returns at once and leaves every window as it was.
    if (!mayExit())
        return false;
    // The older board releases its Code I and Code II windows before the main window goes; Code III
    // goes with the main window.
    if (m_variant.isG1())
        for (int i = 0; i < 2; ++i)
            m_pages->codeWindow(i).setVisible(false);
    return true;
}

bool Tool::mayExit()
{
    if (!m_registers->F_ConfigChanged)
        return true;
    // No exits without saving, Yes exits only after a completed save, and Cancel or any other
    // answer keeps the program open.
    switch (m_shell.messageBox(QStringLiteral("Save changes ?"), m_identity.Label_Name, App::MessageButtons::YesNoCancel,
                               App::MessageIcon::None)) {
    case App::MessageAnswer::No:
        return true;
    case App::MessageAnswer::Yes:
        // Only a completed save lets the program end; a cancelled or failed one keeps it open.
        return m_saveAs && m_saveAs();
    default:
        return false;
    }
}

} // namespace Tavrik
