// "Export C header" as a user runs it: the pairs are the very bytes "Load All" puts on the wire,
// and the command line's export of the saved configuration is the same header.
#include "scripts/ScriptHarness.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Tavrik::Testing::ScriptHarness;

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// "AA VV" for each pair of the header.
QStringList headerPairs(const QString& header)
{
    static const QRegularExpression pair(QStringLiteral("\\{0x([0-9A-F]{2}), 0x([0-9A-F]{2})\\}"));
    QStringList pairs;
    for (auto it = pair.globalMatch(header); it.hasNext();) {
        const auto match = it.next();
        pairs << match.captured(1) + ' ' + match.captured(2);
    }
    return pairs;
}

// "AA VV" for each byte the board was given: a register write gives its value's low byte, a block
// write each of its bytes; the scan's frames give none.
QStringList wirePairs(const QStringList& frames)
{
    QStringList pairs;
    for (const QString& frame : frames) {
        const QString address = frame.mid(3, 2);
        if (frame.startsWith("$WC")) {
            pairs << address + ' ' + frame.mid(7, 2);
        } else if (frame.startsWith("$WB")) {
            const int count = frame.mid(5, 2).toInt(nullptr, 16);
            for (int i = 0; i < count; ++i)
                pairs << address + ' ' + frame.mid(7 + 2 * i, 2);
        }
    }
    return pairs;
}

QStringList withoutAddresses(QStringList pairs, const QStringList& addresses)
{
    pairs.removeIf([&addresses](const QString& pair) { return addresses.contains(pair.left(2)); });
    return pairs;
}

} // namespace

TEST(ExportScript, TheHeaderHoldsTheBytesOfLoadAllInTheirOrder)
{
    QTemporaryDir folder;
    const QString header = folder.filePath("image.h");
    ScriptHarness harness;
    const auto result = harness.run("set Text_FIFO1(0) 300\nselect Combo_TX1(7) 1\n"
                                    "click Cmd_AutoScan(0)\nclick Cmd_loadall\n"
                                    "file " + header + "\nclick mExportC\n");
    ASSERT_EQ(result.exitCode, 0) << result.output.join('\n').toStdString();
    const QStringList exported = headerPairs(readText(header));
    ASSERT_FALSE(exported.isEmpty());
    EXPECT_TRUE(exported.contains("03 2C")) << "FEP 300, low byte first";
    // The ID, key and FCB blocks are in the header whether or not the dispatcher sends them yet.
    const QStringList blocks{"06", "36", "3D"};
    EXPECT_EQ(withoutAddresses(exported, blocks), withoutAddresses(wirePairs(harness.frames()), blocks));
}

TEST(ExportScript, TheCommandLineExportsTheSavedConfigurationAlike)
{
    QTemporaryDir folder;
    const QString cfg = folder.filePath("board.cfg");
    ScriptHarness harness(QStringList{});
    ASSERT_EQ(harness
                  .run("set Text_RcOsc1(0) 700\ntype Text_IDcode(7) 5A\nfile " + cfg + "\nclick mSaveas\nfile "
                       + folder.filePath("window.h") + "\nclick mExportC\n", true)
                  .exitCode,
              0);
    for (const bool g1 : {true, false}) {
        const QString out = folder.filePath(g1 ? "cli-g1.h" : "cli-g2.h");
        QStringList arguments{"export-c", cfg, out};
        if (g1)
            arguments.insert(1, "--g1");
        QProcess cli;
        cli.start(QStringLiteral(TAVRIK_CLI_PATH), arguments);
        ASSERT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        EXPECT_TRUE(cli.readAllStandardOutput().isEmpty());
    }
    // The same header but for the source it names: the window's program, the command line's file.
    const auto body = [](QString text) { return text.remove(QRegularExpression(" \\* Source: [^\\n]*\\n")); };
    const QString window = readText(folder.filePath("window.h"));
    EXPECT_TRUE(window.contains(" * Source: Tavrik-G1.\n"));
    EXPECT_TRUE(readText(folder.filePath("cli-g1.h")).contains(" * Source: board.cfg.\n"));
    EXPECT_EQ(body(readText(folder.filePath("cli-g1.h"))), body(window));
    EXPECT_TRUE(headerPairs(window).contains("06 5A"));
    // The other program names the fields its own way; the bytes are the same.
    EXPECT_EQ(headerPairs(readText(folder.filePath("cli-g2.h"))), headerPairs(window));
}
