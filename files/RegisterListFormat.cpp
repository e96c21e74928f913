/*
 * Builds the text of the register list: three heading lines and, for boards other than G1, one
 * line per register address from 0 to 63. Each line's values come from the register image, a slice
 * of a page bank or a group of text fields, as chosen by sourceOf. The values are shown in
 * hexadecimal before the register's comment. The whole list is Latin-1 with a CR LF after every
 * line.
 */
#include "files/RegisterListFormat.h"

#include "registers/RegisterAddresses.h"

#include <QStringList>

namespace Tavrik::Files {

namespace {

// A register line's values come from the image, a text field or a bank.
enum class Source { Value, IdCode, Channel, Code0, Code1, Code2, Dasp, KeyData, Romp, Fcb };

// The register comments, exactly as the list has always shown them.
constexpr std::array<const char*, 64> Comments = {
    "//[0x00] Mode register",
    "//[0x01] Mode Control register",
    "//[0x02] Calibration register",
    "//[0x03] FIFO I register",
    "//[0x04] FIFO II register",
    "//[0x05] FIFO Data register",
    "//[0x06] ID register",
    "//[0x07] RC OSC I register",
    "//[0x08] RC OSC II register",
    "//[0x09] RC OSC III register",
    "//[0x0A] CKO register",
    "//[0x0B] GIO1 register",
    "//[0x0C] GIO2 register",
    "//[0x0D] Data Rate Clock register",
    "//[0x0E] PLL I register",
    "//[0x0F] PLL II register",
    "//[0x10] PLL III register",
    "//[0x11] PLL IV register",
    "//[0x12] PLL V register",
    "//[0x13] Channel Group I register",
    "//[0x14] Channel Group II register",
    "//[0x15] TX I register",
    "//[0x16] TX II register",
    "//[0x17] Delay I register",
    "//[0x18] Delay II register",
    "//[0x19] RX register",
    "//[0x1A] RX Gain I register",
    "//[0x1B] RX Gain II register",
    "//[0x1C] RX Gain III register",
    "//[0x1D] RX Gain IV register",
    "//[0x1E] RSSI Threshold register",
    "//[0x1F] ADC register",
    "//[0x20] Code I register",
    "//[0x21] Code II register",
    "//[0x22] Code III register",
    "//[0x23] IF Calibration I registe",
    "//[0x24] IF Calibration I registe",
    "//[0x25] VCO Current Calibration register",
    "//[0x26] VCO Cal. I registerr",
    "//[0x27] VCO Cal. II registerr",
    "//[0x28] VCO Dev. Cal. I register",
    "//[0x29] VCO Dev. Cal. II register",
    "//[0x2A] DASP register",
    "//[0x2B] VCO Mod. Delay register",
    "//[0x2C] Battery Detect register",
    "//[0x2D] TX Test register",
    "//[0x2E] RX Demodulation Test I register",
    "//[0x2F] RX Demodulation Test II register",
    "//[0x30] CPC I register",
    "//[0x31] CPC II register",
    "//[0x32] Crystal Test register",
    "//[0x33] PLL Test register",
    "//[0x34] VCO Test register",
    "//[0x35] RF Analog Test register",
    "//[0x36] Key Data register",
    "//[0x37] Channel Select register",
    "//[0x38] ROMP register",
    "//[0x39] Data Rate Clock register",
    "//[0x3A] FCR register",
    "//[0x3B] ARD register",
    "//[0x3C] AFEP register",
    "//[0x3D] FCB register",
    "//[0x3E] KEYC register",
    "//[0x3F] USID register",
};

// Addresses not named here print their own image value.
Source sourceOf(int address)
{
    switch (address) {
    case Registers::IdDataRegister: return Source::IdCode;
    case Registers::ChannelRegister: return Source::Channel;
    case Registers::CodeIRegister: return Source::Code0;
    case Registers::CodeIIRegister: return Source::Code1;
    case Registers::CodeIIIRegister: return Source::Code2;
    case Registers::DaspRegister: return Source::Dasp;
    case Registers::KeyDataRegister: return Source::KeyData;
    case Registers::RompRegister: return Source::Romp;
    case Registers::FcbRegister: return Source::Fcb;
    default: return Source::Value;
    }
}

// A text field's value: its text unchanged, padded on the left with "0" to two characters.
QString textValue(const QString& text)
{
    // The text is neither parsed nor uppercased: "5" gives "0x05", "a" gives "0x0a", and "ABC"
    // stays "0xABC".
    return QStringLiteral("0x") + text.rightJustified(2, QLatin1Char('0'));
}

template<size_t N>
QStringList textsDownward(const std::array<QString, N>& texts)
{
    QStringList values;
    // Counts down from N-1, so the highest element prints first, as in the configuration file.
    for (size_t i = N; i-- > 0;)
        values << textValue(texts[i]);
    return values;
}

template<class Bank>
QStringList bankValues(const Bank& bank, size_t first, size_t count)
{
    QStringList values;
    // Takes entries first to first + count - 1; the code bank is shown as entries 0-12, 13-25 and
    // 26-31 over the three Code registers.
    for (size_t i = first; i < first + count; ++i)
        values << listValue(bank[i]);
    return values;
}

// The channel text read as a decimal number: its leading digits after blanks, 0 without any.
qint64 channelNumber(const QString& text)
{
    qint64 number = 0;
    // "  42ab" gives 42 and "ab42" gives 0.
    for (QChar c : text.trimmed()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Capping at 0xFFFFFFFF keeps listValue's 32-bit conversion from wrapping: "5000000000"
        // prints as 0xFFFFFFFF.
        number = qMin<qint64>(number * 10 + (c.unicode() - '0'), 0xFFFFFFFF);
    }
    return number;
}

QStringList valuesOf(int address, const RegisterListInput& in)
{
    switch (sourceOf(address)) {
    case Source::IdCode: return textsDownward(in.idCode);
    case Source::Channel: return {listValue(channelNumber(in.channel))};
    case Source::Code0: return bankValues(in.image.CodePageBank, 0, 13);
    case Source::Code1: return bankValues(in.image.CodePageBank, 13, 13);
    case Source::Code2: return bankValues(in.image.CodePageBank, 26, 6);
    case Source::Dasp: return bankValues(in.image.DaspPageBank, 0, 13);
    case Source::KeyData: return textsDownward(in.keyData);
    case Source::Romp: return bankValues(in.image.RompPageBank, 0, 11); // page 11 is not listed
    case Source::Fcb: return textsDownward(in.fcb);
    case Source::Value: break;
    }
    // The plain case: the register's own image value at its address.
    return {listValue(in.image.Value[size_t(address)])};
}

} // namespace

QString listValue(qint64 value)
{
    // Upper-case hexadecimal of the low 32 bits with at least two digits: 10 gives 0x0A, 4095
    // gives 0xFFF, and -1 gives 0xFFFFFFFF.
    return QStringLiteral("0x") + QString::number(quint32(value), 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QByteArray registerListText(const RegisterListInput& input, App::Board board)
{
    // For the G1 board the list stops after its three heading lines.
    const bool g1 = board == App::Board::G1;
    QStringList lines{g1 ? QStringLiteral("<< ZQ310 Register Config. List >>")
                         : QStringLiteral("<< ZQ740 Register Config. List >>"),
                      QStringLiteral(" "), QStringLiteral("Register value") + QString(5, QLatin1Char(' ')) + QStringLiteral("Notes")};
    if (!g1) {
        for (int address = 0; address < int(Comments.size()); ++address) {
            const QStringList values = valuesOf(address, input);
            const QString comment = QString::fromLatin1(Comments[size_t(address)]);
            // A one-value line puts 13 blanks between its value and the comment. A multi-value
            // line joins its values with single blanks and adds one blank before the comment.
            const bool single = sourceOf(address) == Source::Value || sourceOf(address) == Source::Channel;
            lines << (single ? values.first() + QString(13, QLatin1Char(' ')) + comment
                             : values.join(QLatin1Char(' ')) + QLatin1Char(' ') + comment);
        }
    }
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

} // namespace Tavrik::Files
