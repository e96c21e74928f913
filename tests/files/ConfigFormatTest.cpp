// The configuration text: the 72-line layout, reading it back, the line ends it tolerates and the
// malformed files it refuses.
#include "files/ConfigFormat.h"
#include "support/QtPrinters.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Tavrik::Files;

namespace {

// Every item distinct, so that a swapped order shows.
ConfigData sample()
{
    // Every item carries its own position (IDs I0 to I7, keys K0 to K15, address IDs A0 to A15),
    // and all bank values differ, so a reversed or shifted line fails.
    ConfigData data;
    data.frequencies = {"16", "16", "5725.001"};
    for (int i = 0; i < 8; ++i)
        data.idCode[size_t(i)] = QStringLiteral("I%1").arg(i);
    for (int i = 0; i < 64; ++i)
        data.image.Value[size_t(i)] = (i * 37) % 256;
    // 4095 is the top of the one register line that is wider than a byte.
    data.image.Value[3] = 4095;
    for (int i = 0; i < 32; ++i) {
        data.image.CodePageBank[size_t(i)] = i;
        data.image.Dsss9Bank[size_t(i)] = 255 - i;
    }
    for (int i = 0; i < 13; ++i)
        data.image.DaspPageBank[size_t(i)] = 100 + i;
    for (int i = 0; i < 12; ++i)
        data.image.RompPageBank[size_t(i)] = 200 + i;
    for (int i = 0; i < 16; ++i) {
        data.keyData[size_t(i)] = QStringLiteral("K%1").arg(i);
        data.addressId[size_t(i)] = QStringLiteral("A%1").arg(i);
    }
    data.fcb = {"F0", "", "F2", "F3"}; // an emptied field is an empty item
    return data;
}

QByteArrayList linesOf(const QByteArray& bytes)
{
    // Splitting CRLF text on LF leaves one empty piece after the last line end and a CR on every
    // line, so this helper needs every line to end in CRLF.
    QByteArrayList lines = bytes.split('\n');
    lines.removeLast(); // after the last line end
    for (QByteArray& line : lines)
        line.chop(1); // the CR
    return lines;
}

QByteArray joined(const QByteArrayList& lines)
{
    // The inverse of linesOf: CRLF after every line, the last one included.
    return lines.join("\r\n") + "\r\n";
}

} // namespace

TEST(ConfigFormat, WritesTheSeventyTwoLinesInTheirItemOrders)
{
    const QByteArray bytes = writeConfig(sample());
    // 72 CRLFs and 72 LFs together mean every LF follows a CR.
    EXPECT_EQ(bytes.count("\r\n"), 72);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), 72) << "no bare line feeds";
    const QByteArrayList lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), 72);
    EXPECT_EQ(lines[0], "16,16,5725.001");
    EXPECT_EQ(lines[1], "I7,I6,I5,I4,I3,I2,I1,I0");
    EXPECT_EQ(lines[2], "0");
    EXPECT_EQ(lines[3], "37");
    EXPECT_EQ(lines[5], "4095");
    EXPECT_EQ(lines[65], QByteArray::number((63 * 37) % 256));
    EXPECT_TRUE(lines[66].startsWith("0,1,2,")) << lines[66].toStdString();
    EXPECT_TRUE(lines[67].startsWith("255,254,"));
    EXPECT_EQ(lines[68], "100,101,102,103,104,105,106,107,108,109,110,111,112");
    EXPECT_EQ(lines[69], "200,201,202,203,204,205,206,207,208,209,210,211");
    EXPECT_EQ(lines[70], "K15,K14,K13,K12,K11,K10,K9,K8,K7,K6,K5,K4,K3,K2,K1,K0");
    EXPECT_EQ(lines[71], "F3,F2,,F0,A0,A1,A2,A3,A4,A5,A6,A7,A8,A9,A10,A11,A12,A13,A14,A15");
}

TEST(ConfigFormat, ReadsBackWhatItWroteWhateverTheLineEnds)
{
    const ConfigData data = sample();
    const QByteArray written = writeConfig(data);
    // Variants of the same text with LF only, CR only, a space and a tab around one number, and
    // leading zeros must all parse to the same data.
    QByteArray lf = written;
    lf.replace("\r\n", "\n");
    QByteArray cr = written;
    cr.replace("\r\n", "\r");
    QByteArray blanks = written;
    blanks.replace("\r\n37\r\n", "\r\n 37\t\r\n");
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"as written", written},
        {"LF line ends", lf},
        {"CR line ends", cr},
        {"no line end after line 72", written.chopped(2)},
        {"empty lines after line 72", written + "\r\n\r\n"},
        {"blanks around a number", blanks},
        {"leading zeros", QByteArray(written).replace("\r\n4095\r\n", "\r\n04095\r\n")},
    };
    // Every variant must parse; on failure the line and reason are printed.
    for (const auto& c : cases) {
        const ConfigParse parsed = parseConfig(c.bytes);
        ASSERT_TRUE(parsed.data) << c.what << ": line " << parsed.error.line << " " << parsed.error.reason.toStdString();
        EXPECT_EQ(*parsed.data, data) << c.what;
    }
}

