// Loads, strobes, resets, "Load All" and read-back, driven by scripts; the frames as the board got them.
#include "ScriptHarness.h"
#include "link/HexText.h"

#include <gtest/gtest.h>

using Tavrik::Link::hexDigits;
using Tavrik::Testing::ScriptHarness;

namespace {

// The G2 scan with index 0. The G1 cases use a plain "click Cmd_AutoScan", as that program's
// button has no index.
const QString scan = QStringLiteral("click Cmd_AutoScan(0)\n");

// Frames after the scan's probe and device ID.
QStringList afterScan(const QStringList& frames)
{
    // The scan always sends two frames, the probe and the device ID, so the commands under test
    // start at index 2.
    return frames.mid(2);
}

// A register write as the trace shows it: two hex digits of address, four of value, and the CR
// written out. For example, wc(0x15, 0x2D) is "$WC15002D\r".
QString wc(int address, int value)
{
    return "$WC" + hexDigits(address, 2) + hexDigits(value, 4) + "\\r";
}

} // namespace

TEST(CommandScript, LoadWritesTheRegisterAndLogsIt)
{
    // Register 0x15 holds 0x2D of the 4 Mbps default set.
    ScriptHarness harness;
    // Only the select of 21 sends a frame; the later selects leave Text_list unchanged. With
    // Text_FIFO1(0) at 300, selecting 3 sends a two-byte burst to address 3, low byte first: 300
    // is 0x012C, so the bytes go out as 2C 01.
    const auto result = harness.run(scan + R"(
select List3(0) 21
print Text_list
print StatusBar1
select List3(0) 5
print Text_list
select List3(1) 2
select List3(1) 16
print Text_list
set Text_FIFO1(0) 300
select List3(0) 3
print Text_list
print StatusBar1
)");
    EXPECT_EQ(result.output.mid(1),
              (QStringList{"Text_list= > Load to Address(21)   0x002Dh\\r\\n ... Ok\\r\\n",
                           "StatusBar1=Write Register Completed",
                           "Text_list= > Load to Address(21)   0x002Dh\\r\\n ... Ok\\r\\n",
                           "Text_list= > Load to Address(21)   0x002Dh\\r\\n ... Ok\\r\\n",
                           "Text_list= > Write FEP...\\r\\n ... Ok\\r\\n", "StatusBar1=Write Control Register Completed"}))
        << "the \"----\" entries of 0x05, 0x2A and 0x38 do nothing at all";
    EXPECT_EQ(afterScan(harness.frames()), (QStringList{wc(0x15, 0x2D), "$WB03022C01\\r"}));
}

// G2 codes ignore the index except for Cmd_Strobe(5), where index 2 gives 0x52 and "x" counts as
// 0, giving 0x50. G1 puts the index in the low nibble of every strobe: (1) gives 0x12 and (7)
// gives 0x72. Command_DSleepText flips deep sleep between 0x08 and 0x0B on G2; on G1 with index 1
// it gives 0xB1.
TEST(CommandScript, StrobeCodesOfBothPrograms)
{
    const struct
    {
        bool g1;
        const char* script;
        QStringList frames;
    } cases[] = {
        {false, "set Text_IDIndex 2\nclick Cmd_Strobe(5)\nclick Cmd_Strobe(1)\nclick Cmd_Strobe(7)\n",
         {"$WS52\\r", "$WS01\\r", "$WS07\\r"}},
        {true, "set Text_IDIndex 2\nclick Cmd_Strobe(5)\nclick Cmd_Strobe(1)\nclick Cmd_Strobe(7)\n",
         {"$WS52\\r", "$WS12\\r", "$WS72\\r"}},
        {false, "set Text_IDIndex x\nclick Cmd_Strobe(5)\n", {"$WS50\\r"}},
        {false, "click Cmd_DSleep\nclick Command_DSleepText\nclick Cmd_DSleep\nclick Command_DSleepText\nclick Cmd_DSleep\n",
         {"$WS08\\r", "$WS0B\\r", "$WS08\\r"}},
        {true, "set Text_IDIndex 1\nclick Command_DSleepText\nclick Cmd_DSleep\n", {"$WSB1\\r"}},
    };
    for (const auto& c : cases) {
        ScriptHarness harness;
        const auto result = harness.run(QString(c.g1 ? "click Cmd_AutoScan\n" : scan) + QLatin1String(c.script), c.g1);
        EXPECT_EQ(result.exitCode, 0) << c.script;
        EXPECT_EQ(afterScan(harness.frames()), c.frames) << c.script;
    }
}

