// The DASP, ROMP and code pages written and read through their buttons, driven by scripts against the
// virtual board; the frames as the board got them and the logs as the tool wrote them.
#include "ScriptHarness.h"
#include "link/HexText.h"

#include <gtest/gtest.h>

#include <algorithm>

using Tavrik::Link::hexDigits;
using Tavrik::Testing::ScriptHarness;

namespace {

// The two variants name the scan button differently: the G2 tool's is indexed, the G1 tool's is
// not. Scripts run with g1 = true use scanG1.
const QString scanG2 = QStringLiteral("click Cmd_AutoScan(0)\n");
const QString scanG1 = QStringLiteral("click Cmd_AutoScan\n");

// Frames after the scan's probe and device ID.
QStringList afterScan(const QStringList& frames)
{
    // mid(2) returns an empty list when there are fewer than two frames, so an empty result means
    // nothing was sent after the scan.
    return frames.mid(2);
}

QString wc(int address, int value)
{
    // Builds the trace text of a control write: two hex digits of address, four of value, and the
    // carriage return written out as a backslash and an r. For example, wc(0x35, 0x37) gives
    // "$WC350037\\r".
    return "$WC" + hexDigits(address, 2) + hexDigits(value, 4) + "\\r";
}

QString rc(int address)
{
    // Same rendering as wc for a read frame. For example, rc(0x21) gives "$RC21\\r".
    return "$RC" + hexDigits(address, 2) + "\\r";
}

// The printed value of "NAME=value" lines, in order.
QStringList values(const QStringList& output)
{
    QStringList result;
    // Message-box lines are skipped. section(sep, 1) keeps everything after the first '=', so log
    // text such as "CRSR[2:0]=5" keeps its own '=' signs.
    for (const QString& line : output)
        if (!line.startsWith(QLatin1String("box:")))
            result << line.section(QLatin1Char('='), 1);
    return result;
}

} // namespace

TEST(PageScript, PageWritesSelectThePageFirstAndTheSelectShadowFollows)
{
    ScriptHarness harness;
    const auto result = harness.run(scanG2 + R"(
set Combo_RFAT(0) 7
set Combo_RFAT(4) 2
set Text_DASP3(0) 128
click Cmd_DASP_W(3)
print Value(53)
print Hex(53)
set Text_ROMP7(0) 4660
click Cmd_ROMP_W(7)
print Text_list
)");
    // "55" and "37" are the same shadow byte of register 53 (0x35), in decimal and in hex.
    EXPECT_EQ(values(result.output), (QStringList{"55", "37", " > Load to Address(56)   0x0034h\\r\\n ... Ok\\r\\n"}));
    // Each select carries the page in the high nibble while the low nibble stays 7. DASP3's 128
    // goes to 0x2A after page 3. ROMP7's 4660 (0x1234) is split: 0x12 on page 7, then 0x34 on page
    // 8, both at 0x38. Only the last byte reaches the log.
    EXPECT_EQ(afterScan(harness.frames()), (QStringList{wc(0x35, 0x37), wc(0x2A, 0x80), wc(0x35, 0x77), wc(0x38, 0x12),
                                                        wc(0x35, 0x87), wc(0x38, 0x34)}));
}

