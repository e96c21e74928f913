// The frame "Setting" of the quick configuration page driven by scripts: start-up, the channel's
// edge cases, a data-rate choice before and after Init RF, and the re-apply of the packet test.
#include "RecordedTool.h"

#include "app/ScriptedShell.h"
#include "programs/Variants.h"

#include "controls/ComboBox.h"
#include "controls/TextField.h"
#include "rf/DefaultSetTables.h"
#include "rf/QuickConfiguration.h"
#include "support/SimProcess.h"
#include "support/PrintedValue.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using Testing::RecordedTool;
using Testing::SimProcess;

namespace {

// Looks up the value printed for one control name among the runner's output lines, so each test
// checks only the fields it cares about.
QString value(const QStringList& output, const QString& name)
{
    return Tavrik::Testing::printedValue(output, name);
}

} // namespace

// An empty device means no port, so only the start-up state is read. The default channel 65 puts
// the RF label at 5790.001MHz, that is 5725.001 + 65.
TEST(QuickConfigScript, StartsWithSixteenMegahertzFourMbpsAndChannel65)
{
    RecordedTool recorded(QString(), false);
    const QStringList output = recorded.run(
        "print Combo_QC_CrystalFreq:text\nprint Combo_QC_Datarate:text\nprint Text_QC_CHN\nprint Value(14)\n"
        "print Label_Status(0)\nprint Label_Status(1)\nprint Label_Status(2)\nprint Label_Status(3)\nprint Lbl_Fdev\n"
        "print RadioState\nprint F_InitCompleted\nprint F_ConfigChanged\nprint SSTab1(2)\n");
    EXPECT_EQ(value(output, "Combo_QC_CrystalFreq:text"), "16MHz");
    EXPECT_EQ(value(output, "Combo_QC_Datarate:text"), "4 Mbps");
    EXPECT_EQ(value(output, "Text_QC_CHN"), "65");
    EXPECT_EQ(value(output, "Value(14)"), "65");
    EXPECT_EQ(value(output, "Label_Status(0)"), "4MHz");
    EXPECT_EQ(value(output, "Label_Status(1)"), "5790.001MHz");
    // The plan's deviation in the user's locale replaces the fixed "1MHz".
    EXPECT_EQ(value(output, "Label_Status(2)"), value(output, "Lbl_Fdev"));
    EXPECT_EQ(value(output, "Label_Status(3)"), "1 MHz");
    EXPECT_EQ(value(output, "RadioState"), "SLEEP");
    EXPECT_EQ(value(output, "F_InitCompleted"), "0");
    EXPECT_EQ(value(output, "F_ConfigChanged"), "0");
    EXPECT_EQ(value(output, "SSTab1(2)"), "1");
    // The whole entry lists are compared, so an extra crystal or data rate fails the test, not
    // only a wrong default.
    auto& controls = recorded.tool().controls();
    EXPECT_EQ(controls.get<Controls::ComboBox>("Combo_QC_CrystalFreq").entries(), QStringList({"16MHz"}));
    EXPECT_EQ(controls.get<Controls::ComboBox>("Combo_QC_Datarate").entries(),
              QStringList({"4 Mbps", "2 Mbps", "1 Mbps"}));

    // The crystal entry sets both frequencies of the plan.
    recorded.run("set Text_CrystalFreq 12\nset Text_CompFreq 8\n");
    // crystalChosen is called directly, not by a script; it writes 16 into both plan fields,
    // overriding the 12 and 8 set just before.
    recorded.tool().quickConfiguration()->crystalChosen();
    EXPECT_EQ(recorded.run("print Text_CrystalFreq\nprint Text_CompFreq\n"),
              QStringList({"Text_CrystalFreq=16", "Text_CompFreq=16"}));
}

// The tool is built without the script runner and with an empty port directory, so the hooks see
// start-up alone. The data rate's test mode and packet format come first, and the packet-test
// defaults only afterwards, once.
TEST(QuickConfigScript, StartUpAppliesTheDataRateThenSetsThePacketTestDefaultsOnce)
{
    App::ScriptedShell shell;
    Tavrik::Tool tool(Programs::g2Variant(), shell, Link::PortDirectory({}));
    QStringList calls;
    auto& hooks = tool.packetTestHooks();
    hooks.applyTestMode = [&calls](int index) { calls << QStringLiteral("test mode %1").arg(index); };
    hooks.reapplyPacketFormat = [&calls] { calls << QStringLiteral("packet format"); };
    hooks.setStartDefaults = [&calls] { calls << QStringLiteral("defaults"); };
    tool.startUp(QStringLiteral("/opt"));
    // The data-rate choice re-applies the test mode of the moment, 0 before the start-up selects 1.
    EXPECT_EQ(calls, QStringList({"test mode 0", "packet format", "defaults"}));
    // No message box at start-up, so the "redo init. RF" warning cannot appear before any Init RF.
    EXPECT_TRUE(shell.boxes().isEmpty());
}

