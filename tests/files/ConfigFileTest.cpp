// "Save as" and "Open" on the whole tool: what a saved file holds, what opening restores, the
// shared dialog, the files exchanged by both programs, and the files that are refused.
#include "FilesHarness.h"

#include "controls/Button.h"
#include "controls/TabStrip.h"
#include "fields/FieldEditor.h"
#include "files/RegisterListExport.h"
#include "registers/RegisterMap.h"
#include "rf/DefaultRegisterSets.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Tavrik;
using FilesTest::contents;
using FilesTest::StartedTool;

namespace {

// A few edits a user makes, so that the saved file is not just the defaults.
void editSome(StartedTool& t)
{
    t.text("Text_FIFO1(0)").setText("4095");
    t.text("Text_KeyData(15)").setText("AB");
    t.text("Text_FCB(3)").setText("01");
    t.text("Text_AddressID(0)").setText("7");
    t.text("Text_IDcode(7)").setText("5A");
    t.tool.registers().Dsss9Bank[31] = 0x99;
    t.tool.registers().RompPageBank[11] = 0x42;
    t.tool.registers().DaspPageBank[12] = 0x17;
    // The page fields follow the banks (and recompose them) as after any wholesale change.
    t.tool.fields().UpdateReg();
}

void click(StartedTool& t, const char* button)
{
    t.tool.controls().get<Controls::Button>(QString::fromLatin1(button)).click();
}

// What opening a file changes by itself: the caption names the file, line 1 of the first map list
// is selected.
QStringList afterOpening(QStringList picture, const QString& path)
{
    picture.replaceInStrings(QRegularExpression("^Form1=.*$"), "Form1=Tavrik-G2[ " + path + " ]");
    picture.replaceInStrings(QRegularExpression("^List1\\(0\\)=.*$"), "List1(0)=1");
    return picture;
}

QStringList configLines(const Files::ConfigData& data)
{
    return QString::fromLatin1(Files::writeConfig(data)).split(QStringLiteral("\r\n"));
}

} // namespace

TEST(ConfigFile, SaveThenOpenRestoresEverythingAndLeavesNothingToSave)
{
    StartedTool t;
    editSome(t);
    const QString path = t.path("board.cfg");
    t.shell.queueFile(path);
    click(t, "mSaveas");
    EXPECT_FALSE(t.changed());
    const QByteArray bytes = contents(path);
    EXPECT_EQ(bytes.count("\r\n"), 72);
    EXPECT_TRUE(bytes.startsWith("16,16,5725.001\r\n5A,75,C5,8C,C7,33,45,E7\r\n0\r\n96\r\n0\r\n4095\r\n"))
        << bytes.left(80).toStdString();
    EXPECT_EQ(t.tool.mainWindow().caption(), QStringLiteral("Tavrik-G2")) << "saving keeps the caption";
    const QStringList saved = t.snapshot();

    // Opening the file just saved changes nothing but the caption.
    t.shell.queueFile(path);
    click(t, "mOpen");
    EXPECT_FALSE(t.changed());
    EXPECT_EQ(t.tool.mainWindow().caption(), "Tavrik-G2[ " + path + " ]");
    EXPECT_EQ(FilesTest::differences(t.snapshot(), afterOpening(saved, path)), QStringList());

    // After the image and the fields moved away, opening brings back exactly what was saved.
    t.tool.defaultSets().InitRFConfig_ZQ740_1Mbps();
    t.text("Text_KeyData(15)").setText("00");
    t.text("Text_Chn(0)").setText("7");
    t.tool.registerMap().registerList(1).userSelect(5);
    t.tool.registerMap().tabStrip().setCurrent(1);
    ASSERT_TRUE(t.changed());
    ASSERT_TRUE(t.tool.configFile().openConfigFile(path));
    EXPECT_FALSE(t.changed());
    EXPECT_EQ(t.tool.registerMap().registerList(0).listIndex(), 1);
    EXPECT_EQ(t.tool.registerMap().tabStrip().current(), 0);
    EXPECT_EQ(t.text("Text_IDcode(7)").text(), QStringLiteral("5A")) << "the first ID item is element 7";
    // The refresh leaves the second list on the last register it stored; everything else is as saved.
    const QRegularExpression secondList("^List1\\(1\\)=.*$");
    EXPECT_EQ(FilesTest::differences(t.snapshot().replaceInStrings(secondList, "List1(1)"),
                                     afterOpening(saved, path).replaceInStrings(secondList, "List1(1)")),
              QStringList());
}

