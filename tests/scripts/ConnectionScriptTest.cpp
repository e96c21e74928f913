// "Auto Scan" and the refusals, driven by scripts against virtual boards.
#include "ScriptHarness.h"
#include "support/FakeBoard.h"

#include <gtest/gtest.h>

using Tavrik::Testing::ScriptHarness;

TEST(AutoScanScript, BoardOnComOneIsFoundAndMarkedConnected)
{
    ScriptHarness harness;
    const auto result = harness.run(R"(
click Cmd_AutoScan(0)
print StatusBar1
print F_OpenCommport
print CommPort_Value
print Combo_comport(0)
print Combo_comport(1)
print Cmd_AutoScan(1):color
print Cmd_AutoScan(0):color
print Text_PacketRx
)");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, (QStringList{"box: Auto Scan Device ... | Device Detected on COM1", "StatusBar1=CommPort 1",
                                          "F_OpenCommport=1", "CommPort_Value=1", "Combo_comport(0)=0",
                                          "Combo_comport(1)=0", "Cmd_AutoScan(1):color=FFC080",
                                          "Cmd_AutoScan(0):color=normal", "Text_PacketRx=Auto scan port...\\r\\n"}));
    EXPECT_EQ(harness.frames(), (QStringList{"$T\\r", "$D5\\r"}));
}

TEST(AutoScanScript, FirstOfTwoBoardsWinsAndMissingPortsAreSkipped)
{
    Tavrik::Testing::SimProcess seventh;
    // Each list entry is one port, COM1 first: "/dev/none-1" on COM1 has no board, the empty
    // entries are skipped, "SIM" at index 2 is COM3 and the seventh entry is COM7, so the scan
    // stops at COM3 and the board on COM7 never sees a frame.
    ScriptHarness harness({"/dev/none-1", "", "SIM", "", "", "", seventh.devicePath()});
    const auto result = harness.run("click Cmd_AutoScan(1)\nprint StatusBar1\n");
    EXPECT_EQ(result.output, (QStringList{"box: Auto Scan Device ... | Device Detected on COM3", "StatusBar1=CommPort 3"}));
    EXPECT_TRUE(seventh.framesReceived().isEmpty());
}

TEST(AutoScanScript, BoardOnComSixteenIsConnectedThoughNoItemShowsIt)
{
    // Fifteen empty entries put "SIM" at index 15, which is COM16; the status names COM16 and the
    // port is opened, yet the combo prints 3, not an item for COM16.
    QStringList ports(15, QString());
    ports << "SIM";
    ScriptHarness harness(ports);
    const auto result = harness.run("click Cmd_AutoScan(0)\nprint StatusBar1\nprint Combo_comport(0)\nprint F_OpenCommport\n");
    EXPECT_EQ(result.output, (QStringList{"box: Auto Scan Device ... | Device Detected on COM16", "StatusBar1=CommPort 16",
                                          "Combo_comport(0)=3", "F_OpenCommport=1"}));
}

TEST(AutoScanScript, NoBoardRefusesEveryDeviceAction)
{
    // Only an absent device is listed, so the scan finds nothing and each of the six device
    // actions that follow prints the same refusal box.
    ScriptHarness harness({"/dev/none-1"});
    const auto result = harness.run(R"(
click Cmd_AutoScan(0)
print StatusBar1
print F_OpenCommport
print Cmd_AutoScan(1):color
click Cmd_Reset
click Cmd_Strobe(2)
click Cmd_loadall
select List3(0) 21
select List4(0) 13
click Cmd_StbyButton
)");
    const QString refusal = "box: COMPort Error | Invalid COMPort! Aborting...";
    EXPECT_EQ(result.output,
              (QStringList{"box: Auto Scan Device ... | No Device Detected!!", "StatusBar1=No Device Detected",
                           "F_OpenCommport=0", "Cmd_AutoScan(1):color=normal", refusal, refusal, refusal, refusal,
                           refusal, refusal}));
}

TEST(AutoScanScript, DeviceIdRefusedLeavesTheConnectionAsItWas)
{
    Tavrik::Testing::FakeBoard board;
    // Every frame is acknowledged except those starting with "$D", the device-ID frame, which get
    // the NAK byte instead.
    board.setReply("$\x06\r");
    board.setReplyFor("$D", "$\x15\r");
    ScriptHarness harness({board.devicePath()});
    const auto result = harness.run("click Cmd_AutoScan(0)\nprint StatusBar1\nprint F_OpenCommport\nprint Combo_comport(0)\n");
    EXPECT_EQ(result.output, (QStringList{"StatusBar1=Set Device ID Fail", "F_OpenCommport=0", "Combo_comport(0)=0"}))
        << "no box; the combo boxes already show the port";
}

TEST(AutoScanScript, ScanForgetsTheRadioInitialisation)
{
    ScriptHarness harness;
    const auto result = harness.run(R"(
click Cmd_AutoScan(0)
click Cmd_StbyButton
click Cmd_PLLButton
print RadioState
)");
    // mid(1) drops the scan's detection box so only the two refusals and the state remain.
    EXPECT_EQ(result.output.mid(1), (QStringList{"box: Error | Device have not initial!! Aborting...",
                                                 "box: Error | Device have not initial!! Aborting...",
                                                 "RadioState=SLEEP"}));
    // The two frames are the scan's own probe and device ID; neither the standby nor the PLL click
    // adds one.
    EXPECT_EQ(harness.frames().size(), 2) << "no strobe goes out before Init RF";
}

TEST(AutoScanScript, OlderBoardHasOneComboAndButton)
{
    ScriptHarness harness;
    // The second argument selects the older program, whose scan button and port combo carry no
    // index.
    const auto result = harness.run("click Cmd_AutoScan\nprint StatusBar1\nprint Combo_comport\n", true);
    EXPECT_EQ(result.output, (QStringList{"box: Auto Scan Device ... | Device Detected on COM1", "StatusBar1=CommPort 1",
                                          "Combo_comport=0"}));
}

TEST(ScriptRunner, BadLinesStopWithExitCodeTwo)
{
    // An empty port list; each line in the loop is one the runner cannot carry out, including a
    // click on the status bar.
    ScriptHarness harness(QStringList{});
    for (const char* script : {"bogus", "click NoSuchButton", "print NoSuchThing", "answer maybe", "wait soon",
                               "select List1(0) x", "click StatusBar1"}) {
        // The flag is printed before and after the bad line, so output holding only the first
        // print shows the runner stopped at that line and ran nothing after it.
        const auto result = harness.run(QStringLiteral("print F_ConfigChanged\n") + QLatin1String(script)
                                        + QStringLiteral("\nprint F_ConfigChanged\n"));
        EXPECT_EQ(result.exitCode, 2) << script;
        EXPECT_EQ(result.output, QStringList{"F_ConfigChanged=0"}) << script;
    }
}
