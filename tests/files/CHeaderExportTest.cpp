// The C header of the image: the byte runs of the blocks, the page selections as the chip sees
// them, the field comments, and a header that a C99 compiler takes without a warning.
#include "files/CHeaderExport.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Tavrik;
using namespace Tavrik::Files;

namespace {

ConfigData sample()
{
    ConfigData data;
    for (int i = 0; i < 64; ++i)
        data.image.Value[size_t(i)] = (i * 37) % 256;
    data.image.Value[3] = 300;
    data.image.Value[0x35] = 0x05;
    const char* id[] = {"E7", "45", "33", "C7", "8C", "C5", "75", "34"}; // Text_IDcode(0) .. (7)
    for (int i = 0; i < 8; ++i)
        data.idCode[size_t(i)] = QString::fromLatin1(id[i]);
    for (int i = 0; i < 16; ++i) {
        data.keyData[size_t(i)] = QStringLiteral("%1").arg(0xB0 + i, 2, 16, QLatin1Char('0'));
        data.addressId[size_t(i)] = QStringLiteral("%1").arg(0x10 + i, 2, 16, QLatin1Char('0'));
    }
    data.fcb = {"A0", "a1", "1G", "123"};
    for (int i = 0; i < 32; ++i) {
        data.image.CodePageBank[size_t(i)] = 0x40 + i;
        data.image.Dsss9Bank[size_t(i)] = 0x1200 + i;
    }
    for (int i = 0; i < 13; ++i)
        data.image.DaspPageBank[size_t(i)] = 0x60 + i;
    for (int i = 0; i < 12; ++i)
        data.image.RompPageBank[size_t(i)] = 0x80 + i;
    return data;
}

std::vector<quint8> bytesOf(const std::vector<ImageWrite>& writes, int address, int occurrence = 0)
{
    for (const ImageWrite& write : writes)
        if (write.address == address && occurrence-- == 0)
            return write.bytes;
    return {};
}

// Every pair of the sequence as "AA VV".
QStringList pairsOf(const std::vector<ImageWrite>& writes)
{
    QStringList pairs;
    for (const ImageWrite& write : writes)
        for (const quint8 byte : write.bytes)
            pairs << QStringLiteral("%1 %2").arg(write.address, 2, 16, QLatin1Char('0')).arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return pairs;
}

} // namespace

TEST(CHeaderExport, BlocksGoOutAsByteRunsInWireOrder)
{
    const auto writes = loadAllWrites(sample(), App::Board::G2);
    EXPECT_EQ(bytesOf(writes, 0x03), (std::vector<quint8>{0x2C, 0x01})) << "FEP 300, low byte first";
    EXPECT_EQ(bytesOf(writes, 0x06), (std::vector<quint8>{0x34, 0x75, 0xC5, 0x8C, 0xC7, 0x33, 0x45, 0xE7}));
    std::vector<quint8> key;
    for (int i = 15; i >= 0; --i)
        key.push_back(quint8(0xB0 + i));
    EXPECT_EQ(bytesOf(writes, 0x36), key);
    // FCB 3 down to 0 ("123" keeps its low byte, "1G" reads as 0x10), then address ID 15 down to 0.
    std::vector<quint8> fcb{0x23, 0x10, 0xA1, 0xA0};
    for (int i = 15; i >= 0; --i)
        fcb.push_back(quint8(0x10 + i));
    EXPECT_EQ(bytesOf(writes, 0x3D), fcb);
    EXPECT_EQ(bytesOf(writes, 0x05), std::vector<quint8>{}) << "the FIFO data is never written";
}

