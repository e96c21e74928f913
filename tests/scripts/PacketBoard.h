#pragma once
// One whole tool of Tavrik-G2 on its own virtual board, driven line by line through the script
// runner, with the radio marked initialised as Init RF leaves it and a small stand-in for the
// payload builder that loads a known packet.
#include "cli/ScriptRunner.h"
#include "support/SimProcess.h"

#include <QStringList>

#include <memory>

namespace Tavrik::Testing {

class PacketBoard
{
public:
    // simOptions go to zq740-sim (e.g. {"--air", name}).
    explicit PacketBoard(const QStringList& simOptions = {}, bool g1 = false);

    // Runs the lines; returns what they printed, or "error: ..." for the first line that failed.
    QStringList run(const QString& script);
    // "Auto Scan"; true when it found the board.
    bool scan();
    // The state Init RF leaves: F_InitCompleted, the radio in standby.
    void markInitialised();
    // Timers tick only through "tick TimerN".
    void tickByHand();
    // The TX button loads this packet: FW Rst, the bytes, and the FIFO end pointer for its length;
    // the packet display shows as many bytes.
    void setPacket(const QByteArray& bytes);

    Tavrik::Tool& tool() { return m_runner->tool(); }
    SimProcess& sim() { return m_sim; }
    // Frames the board received since the last call (or since the start).
    QStringList newFrames();

private:
    SimProcess m_sim;
    QString m_text;
    QTextStream m_out{&m_text};
    std::unique_ptr<Cli::ScriptRunner> m_runner;
    int m_framesSeen = 0;
    bool m_g1 = false;
};

// A name for an air no other test shares.
QString uniqueAirName();

} // namespace Tavrik::Testing
