/*
 * Planner walks the configuration image once, in the order "Load All" writes it, and collects
 * ImageWrite records. It keeps in m_pageSelect the value of the page selection register as each
 * page selection changes it. cHeaderText turns that list into a C header: a count of all bytes,
 * then one address/value pair per byte, with each write's comment, passed through commentSafe,
 * above its pairs. The helpers before Planner build the comments' field lists from the catalogue's
 * descriptions.
 */
#include "files/CHeaderExport.h"

#include "fields/FieldCatalogue.h"
#include "fields/PageLayout.h"
#include "link/HexText.h"
#include "registers/RegisterAddresses.h"
#include "registers/RegisterTable.h"

namespace Tavrik::Files {

using Fields::FieldBank;
using Fields::FieldCatalogue;
using Fields::FieldRow;
using Registers::PageSelectRegister;

using Fields::PageLayout::labelText;

namespace {

// The byte a hex entry box stands for: its text as AHex reads it, low eight bits.
quint8 textByte(const QString& text)
{
    // Only the low byte is kept: a value of 0x1A3 yields 0xA3.
    return quint8(Link::AHex(text) & 0xFF);
}

// The short name of a field: its description up to " - " or ": ", else its first word.
QString fieldName(const QString& description)
{
    // " - " is tried before ": ", and a separator at position 0 is ignored. "ADCM - ADC mode"
    // gives "ADCM" and "Gain: high" gives "Gain"; an empty description gives an empty name.
    for (const QLatin1String separator : {QLatin1String(" - "), QLatin1String(": ")}) {
        const int at = int(description.indexOf(separator));
        if (at > 0)
            return description.left(at).trimmed();
    }
    return description.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

// "b[0] ADCM, b[1] FMS, ..." for the rows of a register or page.
QString fieldList(const FieldCatalogue& catalogue, const std::vector<const FieldRow*>& rows)
{
    QStringList fields;
    for (const FieldRow* row : rows) {
        QString name = fieldName(FieldCatalogue::description(*row));
        // A further part of a number is named by the number's own row.
        if (name.isEmpty())
            if (const FieldRow* own = catalogue.find(FieldCatalogue::controlName(*row)))
                name = fieldName(FieldCatalogue::description(*own));
        // As a last resort, the control name stands in for a field that has no name to show.
        if (name.isEmpty())
            name = FieldCatalogue::controlName(*row);
        fields << FieldCatalogue::bitCaption(*row) + QLatin1Char(' ') + name;
    }
    return fields.join(QStringLiteral(", "));
}

QString withFields(const QString& head, const QString& fields)
{
    return fields.isEmpty() ? head : head + QStringLiteral(": ") + fields;
}

class Planner
{
public:
    // The selection starts as the image holds it and follows every selectPage call from then on.
    Planner(const ConfigData& data, App::Board board)
        : m_data(data), m_table(Registers::registerTable(board)), m_catalogue(board),
          m_pageSelect(data.image.Value[PageSelectRegister])
    {
    }

    // Addresses 0 and 5 get no write. Addresses 32 to 34 go out through the code pages, 42 as the
    // DASP pages and 56 as the ROMP pages. Register 53, the page selection, falls inside 43 to 55,
    // so it is written after the DASP pages and carries their last selection.
    std::vector<ImageWrite> plan()
    {
        registers(1, 4);
        registers(6, 31);
        for (int entry = 0; entry < 32; ++entry)
            codePage(entry);
        registers(35, 41);
        for (int page = 0; page <= 12; ++page)
            pageWrite(Registers::DaspRegister, page, m_data.image.DaspPageBank[size_t(page)], FieldBank::DaspPage);
        registers(43, 55);
        // Page 8 is written right after page 7, so the ROMP pages go out from 0 to 11 in order,
        // each once.
        for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}) {
            rompPage(page);
            if (page == 7)
                rompPage(8);
        }
        registers(57, 63);
        // The list is moved out, so each Planner yields its writes only once; loadAllWrites builds
        // a new Planner for every call.
        return std::move(m_writes);
    }

private:
    QString registerName(int address) const { return QString::fromUtf8(m_table.at(size_t(address)).name); }

    void add(int address, std::vector<quint8> bytes, QString comment)
    {
        m_writes.push_back({address, std::move(bytes), std::move(comment)});
    }

