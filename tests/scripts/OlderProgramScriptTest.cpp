// What the older board's program does otherwise than the newer one's, driven by scripts against the
// virtual board: the texts it shows, its strobe codes, its code-register columns, its register list
// export, and configuration files passed from either program to the other.
#include "ScriptHarness.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Tavrik::Testing::ScriptHarness;

namespace {

// The older program's scan button has no index, the newer one's is item 0 of an array.
QString scanOf(bool g1)
{
    return g1 ? QStringLiteral("click Cmd_AutoScan\n") : QStringLiteral("click Cmd_AutoScan(0)\n");
}

// Program names only label failure messages.
const char* programOf(bool g1)
{
    return g1 ? "Tavrik-G1" : "Tavrik-G2";
}

// Frames after the scan's probe and device ID.
QStringList afterScan(const QStringList& frames)
{
    // If the tool sent fewer than two frames, mid returns an empty list.
    return frames.mid(2);
}

// The printed lines without the message boxes.
QStringList printed(const QStringList& output)
{
    // Order is kept, so each remaining line lines up with the row that printed it.
    QStringList lines;
    for (const QString& line : output)
        if (!line.startsWith(QLatin1String("box:")))
            lines << line;
    return lines;
}

// Every register and page bank entry the configuration file carries.
QString printImage()
{
    // The arrays add up to 64 + 32 + 32 + 13 + 12 = 153 print lines, from "print Value(0)" to
    // "print RompPageBank(11)", always in the same order so two runs can be compared line by line.
    QString script;
    const struct
    {
        const char* array;
        int count;
    } arrays[] = {{"Value", 64}, {"CodePageBank", 32}, {"Dsss9Bank", 32}, {"DaspPageBank", 13}, {"RompPageBank", 12}};
    // arg is applied twice, so the array name fills %1 and the index fills %2.
    for (const auto& array : arrays)
        for (int i = 0; i < array.count; ++i)
            script += QStringLiteral("print %1(%2)\n").arg(QLatin1String(array.array)).arg(i);
    return script;
}

} // namespace