TEST(PageScript, PageReadsLogTheByteAndTheDecodedFields)
{
    ScriptHarness harness;
    // The first click comes before any scan, so it meets no open port and produces the message box
    // checked below.
    const auto result = harness.run(QStringLiteral("click Cmd_ROMP_R(3)\n") + scanG2 + R"(
set Combo_ROMP3(0) 5
set Combo_ROMP3(3) 6
set Combo_ROMP3(6) 2
click Cmd_ROMP_W(3)
click Cmd_ROMP_R(3)
print Text_list
print StatusBar1
set Text_DASP4(0) 0
click Cmd_DASP_W(4)
click Cmd_DASP_R(4)
print Text_list
set Check_DASP6(6) 1
click Cmd_DASP_W(6)
print Cmd_DASP_R(6)
click Cmd_DASP_R(6)
print Text_list
click Cmd_ROMP_W(0)
click Cmd_ROMP_R(0)
print Text_list
print RompPageBank(3)
)");
    EXPECT_EQ(result.output.first(), QStringLiteral("box: COMPort Error | Invalid COMPort! Aborting..."));
    // The ROMP3 byte 1011,0101 decodes as CRSR = 101 in bits 2:0, SRSR = 110 in bits 5:3 and FGCR
    // = 10 in bits 7:6. The page-6 read logs only the byte 0100,0111. RompPageBank(3) prints 181,
    // which is the same 1011,0101 in decimal.
    EXPECT_EQ(
        values(result.output),
        (QStringList{" > Read Address(56) ...\\r\\n\\r\\n1011,0101\\r\\nRead ROMP3\\r\\nCRSR[2:0]=5 [101]\\r\\n"
                     "SRSR[2:0]=6 [110]\\r\\nFGCR[1:0]=2 [10]\\r\\n",
                     "Read Register Completed",
                     " > Read Address(42) ...\\r\\n\\r\\n0000,0000\\r\\nRead DASP4\\r\\nVMG[7:0]=0 [00000000]\\r\\n",
                     "R-Page9", " > Read Address(42) ...\\r\\n\\r\\n0100,0111\\r\\n",
                     " > Read Address(56) ...\\r\\n\\r\\n1000,0000\\r\\nRead ROMP0 ---", "181"}));
    // The button captioned "R-Page9" selects and reads page 6.
    const QStringList frames = afterScan(harness.frames());
    // indexOf gives -1 when the write is missing, so read becomes 0 and the ASSERT stops the test
    // before mid is used.
    const int read = int(frames.indexOf(wc(0x2A, 0x47))) + 1;
    ASSERT_GT(read, 0);
    EXPECT_EQ(frames.mid(read, 2), (QStringList{wc(0x35, 0x60), rc(0x2A)}));
}

TEST(PageScript, FailedPageReadLeavesTheLogEmpty)
{
    // The virtual board is started with a hang-up option of 2, so the read after the scan fails.
    // The status shows the failure, the log stays empty and LastReadValue prints 0.
    ScriptHarness harness({QStringLiteral("SIM")}, {QStringLiteral("--hangup-after"), QStringLiteral("2")});
    const auto result =
        harness.run(scanG2 + "click Cmd_ROMP_R(3)\nprint StatusBar1\nprint Text_list\nprint LastReadValue\n");
    EXPECT_EQ(values(result.output), (QStringList{"Read Control Register Fail", "", "0"}));
}

TEST(PageScript, CodePageFormsTakeInputOnTheOlderBoardOnly)
{
    ScriptHarness g2;
    // On G2, Form4 is disabled. Its clicks print nothing and send no frame after the scan.
    const auto newer = g2.run(scanG2 + "print Form4:enabled\nclick Form4.Cmd_DSSS_W(0)\nclick Form5.Cmd_CodeI_R(5)\n");
    EXPECT_EQ(values(newer.output), QStringList{"0"});
    EXPECT_TRUE(afterScan(g2.frames()).isEmpty());

    ScriptHarness g1;
    const auto older = g1.run(scanG1 + R"(
print Form4:enabled
set Combo_RFAT(0) 7
set Combo_RFAT(4) 1
set Text_DSSS15(0) 200
click Form5.Cmd_DSSS_W(3)
set Text_DSSS9(0) 4660
set Text_DSSS9(31) 255
click Form4.Cmd_DSSS_W(9)
print Text_list
print StatusBar1
set Text_DSSS17(0) 13
click Form5.Cmd_DSSS_W(5)
click Form5.Cmd_CodeI_R(5)
print Text_list
)",
                              true);
    // The read of DSSS17 gives 13, which is 0000,1101: dstate = 101 in bits 2:0 and Locked = 1 in
    // bit 3.
    EXPECT_EQ(values(older.output),
              (QStringList{"1", " > Write DSSS9...\\r\\n ... Ok\\r\\n", "Write Control Register Completed",
                           " > Read Address(33) ...\\r\\n\\r\\n0000,1101\\r\\nRead DSSS17 ---\\r\\n"
                           "dstate[2:0]=5 [101]\\r\\nLocked=1 [1]\\r\\n"}));
    // DSSS9's 32 elements go out in one burst after the "$WB2020" prefix. Element 0 sends only the
    // low byte of 4660 (0x34), elements 1 to 30 send 00, and element 31 sends FF.
    const QString burst = "$WB2020" + QStringLiteral("34") + QStringLiteral("00").repeated(30) + "FF\\r";
    // The selects 0x37, 0x97 and 0x57 are pages 3, 9 and 5 with the same low nibble 7. The DSSS17
    // read selects page 5 again before sending rc(0x21).
    EXPECT_EQ(afterScan(g1.frames()), (QStringList{wc(0x35, 0x37), wc(0x21, 200), wc(0x35, 0x97), burst, wc(0x35, 0x57),
                                                   wc(0x21, 0x0D), wc(0x35, 0x57), rc(0x21)}));
}

