// Scripts name controls as the user sees them: a name behind its window resolves without it when it
// is the only one; a misspelt or foreign name is the script's error, not the program's end.
#include "cli/ScriptRunner.h"
#include "programs/Variants.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Tavrik;

TEST(ScriptNames, UnknownAndAmbiguousNamesAreReportedByTheLine)
{
    QString output;
    QTextStream out(&output);
    QTextStream err(stderr);
    Cli::ScriptRunner runner(Programs::g2Variant(), out, err);
    const struct
    {
        const char* line;
        const char* error;
    } cases[] = {
        {"click Cmd_Lodall", "unknown control 'Cmd_Lodall'"},
        {"set Text_Chn(9) 5", "unknown control 'Text_Chn(9)'"},
        {"select List9(0) 1", "unknown control 'List9(0)'"},
        {"print Combo_TX9(7)", "unknown control or state 'Combo_TX9(7)'"},
        {"type Text_Lsit 12", "no text field 'Text_Lsit'"},
        {"click Command1", "unknown control 'Command1'"},           // the older board's only
        {"click Cmd_DSSS_W(9)", "unknown control 'Cmd_DSSS_W(9)'"}, // on Form4 and on Form5
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(runner.runLine(QString::fromLatin1(c.line), error)) << c.line;
        EXPECT_EQ(error, QString::fromLatin1(c.error)) << c.line;
    }

    // Only Form4 has a read button on page 8.
    QString error;
    EXPECT_TRUE(runner.runLine(QStringLiteral("print Cmd_CodeI_R(8):visible"), error)) << error.toStdString();
    EXPECT_TRUE(runner.runLine(QStringLiteral("print Form5.Cmd_DSSS_W(7):visible"), error)) << error.toStdString();
    out.flush();
    EXPECT_EQ(output, QStringLiteral("Cmd_CodeI_R(8):visible=1\nForm5.Cmd_DSSS_W(7):visible=0\n"));
}

TEST(ScriptNames, EveryControlWithACaptionPrintsIt)
{
    QString output;
    QTextStream out(&output);
    QTextStream err(stderr);
    Cli::ScriptRunner runner(Programs::g2Variant(), out, err);
    for (const char* line : {"print Cmd_loadall:caption", "print Form1:caption",
                             "print Option_TestMode(2):caption"}) {
        QString error;
        EXPECT_TRUE(runner.runLine(QString::fromLatin1(line), error)) << line << ": " << error.toStdString();
    }
    out.flush();
    EXPECT_EQ(output, QStringLiteral("Cmd_loadall:caption=Load All\nForm1:caption=Tavrik-G2\n"
                                     "Option_TestMode(2):caption=FIFO Mode(Normal Mode)\n"));
}