    void block(int address, std::vector<quint8> bytes, const QString& what)
    {
        const QString head = registerName(address) + QStringLiteral(", %1 bytes").arg(bytes.size());
        add(address, std::move(bytes), what.isEmpty() ? head : head + QStringLiteral(": ") + what);
    }

    void registers(int first, int last)
    {
        for (int address = first; address <= last; ++address)
            registerWrite(address);
    }

    void registerWrite(int address)
    {
        const auto& values = m_data.image.Value;
        switch (address) {
        case Registers::FifoEndPointerRegister: {
            const int pointer = values[size_t(address)];
            // For example, a pointer of 500 (0x1F4) gives the bytes 0xF4 then 0x01.
            block(address, {quint8(pointer & 0xFF), quint8((pointer >> 8) & 0xFF)},
                  QStringLiteral("FEP[11:0] = %1, low byte first").arg(pointer));
            return;
        }
        case Registers::FifoDataRegister:
            // The FIFO data register gets no write of its own.
            return;
        case Registers::IdDataRegister: {
            std::vector<quint8> bytes;
            // idCode[7] goes first and idCode[0] last.
            for (int i = 7; i >= 0; --i)
                bytes.push_back(textByte(m_data.idCode[size_t(i)]));
            block(address, std::move(bytes), QStringLiteral("ID code, high byte first"));
            return;
        }
        case Registers::KeyDataRegister: {
            std::vector<quint8> bytes;
            for (int i = 15; i >= 0; --i)
                bytes.push_back(textByte(m_data.keyData[size_t(i)]));
            block(address, std::move(bytes), QStringLiteral("key bytes 15 down to 0"));
            return;
        }
        case Registers::FcbRegister: {
            // This is one block of 20 bytes: the four FCB bytes, then the 16 address ID bytes.
            std::vector<quint8> bytes;
            for (int i = 3; i >= 0; --i)
                bytes.push_back(textByte(m_data.fcb[size_t(i)]));
            for (int i = 15; i >= 0; --i)
                bytes.push_back(textByte(m_data.addressId[size_t(i)]));
            block(address, std::move(bytes), QStringLiteral("FCB bytes 3 down to 0, then address ID bytes 15 down to 0"));
            return;
        }
        default:
            break;
        }
        // The page selection register carries the page last selected, as the chip has it then.
        const int value = address == PageSelectRegister ? m_pageSelect : values[size_t(address)];
        add(address, {quint8(value & 0xFF)},
            withFields(registerName(address), fieldList(m_catalogue, m_catalogue.rowsOf(address))));
    }

    void selectPage(int page)
    {
        // The page replaces the high nibble and the low nibble stays: 0x73 with page 5 gives 0x53.
        // Only the low eight bits are written.
        m_pageSelect = (m_pageSelect & 0x0F) + 16 * page;
        add(PageSelectRegister, {quint8(m_pageSelect & 0xFF)},
            registerName(PageSelectRegister) + QStringLiteral(": page %1 selected").arg(page));
    }

    void pageWrite(int address, int page, int value, FieldBank bank)
    {
        // Each page write carries its own selection, even when the previous write already selected
        // the same page.
        selectPage(page);
        add(address, {quint8(value & 0xFF)},
            withFields(registerName(address) + QStringLiteral(", page %1").arg(page),
                       fieldList(m_catalogue, m_catalogue.rowsOfPage(bank, page))));
    }

    void codePage(int entry)
    {
        const int address = Fields::PageLayout::codeRegister(entry);
        const int page = Fields::PageLayout::codePage(entry);
        // Entry 9 is the DSSS9 page; every other entry is a single page byte.
        if (entry != 9) {
            pageWrite(address, page, m_data.image.CodePageBank[size_t(entry)], FieldBank::CodePage);
            return;
        }
        // The DSSS9 page is a burst of the low bytes of its 32 numbers.
        selectPage(page);
        std::vector<quint8> bytes;
        for (const int number : m_data.image.Dsss9Bank)
            bytes.push_back(quint8(number & 0xFF));
        block(address, std::move(bytes), QStringLiteral("DSSS9 page %1, the low bytes of numbers 0 to 31").arg(page));
    }

    void rompPage(int page)
    {
        pageWrite(Registers::RompRegister, page, m_data.image.RompPageBank[size_t(page)], FieldBank::RompPage);
    }