// One line per difference a script can name: what both programs print, side by side; nullptr marks a
// control the program does not have. Rows run in order on one tool per program, after "Auto Scan".
TEST(OlderProgram, ShowsItsOwnTextsWhereTheProgramsDiffer)
{
    // A row's set-up and print are added only for a program whose column is non-null; a null
    // column drops the whole row, set-up included, for that program.
    const struct Row
    {
        const char* setUp; // lines run before the print, in both programs
        const char* name;  // what is printed
        const char* g2;
        const char* g1;
    } rows[] = {
        // Identity and About.
        {"", "Form1", "Tavrik-G2", "Tavrik-G1"},
        {"", "Label_Version", "2020.08.07", "2019.07.29"},
        {"", "Label2", "Tavrik-G2", "Tavrik-G1"},
        {"", "lblversion", "Release Version :\\r\\n2020.08.07", "Release Version :\\r\\n2019.07.29"},
        {"", "Label3", "Copyright (C) 2020. All rights reserved.", "Copyright (C) 2019. All rights reserved."},
        // Windows and the port controls.
        {"", "Form4:visible", "0", "1"},
        {"", "Form5:enabled", "0", "1"},
        {"", "Form6:visible", "0", "1"},
        {"", "Combo_comport:text", nullptr, "COM1"},
        {"", "Combo_comport(1):text", "COM1", nullptr},
        {"", "Cmd_AutoScan(1):color", "FFC080", nullptr},
        {"", "Cmd_AutoScan:color", nullptr, "normal"},
        // Register names and the columns of the code registers.
        {"", "Name(32)", "[20] Code I", "[20] CodeI & DSSS1-12"},
        {"", "Name(33)", "[21] Code II", "[21] CodeII & DSSS13-17 & EXT1"},
        {"", "Name(34)", "[22] Code III", "[22] CodeIII"},
        {"", "Name(42)", "[2A] DASP0 - 12", "[2A] DASP0 - 10"},
        {"", "Name(56)", "[38] ROMP0 - 11", "[38] ROMP0 - 4"},
        {"", "List3(0):line(32)", "Load", "----"},
        {"", "List4(0):line(33)", "Read", "----"},
        {"", "List3(0):line(34)", "Load", "----"},
        {"", "List4(0):line(34)", "Read", "----"},
        // Start-up choices: the older program loads no default set, so these come from its own start-up.
        {"", "Check_RxGain3(7)", "0", "0"},
        {"", "Check_ROMP10(0)", "0", "0"},
        {"", "Check_ROMP10(3)", "0", "0"},
        {"", "Combo_DASP0(0)", "0", "0"},
        // Description captions.
        {"", "Check_ADC(0):description", "CDM - RSSI measurement mode  (0 - Single mode / 1 - Continuous mode)",
         "CDM - RSSI,Temperatrre/Carrier Detect"},
        {"", "Check_Calibration(1):description", "FBC - IF Filter Bank Calibration Enable",
         "FBC - IF Band Calibration Enable"},
        {"", "Check_Calibration(3):description", "VBC - VCO Bank Calibration Enable", "VBC - VCO Band Calibration Enable"},
        {"", "Check_Calibration(5):description", "RCC - RC Oscillator Calibration Enable", "RCC - RC Calibration Enable"},
        {"", "Check_FCR(0):description", "EARS- Auto Retsend select", "EARTS- Auto Retsend select"},
        {"", "Check_FCR(1):description", "EAKS - Auto ACK select", "EACKS- Auto ACK select"},
        {"", "Check_GPIO1(0):description", "IRQ1OE - GIO1 Enable", "GIO1OE - GIO1 Enable"},
        {"", "Check_Mode(3):description", "WORE - Wireless wakeup system enable", "WORE - Wakeup on enable"},
        {"", "Check_ROMP0(0):description", "PD_BOD - Battery detect circuit power down",
         "PD_BOD - BOD circuit power down."},
        {"", "Check_RcOsc3(0):description", "TWOR_OE - Enable TWOR function (0-WSS mode/ 1-Timer mode)",
         "TWOR_E - Enable TWOR function(0-WSS mode/ 1-Timer mode)"},
        {"", "Check_RxGain3(7):description", "RDU - Manual CGC select", "RDU - Reserved for internal use."},
        {"", "Check_VCODeviationCalibration1(3):description", "DAMR_M - DAMR manual enable",
         "DAMR_M - DARM manual enable"},
        {"", "Combo_Delay1(3):description", "TDL[4:0] - TRX Settling Delay", "TDL[4:0] - TX Settling Delay"},
        {"", "Combo_Delay2(0):description", "RS_DLY[2:0] - RSSI Measurement Delay", "RS_DLY[2:0] - RS Delay"},
        {"", "Combo_FIFO2(6):description", "FPM[1:0] - FIFO Pointer Margin",
         "FPM[1:0] - FIFO Pointer Margin Threshold"},
        {"", "Combo_GPIO1(6):description", "VPM - Valid pulse width select", "VPM - Valid pulse width"},
        {"", "Combo_GPIO1(7):description", "VKM - Valid packet mode select", "VKM - Valid packet mode"},
        {"", "Combo_IFCalibration2(4):description", "RAMPS [2:0] - TX Ramp up/down sequence Select",
         "RAMS[2:0] - TX ramp up/down sequency select"},
        {"", "Combo_RxGain3(2):description", "RSM - RSSI margin", "RSM[1:0] - RSSI margin"},
        {"", "Combo_RxGain4(2):description", "MHC - Mixer Current", "MHC[1:0] - Mixer Current"},
        {"", "Combo_RxGain4(7):description", "LIMC - IF limiter current", "LMIC - IF limiter current"},
        {"", "Combo_TxTest(0):description", "TBF[1:0] - TX buffer current select", "TBF[2:0] - TX buffer setting"},
        {"", "Combo_VCOModDelay(0):description", "DEVD[2:0] - VCO modulation data delay XCPCK clock",
         "DEVD[2:0] - VCO modulation data delay XCPK clock"},
        {"", "Combo_VCOModDelay(6):description", "DMV[2:0] - Demodulator D/A voltage range",
         "DMV[1:0] - Modulator D/A voltage range"},
        {"", "Text_FIFO2(0):description", "PSA[5:0] - Used for Segment FIFO", "PSA[5:0] - Tx FIFO Start Address"},
        {"", "Text_RcOsc1(0):description", "WOR_SL[9:0] - 10-bits WOR Sleep Timer for TWOR Function.",
         "WOR_SL[9:0] - WOR sleep timer "},
        {"", "Text_RcOsc2(0):description", "WOR_AC[5:0] - 6-bits WOR Active Timer for TWOR Function",
         "WOR_AC[5:0] - WOR active timer"},
        {"", "Text_VCOBankCalibration2(0):description", "DAGM[7:0] - DAG manual setting",
         "MDAG[7:0] - DAG manual setting"},
        {"", "Text_VCODeviationCalibration2(0):description", "DEVM[6:0] - VCO deviation manual calibration",
         "MDEV[6:0] - VCO deviation manual calibration"},
        {"", "Check_BatteryDetect(7):description", nullptr, "ABG -"},
        {"", "Check_BatteryDetect(7):bits", nullptr, "b[7]"},
        // The six lists with other entries; the IF clock list follows the half-rate box on the older board.
        {"", "Combo_GPIO1(2):entries",
         "ARCWTR|Tx EOAC/Rx Fsync|Tx TMEO/Rx CD|SDD1 detect|MCU wake up/TWOR|MTCRCINT/DMII|SPI 4Wire-SDO|TRXD|RXD|"
         "TXD|PDN_RX|External Fsync input in rx direct mode|MXINC|FPF|VPOAK|FMTDO",
         "WTR|Tx EOAC/Rx Fsync|Tx TMEO/Rx CD|SDD1 detect|MCU WU/CWTR|MTCRCINT/VBT0/DMII|SPI 4Wire-SDO|TRXD|RXD|"
         "TXD|PDN_RX|External Fsync input in rx direct mode|MXINC|FPF|VPOAK|FMTDO"},
        {"", "Combo_GPIO2(2):entries",
         "ARCWTR|Tx EOAC/Rx Fsync|Tx TMEO/Rx CD|SID1 detect|MCU wake up/TWOR|MTCRCINT/DMIQ|SPI 4Wire-SDO|TRXD|RXD|"
         "TXD|PDN_TX|External Fsync input in rx direct mode|BDF|FPF|VPOAK|ROMOK",
         "WTR|Tx EOAC/Rx Fsync|Tx TMEO/Rx CD|SID1 detect|MCU WU/CWTR|MTCRCINT/VTB1/DMIQ|SPI 4Wire-SDO|TRXD|RXD|"
         "TXD|PDN_TX|External Fsync input in rx direct mode|BDF|FPF|VPOAK|ROMOK"},
        {"", "Combo_DASP7(6):entries", "RSSI AGC|Normal ADC", "No compensation.|Compensation by RX gain."},
        {"", "Combo_RxDem2(6):entries", "by preamble detect|by frame Sync detect|No hold|No hold",
         "by SID1 detect|by frame Sync detect|No hold|by MAGC"},
        {"", "Combo_VCOTest1(0):entries", "1mA|1.5mA|TBD|TBD|TBD|TBD|TBD|TBD",
         "0.5mA|1.0mA|1.5mA|2.0mA|2.5mA|3.0mA|3.5mA|4.0mA"},
        {"", "Combo_IFCalibration1(5):entries", "1MHz|2MHz|3MHz|4MHz", "32MHz|64MHz|96MHz|128MHz"},
        {"set Combo_IFCalibration1(5) 2\nset Check_IFCalibration1(7) 1\n", "Combo_IFCalibration1(5):text", "3MHz",
         "48MHz"},
        // Paged register buttons and labels.
        {"", "Cmd_DASP_R(6)", "R-Page9", nullptr},
        {"", "Cmd_DASP_R(9)", nullptr, "R-Page9"},
        {"", "Cmd_ROMP_W(11)", nullptr, "W-Page11"},
        {"", "Cmd_ROMP_R(11)", nullptr, "R-Page11"},
        {"", "Lbl_ROMP(11)", nullptr, "0x00"},
        {"", "Cmd_ROMP_W(7)", "W-Page7", "W-Page7"},
        // Decoded reads: the labels of 0x3A and the extra pages.
        {"select List4(1) 18\n", "Text_list",
         " > Read Address(58) ...\\r\\n\\r\\n0000,0000\\r\\nEAR=0 [0]\\r\\nEAK=0 [0]\\r\\nRCR[3:0]=0 [0000]\\r\\n"
         "VPOAK=0 [0]\\r\\nARTEF=0 [0]\\r\\n",
         " > Read Address(58) ...\\r\\n\\r\\n0000,0000\\r\\nEARTS=0 [0]\\r\\nEACKS=0 [0]\\r\\nRCR[3:0]=0 [0000]\\r\\n"
         "VPOAK=0 [0]\\r\\nARTEF=0 [0]\\r\\n"},
        {"click Cmd_DASP_R(1)\n", "Text_list", " > Read Address(42) ...\\r\\n\\r\\n0000,0000\\r\\nRead DASP1 ---\\r\\n",
         " > Read Address(42) ...\\r\\n\\r\\n0000,0000\\r\\nRead DASP1 ---\\r\\nADL[7:0]=0 [00000000]\\r\\n"},
    };

    // Each program gets one script built from every row it has, so later rows see the state
    // earlier rows left, such as a read's text in Text_list.
    for (const bool g1 : {false, true}) {
        QString script = scanOf(g1);
        QStringList expected;
        for (const Row& row : rows) {
            const char* value = g1 ? row.g1 : row.g2;
            if (!value)
                continue;
            // For example the 0x3A row adds "select List4(1) 18" and then "print Text_list", so
            // the print shows the log of that read.
            script += QLatin1String(row.setUp) + QStringLiteral("print ") + QLatin1String(row.name) + '\n';
            // The expected line mirrors the runner's "name=value" form, e.g. "Form1=Tavrik-G1".
            expected << QLatin1String(row.name) + '=' + QString::fromUtf8(value);
        }
        // A fresh harness per program; its default board lets the scan at the head of the script
        // succeed.
        ScriptHarness harness;
        const auto result = harness.run(script, g1);
        EXPECT_EQ(result.exitCode, 0) << programOf(g1);
        // Dropping the boxes, such as the scan's detection box, leaves exactly one printed line
        // per kept row.
        const QStringList lines = printed(result.output);
        // value(i) yields an empty string past the end, so a short output fails row by row instead
        // of reading out of range; the size check then catches extra lines.
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(lines.value(i), expected[i]) << programOf(g1);
        EXPECT_EQ(lines.size(), expected.size()) << programOf(g1);
    }
}

