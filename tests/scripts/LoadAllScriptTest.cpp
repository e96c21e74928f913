// "Load All" to its end and its early ends: refused writes, progress, a board that hangs up,
// Cancel, and the refusal without a board.
#include "ScriptHarness.h"
#include "cli/ScriptRunner.h"
#include "controls/Button.h"
#include "programs/Variants.h"
#include "support/FakeBoard.h"
#include "support/PrintedValue.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Tavrik;
using Testing::FakeBoard;
using Testing::ScriptHarness;

namespace {

const QString Ack = QStringLiteral("$\x06\r");
const QString Nak = QStringLiteral("$\x15\r");
const QString Refusal = QStringLiteral("box: COMPort Error | Invalid COMPort! Aborting...");
constexpr int LoadAllFrames = 171;

// The whole tool on one port, driven by script lines like the script runner, with every status text
// recorded as it is shown (the script only sees the last one).
class WatchedTool
{
public:
    explicit WatchedTool(const QString& device, bool g1 = false)
    {
        qputenv("TAVRIK_PORTS", device.toLocal8Bit());
        m_runner =
            std::make_unique<Cli::ScriptRunner>(g1 ? Programs::g1Variant() : Programs::g2Variant(), m_out, m_out);
        qunsetenv("TAVRIK_PORTS");
        auto& status = tool().reporting().statusBar();
        status.addObserver([this, &status] {
            m_statuses << status.text();
            if (m_onStatus)
                m_onStatus(status.text());
        });
    }