TEST(CHeaderExport, PagesFollowTheirSelectionAndTheSelectionStaysInRegister35)
{
    const auto writes = loadAllWrites(sample(), App::Board::G2);
    const auto at = [&writes](size_t i) { return std::pair{writes[i].address, int(writes[i].bytes.at(0))}; };
    // Registers 1..4 and 6..31 (30 writes), then code entry 0: page 0 of 0x20 with the low nibble kept.
    EXPECT_EQ(at(30), (std::pair{0x35, 0x05}));
    EXPECT_EQ(at(31), (std::pair{0x20, 0x40}));
    // The DSSS9 page: its selection, then the 32 low bytes in one write.
    const auto dsss9 = std::find_if(writes.begin(), writes.end(), [](const ImageWrite& w) { return w.bytes.size() == 32; });
    ASSERT_NE(dsss9, writes.end());
    EXPECT_EQ(dsss9->bytes.front(), 0x00);
    EXPECT_EQ(dsss9->bytes.back(), 0x1F);
    EXPECT_EQ((dsss9 - 1)->address, 0x35);
    // Register 0x35 itself goes out after the DASP pages: it carries DASP page 12's selection.
    EXPECT_EQ(bytesOf(writes, 0x35, 32 + 13), std::vector<quint8>{0xC5});
    // ROMP page 8 follows page 7; the last selection is ROMP page 11.
    QList<int> romp;
    for (size_t i = 1; i < writes.size(); ++i)
        if (writes[i].address == 0x38)
            romp << (writes[i - 1].bytes.at(0) >> 4);
    EXPECT_EQ(romp, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(writes.back().address, 0x3F);
}

TEST(CHeaderExport, EachWriteIsCommentedWithItsRegisterAndFields)
{
    const QString g2 = QString::fromLatin1(cHeaderText(sample(), App::Board::G2, "board.cfg"));
    EXPECT_TRUE(g2.contains("/* [01] Mode Control: b[0] ADCM, b[1] FMS, b[2] FMT,")) << g2.left(2000).toStdString();
    EXPECT_TRUE(g2.contains("/* [08] RC OSC II: b[5:0] WOR_AC[5:0], b[7:6] WOR_SL[9:0] */"));
    EXPECT_TRUE(g2.contains("/* [2A] DASP0 - 12, page 0: b[0] FBOP, b[6] PRS, b[7] QLIM */"));
    EXPECT_TRUE(g2.contains(" * Source: board.cfg.\n"));
    // Four pairs a line for the blocks, one per byte.
    EXPECT_TRUE(g2.contains("    {0x06, 0x34}, {0x06, 0x75}, {0x06, 0xC5}, {0x06, 0x8C},\n"));
    const QRegularExpression pair(QStringLiteral("\\{0x([0-9A-F]{2}), 0x([0-9A-F]{2})\\}"));
    QStringList pairs;
    for (auto it = pair.globalMatch(g2); it.hasNext();) {
        const auto match = it.next();
        pairs << match.captured(1) + ' ' + match.captured(2);
    }
    EXPECT_EQ(pairs, pairsOf(loadAllWrites(sample(), App::Board::G2)));
    EXPECT_TRUE(g2.contains(QStringLiteral("#define ZQ740_WRITE_COUNT %1\n").arg(pairs.size())));
}

TEST(CHeaderExport, BothProgramsHeadersCompileAsC99WithoutWarnings)
{
    const QString cc = QStandardPaths::findExecutable(QStringLiteral("cc"));
    if (cc.isEmpty())
        GTEST_SKIP() << "no C compiler (cc) on this machine";
    for (const App::Board board : {App::Board::G2, App::Board::G1}) {
        SCOPED_TRACE(board == App::Board::G1 ? "G1" : "G2");
        QTemporaryDir dir;
        const auto write = [&dir](const QString& name, const QByteArray& text) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        // A name that would end the opening comment or form a trigraph must not break the header.
        write("image.h", cHeaderText(sample(), board, "a*/b?" "?/c.cfg"));
        write("main.c", "#include <stdio.h>\n#include \"image.h\"\n"
                        "int main(void)\n{\n    unsigned i;\n"
                        "    if (sizeof zq740_writes / sizeof zq740_writes[0] != ZQ740_WRITE_COUNT)\n        return 3;\n"
                        "    for (i = 0; i < ZQ740_WRITE_COUNT; ++i)\n"
                        "        printf(\"%02X %02X\\n\", zq740_writes[i].address, zq740_writes[i].value);\n"
                        "    return 0;\n}\n");
        // A second unit that includes the header and uses nothing of it.
        write("other.c", "#include \"image.h\"\nint other(void);\nint other(void) { return 1; }\n");
        QProcess compiler;
        compiler.setWorkingDirectory(dir.path());
        compiler.start(cc, {"-std=c99", "-Wall", "-Werror", "-o", "image", "main.c", "other.c"});
        ASSERT_TRUE(compiler.waitForFinished(60000));
        ASSERT_EQ(compiler.exitCode(), 0) << compiler.readAllStandardError().toStdString();

        QProcess program;
        program.start(dir.filePath("image"), QStringList{});
        ASSERT_TRUE(program.waitForFinished(30000));
        ASSERT_EQ(program.exitCode(), 0);
        EXPECT_EQ(QString::fromLatin1(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                  pairsOf(loadAllWrites(sample(), board)));
    }
}
