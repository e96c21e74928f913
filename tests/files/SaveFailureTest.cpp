// Saves that fail: the configuration through the "Save changes ?" question and the register list
// through "SAVE Registers". The old file stays byte for byte, no temporary is left, the user is
// told which file and why, the changed flag stays set and the tool stays open.
#include "FilesHarness.h"

#include "controls/Button.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace Tavrik;
using FilesTest::contents;
using FilesTest::StartedTool;

namespace {

// Files may grow to `bytes` only, like a disk that fills up during the write.
class FileSizeLimit
{
public:
    // Reads the current limit before changing anything, so the destructor can put back both the
    // soft and hard values; only the soft limit rlim_cur is lowered, which leaves the hard limit
    // as the ceiling when it is raised again.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // std::signal returns the handler in place before, which is kept in m_handler and put back
        // by the destructor.
        m_handler = std::signal(SIGXFSZ, SIG_IGN); // fail the write instead of ending the process
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        // m_active is false when setrlimit refuses. The test asserts it, so a disk-fills-up case
        // cannot pass without the limit really in force.
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // The limit goes back before the handler, so no write past the small limit can meet the
    // previous SIGXFSZ handler.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    // Copies are deleted because each copy's destructor would restore the limit and the handler
    // again, possibly after a later limit was set.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_active = false;
};

// ParentIsAFile sends the save below a regular file, so the target's folder cannot exist;
// DiskFillsUp keeps a writable path and lets the write fail part way.
enum class Fault { ParentIsAFile, DiskFillsUp };

// Written to "plain" before each save, and after the failed save it must still hold exactly these
// bytes.
const QByteArray OldContents = "the old file\r\n";

} // namespace

// Four runs, each with a fresh StartedTool: each of the two saves against each of the two faults.
TEST(SaveFailure, KeepsTheOldFileTheFlagAndTheToolOpen)
{
    for (const bool registerList : {false, true}) {
        for (const Fault fault : {Fault::ParentIsAFile, Fault::DiskFillsUp}) {
            const std::string what = std::string(registerList ? "register list" : "configuration")
                                     + (fault == Fault::ParentIsAFile ? ", parent is a file" : ", disk fills up");
            StartedTool t;
            t.text("Text_FIFO1(0)").setText("100");
            ASSERT_TRUE(t.changed());
            ASSERT_TRUE(FilesTest::writeBytes(t.path("plain"), OldContents));
            // ParentIsAFile targets "plain/board.cfg", under the file just written; DiskFillsUp
            // targets "plain" itself, so a save that wrote straight into it would change
            // OldContents.
            const QString path = fault == Fault::ParentIsAFile ? t.path("plain/board.cfg") : t.path("plain");
            const QStringList filesBefore = QDir(t.folder.path()).entryList(QDir::Files);

            // Starts true because the register-list branch never calls requestExit; the check
            // below then compares true with registerList, which is true there.
            bool ended = true;
            {
                // The limit lives only in this block, so reading the files for the checks
                // afterwards runs under the normal limit.
                std::optional<FileSizeLimit> limit;
                if (fault == Fault::DiskFillsUp) {
                    limit.emplace(64);
                    ASSERT_TRUE(limit->active()) << what;
                }
                t.shell.queueFile(path);
                if (registerList) {
                    t.tool.controls().get<Controls::Button>("Cmd_GenerateConfig").click();
                } else {
                    t.shell.queueAnswer(App::MessageAnswer::Yes);
                    // requestExit returns whether the tool may end; a failed save must keep it
                    // open, so this has to be false.
                    ended = t.tool.requestExit();
                }
            }
            EXPECT_TRUE(ended == registerList) << what << ": the tool stays open";
            EXPECT_TRUE(t.changed()) << what;
            EXPECT_EQ(contents(t.path("plain")), OldContents) << what;
            EXPECT_EQ(QDir(t.folder.path()).entryList(QDir::Files), filesBefore) << what << ": no temporary left";
            ASSERT_FALSE(t.shell.boxes().isEmpty()) << what;
            const QString box = t.shell.boxes().last();
            EXPECT_TRUE(box.contains(path)) << what << ": " << box.toStdString();
            // "directory" names the reason when the parent is a file, "large" when the size limit
            // stopped the write.
            EXPECT_TRUE(box.contains(fault == Fault::ParentIsAFile ? "directory" : "large", Qt::CaseInsensitive))
                << what << ": the reason, " << box.toStdString();
        }
    }
}

TEST(SaveFailure, ASuccessfulSaveAfterwardsEndsTheProgram)
{
    StartedTool t;
    t.text("Text_FIFO1(0)").setText("100");
    t.shell.queueAnswer(App::MessageAnswer::Yes);
    t.shell.queueFile(std::nullopt);
    // Yes to the question, then a cancelled file dialog (nullopt): nothing is saved, and the tool
    // keeps running.
    EXPECT_FALSE(t.tool.requestExit()) << "a cancelled dialog keeps the tool";
    t.shell.queueAnswer(App::MessageAnswer::Yes);
    t.shell.queueFile(t.path("board.cfg"));
    EXPECT_TRUE(t.tool.requestExit());
    EXPECT_FALSE(t.changed());
    // A full configuration is 72 CR-LF ended lines.
    EXPECT_EQ(contents(t.path("board.cfg")).count("\r\n"), 72);
}