    // Runs the lines and returns what they printed.
    QStringList run(const QString& script)
    {
        m_text.clear();
        QString lines = script;
        QTextStream in(&lines);
        EXPECT_EQ(m_runner->run(in), 0) << script.toStdString();
        m_out.flush();
        return m_text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    Tavrik::Tool& tool() { return m_runner->tool(); }
    void onStatus(std::function<void(const QString&)> listener) { m_onStatus = std::move(listener); }
    void clearStatuses() { m_statuses.clear(); }
    const QStringList& statuses() const { return m_statuses; }
    // Exchanges the link started: each one shows its progress text first.
    int exchanges() const
    {
        return int(m_statuses.count(QStringLiteral("Write Control Register...")) +
                   m_statuses.count(QStringLiteral("Write Bytes Register...")));
    }
    QStringList progressTexts() const { return m_statuses.filter(QRegularExpression(QStringLiteral("^Load All \\d"))); }

private:
    QString m_text;
    QTextStream m_out{&m_text};
    std::unique_ptr<Cli::ScriptRunner> m_runner;
    QStringList m_statuses;
    std::function<void(const QString&)> m_onStatus;
};

// A board that takes the scan and every frame but those starting with one of `refused`.
void answerAllBut(FakeBoard& board, const QStringList& refused, const QString& refusal)
{
    board.setReply(Ack.toLatin1());
    for (const QString& prefix : refused)
        board.setReplyFor(prefix.toLatin1(), refusal.toLatin1());
}

QString value(const QStringList& output, const QString& name)
{
    return Tavrik::Testing::printedValue(output, name);
}

} // namespace

TEST(LoadAllScript, RefusedWritesAreNamedAtTheEndAndEveryFrameStillGoesOut)
{
    const struct
    {
        const char* refused; // frames that start with this are refused
        const char* named;
    } cases[] = {
        {"$WC15", "Address(21)"},
        {"$WB0302", "Address(3)"},
        {"$WB2020", "Address(32) Page(9)"},
        // A refused page selection spoils every page of that number; ROMP page 8 goes out with page 7.
        {"$WC35008", "Address(32) Page(8), Address(33) Page(8), Address(42) Page(8), Address(56) Page(7)"},
        {"$WC3F", "Address(63)"},
    };
    for (const auto& c : cases) {
        FakeBoard board;
        answerAllBut(board, {QLatin1String(c.refused)}, Nak);
        WatchedTool watched(board.devicePath());
        const QStringList output =
            watched.run("click Cmd_AutoScan(0)\nclick Cmd_loadall\nprint StatusBar1\nprint Text_list\n");
        EXPECT_EQ(value(output, "StatusBar1"), "Write Control Register Fail...") << c.refused;
        const QString log = value(output, "Text_list");
        EXPECT_TRUE(log.endsWith(" > Load All Fail: " + QLatin1String(c.named) + "\\r\\n"))
            << c.refused << ": " << log.toStdString();
        if (QLatin1String(c.refused) != QLatin1String("$WC3F")) {
            EXPECT_TRUE(log.startsWith(" > Load to Address(63)   0x"))
                << "the last write's lines stay: " << log.toStdString();
        }
        EXPECT_EQ(board.frames().size(), 2 + LoadAllFrames) << c.refused;
        EXPECT_EQ(watched.exchanges(), LoadAllFrames) << c.refused;
    }
}

TEST(LoadAllScript, CompletedLoadCountsEveryFrameAndShowsTheProgressWindowMeanwhile)
{
    ScriptHarness board; // only its virtual board is used
    WatchedTool watched(board.sim().devicePath());
    ASSERT_EQ(value(watched.run("click Cmd_AutoScan(0)\nprint F_OpenCommport\n"), "F_OpenCommport"), "1");
    watched.clearStatuses();
    auto& controls = watched.tool().controls();
    bool windowShown = true;
    bool mainEnabled = false;
    watched.onStatus([&](const QString& text) {
        if (!text.startsWith(QStringLiteral("Load All ")))
            return;
        windowShown = windowShown && controls.get<Controls::Label>("Form3").isVisible();
        mainEnabled = mainEnabled || controls.get<Controls::Label>("Form1").isEnabled();
    });
    const QStringList output = watched.run("click Cmd_loadall\nprint StatusBar1\nprint Form3:visible\nprint "
                                           "Form1:enabled\nprint Form3\nprint Label_DispalyMsg\n"
                                           "print ProgressBar1\n");

    const QStringList progress = watched.progressTexts();
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first(), "Load All 1/171");
    EXPECT_EQ(progress.last(), "Load All 171/171");
    int shown = 0;
    for (const QString& text : progress) {
        const int frames = text.section(QLatin1Char(' '), 2).section(QLatin1Char('/'), 0, 0).toInt();
        EXPECT_GT(frames, shown) << "the count only grows: " << text.toStdString();
        EXPECT_LE(frames - shown, 4) << "one write sends at most four frames (ROMP page 7 with page 8)";
        shown = frames;
    }
    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(mainEnabled) << "the main window takes no input while the load runs";
    EXPECT_EQ(output, (QStringList{"StatusBar1=Write Register Completed", "Form3:visible=0", "Form1:enabled=1",
                                   "Form3=Load All", "Label_DispalyMsg=Load All 171/171", "ProgressBar1=100"}));
    EXPECT_EQ(watched.exchanges(), LoadAllFrames);
    EXPECT_EQ(board.frames().size(), 2 + LoadAllFrames);
}

