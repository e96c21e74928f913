/*
 * Drives one tool against one simulated board: the constructor points the tool at the simulator's
 * port, run feeds script lines and collects what they print, and the helpers put the tool into the
 * states the tests need, including a fixed TX payload and a cursor over the simulator's frame log.
 */
#include "PacketBoard.h"

#include "link/StrobeCommands.h"
#include "packet/TestLoop.h"
#include "programs/Variants.h"

#include <QCoreApplication>

namespace Tavrik::Testing {

PacketBoard::PacketBoard(const QStringList& simOptions, bool g1) : m_sim(simOptions), m_g1(g1)
{
    // The port is exported only while the runner is built, then removed, so boards created later
    // don't inherit it.
    qputenv("TAVRIK_PORTS", m_sim.devicePath().toLocal8Bit());
    m_runner = std::make_unique<Cli::ScriptRunner>(g1 ? Programs::g1Variant() : Programs::g2Variant(), m_out, m_out);
    qunsetenv("TAVRIK_PORTS");
}

QStringList PacketBoard::run(const QString& script)
{
    m_text.clear();
    for (const QString& line : script.split(QLatin1Char('\n'))) {
        QString error;
        // The first failing line ends the script, and its error follows whatever the earlier lines
        // printed.
        if (!m_runner->runLine(line, error)) {
            m_out.flush();
            return m_text.split(QLatin1Char('\n'), Qt::SkipEmptyParts) << QStringLiteral("error: ") + error;
        }
    }
    m_out.flush();
    return m_text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool PacketBoard::scan()
{
    const QStringList output = run(m_g1 ? QStringLiteral("click Cmd_AutoScan\nprint F_OpenCommport")
                                        : QStringLiteral("click Cmd_AutoScan(0)\nprint F_OpenCommport"));
    // Only a last line of exactly F_OpenCommport=1 counts; an error line or empty output gives
    // false.
    return !output.isEmpty() && output.last() == QLatin1String("F_OpenCommport=1");
}

void PacketBoard::markInitialised()
{
    tool().strobes().markInitialised();
    tool().strobes().setRadioState(QStringLiteral("STB"));
}

void PacketBoard::tickByHand()
{
    for (int number = 1; number <= 4; ++number)
        tool().timers().byNumber(number)->setManual(true);
}

void PacketBoard::setPacket(const QByteArray& bytes)
{
    auto& loop = *tool().testLoop();
    Packet::PayloadHooks hooks;
    hooks.loadTxPacket = [this, bytes] {
        auto& commands = tool().commands();
        tool().strobes().SendStrobe(6);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            commands.ByteScratch[size_t(i)] = quint8(bytes[i]);
        // For 4 bytes this writes length 4 and then end pointer 3, seen on the wire as
        // "$WB0504DEADBEEF" and "$WC030003".
        commands.WriteBytesRegister(0x05, int(bytes.size()));
        commands.WriteControlRegister(0x03, int(bytes.size()) - 1);
    };
    const int length = int(bytes.size());
    hooks.payloadLength = [length] { return length; };
    loop.setPayloadHooks(std::move(hooks));
}

QStringList PacketBoard::newFrames()
{
    const QStringList frames = m_sim.framesReceived();
    const QStringList fresh = frames.mid(m_framesSeen);
    m_framesSeen = int(frames.size());
    return fresh;
}

QString uniqueAirName()
{
    static int next = 0;
    return QStringLiteral("tests-%1-%2").arg(QCoreApplication::applicationPid()).arg(++next);
}

} // namespace Tavrik::Testing