TEST(ConfigFormat, ReadsWhatEitherProgramsFieldsCanHold)
{
    const struct
    {
        const char* what;
        QByteArray line1;
        QByteArray dsss9First;
    } cases[] = {
        {"a DSSS9 number above a byte", "16,16,5725.001", "4660"},
        {"the largest DSSS9 number", "16,16,5725.001", "65535"},
        {"units after the numbers", "16MHz,16 MHz,5725.001MHz", "0"},
        {"blanks, signs, exponents", " 16,+16,5.725001e3", "0"},
        {"a fraction without its integer part", ".5,16,-1", "0"},
        {"a number too small for a double", "1e-999,16,5725", "0"},
    };
    const QByteArrayList good = linesOf(writeConfig(sample()));
    for (const auto& c : cases) {
        QByteArrayList lines = good;
        lines[0] = c.line1;
        // Replaces the first DSSS9 item, everything before the first comma, with the case's
        // number.
        lines[67].replace(0, lines[67].indexOf(','), c.dsss9First);
        const ConfigParse parsed = parseConfig(joined(lines));
        ASSERT_TRUE(parsed.data) << c.what << ": line " << parsed.error.line << " " << parsed.error.reason.toStdString();
        EXPECT_EQ(parsed.data->frequencies[0] + ',' + parsed.data->frequencies[1] + ',' + parsed.data->frequencies[2],
                  QString::fromLatin1(c.line1))
            << c.what;
        EXPECT_EQ(parsed.data->image.Dsss9Bank[0], c.dsss9First.toInt()) << c.what;
        // Writing the parsed data gives back the same bytes, so nothing read is normalised.
        EXPECT_EQ(writeConfig(*parsed.data), joined(lines)) << c.what << ": written back as read";
    }
}

