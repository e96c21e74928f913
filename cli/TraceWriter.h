#pragma once
// --trace FILE: writes every exchange of a link to a text file as it happens, in the text of the
// trace window.
#include "link/SerialLink.h"

#include <QFile>
#include <QString>

namespace Tavrik::Cli {

class TraceWriter
{
public:
    TraceWriter() = default;
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Creates the file with the header line; false with the reason in error() when it cannot.
    bool open(const QString& path);
    // Writes the exchanges of the link from now on (one link at a time).
    void attach(Link::SerialLink& link);
    void detach();
    // Closes the file; false when a write failed on the way.
    bool finish();

    QString error() const { return m_error; }

private:
    void write(const QString& text);

    QFile m_file;
    Link::SerialLink* m_link = nullptr;
    int m_listenerId = 0;
    bool m_failed = false;
    QString m_error;
};

} // namespace Tavrik::Cli
