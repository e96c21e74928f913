// "SAVE Registers": the list right after start-up against a golden file, the line layouts and value
// sources, and the older board's three-line list.
#include "FilesHarness.h"

#include "controls/Button.h"
#include "files/RegisterListExport.h"
#include "files/RegisterListFormat.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using FilesTest::contents;
using FilesTest::StartedTool;

namespace {

// Splits on CRLF and drops the last piece, which is empty when the text ends in CRLF. For example,
// "a\r\nb\r\n" gives "a", "b".
QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// The gap between a single value and its "//" note.
const QString Thirteen(13, QLatin1Char(' '));

} // namespace

TEST(RegisterList, RightAfterStartUpMatchesTheGoldenList)
{
    StartedTool t;
    // Set beforehand so the test can show that writing the list leaves an unsaved change unsaved.
    t.tool.registers().F_ConfigChanged = true;
    const QString path = t.path("registers.txt");
    // Supplies the path the button's save asks for.
    t.shell.queueFile(path);
    t.tool.controls().get<Controls::Button>("Cmd_GenerateConfig").click();
    EXPECT_EQ(t.tool.controls().get<Controls::Button>("Cmd_GenerateConfig").caption(), QStringLiteral("SAVE Registers"));
    EXPECT_TRUE(t.changed()) << "the list is no configuration: the change is still unsaved";
    const QByteArray golden = contents(QStringLiteral(TAVRIK_FILES_TEST_DATA "/register-list-g2-startup.txt"));
    ASSERT_FALSE(golden.isEmpty());
    const QByteArray written = contents(path);
    // 67 lines: three header lines, then one per register from 0x00 to 0x3F.
    EXPECT_EQ(written.count("\r\n"), 67);
    // Comparing lines first gives a readable difference; the byte comparison also catches line
    // endings and trailing bytes.
    EXPECT_EQ(linesOf(written), linesOf(golden));
    EXPECT_EQ(written, golden);
}

TEST(RegisterList, OlderBoardWritesTheHeaderOnly)
{
    StartedTool t(true);
    t.text("Text_FIFO1(0)").setText("9");
    // Even after an edit, G1 writes only the three header lines.
    ASSERT_TRUE(t.tool.registerListExport().write_file(t.path("g1.txt")));
    EXPECT_EQ(contents(t.path("g1.txt")), "<< ZQ310 Register Config. List >>\r\n \r\nRegister value     Notes\r\n");
    EXPECT_TRUE(t.changed());
}

TEST(RegisterList, LinesTakeTheirValuesFromImageFieldsAndBanks)
{
    Files::RegisterListInput in;
    // Every register not set below lists as 0x05.
    in.image.Value.fill(5);
    in.image.Value[0x03] = 0xFFF;
    in.image.Value[0x0E] = 0x99; // the list shows the channel field instead
    // The ID bytes are listed last entry first, and "A" is padded to 0x0A.
    in.idCode = {"E7", "45", "33", "C7", "8C", "C5", "75", "A"};
    in.fcb = {"04", "03", "02", "01"};
    // The key data is also listed last entry first; entries left empty list as 0x00.
    in.keyData[15] = "F";
    // Pages 0 to 11 are filled, but the 0x38 line stops at page 10's 0x1A.
    for (int page = 0; page < 12; ++page)
        in.image.RompPageBank[size_t(page)] = 0x10 + page;
    // The code page bank runs on across lines: entry 12 ends the 0x20 line and entry 13 starts the
    // 0x21 line.
    in.image.CodePageBank[12] = 0xC;
    in.image.CodePageBank[13] = 0xD;
    // "65" read as decimal lists as 0x41, replacing Value[0x0E]'s 0x99.
    in.channel = "65";
    const QStringList lines = linesOf(Files::registerListText(in, App::Board::G2));
    ASSERT_EQ(lines.size(), 67);
    const auto line = [&lines](int address) { return lines.at(3 + address); };
    EXPECT_EQ(line(0x00), "0x05" + Thirteen + "//[0x00] Mode register");
    EXPECT_EQ(line(0x03), "0xFFF" + Thirteen + "//[0x03] FIFO I register") << "a wide value in full";
    EXPECT_EQ(line(0x0E), "0x41" + Thirteen + "//[0x0E] PLL I register");
    EXPECT_EQ(line(0x06), "0x0A 0x75 0xC5 0x8C 0xC7 0x33 0x45 0xE7 //[0x06] ID register");
    EXPECT_EQ(line(0x3D), "0x01 0x02 0x03 0x04 //[0x3D] FCB register");
    EXPECT_EQ(line(0x36), "0x0F" + QStringLiteral(" 0x00").repeated(15) + " //[0x36] Key Data register");
    EXPECT_EQ(line(0x38), "0x10 0x11 0x12 0x13 0x14 0x15 0x16 0x17 0x18 0x19 0x1A //[0x38] ROMP register")
        << "page 11 is not listed";
    EXPECT_TRUE(line(0x20).endsWith("0x00 0x0C //[0x20] Code I register"));
    EXPECT_TRUE(line(0x21).startsWith("0x0D 0x00 "));
    // Counts the values before " //"; it is only used on multi-value lines, where the values are
    // separated by single spaces.
    const auto valueCount = [&line](int address) { return line(address).section(" //", 0, 0).split(' ').size(); };
    EXPECT_EQ(valueCount(0x22), 6);
    EXPECT_EQ(valueCount(0x2A), 13);
    EXPECT_EQ(line(0x23), "0x05" + Thirteen + "//[0x23] IF Calibration I registe");
    EXPECT_EQ(line(0x24), "0x05" + Thirteen + "//[0x24] IF Calibration I registe");
    EXPECT_EQ(line(0x26), "0x05" + Thirteen + "//[0x26] VCO Cal. I registerr");
    EXPECT_EQ(line(0x27), "0x05" + Thirteen + "//[0x27] VCO Cal. II registerr");

    // The channel text read as a decimal number.
    const struct
    {
        const char* text;
        const char* shown;
    } channels[] = {{"7", "0x07"}, {"255", "0xFF"}, {"300", "0x12C"}, {"", "0x00"}, {" 12 kHz", "0x0C"}, {"x", "0x00"}};
    for (const auto& c : channels) {
        in.channel = QString::fromLatin1(c.text);
        const QStringList withChannel = linesOf(Files::registerListText(in, App::Board::G2));
        EXPECT_EQ(withChannel.at(3 + 0x0E), QString::fromLatin1(c.shown) + Thirteen + "//[0x0E] PLL I register")
            << '"' << c.text << '"';
    }
}