// Each frame is "$WS", the button number and the TX index as one hex digit: button 4 with index 15
// gives "$WS4F", and a box holding "x" gives digit 0.
TEST(OlderProgram, StrobeCodesCarryTheTxIndexOnEveryButton)
{
    const struct
    {
        const char* txIndex;
        int button;
        const char* frame;
    } cases[] = {
        {"0", 1, "$WS10\\r"}, // "Idle"
        {"0", 0, "$WS00\\r"}, // "Sleep"
        {"0", 5, "$WS50\\r"}, // "TX"
        {"3", 6, "$WS63\\r"}, // "FW Rst"
        {"15", 4, "$WS4F\\r"}, // "RX"
        {"x", 2, "$WS20\\r"}, // a box that is no number counts as 0
    };
    // All cases run in one script on one tool after a single scan, so each click must send exactly
    // one frame for the lists to line up.
    QString script = scanOf(true);
    QStringList frames;
    for (const auto& c : cases) {
        script += QStringLiteral("set Text_IDIndex %1\nclick Cmd_Strobe(%2)\n").arg(QLatin1String(c.txIndex)).arg(c.button);
        frames << QLatin1String(c.frame);
    }
    ScriptHarness harness;
    ASSERT_EQ(harness.run(script, true).exitCode, 0);
    // The frames after the scan must match the cases one for one and in order.
    EXPECT_EQ(afterScan(harness.frames()), frames);
}