// All steps share one tool, so a refused text keeps the previous channel. "" and "abc" stay in the
// field, but register 0x0E and both RF labels keep 255 and 66. The 300 is clamped in the field
// too, giving 5725.001 + 255 = 5980.001MHz.
TEST(QuickConfigScript, ChannelClampsAt255AndIgnoresAnEmptyOrNonNumericText)
{
    RecordedTool recorded(QString(), false);
    const struct
    {
        const char* typed;
        const char* text;    // Text_QC_CHN afterwards
        const char* channel; // register 0x0E
        const char* rf;      // Label_Status(1)
    } steps[] = {
        {"300", "255", "255", "5980.001MHz"}, {"", "", "255", "5980.001MHz"}, {"66", "66", "66", "5791.001MHz"},
        {"abc", "abc", "66", "5791.001MHz"},  {"0", "0", "0", "5725.001MHz"},
    };
    for (const auto& step : steps) {
        const QStringList output =
            recorded.run(QStringLiteral("set Text_QC_CHN %1\nprint Text_QC_CHN\nprint Value(14)\n"
                                        "print Label_Status(1)\nprint Lbl_RFFreq\n")
                             .arg(QLatin1String(step.typed)));
        EXPECT_EQ(value(output, "Text_QC_CHN"), QLatin1String(step.text)) << step.typed;
        EXPECT_EQ(value(output, "Value(14)"), QLatin1String(step.channel)) << step.typed;
        EXPECT_EQ(value(output, "Label_Status(1)"), QLatin1String(step.rf)) << step.typed;
        EXPECT_EQ(value(output, "Lbl_RFFreq"), QLatin1String(step.rf)) << step.typed;
    }
    // Without Init RF nothing goes to the board.
    EXPECT_TRUE(recorded.frames().isEmpty());
}

// testModeIndex reports 2, so the story shows that the index re-applied is the one the hook
// returns, not a fixed one.
TEST(QuickConfigScript, DataRateReplacesTheImageAndReappliesThePacketTestSettings)
{
    RecordedTool recorded(QString(), false);
    auto& hooks = recorded.tool().packetTestHooks();
    hooks.testModeIndex = [] { return 2; };
    hooks.applyTestMode = [&recorded](int index) { recorded.note(QStringLiteral("test mode %1").arg(index)); };
    hooks.reapplyPacketFormat = [&recorded] { recorded.note(QStringLiteral("packet format")); };
    // Edits by hand, then "2 Mbps": the whole set replaces them and no message box comes.
    const QStringList output = recorded.run("set Text_TX2(0) 3\nset Text_QC_CHN 70\nset Combo_QC_Datarate 1\n"
                                            "print Value(22)\nprint Text_QC_CHN\nprint Label_Status(0)\n"
                                            "print Label_Status(2)\nprint Lbl_Fdev\nprint Label_Status(3)\n");
    // Value(22) is register 0x16. Its expected value is taken from the 2 Mbps table rather than
    // written out, so the hand edit before must have been replaced. The channel field is back at
    // 65 although 70 was typed.
    const Rf::DefaultSet& set = Rf::defaultSet(Rf::DataRate::Rate2Mbps);
    EXPECT_EQ(value(output, "Value(22)"), QString::number(set.registers[0x16]));
    EXPECT_EQ(value(output, "Text_QC_CHN"), "65");
    EXPECT_EQ(value(output, "Label_Status(0)"), "2MHz");
    EXPECT_EQ(value(output, "Label_Status(2)"), value(output, "Lbl_Fdev"));
    EXPECT_EQ(value(output, "Label_Status(3)"), "1 MHz");
    // No "box:" line: before Init RF a change of data rate is silent.
    EXPECT_FALSE(output.join('\n').contains("box:")) << output.join('\n').toStdString();
    EXPECT_EQ(recorded.story(), QStringList({"test mode 2", "packet format"}));
}

// Once Init RF has completed, a channel change is written at once: 70 gives the frame $WC0E0046,
// since 0x46 is 70.
TEST(QuickConfigScript, AfterInitRfTheChannelGoesOutAtOnceAndADataRateAsksForInitRfAgain)
{
    SimProcess sim;
    RecordedTool recorded(sim.devicePath(), false);
    recorded.run("click Cmd_AutoScan(1)\nclick Cmd_InitRF(1)\n");
    // The timers are switched on by hand, so the test can see the data-rate change switch them off
    // again.
    recorded.tool().timers().Timer1_On();
    recorded.tool().timers().Timer3_On();
    recorded.clearStory();

    EXPECT_EQ(recorded.run("set Text_QC_CHN 70\nprint Value(14)\n"), QStringList({"Value(14)=70"}));
    EXPECT_EQ(recorded.frames(), QStringList({"$WC0E0046\\r"}));

    recorded.clearStory();
    const QStringList output =
        recorded.run("set Combo_QC_Datarate 2\nprint F_InitCompleted\nprint Cmd_InitRF(1):color\n"
                     "print Cmd_StbyButton:color\nprint Label_Status(0)\nset Text_QC_CHN 71\n");
    // The warning is the first output line, ahead of every print, so it comes from setting
    // Combo_QC_Datarate itself.
    EXPECT_EQ(output.first(),
              "box: " + Rf::QuickConfiguration::ChangedTitle + " | " + Rf::QuickConfiguration::ChangedText);
    EXPECT_EQ(Rf::QuickConfiguration::ChangedText,
              "The system setting is changed, please redo the \"init. RF\" function again.");
    EXPECT_EQ(value(output, "F_InitCompleted"), "0");
    EXPECT_EQ(value(output, "Cmd_InitRF(1):color"), "normal");
    EXPECT_EQ(value(output, "Cmd_StbyButton:color"), "normal");
    // Entry 2 of the data-rate list is "1 Mbps", so the label shows 1MHz; the rate is taken on
    // even though Init RF has to run again.
    EXPECT_EQ(value(output, "Label_Status(0)"), "1MHz");
    EXPECT_FALSE(recorded.tool().timers().Timer1.isEnabled());
    EXPECT_FALSE(recorded.tool().timers().Timer3.isEnabled());
    // Neither the set nor the channel goes to the board until Init RF runs again.
    EXPECT_TRUE(recorded.frames().isEmpty()) << recorded.frames().join(' ').toStdString();
}