TEST(ConfigFile, DialogStartsInTheLastFolderAndOffersEachKindOfFileItsOwnName)
{
    StartedTool t;
    const QDir folder(t.folder.path());
    ASSERT_TRUE(folder.mkdir("configs") && folder.mkdir("lists"));
    const QString config = t.path("configs/a.cfg");
    const QString list = t.path("lists/b.txt");
    t.shell.queueFile(config);
    EXPECT_TRUE(t.tool.configFile().SaveConfigAs());
    t.shell.queueFile(list);
    EXPECT_TRUE(t.tool.registerListExport().ExportRegisterListAs());
    t.shell.queueFile(std::nullopt);
    click(t, "mOpen");
    t.shell.queueFile(std::nullopt);
    EXPECT_FALSE(t.tool.registerListExport().ExportRegisterListAs());
    t.shell.queueFile(std::nullopt);
    EXPECT_FALSE(t.tool.configFile().SaveConfigAs());

    const QString cfg = QStringLiteral("cfg Files(*.cfg)|*.cfg|All Files(*.*)|*.*");
    const QString txt = QStringLiteral("txt Files(*.txt)|*.txt|All Files(*.*)|*.*");
    const struct
    {
        QString title, filter, folder, fileName;
    } expected[] = {
        // At first the folder the program was started from, not the program's own (t.folder).
        {"Save As", cfg, QDir::currentPath(), ""},
        // The register list never offers the configuration's name, nor the reverse.
        {"Save As", txt, folder.filePath("configs"), ""},
        {"Open", cfg, folder.filePath("lists"), "a.cfg"},
        {"Save As", txt, folder.filePath("lists"), "b.txt"},
        {"Save As", cfg, folder.filePath("lists"), "a.cfg"},
    };
    const auto& requests = t.shell.fileRequests();
    ASSERT_EQ(requests.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(requests[qsizetype(i)].title, expected[i].title) << i;
        EXPECT_EQ(requests[qsizetype(i)].filter, expected[i].filter) << i;
        EXPECT_EQ(requests[qsizetype(i)].folder, expected[i].folder) << i;
        EXPECT_EQ(requests[qsizetype(i)].fileName, expected[i].fileName) << i;
    }
    EXPECT_NE(QDir::currentPath(), t.folder.path());
}

TEST(ConfigFile, CancelledDialogsChangeNothing)
{
    StartedTool t;
    t.text("Text_FIFO1(0)").setText("5");
    const QStringList before = t.snapshot();
    t.shell.queueFile(std::nullopt);
    click(t, "mOpen");
    EXPECT_EQ(t.snapshot(), before);
    t.shell.queueFile(std::nullopt);
    EXPECT_FALSE(t.tool.configFile().SaveConfigAs());
    EXPECT_TRUE(t.changed());
    EXPECT_TRUE(t.shell.boxes().isEmpty());
}

TEST(ConfigFile, EitherProgramOpensTheOtherOnesFile)
{
    for (const bool fromG1 : {true, false}) {
        StartedTool writer(fromG1);
        StartedTool reader(!fromG1);
        editSome(writer);
        writer.text("Text_CrystalFreq").setText("20");
        const QString path = writer.path("shared.cfg");
        ASSERT_TRUE(writer.tool.configFile().SaveConfigFile(path));
        ASSERT_TRUE(reader.tool.configFile().openConfigFile(path)) << reader.shell.boxes().join('\n').toStdString();
        EXPECT_EQ(FilesTest::differences(configLines(reader.tool.configFile().current()),
                                         configLines(writer.tool.configFile().current())),
                  QStringList())
            << (fromG1 ? "G1 to G2" : "G2 to G1");
        EXPECT_EQ(reader.tool.registers().Hex, writer.tool.registers().Hex) << (fromG1 ? "G1 to G2" : "G2 to G1");
    }
}

TEST(ConfigFile, MalformedFileIsRefusedAndNothingChanges)
{
    StartedTool t;
    const QString good = t.path("good.cfg");
    ASSERT_TRUE(t.tool.configFile().SaveConfigFile(good));
    const QByteArray bytes = contents(good);
    t.text("Text_FIFO1(0)").setText("12"); // something to save, so the flag is set
    const QStringList before = t.snapshot();

    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* shown;
    } cases[] = {
        {"short.cfg", bytes.split('\n').mid(0, 5).join('\n') + '\n', "line 6: missing"},
        {"letters.cfg", QByteArray(bytes).replace("\r\n96\r\n", "\r\nsixty\r\n"), "line 4: \"sixty\""},
        {"range.cfg", QByteArray(bytes).replace("\r\n63\r\n", "\r\n4096\r\n"), "line 6: 4096 is outside 0 to 4095"},
        {"binary.cfg", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10), "line 1"},
        // The frequency plan would compute from nothing and zero the PLL registers.
        {"nan.cfg", QByteArray(bytes).replace(0, 2, "nan"), "line 1: item 1: \"nan\" does not start with a finite number"},
    };
    for (const auto& c : cases) {
        const QString path = t.path(QString::fromLatin1(c.name));
        ASSERT_TRUE(FilesTest::writeBytes(path, c.bytes));
        EXPECT_FALSE(t.tool.configFile().openConfigFile(path)) << c.name;
        ASSERT_FALSE(t.shell.boxes().isEmpty()) << c.name;
        EXPECT_TRUE(t.shell.boxes().last().contains(path)) << t.shell.boxes().last().toStdString();
        EXPECT_TRUE(t.shell.boxes().last().contains(QString::fromLatin1(c.shown))) << t.shell.boxes().last().toStdString();
        EXPECT_EQ(FilesTest::differences(t.snapshot(), before), QStringList()) << c.name;
        EXPECT_TRUE(t.changed()) << c.name;
    }

    // Files that cannot be read at all are refused the same way.
    for (const QString& path : {t.path("missing.cfg"), t.folder.path()}) {
        EXPECT_FALSE(t.tool.configFile().openConfigFile(path));
        EXPECT_TRUE(t.shell.boxes().last().contains(path)) << t.shell.boxes().last().toStdString();
        EXPECT_EQ(t.snapshot(), before);
    }
}
