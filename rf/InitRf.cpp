#include "rf/InitRf.h"

#include "app/Delay.h"
#include "app/ProgressForm.h"
#include "app/Prompts.h"
#include "app/Reporting.h"
#include "app/Shell.h"
#include "app/Timers.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/TextField.h"
#include "fields/NumberText.h"
#include "fields/PageWriter.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"
#include "link/RadioStatus.h"
#include "link/StrobeCommands.h"
#include "registers/RegisterAddresses.h"
#include "registers/WriteDispatcher.h"

namespace Tavrik::Rf {

namespace {

constexpr int IdleStrobe = Link::StrobeCommands::IdleStrobe;
constexpr int StandbyStrobe = Link::StrobeCommands::StandbyStrobe;
constexpr int PllStrobe = Link::StrobeCommands::PllStrobe;

using Controls::indexedName;

constexpr int CalibrationRegister = 0x02;
constexpr int VcoCurrentRegister = 0x25;
constexpr int RssiHighRegister = 0x1B;
constexpr int RssiLowRegister = 0x1C;

// Enables of register 0x02 (bit n is Check_Calibration(n)).
constexpr int Rssc = 0x01;
constexpr int Fbc = 0x02;
constexpr int Vdc = 0x04;
constexpr int Vbc = 0x08;
constexpr int Vcc = 0x10;
constexpr int Rcc = 0x20;
constexpr int Adcc = 0x40;


constexpr int WritesPerGroup = 5;
constexpr int ChannelMaximum = 255;

// The quick configuration page's Init RF button and its radio-state buttons, which show the state.
const char* const StateButtons[] = {"Cmd_InitRF(1)", "Cmd_StbyButton", "Cmd_PLLButton", "Cmd_Txbutton", "Cmd_RxButton"};

Controls::TextField& field(Controls::ControlSet& controls, const char* array)
{
    return controls.get<Controls::TextField>(indexedName(QString::fromLatin1(array), 0));
}

} // namespace

InitRf::InitRf(const Parts& parts, bool olderBoard)
    : m_parts(parts), m_olderBoard(olderBoard), m_delay(App::DelaySeconds),
      m_mainWindow(parts.controls.get<Controls::Label>(QStringLiteral("Form1"))),
      m_channel(field(parts.controls, "Text_Chn")), m_groupLow(field(parts.controls, "Text_ChannelGroup1")),
      m_groupHigh(field(parts.controls, "Text_ChannelGroup2")),
      m_log(parts.controls.get<Controls::TextField>(QStringLiteral("Text_Cal"))),
      m_reset(parts.controls.get<Controls::Button>(QStringLiteral("Cmd_Reset"))),
      m_loadAll(parts.controls.get<Controls::Button>(QStringLiteral("Cmd_loadall")))
{
    m_log.setMultiLine(true);
    for (size_t bit = 0; bit < m_enables.size(); ++bit)
        m_enables[bit] =
            &parts.controls.get<Controls::CheckBox>(indexedName(QStringLiteral("Check_Calibration"), int(bit)));
    const QStringList buttons = olderBoard
                                    ? QStringList{QStringLiteral("Cmd_InitRF")}
                                    : QStringList{QStringLiteral("Cmd_InitRF(0)"), QStringLiteral("Cmd_InitRF(1)")};
    for (const QString& name : buttons)
        parts.controls.get<Controls::Button>(name).onClick([this] { Cmd_InitRF_Click(); });
}

std::array<int, 3> InitRf::calibrationChannels(int low, int high)
{
    // Integer division truncates toward zero, as the channel groups need.
    return {low / 2, (low + high) / 2, (3 * high - low) / 2};
}

void InitRf::Cmd_InitRF_Click()
{
    if (!m_olderBoard)
        beginNewerBoard();
    if (!m_parts.connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_parts.shell);
        return;
    }
    const int userChannel = channelField();
    const int testMode = m_olderBoard ? 0 : m_parts.packetTest.currentTestMode();

    // Only the progress window takes input until the end; the sequence has no place to stop.
    m_parts.progress.open(ProgressCaption, ProgressMessage, false);
    m_parts.shell.pumpEvents();
    calibrate(userChannel);
    m_parts.progress.close(false);
    readResults(userChannel);

    if (!m_olderBoard)
        endNewerBoard(testMode);
    m_mainWindow.setEnabled(true);
    m_parts.shell.focusWindow(m_mainWindow.name());
}

void forgetInitialisation(Controls::ControlSet& controls, App::Timers& timers, Link::RadioStatus& radio)
{
    radio.F_InitCompleted = false;
    timers.Timer1_Off();
    timers.Timer3_Off();
    for (const char* name : StateButtons)
        controls.get<Controls::Button>(QString::fromLatin1(name)).setFaceColor(Controls::NormalFace);
}

void InitRf::beginNewerBoard()
{
    m_parts.reporting.Display_Status(QStringLiteral("initial RF chip..."));
    forgetInitialisation(m_parts.controls, m_parts.timers, m_parts.radio);
    m_parts.shell.pumpEvents();
}

