#include "packet/TestModes.h"

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/OptionButton.h"
#include "controls/TextField.h"
#include "fields/PageLayout.h"
#include "registers/RegisterAddresses.h"

namespace Tavrik::Packet {

namespace {

constexpr int StandbyStrobe = Link::StrobeCommands::StandbyStrobe;
constexpr int PllStrobe = Link::StrobeCommands::PllStrobe;

using Controls::indexedName;

const QString OptionArray = QStringLiteral("Option_TestMode");
const QString TrxSelect = QStringLiteral("Combo_TRXSelect");
// Functions of the GPIO1 and GPIO2 pins.
constexpr int ArcwtrFunction = 0;
constexpr int TrxdFunction = 7;
// The entries of the code-page bank that hold the Code I and Code II bytes (page 0 of each).
int codeIEntry()
{
    return Fields::PageLayout::codeEntry(Registers::CodeIRegister, 0);
}

int codeIIEntry()
{
    return Fields::PageLayout::codeEntry(Registers::CodeIIRegister, 0);
}


} // namespace

TestModes::TestModes(Controls::ControlSet& controls, PacketState& state, Registers::RegisterFile& registers,
                     Link::StrobeCommands& strobes, Link::BoardCommands& commands, Fields::PageWriter& pageWriter,
                     App::Timers& timers)
    : m_controls(controls), m_state(state), m_registers(registers), m_strobes(strobes), m_commands(commands),
      m_pageWriter(pageWriter), m_timers(timers),
      m_fifoMode(controls.get<Controls::OptionButton>(indexedName(OptionArray, FifoMode)))
{
    // Wires Option_TestMode(0) to (2), each lambda carrying its own index.
    for (int i = 0; i <= FifoMode; ++i)
        m_controls.get<Controls::OptionButton>(indexedName(OptionArray, i)).onClick([this, i] {
            Option_TestMode_Click(i);
        });
    m_controls.get<Controls::ComboBox>(TrxSelect).onClick([this] { Combo_TRXSelect_Click(); });
}

void TestModes::setCheck(const QString& name, int value)
{
    // The check boxes of the code pages carry their window's name ("Form4.Check_Code1(4)").
    if (auto* check = dynamic_cast<Controls::CheckBox*>(m_controls.resolve(name)))
        check->setValue(value);
    else
        m_controls.get<Controls::CheckBox>(name); // names the missing control
}

void TestModes::setCombo(const QString& name, int index)
{
    m_controls.get<Controls::ComboBox>(name).setIndex(index);
}

bool TestModes::fifoModeSelected() const
{
    return m_fifoMode.isSelected();
}

void TestModes::selectStartTestMode()
{
    m_controls.get<Controls::OptionButton>(indexedName(OptionArray, DirectWithModulation)).select();
}

void TestModes::fillTrxSelect()
{
    auto& combo = m_controls.get<Controls::ComboBox>(TrxSelect);
    combo.setEntries({QStringLiteral("GIO1"), QStringLiteral("GIO2")});
    combo.setIndex(0);
}

void TestModes::applyTestMode(int index)
{
    // Indexes outside 0..2 are ignored.
    if (index < 0 || index > FifoMode)
        return;
    auto& option = m_controls.get<Controls::OptionButton>(indexedName(OptionArray, index));
    // An option that is already selected gets its handling called directly; in the other case
    // select raises Click, so the handling runs exactly once either way.
    if (option.isSelected())
        Option_TestMode_Click(index);
    else
        option.select(); // its Click runs the handling
}

void TestModes::Option_TestMode_Click(int index)
{
    // The automatic link features stay off in every test mode.
    setCheck(QStringLiteral("Check_Code2(6)"), 0);
    setCheck(QStringLiteral("Check_Code1(4)"), 0);
    setCheck(QStringLiteral("Check_FCR(0)"), 0);
    setCheck(QStringLiteral("Check_FCR(1)"), 0);
    setCombo(QStringLiteral("Combo_FCR(2)"), 0);
    setCombo(QStringLiteral("Combo_FCR(6)"), 0);
    m_controls.get<Controls::TextField>(QStringLiteral("Text_ARD(0)")).setText(QStringLiteral("0"));
    setCheck(QStringLiteral("Check_AFEP(7)"), 0);

    const bool fifo = index == FifoMode;
    // Combo_Mode index 1 in FIFO mode and 0 in both direct modes.
    setCombo(QStringLiteral("Combo_Mode(1)"), fifo ? 1 : 0);
    if (fifo) {
        // In FIFO mode GPIO1 is enabled with the ARCWTR function and GPIO2 is disabled.
        setCheck(QStringLiteral("Check_GPIO1(0)"), 1);
        setCombo(QStringLiteral("Combo_GPIO1(2)"), ArcwtrFunction);
        setCheck(QStringLiteral("Check_GPIO2(0)"), 0);
        setCombo(QStringLiteral("Combo_GPIO2(2)"), ArcwtrFunction);
    } else {
        // The direct modes send TRXD to whichever pin Combo_TRXSelect names.
        applyTrxdPin();
    }
    // Only DirectWithoutModulation clears the two TX1 checks; the other two modes set them.
    const int modulation = index == DirectWithoutModulation ? 0 : 1;
    setCheck(QStringLiteral("Check_TX1(3)"), modulation);
    setCheck(QStringLiteral("Check_TX1(5)"), modulation);
    m_state.TestModeIndex = index;

    const Link::RadioStatus& radio = m_strobes.radio();
    // While receiving on an initialised radio, polling stops and standby is pressed before the
    // chip is reconfigured; sts_RX is left as it is here.
    if (m_state.sts_RX && radio.F_InitCompleted) {
        m_timers.Timer1_Off();
        m_strobes.Cmd_StbyButton_Click();
    }
    // Without initialisation only the page controls change and nothing is sent to the chip.
    if (!radio.F_InitCompleted)
        return;
    // A recorded "STB" strobes standby; any other recorded state, "RX" included, strobes PLL.
    const bool standby = radio.RadioState == QLatin1String("STB");
    m_strobes.SendStrobe(standby ? StandbyStrobe : PllStrobe);
    const auto colour = [this](const char* name, bool green) {
        m_controls.get<Controls::Button>(QLatin1String(name))
            .setFaceColor(green ? Controls::LightGreen : Controls::NormalFace);
    };
    // The PLL and standby faces match the strobe just sent, and the TX face is reset.
    colour("Cmd_PLLButton", !standby);
    colour("Cmd_StbyButton", standby);
    colour("Cmd_Txbutton", false);
    // Writes four control registers from the image as it stands after the control changes above.
    for (const int address : {0x01, 0x0B, 0x0C, 0x15})
        m_commands.WriteControlRegister(address, m_registers.Value[size_t(address)]);
    // Code I and Code II live on page 0 of 0x20 and 0x21: the page is selected before each byte, so
    // the bytes never land on whatever page the chip had selected.
    m_pageWriter.Cmd_DSSS_W(codeIEntry());
    m_pageWriter.Cmd_DSSS_W(codeIIEntry());
}

void TestModes::Combo_TRXSelect_Click()
{
    applyTrxdPin();
    if (!m_strobes.radio().F_InitCompleted)
        return;
    // A TRXD pin change writes only registers 0x0B and 0x0C.
    m_commands.WriteControlRegister(0x0B, m_registers.Value[0x0B]);
    m_commands.WriteControlRegister(0x0C, m_registers.Value[0x0C]);
}

void TestModes::applyTrxdPin()
{
    setCheck(QStringLiteral("Check_GPIO1(0)"), 1);
    setCheck(QStringLiteral("Check_GPIO2(0)"), 1);
    // Both pins are enabled here. In FIFO mode GPIO1 gets ARCWTR and GPIO2 gets TRXD. In direct
    // mode with GIO1, GPIO1 gets TRXD and GPIO2 gets ARCWTR; with GIO2, the functions swap.
    const bool gio2 = m_controls.get<Controls::ComboBox>(TrxSelect).index() == 1;
    const bool fifo = fifoModeSelected();
    setCombo(QStringLiteral("Combo_GPIO1(2)"), !fifo && !gio2 ? TrxdFunction : ArcwtrFunction);
    setCombo(QStringLiteral("Combo_GPIO2(2)"), fifo || gio2 ? TrxdFunction : ArcwtrFunction);
}

} // namespace Tavrik::Packet
