// The files through the script runner, as a user would use them: "Save changes ?" with a save that
// fails and one that succeeds, then the saved file opened by the other program.
#include "scripts/ScriptHarness.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using Tavrik::Testing::ScriptHarness;

// Runs as Tavrik-G2 with one edit, then exits twice. The first "Save changes ?" is answered with a
// path inside a regular file, so the save fails and the exit is refused. The second is answered
// with a writable path, so the exit ends. Tavrik-G1 then opens that same file.
TEST(FileScript, ExitSavesThroughTheDialogAndTheOtherProgramOpensTheFile)
{
    QTemporaryDir folder;
    // An empty regular file named "plain" is created here, so "plain/board.cfg" cannot be created:
    // its parent is not a folder.
    const QString blocked = folder.filePath("plain");
    QFile plain(blocked);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString saved = folder.filePath("board.cfg");

    ScriptHarness harness;
    // The answer and the file name are queued before the "exit" whose dialog uses them; the print
    // between the two exits shows the flag after the refused save.
    const auto g2 = harness.run("set Text_FIFO1(0) 1000\n"
                                "answer yes\nfile " + blocked + "/board.cfg\nexit\n"
                                "print F_ConfigChanged\n"
                                "answer yes\nfile " + saved + "\nexit\n");
    ASSERT_EQ(g2.exitCode, 0);
    // Six lines: the question and the failure box of the first exit, its "stays open", the printed
    // flag, then the second question and "exit: ended".
    ASSERT_EQ(g2.output.size(), 6) << g2.output.join('\n').toStdString();
    EXPECT_EQ(g2.output[0], "box: Tavrik-G2 | Save changes ?");
    // Only the start is fixed, because the reason after the colon comes from the failed write.
    EXPECT_TRUE(g2.output[1].startsWith("box: Tavrik-G2 | The configuration was not saved to " + blocked + "/board.cfg:"))
        << g2.output[1].toStdString();
    EXPECT_EQ(g2.output.mid(2), (QStringList{"exit: stays open", "F_ConfigChanged=1", "box: Tavrik-G2 | Save changes ?",
                                             "exit: ended"}));
    EXPECT_TRUE(QFile::exists(saved));

    // The second argument picks Tavrik-G1, the other program. FIFO1's 1000 comes back as Value(3),
    // the fields G2 left alone come back as saved, the caption names the opened path, and opening
    // clears the flag.
    const auto g1 = harness.run("file " + saved + "\nclick mOpen\nprint Value(3)\nprint Text_CrystalFreq\n"
                                "print Text_IDcode(7)\nprint Form1\nprint F_ConfigChanged\n",
                                true);
    EXPECT_EQ(g1.output, (QStringList{"Value(3)=1000", "Text_CrystalFreq=16", "Text_IDcode(7)=34",
                                      "Form1=Tavrik-G1[ " + saved + " ]", "F_ConfigChanged=0"}));
}

