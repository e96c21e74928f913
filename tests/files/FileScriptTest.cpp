// The files through the script runner, as a user would use them: "Save changes ?" with a save that
// fails and one that succeeds, then the saved file opened by the other program.
#include "scripts/ScriptHarness.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Tavrik::Testing::ScriptHarness;

TEST(FileScript, ExitSavesThroughTheDialogAndTheOtherProgramOpensTheFile)
{
    QTemporaryDir folder;
    const QString blocked = folder.filePath("plain");
    QFile plain(blocked);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString saved = folder.filePath("board.cfg");

    ScriptHarness harness;
    const auto g2 = harness.run("set Text_FIFO1(0) 1000\n"
                                "answer yes\nfile " + blocked + "/board.cfg\nexit\n"
                                "print F_ConfigChanged\n"
                                "answer yes\nfile " + saved + "\nexit\n");
    ASSERT_EQ(g2.exitCode, 0);
    ASSERT_EQ(g2.output.size(), 6) << g2.output.join('\n').toStdString();
    EXPECT_EQ(g2.output[0], "box: Tavrik-G2 | Save changes ?");
    EXPECT_TRUE(g2.output[1].startsWith("box: Tavrik-G2 | The configuration was not saved to " + blocked + "/board.cfg:"))
        << g2.output[1].toStdString();
    EXPECT_EQ(g2.output.mid(2), (QStringList{"exit: stays open", "F_ConfigChanged=1", "box: Tavrik-G2 | Save changes ?",
                                             "exit: ended"}));
    EXPECT_TRUE(QFile::exists(saved));

    const auto g1 = harness.run("file " + saved + "\nclick mOpen\nprint Value(3)\nprint Text_CrystalFreq\n"
                                "print Text_IDcode(7)\nprint Form1\nprint F_ConfigChanged\n",
                                true);
    EXPECT_EQ(g1.output, (QStringList{"Value(3)=1000", "Text_CrystalFreq=16", "Text_IDcode(7)=34",
                                      "Form1=Tavrik-G1[ " + saved + " ]", "F_ConfigChanged=0"}));
}
