/*
 * Runs the virtual board as a child process for one test, with its trace file in a private
 * temporary directory. The first line the child prints is taken as its device path. traceLines()
 * and framesReceived() read that trace back, and the destructor stops the child.
 */
#include "support/SimProcess.h"

#include <QFile>

namespace Tavrik::Testing {

SimProcess::SimProcess(const QStringList& options)
{
    QStringList args = options;
    args << "--trace" << tracePath();
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral(ZQ740_SIM_PATH), args);
    if (!m_process.waitForStarted(5000))
        return;
    // Each wait lasts up to 5 s; if no whole line ever comes, m_device stays empty and started()
    // is false.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
    }
    if (m_process.canReadLine())
        m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

SimProcess::~SimProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // If terminate is not obeyed within 3 s, the child is killed.
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

QString SimProcess::tracePath() const
{
    return m_dir.filePath(QStringLiteral("trace.txt"));
}

QStringList SimProcess::traceLines() const
{
    QFile file(tracePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    while (!file.atEnd())
        lines << QString::fromLatin1(file.readLine()).chopped(1);
    return lines;
}

QStringList SimProcess::framesReceived() const
{
    QStringList frames;
    for (const QString& line : traceLines())
        if (line.startsWith(QLatin1String("> ")))
            frames << line.mid(2);
    return frames;
}

} // namespace Tavrik::Testing
