// The multi-byte registers and the EFUSE driven by scripts against the virtual board: the frames of
// each block write and read, the log lines, the byte order, the refusal of fields that are no byte,
// and the EFUSE switch they leave on.
#include "scripts/ScriptHarness.h"

#include "link/HexText.h"

#include <gtest/gtest.h>

using Tavrik::Link::hexDigits;
using Tavrik::Testing::ScriptHarness;

namespace {

// The G2 program's AutoScan click takes an index, and the G1 program's takes none.
QString scan(bool g1)
{
    return g1 ? QStringLiteral("click Cmd_AutoScan\n") : QStringLiteral("click Cmd_AutoScan(0)\n");
}

// Frames after the scan's probe and device ID.
QStringList afterScan(const QStringList& frames)
{
    return frames.mid(2);
}

// "set NAME(i) TEXT" for the texts of elements first, first + step, ...
QString setFields(const char* array, int first, int step, const QStringList& texts)
{
    QString script;
    for (int i = 0; i < texts.size(); ++i)
        script += QStringLiteral("set %1(%2) %3\n").arg(QLatin1String(array)).arg(first + i * step).arg(texts.at(i));
    return script;
}

const QString Log = QStringLiteral("print Text_list\nprint StatusBar1\n");

} // namespace

TEST(BlockScript, WritesSendTheFieldsInWireOrderAndReadsLogThemTwoDigitsEach)
{
    // The same script is run by both programs, with the same frames and log expected from each.
    for (const bool g1 : {false, true}) {
        ScriptHarness harness;
        const QStringList id = {"34", "75", "C5", "8C", "05", "AB", "45", "E7"}; // elements 7 to 0
        QStringList key;                                                        // elements 15 to 0
        for (int i = 15; i >= 0; --i)
            key << QStringLiteral("%1").arg(i * 17, 2, 16, QLatin1Char('0')).toUpper();
        const QStringList fcb = {"A3", "A2", "A1", "0F"}; // elements 3 to 0
        QStringList address;                              // elements 0 to 15
        for (int i = 0; i < 16; ++i)
            address << QStringLiteral("B%1").arg(i, 0, 16).toUpper();
        const QString script = scan(g1) + setFields("Text_IDcode", 7, -1, id) + setFields("Text_KeyData", 15, -1, key)
                               + setFields("Text_FCB", 3, -1, fcb) + setFields("Text_AddressID", 0, 1, address)
                               // Load 0x06, 0x36 and 0x3D, then read back 0x06, 0x36, 0x3D and the USID.
                               + "select List3(0) 6\n" + Log + "select List3(1) 14\n" + Log + "select List3(1) 21\n"
                               + Log + "select List4(0) 6\n" + Log + "select List4(1) 14\n" + Log
                               + "select List4(1) 21\n" + Log + "select List4(1) 23\n" + Log;
        const auto result = harness.run(script, g1);
        ASSERT_EQ(result.exitCode, 0);
        // After each block address, the two digits match the count of bytes that follow, in hex:
        // 08 for the 8 ID bytes, 10 for the 16 key bytes, 14 for the 4 FCB and 16 address bytes.
        // The reads of 0x3D and 0x3F ask for 04 bytes each.
        EXPECT_EQ(afterScan(harness.frames()),
                  (QStringList{"$WB0608" + id.join(QString()) + "\\r", "$WB3610" + key.join(QString()) + "\\r",
                               "$WB3D14" + fcb.join(QString()) + address.join(QString()) + "\\r", "$RB0608\\r",
                               "$RB3610\\r", "$RB3D04\\r", "$RB3F04\\r"}))
            << "g1 " << g1;
        // Each byte is logged as "0x" followed by its text and ", ", including after the last
        // byte.
        const auto line = [](const QStringList& bytes) {
            QString text;
            for (const QString& byte : bytes)
                text += "0x" + byte + ", ";
            return text;
        };
        // The reads log the bytes in the order they were written, and both key and FCB reads are
        // labelled "Read FCF".
        EXPECT_EQ(result.output.mid(1),
                  (QStringList{
                      "Text_list= > Write ID...\\r\\n ... Ok\\r\\n",
                      "StatusBar1=Write Control Register Completed",
                      "Text_list= > Write KEY DATA...\\r\\n ... Ok\\r\\n",
                      "StatusBar1=Write Control Register Completed",
                      "Text_list= > Write FCB...\\r\\n ... Ok\\r\\n",
                      "StatusBar1=Write Control Register Completed",
                      "Text_list= > Read ID...\\r\\n\\r\\n" + line(id) + "\\r\\n ... Ok\\r\\n",
                      "StatusBar1=Read ID Completed",
                      "Text_list= > Read FCF...\\r\\n\\r\\n" + line(key) + "\\r\\n ... Ok\\r\\n",
                      "StatusBar1=Read KEY Data Completed",
                      "Text_list= > Read FCF...\\r\\n\\r\\n" + line(fcb) + "\\r\\n ... Ok\\r\\n",
                      "StatusBar1=Read FCB Completed",
                      // The virtual board's unique ID.
                      "Text_list= > Read USID...\\r\\n\\r\\n" + line({"5A", "17", "40", "C3"}) + "\\r\\n ... Ok\\r\\n",
                      "StatusBar1=Read USID Completed",
                  }))
            << "g1 " << g1;
    }
}