    const ConfigData& m_data;
    const std::array<Registers::RegisterAttributes, Registers::RegisterCount>& m_table;
    FieldCatalogue m_catalogue;
    int m_pageSelect;
    std::vector<ImageWrite> m_writes;
};

// Comment text that cannot end or disturb a C comment: ASCII only, no "*/", no trigraph.
QString commentSafe(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            c = QLatin1Char('?');
    while (text.contains(QLatin1String("*/")))
        text.replace(QLatin1String("*/"), QLatin1String("* /"));
    while (text.contains(QLatin1String("??")))
        text.replace(QLatin1String("??"), QLatin1String("? ?"));
    while (text.contains(QLatin1String("/*")))
        text.replace(QLatin1String("/*"), QLatin1String("/ *"));
    return text;
}

} // namespace

std::vector<ImageWrite> loadAllWrites(const ConfigData& data, App::Board board)
{
    return Planner(data, board).plan();
}

QByteArray cHeaderText(const ConfigData& data, App::Board board, const QString& origin)
{
    const std::vector<ImageWrite> writes = loadAllWrites(data, board);
    // pairs counts every byte of every write, because each byte becomes its own array element; it
    // sets ZQ740_WRITE_COUNT.
    int pairs = 0;
    for (const ImageWrite& write : writes)
        pairs += int(write.bytes.size());

    QString text;
    text += QStringLiteral("/* ZQ740 register image for the %1 board, in the order \"Load All\" writes it.\n")
                .arg(board == App::Board::G1 ? QStringLiteral("older (G1)") : QStringLiteral("newer (G2)"));
    // An empty origin leaves out the Source line.
    if (!origin.isEmpty())
        text += QStringLiteral(" * Source: %1.\n").arg(commentSafe(origin));
    text += QStringLiteral(
        " *\n"
        " * Each pair is one byte for one register address. A paged register (0x20, 0x21, 0x22, 0x2A,\n"
        " * 0x38) takes its page byte after the page selection, a write of 0x35 with the page number in\n"
        " * its high nibble. Consecutive pairs with the same address are one block: send their values in\n"
        " * one burst, in order (FIFO end pointer 0x03, ID 0x06, DSSS9 page 9 of 0x20, key 0x36, FCB 0x3D).\n"
        " */\n"
        "#ifndef ZQ740_REGISTER_IMAGE_H\n"
        "#define ZQ740_REGISTER_IMAGE_H\n"
        "\n"
        "#if defined(__GNUC__)\n"
        "#define ZQ740_UNUSED __attribute__((unused))\n"
        "#else\n"
        "#define ZQ740_UNUSED\n"
        "#endif\n"
        "\n"
        "typedef struct zq740_write {\n"
        "    unsigned char address;\n"
        "    unsigned char value;\n"
        "} zq740_write;\n"
        "\n");
    text += QStringLiteral("#define ZQ740_WRITE_COUNT %1\n\n").arg(pairs);
    text += QStringLiteral("static const zq740_write zq740_writes[ZQ740_WRITE_COUNT] ZQ740_UNUSED = {\n");
    for (const ImageWrite& write : writes) {
        text += QStringLiteral("    /* ") + commentSafe(write.comment) + QStringLiteral(" */\n");
        QString line = QStringLiteral("   ");
        for (size_t i = 0; i < write.bytes.size(); ++i) {
            // Every byte of a block repeats the block's address in its own pair.
            line += QStringLiteral(" {") + labelText(write.address) + QStringLiteral(", ") + labelText(write.bytes[i])
                    + QStringLiteral("},");
            // Four pairs a line for the blocks.
            if ((i + 1) % 4 == 0 && i + 1 < write.bytes.size()) {
                // An 8-byte ID block gives two lines of four pairs; the check on i + 1 keeps a
                // full last group from leaving an empty line behind.
                text += line + QLatin1Char('\n');
                line = QStringLiteral("   ");
            }
        }
        text += line + QLatin1Char('\n');
    }
    text += QStringLiteral("};\n\n#endif /* ZQ740_REGISTER_IMAGE_H */\n");
    // Latin-1 keeps the text as built, and the comments are plain ASCII after commentSafe.
    return text.toLatin1();
}

} // namespace Tavrik::Files
