// The older program's OTP buttons and its frame "Trimming function" against the virtual board: the
// OTP mode digits, the trimming block written with its checksum and programmed bank by bank, read
// back with the checksum line, the unprogrammed block, "Replace to config", and the refusals.
#include "scripts/ScriptHarness.h"

#include "link/HexText.h"

#include <gtest/gtest.h>

using Tavrik::Link::hexDigits;
using Tavrik::Testing::ScriptHarness;

namespace {

// The older program's scan button takes no index; every test that needs a board starts its script
// with this line.
const QString Scan = QStringLiteral("click Cmd_AutoScan\n");

// Drops the first two frames sent, which come from the scan, so expected lists start with the
// frames of the button under test.
QStringList afterScan(const QStringList& frames)
{
    return frames.mid(2);
}

// Builds one set line per non-null entry, numbering fields from 0; a shorter list such as {"5",
// "6", "7", "8"} leaves fields 4 to 7 untouched.
QString setValues(const QStringList& texts)
{
    QString script;
    for (int i = 0; i < texts.size(); ++i)
        if (!texts.at(i).isNull())
            script += QStringLiteral("set Text_TrimmingValue(%1) %2\n").arg(i).arg(texts.at(i));
    return script;
}

// Prints fields 0 to 7 in order, matching the order of the read list the write test builds.
QString printValues()
{
    QString script;
    for (int i = 0; i < 8; ++i)
        script += QStringLiteral("print Text_TrimmingValue(%1)\n").arg(i);
    return script;
}

// Formats a register write as "$WC", two hex digits of address, four of value, then the escaped
// text \r as it appears in the recorded frames: wc(0x38, 0x80) gives "$WC380080\r".
QString wc(int address, int value)
{
    return "$WC" + hexDigits(address, 2) + hexDigits(value, 4) + "\\r";
}

// The two frames of a ROMP page write, with the page select register's low nibble.
QStringList rompPage(int selectLow, int page, int value)
{
    // The page goes into the high nibble of register 0x35 and selectLow into the low nibble (shift
    // binds tighter than |): selectLow 3 and page 9 write 0x93 before the value goes to 0x38.
    return {wc(0x35, selectLow | page << 4), wc(0x38, value)};
}

} // namespace

// Traced: Cmd_OTP with Auto sends $WP00, Command_OTPText flips the mode to Manu so the next
// Cmd_OTP sends $WP01, and flipping back gives $WP00 again.
TEST(TrimmingScript, OtpCarriesTheModeOfTheAutoManuButton)
{
    ScriptHarness harness;
    const auto result = harness.run(Scan + R"(print Command_OTPText
click Cmd_OTP
click Command_OTPText
print Command_OTPText
print f_OTPTextButtom
click Cmd_OTP
click Command_OTPText
print Command_OTPText
click Cmd_OTP
)",
                                    true);
    // mid(1) skips the line the scan puts out.
    EXPECT_EQ(result.output.mid(1), (QStringList{"Command_OTPText=Auto", "Command_OTPText=Manu", "f_OTPTextButtom=1",
                                                 "Command_OTPText=Auto"}));
    EXPECT_EQ(afterScan(harness.frames()), (QStringList{"$WP00\\r", "$WP01\\r", "$WP00\\r"}));
}

