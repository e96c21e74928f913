#pragma once
// A stand-in board on a pseudo-terminal: answers every register read with a set value.
#include <QByteArray>
#include <QList>
#include <QSocketNotifier>
#include <QString>

#include <memory>

namespace Tavrik::Testing {

class FakeBoard
{
public:
    FakeBoard();
    ~FakeBoard();
    FakeBoard(const FakeBoard&) = delete;
    FakeBoard& operator=(const FakeBoard&) = delete;

    bool isOpen() const { return m_master >= 0; }
    // The terminal end a serial link opens.
    QString devicePath() const { return m_devicePath; }
    // The value of the next replies to "$RC..." frames (four hex digits on the wire).
    void setReadValue(int value) { m_readValue = value; }
    // Every frame received, CR included.
    const QList<QByteArray>& frames() const { return m_frames; }

private:
    void onReadable();

    int m_master = -1;
    QString m_devicePath;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_pending;
    QList<QByteArray> m_frames;
    int m_readValue = 0;
};

} // namespace Tavrik::Testing