TEST(ConfigFormat, RefusesAMalformedFileAtItsFirstBadLine)
{
    using Edit = std::function<void(QByteArrayList&)>;
    const struct
    {
        const char* what;
        Edit edit;
        int line;
        const char* reason;
    } cases[] = {
        {"empty file", [](QByteArrayList& l) { l.clear(); }, 1, "missing: the file ends after line 0 of 72"},
        {"last line missing", [](QByteArrayList& l) { l.removeLast(); }, 72, "missing: the file ends after line 71"},
        {"register lines missing", [](QByteArrayList& l) { l = l.mid(0, 10); }, 11, "missing"},
        {"an ID item missing", [](QByteArrayList& l) { l[1] = "34,75,C5,8C,C7,33,45"; }, 2, "7 items where 8 are expected"},
        {"a frequency item too many", [](QByteArrayList& l) { l[0] = "16,5,16,5725"; }, 1, "4 items where 3 are expected"},
        {"crystal not a number", [](QByteArrayList& l) { l[0] = "nan,16,5725.001"; }, 1,
         "item 1: \"nan\" does not start with a finite number"},
        {"comparison not a number", [](QByteArrayList& l) { l[0] = "16,abc,5725.001"; }, 1,
         "item 2: \"abc\" does not start"},
        {"RF base frequency empty", [](QByteArrayList& l) { l[0] = "16,16,"; }, 1, "item 3: \"\" does not start"},
        {"infinite crystal", [](QByteArrayList& l) { l[0] = "inf,16,5725"; }, 1, "item 1: \"inf\""},
        {"crystal beyond a double", [](QByteArrayList& l) { l[0] = "1e999,16,5725"; }, 1, "item 1: \"1e999\""},
        {"a point alone", [](QByteArrayList& l) { l[0] = "16,.,5725"; }, 1, "item 2"},
        {"two numbers on a register line", [](QByteArrayList& l) { l[4] = "1,2"; }, 5, "2 items where 1 is expected"},
        {"empty register line", [](QByteArrayList& l) { l[2] = ""; }, 3, "\"\" is not a decimal number"},
        {"register not a number", [](QByteArrayList& l) { l[9] = "0x0C"; }, 10, "\"0x0C\" is not a decimal number"},
        {"negative register", [](QByteArrayList& l) { l[9] = "-1"; }, 10, "\"-1\" is not a decimal number"},
        {"fraction", [](QByteArrayList& l) { l[9] = "1.5"; }, 10, "not a decimal number"},
        {"byte register above 255", [](QByteArrayList& l) { l[3] = "256"; }, 4, "256 is outside 0 to 255"},
        {"FIFO end pointer above 4095", [](QByteArrayList& l) { l[5] = "4096"; }, 6, "4096 is outside 0 to 4095"},
        {"number beyond any integer", [](QByteArrayList& l) { l[7] = "99999999999999999999999"; }, 8, "outside 0 to 255"},
        {"code bank item short", [](QByteArrayList& l) { l[66].truncate(l[66].lastIndexOf(',')); }, 67,
         "31 items where 32 are expected"},
        {"code bank item empty", [](QByteArrayList& l) { l[66].chop(2); }, 67, "item 32: \"\" is not a decimal"},
        {"code page above 255", [](QByteArrayList& l) { l[66].replace(0, 1, "256"); }, 67,
         "item 1: 256 is outside 0 to 255"},
        {"DSSS9 number above 16 bits", [](QByteArrayList& l) { l[67].replace(0, 3, "65536"); }, 68,
         "item 1: 65536 is outside 0 to 65535"},
        {"DASP page above 255", [](QByteArrayList& l) { l[68] = "0,1,300,3,4,5,6,7,8,9,10,11,12"; }, 69,
         "item 3: 300 is outside 0 to 255"},
        {"ROMP page not a number", [](QByteArrayList& l) { l[69] = "0,1,2,3,4,5,6,7,8,9,10,x"; }, 70,
         "item 12: \"x\" is not a decimal number"},
        {"FCB line short", [](QByteArrayList& l) { l[71] = "1,2,3,4"; }, 72, "4 items where 20 are expected"},
        {"text after line 72", [](QByteArrayList& l) { l << "" << "more"; }, 74, "unexpected"},
        {"first of two faults wins", [](QByteArrayList& l) { l[20] = "x"; l[10] = "y"; }, 11, "\"y\""},
    };
    // Each case starts from a fresh copy of the 72 good lines.
    const QByteArrayList good = linesOf(writeConfig(sample()));
    for (const auto& c : cases) {
        QByteArrayList lines = good;
        c.edit(lines);
        // An emptied list becomes an empty file, since joined would leave a lone CRLF.
        const ConfigParse parsed = parseConfig(lines.isEmpty() ? QByteArray() : joined(lines));
        EXPECT_FALSE(parsed.data) << c.what;
        // Only part of the reason is matched, so the wording around it may vary.
        EXPECT_EQ(parsed.error.line, c.line) << c.what << ": " << parsed.error.reason.toStdString();
        EXPECT_TRUE(parsed.error.reason.contains(QString::fromLatin1(c.reason)))
            << c.what << ": " << parsed.error.reason.toStdString();
    }
}

// The saved files the fuzzer starts from are what both programs write, so each is read whole.
TEST(ConfigFormat, ReadsEverySavedSeedFile)
{
    // TAVRIK_FUZZ_SEEDS names the seed folder given by the build, and the G1 file with wide DSSS9
    // numbers must be among its files.
    const QDir seeds(QStringLiteral(TAVRIK_FUZZ_SEEDS));
    const QStringList names = seeds.entryList({QStringLiteral("*.cfg")}, QDir::Files);
    ASSERT_TRUE(names.contains(QStringLiteral("g1-dsss9-wide.cfg"))) << names.join(' ').toStdString();
    for (const QString& name : names) {
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        const ConfigParse parsed = parseConfig(bytes);
        ASSERT_TRUE(parsed.data) << name.toStdString() << ": line " << parsed.error.line << " "
                                 << parsed.error.reason.toStdString();
        // Each seed must come back byte for byte when written, so every seed is in exactly the
        // layout writeConfig produces.
        EXPECT_EQ(writeConfig(*parsed.data), bytes) << name.toStdString() << ": written back as saved";
    }
    // The older program's wide DSSS9 numbers, as its forms hold them.
    QFile wide(seeds.filePath(QStringLiteral("g1-dsss9-wide.cfg")));
    ASSERT_TRUE(wide.open(QIODevice::ReadOnly));
    const ConfigParse parsed = parseConfig(wide.readAll());
    ASSERT_TRUE(parsed.data);
    // Entries 5 and 31 of that seed hold 4660 and 65535, both above a byte.
    EXPECT_EQ(parsed.data->image.Dsss9Bank[5], 4660);
    EXPECT_EQ(parsed.data->image.Dsss9Bank[31], 65535);
}