// Field 4 is never read: the write puts the low byte of the sum of fields 0 to 3 in its place.
// Case one sums 10+20+30+40 = 100 = 0x64; case two sums 200+100 = 300 = 0x12C, keeping 0x2C.
// Fields 5 to 7 are not in the sum.
TEST(TrimmingScript, WriteProgramsTheBlockWithItsChecksumAndReadingItBackPasses)
{
    const struct
    {
        QStringList values; // fields 0 to 7; field 4 is not read
        QString block;      // the bytes sent
        QString sumLine;
    } cases[] = {
        {{"10", "20", "30", "40", "junk", "1", "2", "3"}, "0A141E2864010203", " Check Sum Pass =0x64"},
        {{"200", "100", "0", "0", "0", "0", "0", "255"}, "C86400002C0000FF", " Check Sum Pass =0x2C"},
    };
    for (const auto& c : cases) {
        ScriptHarness harness;
        // Value(53) is register 0x35, printed first so the page select frames can be predicted;
        // Cmd_Trimming(2) writes and Cmd_Trimming(0) reads.
        const auto result = harness.run(Scan + "print Value(53)\n" + setValues(c.values)
                                            + "click Cmd_Trimming(2)\nprint Text_list\nprint RompPageBank(9)\n"
                                            + "click Cmd_Trimming(0)\nprint Text_list\nprint StatusBar1\n"
                                            + "print Check_ROMP9(7)\n" + printValues(),
                                        true);
        ASSERT_EQ(result.exitCode, 0);
        // Only the low nibble of register 0x35 is kept in every page select frame; the high nibble
        // carries the page.
        const int low = result.output.at(1).section('=', 1).toInt() & 0x0F;
        // The write sequence: page 9 set to 0x80, the eight bytes at 0x3F, then one page 9 write
        // per bank 0xC0 to 0xC4, and 0x04 to finish.
        QStringList expected = rompPage(low, 9, 0x80);
        expected << "$WB3F08" + c.block + "\\r";
        for (int efb = 0; efb < 5; ++efb)
            expected << rompPage(low, 9, 0xC0 + efb);
        expected << rompPage(low, 9, 0x04);
        // The read: EFRE and EFSW on, the block, both off again.
        expected << rompPage(low, 9, 0xA4) << "$RB3F08\\r" << rompPage(low, 9, 0x04);
        EXPECT_EQ(afterScan(harness.frames()), expected) << c.block.toStdString();
        QStringList read;
        // The fields read back are the sent block bytes in decimal, so field 4 shows the checksum
        // and not the "junk" that was typed.
        for (int i = 0; i < 8; ++i)
            read << "Text_TrimmingValue(" + QString::number(i) + ")=" + QString::number(c.block.mid(2 * i, 2).toInt(nullptr, 16));
        // RompPageBank(9) ends at 4, the last value written to page 9; Check_ROMP9(7) reports bit
        // 7, which 0xA4 sets and 0x04 clears again.
        EXPECT_EQ(result.output.mid(2),
                  (QStringList{"Text_list= > Load to Address(56)   0x0004h\\r\\n ... Ok\\r\\n > Write Trimming value...\\r\\n ... Ok\\r\\n",
                               "RompPageBank(9)=4", "Text_list=" + c.sumLine + "\\r\\n",
                               "StatusBar1=Write Register Completed", "Check_ROMP9(7)=0"}
                   + read))
            << c.block.toStdString();
    }
}

// Cmd_EfuseWR(0) writes the raw bytes before the read. A mismatched sum still reads and clears
// bits 7 and 5, showing the raw field 4 of 255; a first byte of 0xFF (0xFF + 0x01 sums to 0x00,
// matching field 4) stops the read with both bits set and field 4 unchanged.
TEST(TrimmingScript, ReadReportsAChecksumMismatchAndRefusesAnUnprogrammedBlock)
{
    const struct
    {
        QStringList efuse; // raw EFUSE bytes written first
        QStringList output;
    } cases[] = {
        // 1 + 2 + 3 + 4 = 0x0A: the sum line has no leading zero.
        {{"01", "02", "03", "04", "FF", "00", "00", "00"},
         {"Text_list= Check Sum Fail =0xA\\r\\n", "StatusBar1=Write Register Completed", "Check_ROMP9(7)=0",
          "Check_ROMP9(5)=0", "Text_TrimmingValue(4)=255"}},
        // A first byte of 255 was never programmed, even with a matching sum: EFRE and EFSW stay on.
        {{"FF", "01", "00", "00", "00", "00", "00", "00"},
         {"Text_list= > Load to Address(56)   0x00A0h\\r\\n ... Ok\\r\\n", "StatusBar1=Read Trimming value Fail",
          "Check_ROMP9(7)=1", "Check_ROMP9(5)=1", "Text_TrimmingValue(4)=0"}},
    };
    for (const auto& c : cases) {
        ScriptHarness harness;
        QString script = Scan;
        for (int i = 0; i < 8; ++i)
            script += QStringLiteral("set Text_EFUSE(%1) %2\n").arg(i).arg(c.efuse.at(i));
        script += "click Cmd_EfuseWR(0)\nclick Cmd_Trimming(0)\nprint Text_list\nprint StatusBar1\n"
                  "print Check_ROMP9(7)\nprint Check_ROMP9(5)\nprint Text_TrimmingValue(4)\n";
        const auto result = harness.run(script, true);
        EXPECT_EQ(result.output.mid(1), c.output) << c.efuse.join(' ').toStdString();
    }
}

