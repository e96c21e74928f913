#pragma once
// The serial port to the board and the frame exchange: drain, write, bounded wait, drain, one
// exchange at a time.
#include "link/LowLatency.h"
#include "link/PortDirectory.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>

#include <functional>

namespace Tavrik::Link {

class SerialLink : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultAwaited = 3;
    static constexpr int DefaultTimeoutMs = 50;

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
    bool isOpen() const { return m_port.isOpen(); }
    QString devicePath() const { return m_devicePath; }
    // Why the last open failed, in words ("" after a successful open).
    QString openError() const { return m_openError; }

    // Reads everything waiting into RxBuffer; true when at least one byte came.
    bool Getdata();

    // Runs one exchange: progress text, drain, write, wait for `awaited` bytes or more than
    // `timeoutMs`, drain into RxBuffer. Returns false without sending anything when another
    // exchange is still waiting (a timer tick during a wait); the caller judges RxBuffer.
    bool exchange(const QByteArray& frame, int awaited, int timeoutMs, const QString& progressText);
    bool isBusy() const { return m_busy; }

    void setProgressSink(std::function<void(const QString&)> sink) { m_progress = std::move(sink); }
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
    void drainInput();
    void waitForReply(int awaited, int timeoutMs);

    PortDirectory m_directory;
    QSerialPort m_port;
    LowLatency m_lowLatency;
    int m_portNumber = 1;
    QString m_devicePath;
    QString m_openError;
    bool m_busy = false;
    std::function<void(const QString&)> m_progress;
    qint64 m_bytesSent = 0;
    qint64 m_bytesReceived = 0;
};

} // namespace Tavrik::Link