namespace {

// The program name that starts every box title in the printed output.
QString programName(bool g1)
{
    return g1 ? QStringLiteral("Tavrik-G1") : QStringLiteral("Tavrik-G2");
}

// An empty result when the file cannot be opened, so a failed read shows up as a wrong line count
// rather than a crash.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Each edit must set the flag from 0 to 1. With no answer queued, "exit" then asks "Save changes
// ?" and stays open. This holds even after a register list export, which must not count as a save.
TEST(FileScript, NoUnsavedEditIsLostSilently)
{
    QTemporaryDir folder;
    const QString list = folder.filePath("registers.txt");
    // g1 picks the program, edit is one script line, and exportList adds a register list export
    // between the edit and the second print.
    const struct
    {
        bool g1;
        const char* edit;
        bool exportList;
    } cases[] = {
        // The register list is no configuration: exporting it saves nothing.
        {false, "set Text_FIFO1(0) 1000", true},
        {true, "set Text_FIFO1(0) 1000", true},
        // Page fields are saved with the configuration like register fields.
        {false, "set Text_DASP3(0) 99", false},
        {false, "set Check_ROMP5(7) 1", false},
        {false, "set Text_ROMP7(0) 4660", false},
        {true, "set Combo_DASP12(4) 2", false},
        {true, "set Text_DSSS9(5) 4660", false},
        {true, "set Text_DSSS15(0) 200", false},
        {true, "set Text_EXT10(0) 1332", false},
    };
    ScriptHarness harness;
    for (const auto& c : cases) {
        // A "file" line supplies the path that Cmd_GenerateConfig's save asks for.
        const QString exportList = c.exportList ? "file " + list + "\nclick Cmd_GenerateConfig\n" : QString();
        const auto result = harness.run("print F_ConfigChanged\n" + QString::fromLatin1(c.edit) + "\n" + exportList
                                            + "print F_ConfigChanged\nexit\n",
                                        c.g1);
        ASSERT_EQ(result.exitCode, 0) << c.edit;
        // Every case's output starts with F_ConfigChanged=0, so each run starts with nothing
        // unsaved, whatever the earlier cases did.
        EXPECT_EQ(result.output, (QStringList{"F_ConfigChanged=0", "F_ConfigChanged=1",
                                              "box: " + programName(c.g1) + " | Save changes ?", "exit: stays open"}))
            << c.edit;
    }
    // The list was written, so the export ran and still left the edit unsaved.
    EXPECT_TRUE(QFile::exists(list));
}

TEST(FileScript, EverySavedFileOpensInBothPrograms)
{
    QTemporaryDir folder;
    const QString saved = folder.filePath("wide.cfg");
    ScriptHarness harness;
    // A DSSS9 number above a byte, and frequencies typed with a comma for the decimal point.
    const auto g1 = harness.run("set Text_DSSS9(5) 4660\nset Text_CrystalFreq 12,5\nset Text_CompFreq 12,5\n"
                                "set Text_RFBaseFreq 2400,25\nprint Text_RFBaseFreq\nfile " + saved + "\nclick mSaveas\n",
                                true);
    // The comma typed as the decimal point is printed back with a period.
    ASSERT_EQ(g1.exitCode, 0);
    EXPECT_EQ(g1.output, QStringList{"Text_RFBaseFreq=2400.25"});
    // The file is split on '\n' only, so every line keeps its trailing '\r'.
    const QList<QByteArray> lines = readAll(saved).split('\n');
    ASSERT_EQ(lines.size(), 73);
    // The first line holds the three frequencies in the order they were set, each with a period.
    EXPECT_EQ(lines[0], "12.5,12.5,2400.25\r");
    EXPECT_TRUE(lines[67].startsWith("0,0,0,0,0,4660,")) << lines[67].toStdString();

    // Both programs read the file G1 wrote, and each must show the same values with the flag
    // cleared.
    for (const bool g1Reads : {false, true}) {
        const auto opened = harness.run("file " + saved + "\nclick mOpen\nprint Dsss9Bank(5)\nprint Text_DSSS9(5)\n"
                                        "print Text_CrystalFreq\nprint Text_RFBaseFreq\nprint F_ConfigChanged\n",
                                        g1Reads);
        EXPECT_EQ(opened.output, (QStringList{"Dsss9Bank(5)=4660", "Text_DSSS9(5)=4660", "Text_CrystalFreq=12.5",
                                              "Text_RFBaseFreq=2400.25", "F_ConfigChanged=0"}))
            << programName(g1Reads).toStdString();
    }
}

TEST(FileScript, OpeningRefusesWhatIsNoConfigurationAndChangesNothing)
{
    QTemporaryDir folder;
    const QString good = folder.filePath("good.cfg");
    ScriptHarness harness;
    // A configuration saved by G2 supplies valid bytes for the broken copies below.
    ASSERT_EQ(harness.run("file " + good + "\nclick mSaveas\n").exitCode, 0);
    const QByteArray bytes = readAll(good);
    const QString pipe = folder.filePath("pipe.cfg");
    // A named pipe exists as a path but is not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString nan = folder.filePath("nan.cfg");
    // Everything before the first comma becomes "nan"; the rest is kept from the good file.
    ASSERT_TRUE(writeAll(nan, "nan" + bytes.mid(bytes.indexOf(','))));
    const QString letters = folder.filePath("abc.cfg");
    // The first two items become "16" and "abc", and the good file is kept from the item that
    // begins ",5725".
    ASSERT_TRUE(writeAll(letters, "16,abc" + bytes.mid(bytes.indexOf(",5725"))));

    // path is what is opened, shown is the box text after the path; "\\n" matches the escaped line
    // break as it is printed. The folder itself is a second non-regular path.
    const struct
    {
        QString path;
        QString shown;
    } cases[] = {
        {pipe, "is not a register configuration:\\nit is not a regular file."},
        {folder.path(), "is not a register configuration:\\nit is not a regular file."},
        {nan, "is not a register configuration:\\nline 1: item 1: \"nan\" does not start with a finite number"},
        {letters, "is not a register configuration:\\nline 1: item 2: \"abc\" does not start with a finite number"},
    };
    // What the PLL fields and the flag hold before: a refused file leaves them so.
    const QString print = "print Value(14)\nprint Value(15)\nprint Value(16)\nprint Value(17)\nprint Value(18)\n"
                          "print Form1\nprint F_ConfigChanged\n";
    // Taken from a run that opens nothing, so each refused open must leave exactly these lines.
    const QStringList before = harness.run(print).output;
    for (const auto& c : cases) {
        const auto result = harness.run("file " + c.path + "\nclick mOpen\n" + print);
        ASSERT_FALSE(result.output.isEmpty());
        EXPECT_EQ(result.output.first(), "box: Tavrik-G2 | " + c.path + " " + c.shown);
        // The fields and the flag are printed after the box and must match the run that opened
        // nothing.
        EXPECT_EQ(result.output.mid(1), before) << c.path.toStdString();
    }
}

TEST(FileScript, AConfigurationThatWouldNotOpenAgainIsNotSaved)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("bad.cfg");
    ScriptHarness harness;
    // "abc" as the crystal frequency would not read back, so the first save is refused. After 16
    // is typed, the same path saves.
    const auto run = harness.run("set Text_FIFO1(0) 1000\nset Text_CrystalFreq abc\n"
                                 "file " + path + "\nclick mSaveas\nprint F_ConfigChanged\n"
                                 "set Text_CrystalFreq 16\n"
                                 "file " + path + "\nclick mSaveas\nprint F_ConfigChanged\n");
    ASSERT_EQ(run.exitCode, 0);
    // One box for the refused save and two printed flags; the successful save shows no box.
    ASSERT_EQ(run.output.size(), 3) << run.output.join('\n').toStdString();
    EXPECT_EQ(run.output[0], "box: Tavrik-G2 | The configuration was not saved to " + path
                                 + ":\\nline 1: item 1: \"abc\" does not start with a finite number");
    // A refused save leaves the flag set.
    EXPECT_EQ(run.output[1], "F_ConfigChanged=1");
    EXPECT_EQ(run.output[2], "F_ConfigChanged=0");
    // The file exists after the second save.
    EXPECT_TRUE(QFile::exists(path));
}