// Replace to config sends nothing but four page writes; bits outside each trim field must survive.
TEST(TrimmingScript, ReplaceToConfigWritesExactlyTheFourTrimPages)
{
    ScriptHarness harness;
    const auto result = harness.run(Scan + "print Value(53)\n" + setValues({"5", "6", "7", "8"})
                                        + "click Cmd_Trimming(1)\nprint Text_ROMP1(0)\nprint Text_ROMP2(0)\n"
                                          "print Text_ROMP0(2)\nprint Text_ROMP4(0)\nprint RompPageBank(0)\n"
                                          "print RompPageBank(1)\nprint RompPageBank(2)\nprint RompPageBank(4)\n",
                                    true);
    // One scan line, Value(53), four ROMP texts and four banks make ten lines; checked first so
    // the indexed reads below stay in range.
    ASSERT_EQ(result.output.size(), 10);
    EXPECT_EQ(result.output.mid(2, 4),
              (QStringList{"Text_ROMP1(0)=5", "Text_ROMP2(0)=6", "Text_ROMP0(2)=7", "Text_ROMP4(0)=8"}));
    const int low = result.output.at(1).section('=', 1).toInt() & 0x0F;
    const auto bank = [&](int line) { return result.output.at(line).section('=', 1).toInt(); };
    // The pages go out in the order 0, 1, 2, 4, each as a page select then its value.
    EXPECT_EQ(afterScan(harness.frames()),
              rompPage(low, 0, bank(6)) + rompPage(low, 1, bank(7)) + rompPage(low, 2, bank(8)) + rompPage(low, 4, bank(9)));
    // Field 0 sits in bits 0-4 of bank 1, field 1 in bits 0-5 of bank 2, field 2 in bits 2-7 of
    // bank 0 (shift before mask), field 3 in bits 0-5 of bank 4.
    EXPECT_EQ(bank(7) & 0x1F, 5);
    EXPECT_EQ(bank(8) & 0x3F, 6);
    EXPECT_EQ(bank(6) >> 2 & 0x3F, 7);
    EXPECT_EQ(bank(9) & 0x3F, 8);
}

// Each case breaks one rule of a decimal byte: out of range, negative, hex prefix, empty,
// fraction, leading blank, exponent. The label in the box follows the field number.
TEST(TrimmingScript, ValuesThatAreNoDecimalByteAreRefusedBeforeAnyFrame)
{
    const struct
    {
        int field;
        const char* text;
        const char* label;
    } cases[] = {
        {0, "256", "FBG"}, {1, "-1", "CTR"}, {3, "0x10", "STM"}, {5, "", "CSXTL"},
        {6, "1.5", "Csum"}, {7, " 7", "*"}, {2, "1e2", "BDC"},
    };
    for (const auto& c : cases) {
        ScriptHarness harness;
        const auto result = harness.run(
            Scan + QStringLiteral("set Text_TrimmingValue(%1) %2\n").arg(c.field).arg(QLatin1String(c.text))
                + "click Cmd_Trimming(2)\nprint Text_list\n",
            true);
        EXPECT_EQ(result.output.mid(1),
                  (QStringList{QStringLiteral("box: Tavrik-G1 | Trimming value %1 (Text_TrimmingValue(%2)) holds \"%3\", "
                                              "which is not a decimal number from 0 to 255.\\nNothing was written.")
                                   .arg(QLatin1String(c.label))
                                   .arg(c.field)
                                   .arg(QLatin1String(c.text)),
                               "Text_list="}))
            << c.text;
        EXPECT_TRUE(afterScan(harness.frames()).isEmpty()) << c.text;
    }
}

// With no scan, each of the four buttons gives the same COMPort box, and Replace to config leaves
// Text_ROMP1(0) at 0.
TEST(TrimmingScript, WithoutABoardTheButtonsRefuseAndSendNothing)
{
    ScriptHarness harness;
    const auto result = harness.run("click Cmd_Trimming(0)\nclick Cmd_Trimming(1)\nclick Cmd_Trimming(2)\nclick Cmd_OTP\n"
                                    "print Text_ROMP1(0)\n",
                                    true);
    EXPECT_EQ(result.output, (QStringList(4, "box: COMPort Error | Invalid COMPort! Aborting...") << "Text_ROMP1(0)=0"));
    EXPECT_TRUE(harness.frames().isEmpty());
}

// Run without the second argument true, each of these lines alone ends the script with code 2.
TEST(TrimmingScript, TheNewerProgramHasNeitherOtpNorTrimming)
{
    for (const char* line : {"click Cmd_OTP\n", "click Command_OTPText\n", "click Cmd_Trimming(0)\n", "print Text_TrimmingValue(0)\n"}) {
        ScriptHarness harness;
        EXPECT_EQ(harness.run(QLatin1String(line)).exitCode, 2) << line;
    }
}
