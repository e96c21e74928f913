#pragma once
// The serial port to the board and the frame exchange: drain, write, bounded wait, drain, one
// exchange at a time; after a failed exchange the next frame waits for a quiet line.
#include "link/ExchangeResult.h"
#include "link/LowLatency.h"
#include "link/PortDirectory.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>

#include <functional>
#include <utility>
#include <vector>

namespace Tavrik::Link {

class SerialLink : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultAwaited = 3;
    static constexpr int DefaultTimeoutMs = 50;
    // After a timed-out or bad reply the line must stay silent this long before the next frame;
    // the link waits for that (and for a reply still owed) at most QuietLimitMs.
    static constexpr int QuietMs = 20;
    static constexpr int QuietLimitMs = 200;

    using Outcome = Link::Outcome;
    // How a judge sees the bytes drained after the wait: the reply the frame wants, a refusal of
    // the frame, or anything else (short, garbled, a reply of the wrong kind).
    enum class Verdict { Good, Refused, Bad };
    using ReplyJudge = std::function<Verdict(const QByteArray& reply)>;
    // Told of every exchange, after it ended (a refused one too).
    using FrameListener = std::function<void(const FrameRecord& record)>;

    explicit SerialLink(PortDirectory directory, QObject* parent = nullptr);
    ~SerialLink() override;

    const PortDirectory& directory() const { return m_directory; }
    int portNumber() const { return m_portNumber; }
    // Chooses the port by number (COMn); takes effect at the next open.
    void setPortNumber(int portNumber) { m_portNumber = portNumber; }
    // Opens the chosen port at 57600 8N1 without flow control. A missing or busy port fails quietly.
    bool open();
    // Opens a device path directly (the command line's --port).
    bool openDevice(const QString& devicePath);
    void close();
    // False once the port is closed, also when it went away (a hang-up closes it).
    bool isOpen() const { return m_port.isOpen(); }
    QString devicePath() const { return m_devicePath; }
    // Why the last open failed, in words ("" after a successful open).
    QString openError() const { return m_openError; }

    // Reads everything waiting into RxBuffer; true when at least one byte came.
    bool Getdata();

    // Runs one exchange: progress text, drain, write, wait for `awaited` bytes or more than
    // `timeoutMs`, drain into RxBuffer, judge. Busy without sending anything when another exchange
    // is still waiting (a timer tick during a wait); PortClosed at once, without a wait, when the
    // port is closed or goes away. Without a judge a reply is good when `awaited` bytes came.
    ExchangeResult exchange(const QByteArray& frame, int awaited, int timeoutMs, const QString& progressText,
                            const ReplyJudge& judge = {});
    // True while an exchange waits for its reply (or for a quiet line).
    bool isBusy() const { return m_busy; }

    // Any number of listeners (a trace, tests); the id removes one again.
    int addFrameListener(FrameListener listener);
    void removeFrameListener(int id);

    // The last reply was bad or incomplete: the next exchange first waits for a quiet line and
    // drops what came before, so a late reply is never taken for the next frame's.
    void markUnclean() { m_unclean = true; }
    bool isClean() const { return !m_unclean; }

    void setProgressSink(std::function<void(const QString&)> sink) { m_progress = std::move(sink); }
    // Runs once a frame is on the wire, before the wait for its reply: the reply is at least a few
    // byte times away, so work done here (the window catching up) costs the exchange nothing.
    void setFrameSentHook(std::function<void()> hook) { m_frameSent = std::move(hook); }
    // Low-latency mode of the open port; its notice reports a slow USB adapter.
    LowLatency& lowLatency() { return m_lowLatency; }

    QByteArray TxBuffer;
    QByteArray RxBuffer;
    char ExpectedEcho = 0x06;

    // Bytes moved on the wire since the link was made (benchmarks read them).
    qint64 bytesSent() const { return m_bytesSent; }
    qint64 bytesReceived() const { return m_bytesReceived; }

private:
    bool openPath(const QString& path);
    ExchangeResult run(const QByteArray& frame, int awaited, int timeoutMs, const QString& progressText,
                       const ReplyJudge& judge);
    void notify(const FrameRecord& record);
    void drainInput();
    QByteArray takeReceived();
    // Bytes the driver holds that the port has not read yet; -1 when it cannot tell.
    int bytesQueuedInDriver() const;
    void waitForReply(int awaited, int timeoutMs);
    void waitForQuietLine();

    PortDirectory m_directory;
    QSerialPort m_port;
    LowLatency m_lowLatency;
    int m_portNumber = 1;
    QString m_devicePath;
    QString m_openError;
    bool m_busy = false;
    bool m_unclean = false;     // the next frame first waits for a quiet line
    bool m_replyOwed = false;   // the failed exchange got no byte at all
    bool m_boardSilent = false; // the last wait for an owed reply got none
    std::function<void(const QString&)> m_progress;
    std::function<void()> m_frameSent;
    qint64 m_bytesSent = 0;
    qint64 m_bytesReceived = 0;
    std::vector<std::pair<int, FrameListener>> m_listeners;
    int m_nextListenerId = 1;
};

} // namespace Tavrik::Link
