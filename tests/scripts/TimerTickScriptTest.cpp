// Timer ticks in scripts: "tick TimerN" runs a series by hand, and a tick that comes inside another
// operation's wait sends nothing.
#include "cli/ScriptRunner.h"
#include "link/StrobeCommands.h"
#include "programs/Variants.h"
#include "support/FakeBoard.h"
#include "support/LinkPrinters.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tavrik;
using Testing::FakeBoard;

namespace {

const QByteArray Ack("$\x06\r");

// The whole tool of Tavrik-G2 on one fake board, run line by line as the script runner does.
class TickedTool
{
public:
    explicit TickedTool(const QString& device)
    {
        qputenv("TAVRIK_PORTS", device.toLocal8Bit());
        m_runner = std::make_unique<Cli::ScriptRunner>(Programs::g2Variant(), m_out, m_out);
        qunsetenv("TAVRIK_PORTS");
    }

    // Runs the lines; returns what they printed, or the error of the first line that failed.
    QStringList run(const QString& script)
    {
        m_text.clear();
        for (const QString& line : script.split(QLatin1Char('\n'))) {
            QString error;
            if (!m_runner->runLine(line, error))
                return {QStringLiteral("error: ") + error};
        }
        m_out.flush();
        return m_text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // "Auto Scan"; true when it found the board.
    bool scan() { return run(QStringLiteral("click Cmd_AutoScan(0)\nprint F_OpenCommport")).last() == "F_OpenCommport=1"; }

    Tavrik::Tool& tool() { return m_runner->tool(); }

private:
    QString m_text;
    QTextStream m_out{&m_text};
    std::unique_ptr<Cli::ScriptRunner> m_runner;
};

} // namespace

TEST(TimerTickScript, ASeriesTickedByHandSendsUntilItsCountOrItsFirstFailure)
{
    // A series like the FIFO series on Timer2: each tick sends the RX strobe; it turns its timer off
    // after `limit` strobes or at the first one that fails.
    const struct
    {
        bool started;
        int limit;
        int ticks;
        QByteArray reply; // to the strobes
        int strobes;
        bool runningAfter;
        const char* status;
    } cases[] = {
        {true, 3, 2, Ack, 2, true, "Strobe command Completed"},
        {true, 3, 5, Ack, 3, false, "Strobe command Completed"},
        {true, 3, 5, "$\x15\r", 1, false, "Strobe command Fail"},
        {true, 3, 5, "", 1, false, "Strobe command Fail"},
        {false, 3, 2, Ack, 0, false, "CommPort 1"}, // the scan's last word stays
    };
    for (const auto& c : cases) {
        FakeBoard board;
        board.setReply(Ack);
        board.setReplyFor("$WS", c.reply);
        TickedTool ticked(board.devicePath());
        auto& tool = ticked.tool();
        ASSERT_TRUE(ticked.scan());
        auto& series = tool.timers().Timer2;
        series.setManual(true);
        int sent = 0;
        series.onTick(
            [&] {
                tool.strobes().SendStrobe(4);
                ++sent;
                if (sent >= c.limit || !tool.commands().lastResult().ok())
                    tool.timers().Timer2_Off();
            },
            App::TalksToBoard::Yes);
        if (c.started)
            tool.timers().Timer2_On();

        const QStringList output = ticked.run(QStringLiteral("tick Timer2\n").repeated(c.ticks) + "print StatusBar1");
        EXPECT_EQ(output, QStringList{"StatusBar1=" + QLatin1String(c.status)}) << c.ticks << c.reply.toHex().toStdString();
        EXPECT_EQ(board.frames().mid(2), QList<QByteArray>(c.strobes, "$WS04\r")) << c.ticks << c.reply.toHex().toStdString();
        EXPECT_EQ(series.isEnabled(), c.runningAfter) << c.ticks << c.reply.toHex().toStdString();
        EXPECT_EQ(series.skippedTicks(), 0);
    }
}

TEST(TimerTickScript, ABurstTickInsideALoadsWaitSendsNothing)
{
    FakeBoard board;
    board.setReply(Ack);
    TickedTool ticked(board.devicePath());
    auto& tool = ticked.tool();
    ASSERT_TRUE(ticked.scan());
    QList<Link::FrameRecord> heard;
    tool.link().addFrameListener([&](const Link::FrameRecord& record) { heard << record; });

    // The burst strobes on their own clock, ticking many times during the load's wait.
    board.setReplyDelay(25); // well inside the 50 ms wait
    auto& burst = tool.timers().Timer4;
    int bursts = 0;
    burst.onTick(
        [&] {
            ++bursts;
            tool.strobes().SendStrobe(5);
        },
        App::TalksToBoard::Yes);
    burst.setInterval(2);
    tool.timers().Timer4_On();
    const QStringList output = ticked.run("select List3(0) 21\nprint Text_list\nprint StatusBar1");
    tool.timers().Timer4_Off();

    EXPECT_EQ(output, (QStringList{"Text_list= > Load to Address(21)   0x002Dh\\r\\n ... Ok\\r\\n",
                                   "StatusBar1=Write Register Completed"}));
    EXPECT_EQ(bursts, 0);
    EXPECT_GT(burst.skippedTicks(), 0) << "the clock ticked inside the wait";
    ASSERT_EQ(heard.size(), 1) << "not even a refused strobe";
    EXPECT_EQ(heard.first().frame, QByteArray("$WC15002D\r"));
    EXPECT_EQ(heard.first().result.outcome, Link::Outcome::Ok);
    EXPECT_EQ(board.frames().mid(2), QList<QByteArray>{"$WC15002D\r"});
}

TEST(TimerTickScript, TickNamesOneOfTheFourTimers)
{
    FakeBoard board;
    TickedTool ticked(board.devicePath());
    int ran = 0;
    auto& timers = ticked.tool().timers();
    for (int number = 1; number <= 4; ++number) {
        timers.byNumber(number)->setManual(true);
        timers.byNumber(number)->setEnabled(true);
        timers.byNumber(number)->onTick([&ran, number] { ran += number; });
    }
    EXPECT_TRUE(ticked.run("tick Timer1\ntick Timer3\n  tick Timer4  ").isEmpty());
    EXPECT_EQ(ran, 1 + 3 + 4);
    const QString usage = QStringLiteral("error: tick takes Timer1, Timer2, Timer3 or Timer4");
    for (const char* line : {"tick", "tick Timer5", "tick Timer0", "tick timer1", "tick Timer2 now", "tick List1(0)"})
        EXPECT_EQ(ticked.run(QLatin1String(line)), QStringList{usage}) << line;
    EXPECT_EQ(ran, 1 + 3 + 4);
}