TEST(CommandScript, StrobeAndResetReportTheirOutcome)
{
    ScriptHarness harness;
    // Command_DSleepText toggles its own caption, from Tri to High.
    const auto ok = harness.run(scan + "click Cmd_Strobe(0)\nprint Text_list\nprint StatusBar1\nclick Cmd_Reset\nprint Text_list\nprint StatusBar1\nprint Command_DSleepText\nclick Command_DSleepText\nprint Command_DSleepText\n");
    EXPECT_EQ(ok.output.mid(1), (QStringList{"Text_list= > Strobe Command...\\r\\n ... Ok\\r\\n",
                                             "StatusBar1=Strobe command Completed",
                                             "Text_list= > Reset RF...\\r\\n ... Ok\\r\\n",
                                             "StatusBar1=Reset Radio Completed", "Command_DSleepText=Tri",
                                             "Command_DSleepText=High"}));

    // The board hangs up after two replies, which the scan uses. The strobe, reset and control
    // write all fail, and a failed strobe leaves Text_list empty.
    ScriptHarness late({"SIM"}, {"--hangup-after", "2"});
    const auto failed = late.run(scan + "click Cmd_Strobe(0)\nprint Text_list\nprint StatusBar1\nclick Cmd_Reset\nprint StatusBar1\nselect List3(0) 1\nprint StatusBar1\n");
    EXPECT_EQ(failed.output.mid(1), (QStringList{"Text_list=", "StatusBar1=Strobe command Fail", "StatusBar1=Reset Radio Fail",
                                                 "StatusBar1=Write Control Register Fail..."}));
}

