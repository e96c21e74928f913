// The register map shows the image after every kind of store, not only after a field's: the page
// selections of "Load All", a configuration whose values leave the controls as they were, the
// data-rate presets. Scripts against the virtual board, in both programs.
#include "scripts/ScriptHarness.h"

#include "link/HexText.h"
#include "registers/RegisterTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Tavrik;
using Testing::ScriptHarness;

namespace {

constexpr int Count = Registers::RegisterCount;

QString scan(bool g1)
{
    return g1 ? QStringLiteral("click Cmd_AutoScan\n") : QStringLiteral("click Cmd_AutoScan(0)\n");
}

// Prints every register's value and map line; the last 2 x 64 lines of the output.
QString printMap()
{
    QString script;
    for (int address = 0; address < Count; ++address) {
        const bool second = address >= Registers::SecondListStart;
        script += QStringLiteral("print Value(%1)\nprint List1(%2):line(%3)\n")
                      .arg(address)
                      .arg(second ? 1 : 0)
                      .arg(second ? address - Registers::SecondListStart : address);
    }
    return script;
}

QString printed(const QString& line)
{
    return line.section(QLatin1Char('='), 1);
}

// The registers whose line in the printed map is not their name followed by their value (or the
// name alone, for the registers that keep their content elsewhere).
QStringList mapMismatches(const QStringList& output, bool g1)
{
    if (output.size() < 2 * Count)
        return {QStringLiteral("the map was not printed")};
    const QStringList map = output.mid(output.size() - 2 * Count);
    const auto& table = Registers::registerTable(g1 ? App::Board::G1 : App::Board::G2);
    QStringList found;
    for (int address = 0; address < Count; ++address) {
        const auto& attributes = table[size_t(address)];
        const int value = printed(map[2 * address]).toInt();
        const QString name = QString::fromLatin1(attributes.name);
        const QString expected = attributes.shadow
                                     ? name + QStringLiteral("\t0x") + Registers::RegisterHexText(address, value)
                                     : name;
        const QString line = printed(map[2 * address + 1]);
        if (line != expected)
            found << QStringLiteral("0x%1 holds %2 but shows \"%3\"").arg(address, 2, 16).arg(value).arg(line);
    }
    return found;
}

} // namespace

TEST(MapImageScript, LoadAllShowsThePageSelectItSends)
{
    for (const bool g1 : {false, true}) {
        ScriptHarness harness;
        // After the map, the Load of 0x35 (line 13 of the second tab).
        const auto result = harness.run(scan(g1) + "click Cmd_loadall\n" + printMap() + "select List3(1) 13\n", g1);
        ASSERT_EQ(result.exitCode, 0);
        EXPECT_EQ(mapMismatches(result.output, g1), QStringList()) << (g1 ? "G1" : "G2");

        // The Load sends what the line shows: the page selected last.
        const int select = printed(result.output[result.output.size() - 2 * Count + 2 * 0x35]).toInt();
        EXPECT_NE(select >> 4, 0) << "Load All ends on a page above 0";
        EXPECT_EQ(harness.frames().last(), "$WC35" + Link::hexDigits(select, 4) + "\\r") << (g1 ? "G1" : "G2");
    }
}

TEST(MapImageScript, OpeningShowsValuesTheControlsDoNotChange)
{
    for (const bool g1 : {false, true}) {
        QTemporaryDir folder;
        const QString path = folder.filePath("rx.cfg");
        ScriptHarness harness;
        ASSERT_EQ(harness.run("file " + path + "\nclick mSaveas\n", g1).exitCode, 0);

        // Bits of 0x1A that no control covers: opening leaves every control of 0x1A as it was.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        lines[3 + 0x1A - 1] = QByteArray::number(lines[3 + 0x1A - 1].trimmed().toInt() | 0x84) + '\r';
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n'));
        file.close();

        const auto result = harness.run("file " + path + "\nclick mOpen\n" + printMap(), g1);
        ASSERT_EQ(result.exitCode, 0);
        EXPECT_EQ(mapMismatches(result.output, g1), QStringList()) << (g1 ? "G1" : "G2");
        EXPECT_EQ(printed(result.output[result.output.size() - 2 * Count + 2 * 0x1A]).toInt() & 0x84, 0x84);
    }
}

TEST(MapImageScript, PresetsShowTheirValues)
{
    for (const bool g1 : {false, true}) {
        ScriptHarness harness;
        const auto result =
            harness.run(scan(g1) + "click Option_IFDatarate(0)\nclick Command_Config\n" + printMap(), g1);
        ASSERT_EQ(result.exitCode, 0);
        EXPECT_EQ(mapMismatches(result.output, g1), QStringList()) << (g1 ? "G1" : "G2");
    }
}
