#pragma once
// Composes the subsystems of one program run for the windows and the script runner.
#include "app/ActionRecorder.h"
#include "app/ProgramIdentity.h"
#include "app/RecordingShell.h"
#include "app/Reporting.h"
#include "app/Shell.h"
#include "app/Timers.h"
#include "app/Variant.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/TabStrip.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"
#include "link/SerialLink.h"
#include "memories/OtpState.h"
#include "packet/PacketState.h"
#include "rf/PacketTestHooks.h"
#include "trace/FrameTrace.h"

#include <functional>
#include <memory>

namespace Tavrik::App {
class ProgressForm;
} // namespace Tavrik::App

namespace Tavrik::Registers {
class WriteDispatcher;
class RegisterFile;
class RegisterMap;
class ReadBack;
} // namespace Tavrik::Registers

namespace Tavrik::Fields {
class FieldEditor;
class LoadAll;
class PageReader;
class PageWriter;
class RegisterPages;
} // namespace Tavrik::Fields

namespace Tavrik::Rf {
class DataRatePresets;
class DefaultRegisterSets;
class FrequencyPlan;
class InitRf;
class QuickConfiguration;
} // namespace Tavrik::Rf

namespace Tavrik::Packet {
class BurstTx;
class TestLoop;
class TestModes;
} // namespace Tavrik::Packet

namespace Tavrik::Files {
class CHeaderFile;
class ConfigFile;
class RegisterListExport;
class SharedFileDialog;
} // namespace Tavrik::Files

namespace Tavrik::Memories {
class ChipMemories;
} // namespace Tavrik::Memories
namespace Tavrik::Packet {
class FifoTransfer;
class PayloadBuilder;
} // namespace Tavrik::Packet

namespace Tavrik::Link {
class AutoScan;
class StrobeCommands;
} // namespace Tavrik::Link

namespace Tavrik {

class Tool
{
public:
    Tool(const App::Variant& variant, App::Shell& shell, Link::PortDirectory ports);
    ~Tool();
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    // The load event of the main window: every start-up step in its order.
    void startUp(const QString& programPath);
    // "Exit" and the title-bar close: true when the program may end ("Save changes ?" first
    // when the image changed); the older board then releases its Code I and Code II windows.
    bool requestExit();
    // Saves the configuration through the "Save As" dialog; true when it was saved.
    void setSaveAs(std::function<bool()> saveAs) { m_saveAs = std::move(saveAs); }

    // Click of any tab strip of SSTab1: shows the code-page window of the selected register; the
    // older board brings back the window of the register page shown if the user closed it.
    void SSTab1_Click();

    const App::Variant& variant() const { return m_variant; }
    App::Shell& shell() { return m_shell; }
    // "Record script": the user's actions on the controls and the answers the shell gave them.
    App::ActionRecorder& recorder() { return m_recorder; }
    const App::ProgramIdentity& identity() const { return m_identity; }
    // Changed by Auto Scan; a test that stands in for a scan may set it here.
    Link::Connection& connection() { return m_connection; }
    const Packet::PacketState& packetState() const { return m_packet; }
    const Memories::OtpState& otpState() const { return m_otp; }
    Controls::ControlSet& controls() { return m_controls; }
    App::Reporting& reporting() { return m_reporting; }
    App::Timers& timers() { return m_timers; }
    Link::SerialLink& link() { return m_link; }
    Link::BoardCommands& commands() { return m_commands; }
    // Every exchange of the link, the last ones kept (the trace window, --trace).
    Trace::FrameTrace& frameTrace() { return m_trace; }
    Registers::RegisterFile& registers() { return *m_registers; }
    Registers::RegisterMap& registerMap() { return *m_map; }
    Fields::RegisterPages& registerPages() { return *m_pages; }
    Fields::PageWriter& pageWriter() { return *m_pageWriter; }
    Fields::PageReader& pageReader() { return *m_pageReader; }
    Fields::FieldEditor& fields() { return *m_fields; }
    Rf::FrequencyPlan& frequencyPlan() { return *m_frequencyPlan; }
    Registers::WriteDispatcher& dispatcher() { return *m_dispatcher; }
    Link::StrobeCommands& strobes() { return *m_strobes; }
    Link::AutoScan& autoScan() { return *m_autoScan; }
    Files::SharedFileDialog& fileDialog() { return *m_fileDialog; }
    Files::ConfigFile& configFile() { return *m_configFile; }
    Files::RegisterListExport& registerListExport() { return *m_registerList; }
    Files::CHeaderFile& cHeaderFile() { return *m_cHeader; }
    Rf::DefaultRegisterSets& defaultSets() { return *m_defaultSets; }
    Rf::DataRatePresets& dataRatePresets() { return *m_presets; }
    // The packet test of the newer board (nullptr in the older one) and the burst of both.
    Packet::TestModes* testModes() { return m_testModes.get(); }
    Packet::TestLoop* testLoop() { return m_testLoop.get(); }
    Packet::BurstTx& burst() { return *m_burst; }
    // The "Packet Control" page of the newer board; nullptr in the older board's program.
    Packet::PayloadBuilder* payloadBuilder() { return m_payload.get(); }
    Packet::FifoTransfer& fifoTransfer() { return *m_fifo; }
    Rf::InitRf& initRf() { return *m_initRf; }
    // The newer board's quick configuration; nullptr in the older board's program.
    Rf::QuickConfiguration* quickConfiguration() { return m_quickConfig.get(); }
    // What Init RF and the quick configuration ask of the packet test.
    Rf::PacketTestHooks& packetTestHooks() { return m_packetTestHooks; }
    // Form3 of the long sequences and its Cancel button.
    App::ProgressForm& progressForm() { return *m_progressForm; }
    // The main window's model: its caption.
    Controls::Label& mainWindow() { return m_form1; }

private:
    bool mayExit();