TEST(BlockScript, FifoEndPointerGoesLowByteFirstAndReadsBackHighByteFirst)
{
    ScriptHarness harness;
    // 300 is 0x012C, so the write sends 2C then 01, and the read logs 0x01 then 0x2C.
    const auto result = harness.run(scan(false) + "set Text_FIFO1(0) 300\nselect List3(0) 3\nselect List4(0) 3\n" + Log);
    EXPECT_EQ(afterScan(harness.frames()), (QStringList{"$WB03022C01\\r", "$RB0302\\r"}));
    EXPECT_EQ(result.output.mid(1), (QStringList{"Text_list= > Read FEP...\\r\\n\\r\\n0x01, 0x2C, \\r\\n ... Ok\\r\\n",
                                                 "StatusBar1=Read FEP Completed"}));
}

TEST(BlockScript, FieldsThatAreNoByteAreRefusedByNameAndNothingIsSent)
{
    const struct
    {
        const char* set;   // script lines that spoil one field
        const char* click; // the write
        const char* named; // how the message names the field
    } cases[] = {
        {"set Text_IDcode(3) 3G", "select List3(0) 6", "ID Data byte 3 (Text_IDcode(3)) holds \"3G\""},
        {"set Text_IDcode(0) 123", "select List3(0) 6", "ID Data byte 0 (Text_IDcode(0)) holds \"123\""},
        {"set Text_KeyData(9) zz", "select List3(1) 14", "Key Data byte 9 (Text_KeyData(9)) holds \"zz\""},
        {"set Text_FCB(2) ", "select List3(1) 21", "FCB byte 2 (Text_FCB(2)) holds \"\""},
        {"set Text_AddressID(15) 1 2", "select List3(1) 21", "Address ID byte 15 (Text_AddressID(15)) holds \"1 2\""},
        {"set Text_EFUSE(7) 0x1", "click Cmd_EfuseWR(0)", "EFUSE byte 7 (Text_EFUSE(7)) holds \"0x1\""},
    };
    // Each case spoils one field with a non-hex digit, three digits, an empty text, an inner space
    // or a "0x" prefix. The output is expected to be the scan line, the message box, the empty log
    // and the status bar.
    for (const auto& c : cases) {
        ScriptHarness harness;
        const auto result = harness.run(scan(false) + c.set + "\n" + c.click + "\n" + Log);
        ASSERT_EQ(result.output.size(), 4) << c.set << ": " << result.output.join('\n').toStdString();
        EXPECT_EQ(result.output.at(1), "box: Tavrik-G2 | " + QLatin1String(c.named)
                                           + ", which is not a hex byte 00 to FF.\\nThe block was not written.")
            << c.set;
        EXPECT_EQ(result.output.at(2), "Text_list=") << c.set;
        // A refused field stops the write before any frame goes out.
        EXPECT_TRUE(afterScan(harness.frames()).isEmpty()) << c.set << ": " << harness.frames().join(' ').toStdString();
    }
}

