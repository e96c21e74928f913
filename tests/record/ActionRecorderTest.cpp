// "Record script": the user's actions become script lines, the answers stand before the action that
// asked, the program's own changes stay out, and the replay sends the very frames of the session.
#include "cli/ScriptRunner.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"
#include "programs/Variants.h"
#include "support/QtPrinters.h"
#include "support/SimProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Tavrik;
using namespace Tavrik::Controls;

namespace {

// The whole tool on one port (or none), with its recorder.
class RecordedTool
{
public:
    explicit RecordedTool(const QString& device = {})
    {
        qputenv("TAVRIK_PORTS", device.toLocal8Bit());
        m_runner = std::make_unique<Cli::ScriptRunner>(Programs::g2Variant(), m_out, m_out);
        qunsetenv("TAVRIK_PORTS");
    }
    Tavrik::Tool& tool() { return m_runner->tool(); }
    App::ActionRecorder& recorder() { return tool().recorder(); }
    template<class T>
    T& get(const QString& name) { return tool().controls().get<T>(name); }
    // An answer or a file the next box or dialog takes, as a user would give it.
    void queue(const QString& line)
    {
        QString error;
        EXPECT_TRUE(m_runner->runLine(line, error)) << error.toStdString();
    }
    int run(const QString& script)
    {
        QString text = script;
        QTextStream in(&text);
        return m_runner->run(in);
    }
    QString output() const { return m_text; }

private:
    QString m_text;
    QTextStream m_out{&m_text};
    std::unique_ptr<Cli::ScriptRunner> m_runner;
};

} // namespace

TEST(ActionRecorder, EachUserActionIsOneLineAndTheProgramsOwnChangesStayOut)
{
    RecordedTool watched;
    watched.recorder().start();
    watched.get<ComboBox>("Combo_Mode(1)").userSelect(1);
    // The handler re-stores 0x01 and selects its map line: no line of its own.
    watched.get<CheckBox>("Check_Mode(0)").userClick();
    watched.get<TabStrip>("SSTab1(1)").userSelect(1);
    watched.get<ListBox>("List1(1)").userSelect(4);
    // Typing into one field counts with the text it ends with.
    auto& channel = watched.get<TextField>("Text_Chn(0)");
    channel.userSetText("");
    channel.typeText("42");
    watched.get<TextField>("Text_FIFO2(0)").userSetText("7");
    // A program change, even of a control that has a line, is not recorded.
    watched.get<TextField>("Text_Chn(0)").setText("5");
    watched.get<Button>("Form4.Cmd_DSSS_W(9)").userClick();
    EXPECT_EQ(watched.recorder().lines(),
              QStringList({"select Combo_Mode(1) 1", "set Check_Mode(0) 1", "select SSTab1(1) 1", "select List1(1) 4",
                           "set Text_Chn(0) 42", "set Text_FIFO2(0) 7", "click Form4.Cmd_DSSS_W(9)"}));
    watched.recorder().stop();
    watched.get<Button>("Cmd_loadall").userClick();
    EXPECT_EQ(watched.recorder().lines().size(), 7) << "nothing after stop";
}

TEST(ActionRecorder, NothingIsRecordedWhileAPauseLives)
{
    RecordedTool watched;
    watched.recorder().start();
    {
        const App::ActionRecorder::Pause pause(watched.recorder());
        // A refusal and a click the tool's own windows cause.
        watched.get<Button>("Cmd_loadall").userClick();
    }
    watched.get<Button>("Cmd_Strobe(2)").userClick();
    EXPECT_EQ(watched.recorder().lines(), QStringList({"answer ok", "click Cmd_Strobe(2)"}));
}

TEST(ActionRecorder, AnswersAndFilesStandBeforeTheirActionInTheOrderAsked)
{
    RecordedTool watched;
    QTemporaryDir dir;
    const QString path = dir.filePath("a.cfg");
    watched.recorder().start();
    watched.get<TextField>("Text_Chn(0)").userSetText("20");
    watched.queue("file " + path);
    watched.get<Button>("mSaveas").userClick();
    watched.queue("file cancel");
    watched.get<Button>("mOpen").userClick();
    EXPECT_EQ(watched.recorder().lines(), QStringList({"set Text_Chn(0) 20", "file " + path, "click mSaveas",
                                                       "file cancel", "click mOpen"}));
    // The field's line is no longer the last one: a new edit is a new line.
    watched.get<TextField>("Text_Chn(0)").userSetText("21");
    EXPECT_EQ(watched.recorder().lines().last(), "set Text_Chn(0) 21");
    EXPECT_EQ(watched.recorder().lines().size(), 6);
}

TEST(ActionRecorder, TheRecordedScriptReplaysTheSameFramesOnTheWire)
{
    QTemporaryDir dir;
    const QString saved = dir.filePath("session.cfg");
    Testing::SimProcess recordedBoard;
    QString script;
    {
        RecordedTool watched(recordedBoard.devicePath());
        watched.recorder().start();
        // Before the scan: a refusal answered with OK.
        watched.get<Button>("Cmd_loadall").userClick();
        watched.get<Button>("Cmd_AutoScan(0)").userClick();
        watched.get<ComboBox>("Combo_Mode(1)").userSelect(1);
        watched.get<TextField>("Text_Chn(0)").userSetText("3");
        watched.get<TextField>("Text_Chn(0)").userSetText("33");
        watched.get<ListBox>("List3(0)").userSelect(0x0E);
        watched.get<ListBox>("List3(0)").userSelect(0x01);
        watched.get<Button>("Cmd_Strobe(2)").userClick();
        watched.get<CheckBox>("Check_Mode(0)").userClick();
        watched.get<ListBox>("List3(0)").userSelect(0x01);
        watched.get<ListBox>("List4(0)").userSelect(0x0E);
        watched.get<Button>("Form4.Cmd_DSSS_W(9)").userClick();
        watched.queue("file " + saved);
        watched.get<Button>("mSaveas").userClick();
        watched.get<TabStrip>("SSTab1(1)").userSelect(1);
        watched.get<ListBox>("List3(1)").userSelect(4);
        watched.get<Button>("Cmd_loadall").userClick();
        watched.recorder().stop();
        script = watched.recorder().script();
    }
    // The port refusal before the scan and the scan's own report, each answered before its click.
    EXPECT_TRUE(script.startsWith("answer ok\nclick Cmd_loadall\nanswer ok\nclick Cmd_AutoScan(0)\n"))
        << script.toStdString();
    EXPECT_TRUE(script.contains("file " + saved + "\nclick mSaveas\n")) << script.toStdString();
    const QStringList recorded = recordedBoard.framesReceived();
    ASSERT_GT(recorded.size(), 170) << "Auto Scan, the loads, the strobe, a read, the burst and Load All";

    Testing::SimProcess replayBoard;
    RecordedTool replay(replayBoard.devicePath());
    ASSERT_EQ(replay.run(script), 0) << replay.output().toStdString();
    EXPECT_EQ(replayBoard.framesReceived(), recorded);
}
