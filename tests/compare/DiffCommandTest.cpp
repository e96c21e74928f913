// tavrik-cli diff: exit 0 when the chip holds the image, 1 when it differs or no board answers, 2 for
// a configuration file that cannot be read (with nothing sent).
#include "cli/DiffCommand.h"
#include "cli/ScriptRunner.h"
#include "programs/Variants.h"
#include "support/QtPrinters.h"
#include "support/SimProcess.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

// Holds the exit code and the two captured streams of one runDiff call. The code starts at -1 so
// that a call that never set it cannot pass for 0, 1 or 2.
struct DiffResult
{
    int code = -1;
    QString out;
    QString err;
};

// Runs the diff command in-process and captures its output and error text into the result; g1
// selects the older board.
DiffResult diff(const QString& port, const QString& cfg = {}, bool g1 = false)
{
    DiffResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = Cli::runDiff(port, cfg, g1, out, err);
    return result;
}

// Runs a script on the tool against the board.
void script(const QString& device, const QString& lines, bool g1 = false)
{
    // TAVRIK_PORTS is set only while the runner is built, as in the tool fixture of the compare
    // tests.
    qputenv("TAVRIK_PORTS", device.toLocal8Bit());
    QString output;
    QTextStream out(&output);
    Cli::ScriptRunner runner(g1 ? Programs::g1Variant() : Programs::g2Variant(), out, out);
    qunsetenv("TAVRIK_PORTS");
    QString text = lines;
    QTextStream in(&text);
    ASSERT_EQ(runner.run(in), 0) << output.toStdString();
}

} // namespace

TEST(DiffCommand, EqualAfterLoadAllAndDifferentFromAChangedConfiguration)
{
    Testing::SimProcess sim;
    QTemporaryDir dir;
    const QString changed = dir.filePath("changed.cfg");
    // The script saves a configuration whose channel is 20 after Load All wrote the chip, then
    // ends with exit.
    script(sim.devicePath(), "click Cmd_AutoScan(0)\nclick Cmd_loadall\nset Text_Chn(0) 20\nfile " + changed
                                 + "\nclick mSaveas\nanswer no\nexit\n");

    // Without a file, straight after Load All, the chip equals the image: the exit code is 0 and
    // the summary starts with "0 of".
    const DiffResult equal = diff(sim.devicePath());
    EXPECT_EQ(equal.code, 0) << equal.out.toStdString() << equal.err.toStdString();
    EXPECT_TRUE(equal.out.startsWith("0 of ")) << equal.out.toStdString();

    const DiffResult differs = diff(sim.devicePath(), changed);
    EXPECT_EQ(differs.code, 1) << differs.err.toStdString();
    // Three output lines are expected: the header, the single differing row with file value 20
    // against chip value 65, and the "1 of" summary.
    const QStringList lines = differs.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << differs.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("Register"));
    EXPECT_TRUE(lines[1].startsWith("[0E] PLL I")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("CHN[7:0]=20 (chip 65)")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("1 of ")) << lines[2].toStdString();
}

TEST(DiffCommand, TheOlderBoardsImageIsEqualAfterItsLoadAll)
{
    Testing::SimProcess sim;
    EXPECT_EQ(diff(sim.devicePath(), {}, true).code, 1) << "the board's power-on values differ from the image";
    // The older variant's AutoScan is clicked without an index.
    script(sim.devicePath(), "click Cmd_AutoScan\nclick Cmd_loadall\n", true);
    const DiffResult equal = diff(sim.devicePath(), {}, true);
    EXPECT_EQ(equal.code, 0) << equal.out.toStdString();
}

TEST(DiffCommand, ABadConfigurationIsBadUsageAndNoBoardIsAFailure)
{
    Testing::SimProcess sim;
    QTemporaryDir dir;
    // Frames are counted before the call, to show that a bad file stops the command before any
    // frame is sent.
    const int before = int(sim.framesReceived().size());
    const DiffResult missing = diff(sim.devicePath(), dir.filePath("missing.cfg"));
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.err.contains("missing.cfg")) << missing.err.toStdString();
    EXPECT_EQ(int(sim.framesReceived().size()), before) << "nothing is sent for a bad file";

    // A device path that does not exist counts as no board answering: code 1 with some error text.
    const DiffResult noBoard = diff(dir.filePath("no-such-device"));
    EXPECT_EQ(noBoard.code, 1);
    EXPECT_FALSE(noBoard.err.isEmpty());
}

TEST(DiffCommand, TheCommandLineRunsItAsTheDiffSubcommand)
{
    Testing::SimProcess sim;
    QProcess cli;
    // TAVRIK_CLI_PATH names the built command-line program. Each run may take up to 30 seconds
    // before the wait fails.
    cli.start(QStringLiteral(TAVRIK_CLI_PATH), {"--port", sim.devicePath(), "diff", "--cfg"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 2) << "--cfg needs a file";
    // The same QProcess is started again once the first run has finished.
    cli.start(QStringLiteral(TAVRIK_CLI_PATH), {"--port", sim.devicePath(), "diff"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    // The board's power-on values are not the 4 Mbps set of the image.
    EXPECT_EQ(cli.exitCode(), 1) << cli.readAllStandardError().toStdString();
    EXPECT_TRUE(cli.readAllStandardOutput().contains("registers and pages differ"));
}