TEST(OlderProgram, RompPageSevenGoesOutWithPageEight)
{
    ScriptHarness harness;
    // 4660 is 0x1234; the expected frames select page 7 and write 0x12 to register 0x38, then
    // select page 8 and write 0x34, so one page-7 write sends four frames.
    ASSERT_EQ(harness.run(scanOf(true) + "set Text_ROMP7(0) 4660\nclick Cmd_ROMP_W(7)\n", true).exitCode, 0);
    EXPECT_EQ(afterScan(harness.frames()),
              (QStringList{"$WC350070\\r", "$WC380012\\r", "$WC350080\\r", "$WC380034\\r"}));
}

TEST(OlderProgram, LoadAndReadColumnsOfTheCodeRegistersDoNothing)
{
    for (const bool g1 : {false, true}) {
        ScriptHarness harness;
        const auto result = harness.run(scanOf(g1) + R"(
select List3(0) 32
select List4(0) 32
select List3(0) 33
select List4(0) 33
select List3(0) 34
select List4(0) 34
print Text_list
print StatusBar1
)",
                                        g1);
        ASSERT_EQ(result.exitCode, 0);
        if (g1) {
            // The log keeps its single space, the status still shows the port and no frame follows
            // the scan, so the older program's columns do nothing.
            EXPECT_EQ(printed(result.output), (QStringList{"Text_list= ", "StatusBar1=CommPort 1"}));
            EXPECT_EQ(afterScan(harness.frames()), QStringList());
        } else {
            // The newer board writes and reads them like any register.
            EXPECT_EQ(afterScan(harness.frames()).size(), 6) << afterScan(harness.frames()).join(' ').toStdString();
        }
    }
}