    const App::Variant& m_variant;
    App::ActionRecorder m_recorder;
    // The shell given, with every answer told to the recorder.
    App::RecordingShell m_recordingShell;
    App::Shell& m_shell;
    // The state this run holds for its owners: the start-up, Auto Scan, the packet test and the OTP
    // programming (the radio status lives in the strobe commands).
    App::ProgramIdentity m_identity;
    Link::Connection m_connection;
    Packet::PacketState m_packet;
    Memories::OtpState m_otp;
    Controls::ControlSet m_controls;
    App::Reporting m_reporting;
    Controls::Label& m_form1;
    // The newer board's main strip SSTab1(2).
    Controls::TabStrip* m_mainStrip = nullptr;
    App::Timers m_timers;
    Link::SerialLink m_link;
    Link::BoardCommands m_commands;
    Trace::FrameTrace m_trace;
    std::unique_ptr<Registers::RegisterFile> m_registers;
    std::unique_ptr<Fields::RegisterPages> m_pages;
    std::unique_ptr<Fields::FieldEditor> m_fields;
    std::unique_ptr<Rf::FrequencyPlan> m_frequencyPlan;
    std::unique_ptr<Registers::RegisterMap> m_map;
    std::unique_ptr<Registers::ReadBack> m_readBack;
    std::unique_ptr<Registers::WriteDispatcher> m_dispatcher;
    std::unique_ptr<Fields::PageWriter> m_pageWriter;
    std::unique_ptr<Fields::PageReader> m_pageReader;
    std::unique_ptr<App::ProgressForm> m_progressForm;
    std::unique_ptr<Fields::LoadAll> m_loadAll;
    std::unique_ptr<Link::StrobeCommands> m_strobes;
    std::unique_ptr<Link::AutoScan> m_autoScan;
    std::unique_ptr<Files::SharedFileDialog> m_fileDialog;
    std::unique_ptr<Files::ConfigFile> m_configFile;
    std::unique_ptr<Files::RegisterListExport> m_registerList;
    std::unique_ptr<Files::CHeaderFile> m_cHeader;
    std::unique_ptr<Rf::DefaultRegisterSets> m_defaultSets;
    std::unique_ptr<Rf::DataRatePresets> m_presets;
    std::unique_ptr<Memories::ChipMemories> m_memories;
    std::unique_ptr<Packet::TestModes> m_testModes;
    std::unique_ptr<Packet::TestLoop> m_testLoop;
    std::unique_ptr<Packet::BurstTx> m_burst;
    std::unique_ptr<Packet::PayloadBuilder> m_payload;
    std::unique_ptr<Packet::FifoTransfer> m_fifo;
    Rf::PacketTestHooks m_packetTestHooks;
    std::unique_ptr<Rf::InitRf> m_initRf;
    std::unique_ptr<Rf::QuickConfiguration> m_quickConfig;
    std::function<bool()> m_saveAs;
};

} // namespace Tavrik
