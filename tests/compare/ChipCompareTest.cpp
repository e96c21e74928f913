// "Read All" and "Write differences" against the virtual board: after "Load All" nothing differs,
// and writing the differences sends exactly the frames of the registers and pages that differ.
#include "cli/ScriptRunner.h"
#include "compare/ChipCompare.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "fields/FieldEditor.h"
#include "programs/Variants.h"
#include "registers/RegisterFile.h"
#include "support/FakeBoard.h"
#include "support/QtPrinters.h"
#include "support/SimProcess.h"

#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

// The whole tool on one board, and a compare of its image.
class ComparedTool
{
public:
    // TAVRIK_PORTS is set only while the runner is built and is removed at once, so it does not
    // stay in the process environment for the next test. The compare is then built from the
    // runner's own tool, so it works on the same register image, connection and status reporting
    // that the scripts change.
    explicit ComparedTool(const QString& device)
    {
        qputenv("TAVRIK_PORTS", device.toLocal8Bit());
        // The same stream is passed as both output streams, so output() gathers normal and error
        // text in one string.
        m_runner = std::make_unique<Cli::ScriptRunner>(Programs::g2Variant(), m_out, m_out);
        qunsetenv("TAVRIK_PORTS");
        Tavrik::Tool& t = tool();
        m_compare = std::make_unique<Compare::ChipCompare>(t.registers(), t.fields().catalogue(), t.connection(),
                                                           t.shell(), t.reporting(), t.commands(), t.pageWriter(),
                                                           t.dispatcher());
    }

    // The script is copied because QTextStream reads through a non-const QString pointer. A
    // non-zero exit code fails the test with the script as message, but EXPECT lets the test go on
    // to its checks.
    void run(const QString& script)
    {
        QString lines = script;
        QTextStream in(&lines);
        EXPECT_EQ(m_runner->run(in), 0) << script.toStdString();
    }
    Tavrik::Tool& tool() { return m_runner->tool(); }
    Compare::ChipCompare& compare() { return *m_compare; }
    // The labels come in row order, so a test can compare them against an ordered list.
    QStringList differing() const
    {
        QStringList labels;
        for (const auto& row : m_compare->rows())
            if (row.differs())
                labels << row.label;
        return labels;
    }
    QString output() const { return m_text; }

private:
    // m_text is declared before m_out, and members are built in declaration order, so the string
    // exists when the stream is opened on it.
    QString m_text;
    QTextStream m_out{&m_text};
    std::unique_ptr<Cli::ScriptRunner> m_runner;
    // Declared after m_runner, so it is destroyed first; it was built from parts of the runner's
    // tool.
    std::unique_ptr<Compare::ChipCompare> m_compare;
};

} // namespace

TEST(ChipCompare, AfterLoadAllNothingDiffersAndEveryPlaceWasRead)
{
    Testing::SimProcess sim;
    ComparedTool watched(sim.devicePath());
    watched.run("click Cmd_AutoScan(0)\nclick Cmd_loadall\n");
    // The frame count taken here marks where readAll's frames begin; mid(before) below keeps only
    // those.
    const int before = int(sim.framesReceived().size());
    ASSERT_TRUE(watched.compare().readAll());
    EXPECT_EQ(watched.differing(), QStringList());
    EXPECT_EQ(watched.compare().failedReads(), 0);

    const QStringList frames = sim.framesReceived().mid(before);
    // Reads only: never the FIFO data, and the page selections are the only writes.
    for (const QString& frame : frames) {
        EXPECT_FALSE(frame.startsWith("$RC05") || frame.startsWith("$RB05")) << frame.toStdString();
        if (frame.startsWith("$W")) {
            EXPECT_TRUE(frame.startsWith("$WC35")) << frame.toStdString();
        }
    }
    // The whole DSSS9 block comes in one read after its page selection.
    const qsizetype burst = frames.indexOf(QStringLiteral("$RB2020\\r"));
    // indexOf gives -1 when the burst is missing, so requiring more than 0 also makes burst - 1 a
    // valid index for the next check.
    ASSERT_GT(burst, 0) << frames.join(' ').toStdString();
    EXPECT_TRUE(frames[burst - 1].startsWith("$WC35009"));
    EXPECT_EQ(watched.tool().reporting().status(), "Read All Completed");
}

TEST(ChipCompare, WriteDifferencesSendsOnlyWhatDiffersThenTheChipMatches)
{
    Testing::SimProcess sim;
    ComparedTool watched(sim.devicePath());
    watched.run("click Cmd_AutoScan(0)\nclick Cmd_loadall\n");
    // A field edit, a direct store into ROMP page 8 and one byte of the DSSS9 block.
    watched.run("set Text_Chn(0) 33\n");
    auto& registers = watched.tool().registers();
    // XOR with 0x01 flips the low bit, so the image differs from the chip whatever Load All wrote
    // to this page.
    registers.RompPageBank[8] = registers.RompPageBank[8] ^ 0x01;
    registers.Dsss9Bank[3] = 0x1234;
    ASSERT_TRUE(watched.compare().readAll());
    // The expected labels follow row order: the register, then the DSSS9 byte, then the ROMP page.
    EXPECT_EQ(watched.differing(), QStringList({"[0E] PLL I", "[20] Code I page 9 byte 3", "[38] ROMP0 - 11 page 8"}));
    const auto& rows = watched.compare().rows();
    const auto channel = std::find_if(rows.begin(), rows.end(), [](auto& row) { return row.point.address == 0x0E; });
    EXPECT_EQ(watched.compare().fieldDifferences(*channel), QStringList({"CHN[7:0]=33 (chip 65)"}))
        << "channel 65 is the value of the 4 Mbps set";

    const int before = int(sim.framesReceived().size());
    // The return value counts the rows written, one for each of the three differing rows.
    EXPECT_EQ(watched.compare().writeDifferences(), 3);
    EXPECT_EQ(watched.compare().failedWrites(), 0);
    QStringList written = sim.framesReceived().mid(before);
    // Only the first five characters of each frame are kept, so the check covers the command and
    // address but not the data.
    for (QString& frame : written)
        frame = frame.left(5);
    // The DSSS9 block as one burst after its selection; page 8 of ROMP goes out with page 7.
    EXPECT_EQ(written, QStringList({"$WC0E", "$WC35", "$WB20", "$WC35", "$WC38", "$WC35", "$WC38"}));

    // A second read after the writes shows that every difference reached the chip.
    ASSERT_TRUE(watched.compare().readAll());
    EXPECT_EQ(watched.differing(), QStringList());
}

