#include "rf/QuickConfiguration.h"

#include "app/Shell.h"
#include "app/Timers.h"
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/TextField.h"
#include "fields/NumberText.h"
#include "rf/InitRf.h"
#include "link/RadioStatus.h"
#include "registers/RegisterAddresses.h"
#include "registers/WriteDispatcher.h"
#include "rf/DefaultRegisterSets.h"

namespace Tavrik::Rf {

namespace {

using Controls::indexedName;

enum StatusLabel { IfLabel = 0, RfLabel = 1, DeviationLabel = 2, StepLabel = 3 };

// Per data-rate index: its default set, the IF frequency and the deviation until the plan's own.
struct RateRow
{
    DataRate rate;
    const char* name;
    const char* ifFrequency;
    const char* deviation;
};

constexpr RateRow Rates[] = {
    {DataRate::Rate4Mbps, "4 Mbps", "4MHz", "1MHz"},
    {DataRate::Rate2Mbps, "2 Mbps", "2MHz", "503.845KHz"},
    {DataRate::Rate1Mbps, "1 Mbps", "1MHz", "251.923KHz"},
};

const RateRow* rateRow(int index)
{
    return index >= 0 && index < int(std::size(Rates)) ? &Rates[index] : nullptr;
}

// Selects entry 0 and applies it, also when it was selected already.
template<class Apply>
void selectFirst(Controls::ComboBox& combo, Apply apply)
{
    if (combo.index() == 0)
        apply();
    else
        combo.setIndex(0);
}

} // namespace

QuickConfiguration::QuickConfiguration(const Parts& parts)
    : m_parts(parts), m_crystal(parts.controls.get<Controls::ComboBox>(QStringLiteral("Combo_QC_CrystalFreq"))),
      m_dataRate(parts.controls.get<Controls::ComboBox>(QStringLiteral("Combo_QC_Datarate"))),
      m_channel(parts.controls.get<Controls::TextField>(QStringLiteral("Text_QC_CHN"))),
      m_channelField(parts.controls.get<Controls::TextField>(QStringLiteral("Text_Chn(0)")))
{
    for (size_t i = 0; i < m_status.size(); ++i)
        m_status[i] = &parts.controls.get<Controls::Label>(indexedName(QStringLiteral("Label_Status"), int(i)));
    m_crystal.onClick([this] { crystalChosen(); });
    m_dataRate.onClick([this] { dataRateChosen(); });
    m_channel.onChange([this] { channelChanged(); });
    // A default set puts "65" into the channel text, which may have held it already.
    parts.defaultSets.setChannelHandling([this] { channelChanged(); });
}

void QuickConfiguration::QuickConfig()
{
    m_crystal.setEntries({QStringLiteral("16MHz")});
    selectFirst(m_crystal, [this] { crystalChosen(); });
    QStringList rates;
    for (const RateRow& row : Rates)
        rates << QString::fromLatin1(row.name);
    m_dataRate.setEntries(rates);
    selectFirst(m_dataRate, [this] { dataRateChosen(); });
    m_channel.setText(QStringLiteral("65"));
    m_parts.packetTest.runSetStartDefaults();
    m_parts.radio.RadioState = QStringLiteral("SLEEP");
}

void QuickConfiguration::crystalChosen()
{
    if (m_crystal.index() != 0)
        return;
    // Each text reruns the frequency plan.
    m_parts.controls.get<Controls::TextField>(QStringLiteral("Text_CrystalFreq")).setText(QStringLiteral("16"));
    m_parts.controls.get<Controls::TextField>(QStringLiteral("Text_CompFreq")).setText(QStringLiteral("16"));
}

void QuickConfiguration::dataRateChosen()
{
    if (m_parts.radio.F_InitCompleted) {
        m_parts.shell.messageBox(ChangedText, ChangedTitle, App::MessageButtons::Ok, App::MessageIcon::Information);
        forgetInitialisation(m_parts.controls, m_parts.timers, m_parts.radio);
    }
    if (const RateRow* row = rateRow(m_dataRate.index())) {
        m_parts.defaultSets.load(row->rate);
        m_status[IfLabel]->setCaption(QString::fromLatin1(row->ifFrequency));
        m_status[DeviationLabel]->setCaption(QString::fromLatin1(row->deviation));
        m_status[StepLabel]->setCaption(QStringLiteral("1MHz"));
    }
    // The set rewrote registers that these settings own: they go on top of it again.
    m_parts.packetTest.runApplyTestMode(m_parts.packetTest.currentTestMode());
    m_parts.packetTest.runReapplyPacketFormat();
    channelChanged();
}

void QuickConfiguration::channelChanged()
{
    // An empty text, or one that is no number (the field has no key filter), changes nothing.
    const QString text = m_channel.text();
    const auto number = Fields::fieldNumber(text);
    if (!number)
        return;
    if (*number > ChannelMaximum) {
        // The change handling runs again for the new text.
        m_channel.setText(QString::number(ChannelMaximum));
        return;
    }
    // The channel field's own handling moves register 0x0E and reruns the frequency plan.
    m_channelField.setText(text);
    UpdateQuickConfigStatus();
    // A calibrated radio follows the channel at once.
    if (m_parts.radio.F_InitCompleted)
        m_parts.dispatcher.Cmd_Click(Registers::ChannelRegister);
}

void QuickConfiguration::UpdateQuickConfigStatus()
{
    const RateRow* row = rateRow(m_dataRate.index());
    if (!row)
        return;
    m_status[IfLabel]->setCaption(QString::fromLatin1(row->ifFrequency));
    const auto caption = [this](const char* name) {
        return m_parts.controls.get<Controls::Label>(QString::fromLatin1(name)).caption();
    };
    m_status[RfLabel]->setCaption(caption("Lbl_RFFreq"));
    m_status[DeviationLabel]->setCaption(caption("Lbl_Fdev"));
    m_status[StepLabel]->setCaption(caption("Lbl_ChannelResolution"));
}

} // namespace Tavrik::Rf