TEST(BlockScript, OneDigitAndLowerCaseAreBytesAndHexBoxesFilterTheirKeys)
{
    // A typed "gc1z" becomes C1: the letters that are not hex are dropped and the rest are
    // upper-cased. Likewise "fq" becomes F and "-a" becomes A.
    ScriptHarness harness;
    // Key data and EFUSE have no key filter: a typed "g" stays there (and is refused at the write).
    const auto result = harness.run(scan(false) + R"(set Text_IDcode(0) 5
set Text_KeyData(0) ab
select List3(0) 6
select List3(1) 14
set Text_IDcode(1)
type Text_IDcode(1) gc1z
print Text_IDcode(1)
set Text_FCB(0)
type Text_FCB(0) fq
print Text_FCB(0)
set Text_AddressID(0)
type Text_AddressID(0) -a
print Text_AddressID(0)
set Text_KeyData(1)
type Text_KeyData(1) g
print Text_KeyData(1)
set Text_EFUSE(1)
type Text_EFUSE(1) g
print Text_EFUSE(1)
)");
    const QStringList frames = afterScan(harness.frames());
    // Only the two writes send frames. One digit "5" is sent as 05 and "ab" as AB, and the later
    // sets and types send nothing.
    ASSERT_EQ(frames.size(), 2);
    EXPECT_TRUE(frames.at(0).endsWith("05\\r")) << frames.at(0).toStdString();
    EXPECT_TRUE(frames.at(1).endsWith("AB\\r")) << frames.at(1).toStdString();
    EXPECT_EQ(result.output.mid(1), (QStringList{"Text_IDcode(1)=C1", "Text_FCB(0)=F", "Text_AddressID(0)=A",
                                                 "Text_KeyData(1)=g", "Text_EFUSE(1)=g"}));
}

TEST(BlockScript, EfuseSetsTheSwitchWritesItsPageThenWritesOrReadsTheEightBytes)
{
    for (const bool g1 : {false, true}) {
        ScriptHarness harness;
        const QStringList bytes = {"01", "02", "03", "04", "0A", "B0", "C0", "FF"}; // elements 0 to 7
        // Value(53) and RompPageBank(9) are printed first, so the expected select and page frames
        // can be built from the program's own state.
        const auto result = harness.run(scan(g1) + "print Value(53)\nprint RompPageBank(9)\n"
                                            + setFields("Text_EFUSE", 0, 1, bytes) + "click Cmd_EfuseWR(0)\n" + Log
                                            + "click Cmd_EfuseWR(1)\n" + Log
                                            + "print Check_ROMP9(7)\nprint RompPageBank(9)\nprint Text_EFUSE(0)\n",
                                        g1);
        ASSERT_EQ(result.exitCode, 0);
        // section('=', 1) takes the text after the "=" of a printed line.
        const int select = result.output.at(1).section('=', 1).toInt();
        const int page = result.output.at(2).section('=', 1).toInt();
        // The low four bits of the select value are kept and 0x90 is added to them; the page frame
        // carries the page with 0x80 added. Both frames precede the write and also the read.
        const QString selectFrame = "$WC35" + hexDigits((select & 0x0F) | 0x90, 4) + "\\r";
        const QString pageFrame = "$WC38" + hexDigits(page | 0x80, 4) + "\\r";
        EXPECT_EQ(afterScan(harness.frames()),
                  (QStringList{selectFrame, pageFrame, "$WB3F08" + bytes.join(QString()) + "\\r", selectFrame,
                               pageFrame, "$RB3F08\\r"}))
            << "g1 " << g1;
        QString line;
        for (const QString& byte : bytes)
            line += "0x" + byte + ", ";
        // mid(3) skips the scan line and the two printed values.
        EXPECT_EQ(result.output.mid(3),
                  (QStringList{"Text_list= > Write EFUSE...\\r\\n ... Ok\\r\\n", "StatusBar1=Write EFUSE Completed",
                               "Text_list= > Read EFUSE...\\r\\n\\r\\n" + line + "\\r\\n ... Ok\\r\\n",
                               "StatusBar1=Read EFUSE Completed", "Check_ROMP9(7)=1",
                               "RompPageBank(9)=" + QString::number(page | 0x80),
                               // A read never touches the fields.
                               "Text_EFUSE(0)=01"}))
            << "g1 " << g1;
    }
}

TEST(BlockScript, WithoutABoardEveryReaderAndWriterRefusesAndSendsNothing)
{
    ScriptHarness harness;
    // No scan has been run, so no port is open for any reader or writer.
    const auto result = harness.run("select List3(0) 6\nselect List4(0) 3\nselect List4(1) 23\nclick Cmd_EfuseWR(1)\n"
                                    "print Check_ROMP9(7)\n");
    // Each of the four commands is expected to give the COM port error, and the EFUSE switch stays
    // off.
    EXPECT_EQ(result.output, (QStringList(4, "box: COMPort Error | Invalid COMPort! Aborting...") << "Check_ROMP9(7)=0"));
    EXPECT_TRUE(harness.frames().isEmpty());
}