TEST(OlderProgram, RegisterListExportHoldsTheThreeHeaderLines)
{
    // The temporary folder and the file in it are removed when the test ends.
    QTemporaryDir folder;
    const QString path = folder.filePath("list.txt");
    ScriptHarness harness;
    // "file" names the path the next file action uses; no scan is needed because the export
    // touches no board.
    ASSERT_EQ(harness.run("set Check_TX1(4) 1\nfile " + path + "\nclick Cmd_GenerateConfig\n", true).exitCode, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Byte for byte, with CRLF endings: the file holds only the three header lines even though a
    // register box was set.
    EXPECT_EQ(file.readAll(), QByteArray("<< ZQ310 Register Config. List >>\r\n \r\nRegister value     Notes\r\n"));
}

// A file saved by one program opens in the other with every register and page entry as the writer had
// them. The edits change fields whose lists differ between the programs, the pages, and (older board)
// the box of 0x2C bit 7, which is not part of the register.
TEST(OlderProgram, ConfigurationFilesPassBetweenTheProgramsWithTheSameImage)
{
    // Shared by both directions; the values cover fields whose lists differ, a DSSS bank entry,
    // the DASP and ROMP pages and a plain register box.
    const char* const edits = R"(
set Combo_VCOTest1(0) 7
set Combo_GPIO1(2) 15
set Combo_RxDem2(6) 3
set Combo_DASP7(6) 1
set Check_IFCalibration1(7) 1
set Combo_IFCalibration1(5) 3
set Text_RcOsc1(0) 1000
set Check_FCR(0) 1
set Text_DASP8(0) 1000
set Text_ROMP7(0) 4660
set Text_DSSS9(5) 4660
set Check_BatteryDetect(0) 1
)";
    // Each pass writes with one program and opens the file with the other, so both directions are
    // checked.
    for (const bool fromG1 : {false, true}) {
        QTemporaryDir folder;
        const QString path = folder.filePath("shared.cfg");
        // One harness runs the writer script with one program and the reader script with the
        // other; the file lives in the folder between the two runs.
        ScriptHarness harness;
        QString writerScript = QLatin1String(edits);
        if (fromG1)
            writerScript += "set Check_BatteryDetect(7) 1\n";
        // The writer prints its whole image after saving, so written.output is the image the file
        // should carry.
        const auto written = harness.run(writerScript + "file " + path + "\nclick mSaveas\n" + printImage(), fromG1);
        ASSERT_EQ(written.exitCode, 0) << programOf(fromG1);
        // The reader opens the file and prints the image in the same order, with the change flag
        // as one line more at the end.
        const auto opened = harness.run("file " + path + "\nclick mOpen\n" + printImage() + "print F_ConfigChanged\n",
                                        !fromG1);
        ASSERT_EQ(opened.exitCode, 0) << programOf(!fromG1);
        QStringList differences;
        // Lines are compared index by index; value(i) gives an empty string when the reader
        // printed fewer, so a missing line shows up as a difference.
        for (qsizetype i = 0; i < written.output.size(); ++i)
            if (opened.output.value(i) != written.output[i])
                differences << written.output[i] + " became " + opened.output.value(i);
        EXPECT_EQ(differences, QStringList()) << programOf(fromG1) << " to " << programOf(!fromG1);
        // Opening a file leaves the configuration flagged as unchanged.
        EXPECT_EQ(opened.output.last(), "F_ConfigChanged=0");
        // The edits reached the image the reader now holds.
        EXPECT_TRUE(written.output.contains("Value(7)=232")) << written.output.join(' ').toStdString();
        EXPECT_TRUE(written.output.contains("Dsss9Bank(5)=4660"));
        // 18 is 0x12, the high byte of 4660 typed into Text_ROMP7(0), while the DSSS bank entry
        // holds all of 4660.
        EXPECT_TRUE(written.output.contains("RompPageBank(7)=18"));
    }
}
