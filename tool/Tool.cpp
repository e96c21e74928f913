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
#include "registers/WriteDispatcher.h"
#include "registers/ReadBack.h"
#include "rf/DataRatePresets.h"
#include "rf/DefaultRegisterSets.h"
#include "rf/FrequencyPlan.h"
#include "registers/RegisterFile.h"
#include "registers/RegisterMap.h"

namespace Tavrik {

namespace {

const QString MainStrip = QStringLiteral("SSTab1(2)");

} // namespace

Tool::Tool(const App::Variant& variant, App::Shell& shell, Link::PortDirectory ports)
    : m_variant(variant), m_shell(shell), m_controls(controlDeclarations(variant.board)),
      m_reporting(m_controls, !variant.isG1()), m_form1(m_controls.get<Controls::Label>(QStringLiteral("Form1"))),
      m_link(std::move(ports)), m_commands(m_link)
{
    m_trace.attach(m_link);
    m_link.setProgressSink([this](const QString& text) { m_reporting.setStatus(text); });
    m_link.lowLatency().setNotice([this](const QString& text) {
        m_reporting.setStatus(text);
        m_reporting.log(text);
    });
    // A timer tick that would talk to the board is skipped while an exchange waits.
    m_timers.setBusyCheck([this] { return m_link.isBusy(); });
    const bool g1 = variant.isG1();

    m_registers = std::make_unique<Registers::RegisterFile>(variant.board);
    m_pages = std::make_unique<Fields::RegisterPages>(m_controls, g1);
    m_map = std::make_unique<Registers::RegisterMap>(m_controls, *m_registers, m_connection, m_reporting, m_shell);
    m_fields = std::make_unique<Fields::FieldEditor>(m_controls, *m_registers);
    m_readBack = std::make_unique<Registers::ReadBack>(m_commands, m_connection, m_reporting, m_shell, variant.board);
    m_dispatcher = std::make_unique<Registers::WriteDispatcher>(*m_registers, m_connection, m_reporting, m_shell,
                                                                m_commands, m_controls, g1);
    m_pageWriter = std::make_unique<Fields::PageWriter>(
        *m_registers, m_connection, m_reporting, m_shell, m_commands,
        [this](int address) { return m_dispatcher->Cmd_Click(address); });
    m_pageReader = std::make_unique<Fields::PageReader>(*m_registers, m_connection, m_reporting, m_shell, m_commands,
                                                        *m_pageWriter, variant.board);
    Fields::addPageButtons(m_controls, *m_pageWriter, *m_pageReader, variant.board);
    Fields::addCodePageForms(m_controls, *m_pageWriter, *m_pageReader, variant.board);
    m_strobes = std::make_unique<Link::StrobeCommands>(m_connection, m_reporting, m_shell, m_timers, m_commands,
                                                       m_controls, g1);
    m_progressForm = std::make_unique<App::ProgressForm>(m_controls, m_shell);
    m_loadAll = std::make_unique<Fields::LoadAll>(m_connection, m_reporting, m_shell, *m_progressForm, m_link,
                                                  *m_dispatcher, *m_pageWriter, m_controls);
    m_autoScan = std::make_unique<Link::AutoScan>(m_connection, m_reporting, m_shell, m_timers, m_commands, m_controls,
                                                  g1);
    m_autoScan->setInitialisationReset([this] { m_strobes->forgetInitialisation(); });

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
    setSaveAs([this] { return m_configFile->SaveConfigAs(); });
    if (g1) {
        m_pages->strip().onClick([this] { SSTab1_Click(); });
    } else {
        m_mainStrip = &m_controls.get<Controls::TabStrip>(MainStrip);
        for (const QString& strip : {QStringLiteral("SSTab1(0)"), QStringLiteral("SSTab1(1)"), MainStrip})
            m_controls.get<Controls::TabStrip>(strip).onClick([this] { SSTab1_Click(); });
    }
}

Tool::~Tool() = default;

void Tool::startUp(const QString& programPath)
{
    const bool g1 = m_variant.isG1();
    m_identity.Label_Version = m_variant.version;
    m_identity.programPath = programPath;
    m_identity.Label_Name = m_variant.name;
    m_form1.setCaption(m_identity.Label_Name);
    App::AboutForm(m_controls).load(m_identity.Label_Name, m_identity.Label_Version, m_variant.rightsNotice);
    if (g1)
        for (int i = 0; i < 3; ++i)
            m_pages->codeWindow(i).setVisible(true);

    // The port combo boxes and CommPort_Value (3) were set up with Auto Scan.
    m_link.setPortNumber(1);
    m_link.ExpectedEcho = 0x06;

    for (int address = 0; address <= 50; ++address)
        m_registers->Value[size_t(address)] = 0;
    for (int i = 0; i < 4; ++i)
        m_controls.get<Controls::TextField>(Controls::indexedName(QStringLiteral("Text_IDcode"), i))
            .setText(QStringLiteral("00"));
    m_reporting.activityLog().setText(QStringLiteral(" "));

    m_map->build();
    m_registers->StoreRegisterValue(Registers::ModeRegister, 0);
    m_fields->initialiseControls();

    m_pages->strip().setCurrent(0);
    m_map->tabStrip().setCurrent(0);
    m_controls.get<Controls::TextField>(QStringLiteral("Text_CrystalFreq")).setText(QStringLiteral("12"));
    m_controls.get<Controls::TextField>(QStringLiteral("Text_CompFreq")).setText(QStringLiteral("12"));
    m_controls.get<Controls::TextField>(QStringLiteral("Text_RFBaseFreq")).setText(QStringLiteral("2400"));
    m_map->selectStartLines();

    // Until the quick configuration page takes this step over: its data rate 0, the 4 Mbps set.
    if (!g1) {
        m_defaultSets->InitRFConfig_ZQ740_4Mbps();
        m_map->selectStartLines();
    }

    // f_DSleepTextButtom starts false with the strobe commands that own it.
    m_otp.f_OTPTextButtom = false;
    m_packet.f_BurstTXButtom = false;
    if (g1) {
        m_timers.Timer1_Off();
        m_timers.Timer1.setInterval(10);
    } else {
        m_timers.Timer4_Off();
        m_timers.Timer4.setInterval(10);
        m_mainStrip->setCurrent(1);
    }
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
    if (m_mainStrip->current() == 1) {
        m_pages->hideCodeWindows();
        return;
    }
    m_pages->showCodeWindowFor(m_map->registerList(0).listIndex());
}

bool Tool::requestExit()
{
    if (!m_registers->F_ConfigChanged)
        return true;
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