TEST(ChipCompare, AConfigurationFileIsAThirdColumnAndABadOneIsRefused)
{
    Testing::SimProcess sim;
    ComparedTool watched(sim.devicePath());
    QTemporaryDir dir;
    const QString saved = dir.filePath("saved.cfg");
    // The saved file holds channel 20, while the chip still holds the 65 that Load All wrote.
    watched.run("click Cmd_AutoScan(0)\nclick Cmd_loadall\nset Text_Chn(0) 20\nfile " + saved + "\nclick mSaveas\n");
    // Setting 65 back makes the image equal the chip again, so only the file column can differ,
    // and only at [0E].
    watched.run("set Text_Chn(0) 65\n");
    QString error;
    ASSERT_TRUE(watched.compare().openConfig(saved, error)) << error.toStdString();
    ASSERT_TRUE(watched.compare().readAll());
    int fileDiffers = 0;
    for (const auto& row : watched.compare().rows()) {
        if (row.fileDiffers()) {
            ++fileDiffers;
            EXPECT_EQ(row.label, "[0E] PLL I");
            EXPECT_EQ(row.file, 20);
        }
    }
    EXPECT_EQ(fileDiffers, 1);
    // With a file open, the header line of tableLines(true) carries a File column.
    EXPECT_TRUE(watched.compare().tableLines(true).first().contains("File"));

    QFile broken(dir.filePath("broken.cfg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("5800\r\nnot a configuration\r\n");
    broken.close();
    // A refused file must return false and fill error with text that names a line.
    EXPECT_FALSE(watched.compare().openConfig(broken.fileName(), error));
    EXPECT_TRUE(error.contains("line")) << error.toStdString();
    EXPECT_FALSE(watched.compare().openConfig(dir.filePath("missing.cfg"), error));
}

TEST(ChipCompare, TheProgressWindowShowsTheReadsAndItsCancelStopsThem)
{
    Testing::SimProcess sim;
    ComparedTool watched(sim.devicePath());
    watched.run("click Cmd_AutoScan(0)\n");
    auto& tool = watched.tool();
    watched.compare().setProgressForm(&tool.progressForm());
    auto& window = tool.controls().get<Controls::Label>("Form3");
    auto& message = tool.controls().get<Controls::Label>("Label_DispalyMsg");
    bool shown = false;
    // Builds the caption expected after done reads, for example "Read All 5/N" where N is the
    // number of rows.
    const auto progress = [&](int done) { return QStringLiteral("Read All %1/%2").arg(done).arg(watched.compare().rows().size()); };
    // The observer runs on each caption change. It records the window's visibility at the fifth
    // read and clicks Cancel at the tenth, while readAll is still running.
    message.addObserver([&] {
        if (message.caption() == progress(5))
            shown = window.isVisible();
        // The user's Cancel once the tenth place is read.
        if (message.caption() == progress(10))
            tool.controls().get<Controls::Button>("Cmd_CancelProgress").userClick();
    });
    // readAll still returns true when the user cancels; the cancel shows only in the status and in
    // the rows read.
    ASSERT_TRUE(watched.compare().readAll());
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(tool.reporting().status(), "Read All cancelled");
    const auto& rows = watched.compare().rows();
    const auto read = std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.read; });
    EXPECT_EQ(read, 10) << "the reads stop before the next place";
}

TEST(ChipCompare, FailedReadsAreCountedAndWithoutABoardNothingIsSent)
{
    Testing::FakeBoard board;
    // The fake board gives this one reply to every frame it receives.
    board.setReply("$\x06\r");
    ComparedTool watched(board.devicePath());
    // Not found yet: the port refusal, no frame.
    EXPECT_FALSE(watched.compare().readAll());
    EXPECT_TRUE(watched.output().contains("Invalid COMPort!")) << watched.output().toStdString();
    EXPECT_TRUE(board.frames().isEmpty());

    // A board that acknowledges everything but answers no read with digits.
    watched.run("click Cmd_AutoScan(0)\n");
    ASSERT_TRUE(watched.compare().readAll());
    // Every row counts as a failed read, and a failed read is never counted as a difference.
    EXPECT_EQ(watched.compare().failedReads(), int(watched.compare().rows().size()));
    EXPECT_EQ(watched.compare().differenceCount(), 0);
    EXPECT_EQ(watched.tool().reporting().status(), "Read Control Register Fail");
}