void InitRf::calibrate(int userChannel)
{
    m_reset.click();
    progress(10);
    m_loadAll.click();
    progress(60);

    // IF filter bank.
    setCalibrationEnables(Fbc);
    write(CalibrationRegister);
    wait(0.5);
    strobe(IdleStrobe);
    wait(0.1);
    strobe(StandbyStrobe);
    wait(0.5);

    // RSSI, RC oscillator and ADC.
    setCalibrationEnables(Rssc | Rcc | Adcc);
    write(CalibrationRegister);
    wait(0.1);

    // The VCO calibrations, once in each channel group, from the PLL state on the user's channel.
    write(Registers::ChannelRegister);
    strobe(PllStrobe);
    wait(0.1);
    setCalibrationEnables(Vdc | Vbc | Vcc);
    write(VcoCurrentRegister);
    const auto channels = calibrationChannels(Fields::fieldValue(m_groupLow.text(), ChannelMaximum),
                                              Fields::fieldValue(m_groupHigh.text(), ChannelMaximum));
    for (int group = 0; group < 3; ++group)
        runVcoGroup(group, channels[size_t(group)]);
    progress(100);

    // The enables are cleared in the image only; XRCC keeps its value.
    setCalibrationEnables(0);
    strobe(StandbyStrobe);
    setChannel(userChannel);
    write(Registers::ChannelRegister);
    wait(0.5);
}

void InitRf::runVcoGroup(int group, int channel)
{
    // A channel above 255 is clamped by the field; the log shows the channel as it went out.
    m_groupChannels[size_t(group)] = setChannel(channel);
    write(Registers::ChannelRegister);
    if (group > 0)
        write(VcoCurrentRegister);
    for (int i = 0; i < WritesPerGroup; ++i) {
        write(CalibrationRegister);
        wait(0.1);
    }
}

void InitRf::readResults(int userChannel)
{
    // The RSSI calibration values settle over the first reads; the older board reads them once.
    for (int pass = 0; pass < (m_olderBoard ? 1 : 2); ++pass) {
        if (const auto high = read(RssiHighRegister))
            RH = *high;
        if (const auto low = read(RssiLowRegister))
            RL = *low;
    }
    m_log.setText(QString());

    const auto if1 = read(0x23);
    const auto if2 = read(0x24);
    logLine(CalibrationLog::filterBankLine(if1, if2));
    for (int group = 0; group < 3; ++group) {
        const int channel = m_groupChannels[size_t(group)];
        setChannel(channel);
        write(Registers::ChannelRegister);
        logLine(CalibrationLog::vcoCurrentLine(channel, read(VcoCurrentRegister), group == 0));
        const auto band = read(0x26);
        const auto dag = read(0x27);
        const auto deviation = read(0x28);
        logLine(CalibrationLog::vcoBandLine(channel, band, dag, deviation));
    }
    const auto high = read(RssiHighRegister);
    const auto low = read(RssiLowRegister);
    logLine(CalibrationLog::rssiLine(high, low));
    const auto page8 = readDaspPage(8);
    const auto page9 = readDaspPage(9);
    const auto page10 = readDaspPage(10);
    logLine(CalibrationLog::rcOscillatorLine(page8, page9, page10));
    // Register 0x35 stays on page 1, in the image and in the chip.
    const auto page0 = readDaspPage(0);
    const auto page1 = readDaspPage(1);
    logLine(CalibrationLog::adcLine(page0, page1));

    setChannel(userChannel);
    write(Registers::ChannelRegister);
}

void InitRf::endNewerBoard(int testMode)
{
    m_parts.controls.get<Controls::Button>(QStringLiteral("Cmd_InitRF(1)")).setFaceColor(Controls::Orange);
    m_parts.controls.get<Controls::Button>(QStringLiteral("Cmd_StbyButton")).setFaceColor(Controls::LightGreen);
    m_parts.radio.F_InitCompleted = true;
    m_parts.radio.RadioState = QStringLiteral("STB");
    // The test-mode registers go out again on top of the calibrated image.
    m_parts.packetTest.runApplyTestMode(testMode);
}

void InitRf::progress(int percent)
{
    m_parts.progress.setProgress(percent, ProgressMessage);
    m_parts.shell.pumpEvents();
}

void InitRf::write(int address)
{
    // No step checks a result: a failed write shows its own status and the sequence goes on.
    m_parts.dispatcher.Cmd_Click(address);
}

void InitRf::wait(double seconds)
{
    m_delay(seconds);
}

void InitRf::strobe(int index)
{
    m_parts.controls.get<Controls::Button>(indexedName(QStringLiteral("Cmd_Strobe"), index)).click();
}

void InitRf::setCalibrationEnables(int bits)
{
    for (size_t bit = 0; bit < m_enables.size(); ++bit)
        m_enables[bit]->setValue((bits >> bit) & 1);
}

int InitRf::setChannel(int channel)
{
    m_channel.setText(QString::number(channel));
    return channelField();
}

int InitRf::channelField() const
{
    return Fields::fieldValue(m_channel.text(), ChannelMaximum);
}

CalibrationLog::Read InitRf::read(int address)
{
    // A read without a valid reply has no value: the log shows it as missing, never an older byte.
    if (!m_parts.commands.ReadControlRegister(address))
        return std::nullopt;
    return int(m_parts.commands.LastReadValue & 0xFF);
}

CalibrationLog::Read InitRf::readDaspPage(int page)
{
    // Without the page selection the byte read belongs to another page: it counts as missing too.
    const bool selected = m_parts.pages.selectPage(page);
    const auto value = read(Registers::DaspRegister);
    return selected ? value : std::nullopt;
}

void InitRf::logLine(const QString& line)
{
    m_log.appendText(line + App::Reporting::LineEnd);
}

} // namespace Tavrik::Rf
