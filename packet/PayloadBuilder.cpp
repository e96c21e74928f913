/*
 * Runs the Packet Control page. The constructor looks up its controls, limits the ID, ACK and fill
 * boxes to two hex characters, and wires the change and click handlers. The pattern, length and
 * fill byte choices keep Text_PacketTx filled from the PN9 and sequence tables, from the fill byte
 * or from the user's typing, and the length also sets the FIFO end field. Once initCompleted
 * reports true, ID length, CRC and length changes also reach the chip. Update_IDCode and
 * Update_TxPayload load the ID code and the payload.
 */
#include "packet/PayloadBuilder.h"

#include "fields/PageLayout.h"
#include "fields/PageWriter.h"
#include "link/HexText.h"
#include "link/StrobeCommands.h"
#include "packet/FifoBlocks.h"
#include "packet/PayloadTables.h"
#include "registers/RegisterAddresses.h"

#include <algorithm>

namespace Tavrik::Packet {

namespace {

constexpr int FifoWriteReset = Link::StrobeCommands::FifoWriteReset;

using Controls::indexedName;

// Upper bound of the payload length, and the count of bytes the fill-byte handler writes into the
// box.
constexpr int MaxPayload = 64;
// The entries of the code-page bank that hold the Code I and Code II bytes (page 0 of each).
int codeIEntry()
{
    return Fields::PageLayout::codeEntry(Registers::CodeIRegister, 0);
}

int codeIIEntry()
{
    return Fields::PageLayout::codeEntry(Registers::CodeIIRegister, 0);
}


const char* const DefaultId[8] = {"E7", "45", "33", "C7", "8C", "C5", "75", "34"}; // Text_ID(0)..(7)
const char* const DefaultAck[4] = {"12", "34", "56", "78"};

// Collects the fields named array(0) to array(N-1) through indexedName, in index order; Text_ID
// with N of 8 gives Text_ID(0)..(7).
template<size_t N>
std::array<Controls::TextField*, N> textArray(Controls::ControlSet& controls, const char* array)
{
    std::array<Controls::TextField*, N> fields{};
    for (size_t i = 0; i < N; ++i)
        fields[i] = &controls.get<Controls::TextField>(indexedName(QString::fromLatin1(array), int(i)));
    return fields;
}

template<class T>
T& get(Controls::ControlSet& controls, const char* name)
{
    return controls.get<T>(QString::fromLatin1(name));
}

// Wraps hexKeyFilter, called with the key alone, as a one-argument key filter.
int hexKey(int key)
{
    return Link::hexKeyFilter(key);
}

// Trims the blanks at both ends, as the typed bytes are taken.
QString trimBlanks(const QString& text)
{
    // Only spaces count, unlike QString::trimmed: "  12 34 " becomes "12 34", while a tab stays.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

PayloadBuilder::PayloadBuilder(Controls::ControlSet& controls, Registers::RegisterFile& registers, PacketState& state,
                               Link::BoardCommands& commands, Link::StrobeCommands& strobes,
                               Fields::PageWriter& pageWriter, App::Shell& shell, std::function<bool()> initCompleted)
    : m_registers(registers), m_state(state), m_commands(commands), m_strobes(strobes), m_pageWriter(pageWriter),
      m_shell(shell), m_initCompleted(std::move(initCompleted)),
      m_packetId(get<Controls::ComboBox>(controls, "Combo_PacketID")), m_id(textArray<8>(controls, "Text_ID")),
      m_idCode(textArray<8>(controls, "Text_IDcode")),
      m_payloadData(get<Controls::ComboBox>(controls, "Combo_PayloadData")),
      m_payloadLength(get<Controls::TextField>(controls, "Text_PayloadLength")),
      m_fillValue(get<Controls::TextField>(controls, "Text_FillValue")),
      m_crcFiltering(get<Controls::ComboBox>(controls, "Combo_CRCFiltering")),
      m_ackPayload(textArray<4>(controls, "Text_ACKPayload")),
      m_packetTx(get<Controls::TextField>(controls, "Text_PacketTx")),
      m_fifoEnd(get<Controls::TextField>(controls, "Text_FIFO1(0)")),
      m_idLength(get<Controls::ComboBox>(controls, "Form4.Combo_Code1(2)")),
      m_codeICrc(get<Controls::CheckBox>(controls, "Form4.Check_Code1(4)")),
      m_codeIICrc(get<Controls::CheckBox>(controls, "Form5.Check_Code2(7)"))
{
    for (Controls::TextField* box : m_id) {
        box->setKeyFilter(hexKey);
        box->setMaxLength(2);
    }
    for (Controls::TextField* box : m_ackPayload) {
        box->setKeyFilter(hexKey);
        box->setMaxLength(2);
    }
    m_fillValue.setKeyFilter(hexKey);
    m_fillValue.setMaxLength(2);
    m_packetTx.setKeyFilter([](int key) { return Link::hexKeyFilter(key, true); });
    // Three characters hold any length up to 64; larger numbers are pulled down by the change
    // handler.
    m_payloadLength.setMaxLength(3);

    m_payloadData.onClick([this] { Combo_PayloadData_Click(); });
    m_payloadLength.onChange([this] { Text_PayloadLength_Change(); });
    m_fillValue.onChange([this] { Text_FillValue_Change(); });
    m_packetTx.onChange([this] { Text_PacketTx_Change(); });
    m_packetId.onClick([this] { Combo_PacketID_Click(); });
    m_crcFiltering.onClick([this] { Combo_CRCFiltering_Click(); });
}

void PayloadBuilder::fillPayloadTables()
{
    m_state.Pn9Table = pn9Table();
    m_state.SeqTable = seqTable();
}

void PayloadBuilder::setStartDefaults()
{
    m_packetId.setEntries({QStringLiteral("4 bytes"), QStringLiteral("6 bytes"), QStringLiteral("8 bytes")});
    m_packetId.setIndex(2);
    // Counts i down from 7 to 0; testing before the decrement keeps the unsigned index from
    // wrapping.
    for (size_t i = m_id.size(); i-- > 0;)
        m_id[i]->setText(QString::fromLatin1(DefaultId[i]));
    m_payloadLength.setText(QStringLiteral("64"));
    m_payloadData.setEntries({QStringLiteral("PN9"), QStringLiteral("Fix Hex "), QStringLiteral("Customized Hex"),
                              QStringLiteral("Sequence pattern")});
    m_payloadData.setIndex(Pn9);
    m_crcFiltering.setEntries({QStringLiteral("Disable"), QStringLiteral("Enable")});
    m_crcFiltering.setIndex(0);
    m_fillValue.setText(QStringLiteral("00"));
    // The fill box is editable only under Fix Hex, so it starts disabled under PN9.
    m_fillValue.setEnabled(m_payloadData.index() == FixHex);
    for (size_t i = 0; i < m_ackPayload.size(); ++i)
        m_ackPayload[i]->setText(QString::fromLatin1(DefaultAck[i]));
}

void PayloadBuilder::reapplyPacketFormat()
{
    Combo_PacketID_Click();
    Text_PayloadLength_Change();
}

int PayloadBuilder::payloadLength() const
{
    bool ok = false;
    const int length = m_payloadLength.text().trimmed().toInt(&ok);
    // For example, "100" gives 64, "-3" gives 0 and "ab" gives 0.
    return ok ? std::clamp(length, 0, MaxPayload) : 0;
}

void PayloadBuilder::setBoxRepeated(const QString& byte, int count)
{
    QString text;
    // Every byte is followed by a space, trailing one included: "AB" three times gives "AB AB AB
    // ".
    text.reserve(count * (byte.size() + 1));
    for (int i = 0; i < count; ++i)
        text += byte + QLatin1Char(' ');
    m_packetTx.setText(text);
}

void PayloadBuilder::fillBox(int pattern)
{
    const int length = payloadLength();
    switch (pattern) {
    case Pn9: {
        QString text;
        for (int i = 0; i < length; ++i)
            text += m_state.Pn9Table.value(i) + QLatin1Char(' ');
        m_packetTx.setText(text);
        break;
    }
    case FixHex:
        setBoxRepeated(m_fillValue.text(), length);
        break;
    case SequencePattern:
        // The sequence restarts at its first entry, and that single byte fills every place.
        m_state.SeqIndex = 0;
        setBoxRepeated(m_state.SeqTable.value(0), length);
        break;
    // Customized Hex leaves the typed bytes alone.
    default:
        break;
    }
}

void PayloadBuilder::Combo_PayloadData_Click()
{
    const int pattern = m_payloadData.index();
    m_fillValue.setEnabled(pattern == FixHex);
    switch (pattern) {
    case Pn9:
    case FixHex:
        m_packetTx.setText(QString());
        fillBox(pattern);
        break;
    case CustomizedHex:
        // The user types the bytes.
        m_packetTx.setEnabled(true);
        m_packetTx.setText(QString());
        m_packetTx.requestFocus();
        break;
    case SequencePattern:
        // Customized Hex and Sequence pattern enable the box; PN9 and Fix Hex leave its enabled
        // state as it was.
        m_packetTx.setEnabled(true);
        m_packetTx.setText(QString());
        fillBox(pattern);
        break;
    default:
        break;
    }
}

void PayloadBuilder::Text_PayloadLength_Change()
{
    const QString text = m_payloadLength.text();
    if (text.isEmpty())
        return; // the user is typing
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // For example, "0" and "x" become "1", and "70" becomes "64" in the next check.
    if (!ok || value < 1) {
        m_payloadLength.setText(QStringLiteral("1"));
        return; // the replacement runs this again
    }
    if (value > MaxPayload) {
        m_payloadLength.setText(QString::number(MaxPayload));
        return;
    }
    // The end field holds the length minus one; for example, 64 bytes give 63.
    m_fifoEnd.setText(QString::number(value - 1));
    // Two digits per byte and one space between bytes: 64 bytes allow 191 characters.
    m_packetTx.setMaxLength(3 * value - 1);
    if (const int pattern = m_payloadData.index(); pattern != CustomizedHex)
        fillBox(pattern);
    if (initCompleted())
        m_commands.WriteControlRegister(Registers::FifoEndPointerRegister, m_registers.Value[Registers::FifoEndPointerRegister]);
}

void PayloadBuilder::Text_FillValue_Change()
{
    // A one-digit fill such as "A" is padded to "0A" before it is repeated.
    setBoxRepeated(m_fillValue.text().rightJustified(2, QLatin1Char('0')), MaxPayload);
}

void PayloadBuilder::Text_PacketTx_Change()
{
    // Pieces split on single spaces; any piece over two characters gives the whole box MarkedText,
    // otherwise NormalText.
    const QStringList pieces = m_packetTx.text().trimmed().split(QLatin1Char(' '));
    const bool tooLong = std::any_of(pieces.begin(), pieces.end(), [](const QString& piece) { return piece.size() > 2; });
    m_packetTx.setTextColor(tooLong ? MarkedText : NormalText);
}

void PayloadBuilder::Combo_PacketID_Click()
{
    const int choice = m_packetId.index();
    // An index outside 0..2, such as -1 with nothing chosen, changes nothing.
    if (choice < 0 || choice > 2)
        return;
    // 4, 6 or 8 bytes: Text_ID(7) downwards stay editable.
    const int editable = 4 + 2 * choice;
    // Choice 1 gives 6 editable boxes: Text_ID(2)..(7) enabled, Text_ID(0) and (1) disabled.
    for (int i = 0; i < 8; ++i)
        m_id[size_t(i)]->setEnabled(i >= 8 - editable);
    // The Code I ID length entry is one above this choice: 4, 6 and 8 bytes become 1, 2 and 3.
    m_idLength.setIndex(choice + 1);
    // The new Code I byte goes to its page, which is selected first: a bare write of 0x20 would land
    // on whatever page the chip has selected.
    if (initCompleted())
        m_pageWriter.Cmd_DSSS_W(codeIEntry());
}

void PayloadBuilder::Combo_CRCFiltering_Click()
{
    const int choice = m_crcFiltering.index();
    // Only 0 and 1 are taken; both CRC check boxes copy the choice.
    if (choice < 0 || choice > 1)
        return;
    m_codeICrc.setValue(choice);
    m_codeIICrc.setValue(choice);
    // Both bytes through the page writer, each after its page selection.
    if (initCompleted()) {
        m_pageWriter.Cmd_DSSS_W(codeIEntry());
        m_pageWriter.Cmd_DSSS_W(codeIIEntry());
    }
}

void PayloadBuilder::Update_IDCode()
{
    // Copies the typed ID into the ID code boxes first, so both show the bytes sent.
    for (size_t i = 0; i < m_id.size(); ++i)
        m_idCode[i]->setText(m_id[i]->text());
    // The bytes go out reversed: ByteScratch[0] takes Text_IDcode(7) and ByteScratch[7] takes
    // Text_IDcode(0), each cut to its low 8 bits.
    for (size_t k = 0; k < m_idCode.size(); ++k)
        m_commands.ByteScratch[k] = quint8(Link::AHex(m_idCode[m_idCode.size() - 1 - k]->text()) & 0xFF);
    m_commands.WriteBytesRegister(Registers::IdDataRegister, int(m_idCode.size()));
}

void PayloadBuilder::takeTypedBytes(int length)
{
    auto& data = m_state.TxData;
    const auto take = [&data](int i, QStringView piece) {
        // A piece above 255 leaves its byte as it was.
        if (const auto byte = hexByte(piece))
            data[size_t(i)] = *byte;
    };
    const QString text = trimBlanks(m_packetTx.text());
    qsizetype position = 0;
    // Each space-separated piece fills the next byte, and pieces beyond length are ignored. With
    // "12 AB" and a length of 4, if hexByte takes both pieces, bytes 0 and 1 are set, bytes 2 and
    // 3 become 0, and the box is rewritten as "12 AB 00 00 ".
    for (int i = 0; i < length; ++i) {
        const qsizetype space = text.indexOf(QLatin1Char(' '), position);
        if (space >= 0) {
            take(i, QStringView(text).sliced(position, space - position));
            position = space + 1;
            continue;
        }
        // The last piece; the bytes after it are 0.
        take(i, position < text.size() ? QStringView(text).sliced(position) : QStringView());
        for (int j = i + 1; j < length; ++j)
            data[size_t(j)] = 0;
        break;
    }
    QString rewritten;
    // The box is rebuilt from TxData, so a rejected piece shows the byte that stayed.
    for (int i = 0; i < length; ++i)
        rewritten += Link::hexDigits(data[size_t(i)], 2) + QLatin1Char(' ');
    m_packetTx.setText(rewritten);
}

void PayloadBuilder::Update_TxPayload()
{
    m_strobes.SendStrobe(FifoWriteReset);
    const int length = payloadLength();
    switch (m_payloadData.index()) {
    case Pn9: {
        const auto& table = m_state.Pn9Table;
        // Table and fill patterns skip the rest frame when the length is a multiple of 16; for
        // example, 32 bytes go as exactly two frames.
        writeFifoBlocks(m_commands, [&table](int i) { return quint8(Link::AHex(table.value(i)) & 0xFF); }, length, false);
        break;
    }
    case FixHex: {
        const auto fill = quint8(Link::AHex(m_fillValue.text()) & 0xFF);
        writeFifoBlocks(m_commands, [fill](int) { return fill; }, length, false);
        break;
    }
    case SequencePattern: {
        // This method reads SeqIndex but never changes it; the box is updated and events are
        // pumped before the FIFO writes.
        const QString byte = m_state.SeqTable.value(m_state.SeqIndex);
        setBoxRepeated(byte, length);
        m_shell.pumpEvents();
        const auto value = quint8(Link::AHex(byte) & 0xFF);
        writeFifoBlocks(m_commands, [value](int) { return value; }, length, false);
        break;
    }
    case CustomizedHex: {
        // The typed bytes are parsed first, so TxData and the box agree; the rest frame is sent
        // even when it is empty.
        takeTypedBytes(length);
        const auto& data = m_state.TxData;
        writeFifoBlocks(m_commands, [&data](int i) { return data[size_t(i)]; }, length, true);
        break;
    }
    default:
        break;
    }
}

} // namespace Tavrik::Packet
