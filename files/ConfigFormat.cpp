#include "files/ConfigFormat.h"

#include "registers/RegisterAddresses.h"

#include <QByteArrayList>
#include <QLocale>

#include <cmath>
#include <span>

namespace Tavrik::Files {

namespace {

// The range for a register line, except for the FIFO end pointer register, which gets the wider
// FifoEndPointerMaximum.
constexpr int ByteMaximum = 255;
constexpr int FifoEndPointerMaximum = 4095;
// The DSSS9 numbers are 16 bits wide; only their low bytes reach the chip.
constexpr int Dsss9Maximum = 65535;
constexpr int FrequencyLine = 1;
// Lines 67 to 70 hold the page banks, 71 the key data, 72 FCB and address ID.
constexpr int CodeLine = 67;
constexpr int Dsss9Line = 68;
constexpr int DaspLine = 69;
constexpr int RompLine = 70;
constexpr int KeyLine = 71;
constexpr int FcbLine = 72;

const QByteArray LineEnd("\r\n");

template<class Texts>
void appendReversed(QByteArrayList& items, const Texts& texts)
{
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        items << it->toLatin1();
}

template<class Numbers>
QByteArray numberLine(const Numbers& numbers)
{
    QByteArrayList items;
    for (int number : numbers)
        items << QByteArray::number(number);
    return items.join(',');
}

// The file's lines without their ends: CR LF, LF and CR all end a line.
QByteArrayList splitLines(const QByteArray& bytes)
{
    // Each CR, LF or CR LF pair closes a line, so "a\r\nb\rc" gives "a", "b" and "c". Two ends in
    // a row give an empty line, and bytes after the last end still form a line. An end at the very
    // end adds no empty line, which keeps a file from writeConfig at exactly 72 lines.
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines << bytes.mid(start, i - start);
        // Swallows the LF of a CR LF pair so that it is not taken as a second, empty line.
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The decimal number at the start of a text as the frequency plan reads it: blanks, then sign,
// digits, point and exponent. Nothing when no digit starts the text or the number is not finite.
std::optional<double> leadingFiniteNumber(const QString& text)
{
    // Leading blanks are skipped, and reading stops at the first character that cannot continue
    // the number, so "  12.5 MHz" yields 12.5.
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == u'.')
        for (++i; i < text.size() && isAsciiDigit(text[i]); ++i)
            ++digits;
    // A sign or point alone has no digit and is refused, while ".5" counts one digit and reads as
    // 0.5.
    if (digits == 0)
        return std::nullopt;
    // The exponent is taken only when a digit follows it: in "12e" or "12e+" the reading stops
    // after "12", giving 12.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < text.size() && isAsciiDigit(text[j])) {
            while (j < text.size() && isAsciiDigit(text[j]))
                ++j;
            i = j;
        }
    }
    // An overflow reads as an infinity; an underflow as 0, which is a number.
    const double value = QLocale::c().toDouble(QStringView(text).sliced(start, i - start));
    // So "1e999" is refused, while "1e-999" passes.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

QString itemsText(qsizetype count)
{
    // Words the count for messages: 1 gives "1 item", 3 gives "3 items".
    return count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(count);
}

class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : m_lines(splitLines(bytes)) {}

    // The items of a line (1-based), or nothing when the line is missing or has another count.
    std::optional<QByteArrayList> items(int line, qsizetype expected)
    {
        if (line > m_lines.size()) {
            fail(line, QStringLiteral("missing: the file ends after line %1 of %2")
                           .arg(m_lines.size())
                           .arg(ConfigLineCount));
            return std::nullopt;
        }
        // An empty line still splits into one empty item, so it counts as one item rather than
        // none.
        QByteArrayList items = m_lines.at(line - 1).split(',');
        if (items.size() != expected) {
            fail(line, QStringLiteral("%1 where %2 expected")
                           .arg(itemsText(items.size()), expected == 1 ? QStringLiteral("1 is")
                                                                       : QStringLiteral("%1 are").arg(expected)));
            return std::nullopt;
        }
        return items;
    }

    template<size_t N>
    bool texts(int line, std::array<QString, N>& target, bool reversed)
    {
        const auto found = items(line, qsizetype(N));
        if (!found)
            return false;
        // With reversed set, item 0 goes to the last element, matching the backward order
        // appendReversed writes.
        for (size_t i = 0; i < N; ++i)
            target[reversed ? N - 1 - i : i] = QString::fromLatin1(found->at(qsizetype(i)));
        return true;
    }

    // The crystal, comparison and RF base frequencies: each must start with a finite number, or the
    // frequency plan would compute from nothing and zero the PLL registers.
    bool frequencies(int line, std::array<QString, 3>& target)
    {
        if (!texts(line, target, false))
            return false;
        for (size_t i = 0; i < target.size(); ++i) {
            // Only the start must be a number, so "16MHz" is accepted and kept exactly as written.
            if (!leadingFiniteNumber(target[i])) {
                fail(line, QStringLiteral("item %1: \"%2\" does not start with a finite number")
                               .arg(i + 1)
                               .arg(target[i]));
                return false;
            }
        }
        return true;
    }

    bool numbers(int line, std::span<int> target, int maximum)
    {
        const auto found = items(line, qsizetype(target.size()));
        if (!found)
            return false;
        for (size_t i = 0; i < target.size(); ++i) {
            const auto number = decimal(found->at(qsizetype(i)), maximum);
            if (!number) {
                // A one-number line names no item, so a register line's error reads just "\"x\" is
                // not a decimal number", while a bank line adds "item 3: " in front.
                const QString item = target.size() == 1 ? QString() : QStringLiteral("item %1: ").arg(i + 1);
                fail(line, item + m_numberProblem);
                return false;
            }
            target[i] = *number;
        }
        return true;
    }

