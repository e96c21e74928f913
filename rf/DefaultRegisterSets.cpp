/*
 * Loads a default register set together with the texts that belong to it. The constructor binds
 * the frequency fields, the two ID arrays and the channel field. load writes the frequency texts,
 * stores the set into the image, fills both ID arrays and sets the channel. It then runs the
 * optional channel handling and finally the refresh, so the controls end up showing the finished
 * image.
 */
#include "rf/DefaultRegisterSets.h"

#include "controls/ControlSet.h"
#include "controls/TextField.h"
#include "registers/RegisterFile.h"

namespace Tavrik::Rf {

namespace {

Controls::TextField& field(Controls::ControlSet& controls, const char* name)
{
    return controls.get<Controls::TextField>(QString::fromLatin1(name));
}

void fieldArray(std::array<Controls::TextField*, 8>& fields, Controls::ControlSet& controls, const char* array)
{
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i] = &controls.get<Controls::TextField>(Controls::indexedName(QString::fromLatin1(array), int(i)));
}

// Element 7 first, down to element 0.
void setIdBytes(const std::array<Controls::TextField*, 8>& fields)
{
    // The test-then-decrement i-- > 0 visits 7 down to 0 without the unsigned index wrapping below
    // zero.
    for (size_t i = fields.size(); i-- > 0;)
        fields[i]->setText(QString::fromLatin1(DefaultIdBytes[i]));
}

} // namespace

DefaultRegisterSets::DefaultRegisterSets(Controls::ControlSet& controls, Registers::RegisterFile& registers,
                                         Step updateReg)
    : m_registers(registers), m_updateReg(std::move(updateReg)), m_crystal(field(controls, "Text_CrystalFreq")),
      m_comparison(field(controls, "Text_CompFreq")), m_base(field(controls, "Text_RFBaseFreq")),
      m_channel(field(controls, "Text_QC_CHN"))
{
    fieldArray(m_packetId, controls, "Text_ID");
    fieldArray(m_idCode, controls, "Text_IDcode");
}

void DefaultRegisterSets::load(DataRate rate)
{
    const DefaultSet& set = defaultSet(rate);
    // Each frequency text reruns the frequency plan.
    m_crystal.setText(QString::fromLatin1(DefaultCrystalFreq));
    m_comparison.setText(QString::fromLatin1(DefaultCompFreq));
    m_base.setText(QString::fromLatin1(DefaultRFBaseFreq));

    // Each changed register shows its new value in the map at once.
    set.applyTo(m_registers.image);

    // Both ID arrays get the same eight default bytes.
    setIdBytes(m_packetId);
    setIdBytes(m_idCode);

    m_channel.setText(QString::fromLatin1(DefaultChannel));
    // Both steps are optional, and each one is skipped when it was never set.
    if (m_channelHandling)
        m_channelHandling();
    if (m_updateReg)
        m_updateReg();
}

} // namespace Tavrik::Rf