TEST(PageScript, OlderBoardReadsTheCalibrationPagesTogetherAndDecodesRompEleven)
{
    ScriptHarness harness;
    const auto result = harness.run(scanG1 + R"(
click Cmd_DASP_R(8)
print Text_list
set Check_ROMP11(0) 1
click Cmd_ROMP_W(11)
click Cmd_ROMP_R(11)
print Text_list
)",
                                    true);
    EXPECT_EQ(values(result.output),
              (QStringList{
                  " > Load to Address(53)   0x00A0h\\r\\n ... Ok\\r\\nRead DASP8\\r\\nRCT[9:0]=0 [0000000000]\\r\\n"
                  "Read DASP9\\r\\nMVS[1:0]=0 [00]\\r\\nRead DASP10\\r\\nNUMLH[11:0]=0 [000000000000]\\r\\n",
                  " > Read Address(56) ...\\r\\n\\r\\n0000,0001\\r\\nRead ROMP11\\r\\nBER[7:0]=1 [00000001]\\r\\n"}));
    // One click on DASP8 reads pages 8, 9 and 10 in turn. Page 8 is selected and read twice, and
    // the log shows the last select (0x00A0 to 53).
    EXPECT_EQ(afterScan(harness.frames()).first(8), (QStringList{wc(0x35, 0x80), rc(0x2A), wc(0x35, 0x80), rc(0x2A),
                                                                 wc(0x35, 0x90), rc(0x2A), wc(0x35, 0xA0), rc(0x2A)}));
}

TEST(PageScript, LoadAllSendsThePageBytesComposedFromTheFields)
{
    ScriptHarness harness;
    const auto result = harness.run(scanG2 + R"(
set Text_DASP3(0) 99
set Text_DSSS9(5) 4660
set Text_EXT10(0) 1332
click Cmd_loadall
)");
    ASSERT_EQ(result.exitCode, 0);
    const QStringList frames = afterScan(harness.frames());
    // The page byte follows the selection of its page ("$WC35" and the digits 0, 0, page, low nibble).
    const auto pageWrite = [&frames](int address, int page, int value) {
        // at must be above zero so that at - 1 names a real frame. A missing write (-1) fails the
        // same check. indexOf finds only the first matching write.
        const int at = int(frames.indexOf(wc(address, value)));
        return at > 0 && frames.at(at - 1).startsWith(QStringLiteral("$WC3500")) &&
               frames.at(at - 1).mid(7, 1) == hexDigits(page, 1);
    };
    EXPECT_TRUE(pageWrite(0x2A, 3, 99));
    // EXT10's 1332 is 0x534. Its low byte 0x34 goes to 0x22 right after page 4 is selected.
    EXPECT_TRUE(pageWrite(0x22, 4, 0x34));
    const auto burst =
        std::find_if(frames.begin(), frames.end(), [](const QString& f) { return f.startsWith("$WB2020"); });
    ASSERT_NE(burst, frames.end());
    // Skips the seven-character prefix and two hex digits for each of elements 0 to 4, which
    // leaves element 5, the low byte 0x34 of 4660.
    EXPECT_EQ(burst->mid(7 + 2 * 5, 2), QStringLiteral("34"));
}