    // A bank's line: its numbers, stored only when all of them are good.
    template<Registers::ImagePart Part, size_t N>
    bool bank(int line, Registers::ImageArray<Part, N>& target, int maximum)
    {
        std::array<int, N> numbers{};
        if (!this->numbers(line, numbers, maximum))
            return false;
        target = numbers;
        return true;
    }

    // Only empty lines may follow the last line.
    bool noMoreLines()
    {
        // Index ConfigLineCount is the 73rd line. A line of only blanks counts as empty; any other
        // text is refused with its own line number.
        for (qsizetype i = ConfigLineCount; i < m_lines.size(); ++i) {
            if (!m_lines.at(i).trimmed().isEmpty()) {
                fail(int(i) + 1, QStringLiteral("unexpected: a configuration has %1 lines").arg(ConfigLineCount));
                return false;
            }
        }
        return true;
    }

    const ConfigError& error() const { return m_error; }

private:
    // Decimal digits, blanks around them allowed; no sign, no fraction.
    std::optional<int> decimal(const QByteArray& item, int maximum)
    {
        // Blanks are trimmed, then every byte must be a digit: " 12 " gives 12, while "+1", "1.0"
        // and "0x1F" are refused.
        const QByteArray digits = item.trimmed();
        const QString shown = QString::fromLatin1(item);
        bool allDigits = !digits.isEmpty();
        for (char c : digits)
            allDigits = allDigits && c >= '0' && c <= '9';
        if (!allDigits) {
            m_numberProblem = QStringLiteral("\"%1\" is not a decimal number").arg(shown);
            return std::nullopt;
        }
        bool ok = false;
        const qulonglong value = digits.toULongLong(&ok);
        // A digit string too long for the conversion fails ok and is reported as out of range,
        // just like a value above maximum.
        if (!ok || value > qulonglong(maximum)) {
            m_numberProblem = QStringLiteral("%1 is outside 0 to %2").arg(shown.trimmed()).arg(maximum);
            return std::nullopt;
        }
        return int(value);
    }

    // Overwrites any earlier reason; because parsing stops at the first failure, that first reason
    // is the one kept.
    void fail(int line, const QString& reason) { m_error = {line, reason}; }

    QByteArrayList m_lines;
    ConfigError m_error;
    QString m_numberProblem;
};

} // namespace

QByteArray writeConfig(const ConfigData& data)
{
    QByteArrayList lines;
    QByteArrayList frequencies;
    for (const QString& text : data.frequencies)
        frequencies << text.toLatin1();
    lines << frequencies.join(',');
    QByteArrayList ids;
    appendReversed(ids, data.idCode);
    lines << ids.join(',');
    // One line per register in address order, so address a lands on line a + 3.
    for (int value : data.image.Value)
        lines << QByteArray::number(value);
    lines << numberLine(data.image.CodePageBank) << numberLine(data.image.Dsss9Bank)
          << numberLine(data.image.DaspPageBank) << numberLine(data.image.RompPageBank);
    QByteArrayList keys;
    appendReversed(keys, data.keyData);
    lines << keys.join(',');
    QByteArrayList fcb;
    appendReversed(fcb, data.fcb);
    for (const QString& text : data.addressId)
        fcb << text.toLatin1();
    lines << fcb.join(',');
    // The last line gets its CR LF too, so the text always ends with a line end.
    return lines.join(LineEnd) + LineEnd;
}

ConfigParse parseConfig(const QByteArray& bytes)
{
    Reader reader(bytes);
    ConfigData data;
    // Each Reader step returns false after recording its failure, and && skips all later steps.
    bool ok = reader.frequencies(FrequencyLine, data.frequencies) && reader.texts(2, data.idCode, true);
    Registers::RegisterImage& image = data.image;
    for (int address = 0; ok && address < int(image.Value.size()); ++address) {
        const int maximum = address == Registers::FifoEndPointerRegister ? FifoEndPointerMaximum : ByteMaximum;
        int value = 0;
        ok = reader.numbers(3 + address, std::span<int>(&value, 1), maximum);
        // On failure value is still 0 and is stored, but the whole data is dropped below.
        image.Value[size_t(address)] = value;
    }
    ok = ok && reader.bank(CodeLine, image.CodePageBank, ByteMaximum)
         && reader.bank(Dsss9Line, image.Dsss9Bank, Dsss9Maximum) && reader.bank(DaspLine, image.DaspPageBank, ByteMaximum)
         && reader.bank(RompLine, image.RompPageBank, ByteMaximum) && reader.texts(KeyLine, data.keyData, true);
    if (ok) {
        // FCB elements 3 down to 0, then address ID elements 0 to 15.
        const auto items = reader.items(FcbLine, qsizetype(data.fcb.size() + data.addressId.size()));
        ok = items.has_value();
        // items is dereferenced only while ok is true, that is, only when it holds a value.
        for (qsizetype i = 0; ok && i < items->size(); ++i) {
            const QString text = QString::fromLatin1(items->at(i));
            // Item i below 4 goes to fcb[3 - i], so item 0 fills fcb[3]. Item 4 and later fill
            // addressId[i - 4], so item 4 fills addressId[0].
            if (i < qsizetype(data.fcb.size()))
                data.fcb[data.fcb.size() - 1 - size_t(i)] = text;
            else
                data.addressId[size_t(i) - data.fcb.size()] = text;
        }
    }
    // Trailing lines are checked last, so a bad line inside the 72 is reported before any extra
    // text.
    ok = ok && reader.noMoreLines();
    // A refusal returns no data at all, never a half-filled configuration.
    if (!ok)
        return {std::nullopt, reader.error()};
    return {std::move(data), {}};
}

} // namespace Tavrik::Files