TEST(LoadAllScript, BoardThatHangsUpStopsTheLoadAtOnce)
{
    // Scan (2 frames) and some of the load answered, then the line goes dead: within the registers
    // (after 10 load frames) and between the selection and the byte of the first code page (30).
    for (const int answered : {10, 30}) {
        ScriptHarness board({QStringLiteral("SIM")}, {QStringLiteral("--hangup-after"), QString::number(2 + answered)});
        WatchedTool watched(board.sim().devicePath());
        watched.run("click Cmd_AutoScan(0)\n");
        watched.clearStatuses();
        const QStringList output =
            watched.run("click Cmd_loadall\nprint StatusBar1\nprint Text_list\nprint Form3:visible\n");

        // The frame that meets the dead line fails, and the next write at the latest sees the closed port.
        const int tried = watched.exchanges();
        EXPECT_GT(tried, answered);
        EXPECT_LE(tried, answered + 10) << "a load that went on would try all " << LoadAllFrames;
        const QString stopped =
            QStringLiteral("Connection to the board lost: Load All stopped after %1 of 171 frames").arg(tried);
        EXPECT_EQ(value(output, "StatusBar1"), stopped);
        EXPECT_TRUE(value(output, "Text_list").endsWith(" > " + stopped + "\\r\\n"))
            << value(output, "Text_list").toStdString();
        EXPECT_TRUE(value(output, "Text_list").contains(" > Load All Fail: ")) << "the write the hang-up cut is named";
        EXPECT_EQ(value(output, "Form3:visible"), "0");
        EXPECT_EQ(board.frames().size(), 2 + answered);

        // The port stays closed: the next load sends nothing at all.
        watched.clearStatuses();
        const QStringList again = watched.run("click Cmd_loadall\nprint StatusBar1\n");
        EXPECT_EQ(watched.exchanges(), 0);
        EXPECT_EQ(value(again, "StatusBar1"), "Connection to the board lost: Load All stopped after 0 of 171 frames");
    }
}

TEST(LoadAllScript, CancelStopsASilentBoardsLoadAfterTheCurrentWrite)
{
    FakeBoard board;
    board.setReplyFor("$T", Ack.toLatin1());
    board.setReplyFor("$D", Ack.toLatin1()); // the scan is answered, the load is not
    WatchedTool watched(board.devicePath());
    watched.run("click Cmd_AutoScan(0)\n");
    watched.clearStatuses();
    auto& cancel = watched.tool().controls().get<Controls::Button>("Cmd_CancelProgress");
    // The click is queued like a user's: only the pass between two writes lets it through.
    watched.onStatus([&cancel](const QString& text) {
        if (text == QStringLiteral("Load All 3/171"))
            QMetaObject::invokeMethod(
                qApp, [&cancel] { cancel.click(); }, Qt::QueuedConnection);
    });
    const QStringList output = watched.run("click Cmd_loadall\nprint StatusBar1\nprint Text_list\nprint Form3:visible\n"
                                           "print Form1:enabled\nprint Cmd_CancelProgress:enabled\n");
    EXPECT_EQ(watched.exchanges(), 3);
    EXPECT_EQ(output, (QStringList{"StatusBar1=Load All cancelled after 3 of 171 frames",
                                   "Text_list= > Load All Fail: Address(1), Address(2), Address(3)\\r\\n"
                                   " > Load All cancelled after 3 of 171 frames\\r\\n",
                                   "Form3:visible=0", "Form1:enabled=1", "Cmd_CancelProgress:enabled=0"}));
    EXPECT_EQ(board.frames().size(), 2 + 3);

    // The next load starts afresh: Cancel is offered again and an earlier click does not count.
    watched.clearStatuses();
    watched.onStatus([&](const QString& text) {
        if (text == QStringLiteral("Load All 1/171")) {
            EXPECT_TRUE(cancel.isEnabled());
            cancel.click();
        }
    });
    watched.run("click Cmd_loadall\n");
    EXPECT_EQ(watched.exchanges(), 1);
}

TEST(LoadAllScript, WithoutABoardNothingIsSentAndNoWindowOpens)
{
    const struct
    {
        bool g1;
        const char* script;
        const char* log; // the Write button empties the log first, "Load All" refuses before
    } cases[] = {
        {true, "set Check_Data(0) 1\nclick Command1\n", ""},
        {true, "click Cmd_loadall\n", " "},
        {false, "click Cmd_loadall\n", " "},
    };
    for (const auto& c : cases) {
        ScriptHarness harness;
        const auto result = harness.run(QLatin1String(c.script) + "print Text_list\nprint Form3:visible\n", c.g1);
        EXPECT_EQ(result.output, (QStringList{Refusal, "Text_list=" + QLatin1String(c.log), "Form3:visible=0"}))
            << c.script;
        EXPECT_TRUE(harness.frames().isEmpty()) << c.script;
    }
}
