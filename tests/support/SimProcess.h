#pragma once
// Starts a private zq740-sim on its own pty for one test and stops it again.
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace Tavrik::Testing {

class SimProcess
{
public:
    // Starts the virtual board with the given options; a trace file is always written.
    explicit SimProcess(const QStringList& options = {});
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    bool started() const { return !m_device.isEmpty(); }
    QString devicePath() const { return m_device; }
    QString tracePath() const;
    // The trace lines written so far ("> $WC0B005A\r", "< $\x06\r", ...).
    QStringList traceLines() const;
    // Frames received by the board, without the "> " marker.
    QStringList framesReceived() const;
    QProcess& process() { return m_process; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_device;
};

} // namespace Tavrik::Testing