TEST(CommandScript, LoadAllWritesEveryRegisterAndPageInOrder)
{
    ScriptHarness harness;
    // The image as start-up composed it, then the whole load.
    QString script = scan;
    const auto printAll = [&](const char* array, int count) {
        for (int i = 0; i < count; ++i)
            script += QStringLiteral("print %1(%2)\n").arg(QLatin1String(array)).arg(i);
    };
    printAll("Value", 64);
    printAll("CodePageBank", 32);
    printAll("Dsss9Bank", 32);
    printAll("DaspPageBank", 13);
    printAll("RompPageBank", 12);
    printAll("Text_IDcode", 8);
    printAll("Text_KeyData", 16);
    printAll("Text_FCB", 4);
    printAll("Text_AddressID", 16);
    const auto result = harness.run(script + "click Cmd_loadall\nprint Text_list\n");
    QHash<QString, int> image;
    QHash<QString, QString> texts;
    // Text_ fields are kept as raw text, since they already hold the bytes of the multi-byte
    // blocks; indexed values are parsed as integers.
    for (const QString& line : result.output)
        if (line.startsWith(QLatin1String("Text_")) && !line.startsWith(QLatin1String("Text_list")))
            texts.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        else if (line.contains(QLatin1Char('(')) && !line.startsWith(QLatin1String("Text_list")))
            image.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
    const auto at = [&](const char* array, int i) { return image.value(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i)); };
    // The bytes of a block's fields in wire order.
    const auto fields = [&](const char* array, int first, int step, int count) {
        QString bytes;
        for (int i = 0, e = first; i < count; ++i, e += step)
            bytes += texts.value(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(e));
        return bytes;
    };

    QStringList expected;
    // Register 0x35 selects a page in its high nibble and keeps its low nibble. select follows the
    // last value written, so when 0x35 comes up in order, it goes out with the current page, which
    // is DASP page 12.
    const int selectLow = at("Value", 0x35) & 0x0F;
    int select = at("Value", 0x35);
    const auto registers = [&](int first, int last) {
        for (int a = first; a <= last; ++a) {
            // Register 3 goes as a two-byte burst, low byte first (value % 256, then value / 256).
            if (a == 3)
                expected << "$WB0302" + hexDigits(at("Value", 3) % 256, 2) + hexDigits(at("Value", 3) / 256, 2) + "\\r";
            else if (a == 0x35)
                expected << wc(a, select);
            else if (a == 6)  // the multi-byte blocks come from their frames' fields
                expected << "$WB0608" + fields("Text_IDcode", 7, -1, 8) + "\\r";
            else if (a == 0x36)
                expected << "$WB3610" + fields("Text_KeyData", 15, -1, 16) + "\\r";
            else if (a == 0x3D)
                expected << "$WB3D14" + fields("Text_FCB", 3, -1, 4) + fields("Text_AddressID", 0, 1, 16) + "\\r";
            else
                expected << wc(a, at("Value", a));
        }
    };
    const auto page = [&](int number, int address, int value) {
        select = selectLow + 16 * number;
        expected << wc(0x35, select) << wc(address, value);
    };
    // Addresses 5, 32 to 34 (0x20 to 0x22), 42 (0x2A) and 56 (0x38) are left out of the register
    // runs; the last three groups are written only through their pages.
    registers(1, 4);
    registers(6, 31);
    // The 32 code-page entries go 0 to 12 to 0x20, 13 to 25 to 0x21 and 26 to 31 to 0x22, with the
    // page number restarting at 0 for each group. Entry 9 is instead a 32-byte burst of Dsss9Bank
    // to 0x20 on page 9.
    for (int g = 0; g < 32; ++g) {
        const int number = g < 13 ? g : g < 26 ? g - 13 : g - 26;
        if (g == 9) {
            select = selectLow + 16 * number;
            QString burst = QStringLiteral("$WB2020");
            for (int i = 0; i < 32; ++i)
                burst += hexDigits(at("Dsss9Bank", i) & 0xFF, 2);
            expected << wc(0x35, select) << burst + QStringLiteral("\\r");
        } else {
            page(number, g < 13 ? 0x20 : g < 26 ? 0x21 : 0x22, at("CodePageBank", g));
        }
    }
    registers(35, 41);
    for (int p = 0; p <= 12; ++p)
        page(p, 0x2A, at("DaspPageBank", p));
    registers(43, 55);
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        page(p, 0x38, at("RompPageBank", p));
    registers(57, 63);

    const QStringList sent = afterScan(harness.frames());
    // Compares frame by frame so that the first difference stops the test and names its index; the
    // count is checked afterwards.
    for (int i = 0; i < std::min(sent.size(), expected.size()); ++i)
        ASSERT_EQ(sent.at(i), expected.at(i)) << "frame " << i;
    EXPECT_EQ(sent.size(), expected.size());
    // Register 63 is the last single write, so the log ends with its load line.
    EXPECT_EQ(result.output.last(),
              "Text_list= > Load to Address(63)   0x" + hexDigits(at("Value", 63), 4) + "h\\r\\n ... Ok\\r\\n");
}

TEST(CommandScript, ReadColumnDecodesTheRegister)
{
    ScriptHarness harness;
    // Only the read of 13 sends a frame, $RC0D. The output holds the scan's own line plus the two
    // prints, hence three lines.
    const auto result = harness.run(scan + "select List4(0) 13\nprint StatusBar1\nprint LastReadValue\nselect List4(0) 8\nselect List4(1) 16\n");
    ASSERT_EQ(result.output.size(), 3);
    EXPECT_EQ(result.output.at(1), QStringLiteral("StatusBar1=Read Register Completed"));
    EXPECT_EQ(afterScan(harness.frames()), QStringList{"$RC0D\\r"}) << "0x08 and 0x38 are not read";
}

TEST(CommandScript, OlderBoardWriteButtonSendsTheBitBoxes)
{
    ScriptHarness harness;
    // Bits 0, 2 and 7 make 1 + 4 + 128 = 133, that is 0x85, sent as a one-byte burst to address 0;
    // the log line shows 133 in the address.
    const auto result = harness.run("click Cmd_AutoScan\nset Check_Data(0) 1\nset Check_Data(2) 1\nset Check_Data(7) 1\nclick Command1\nprint Text_list\n", true);
    EXPECT_EQ(afterScan(harness.frames()), QStringList{"$WB000185\\r"});
    EXPECT_EQ(result.output.last(), QStringLiteral("Text_list= > Load to Address(133)   0x0085h\\r\\n ... Ok\\r\\n"));
}
