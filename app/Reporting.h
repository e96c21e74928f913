#pragma once
// The places the tool reports to: the status panel, the activity log and the status box.
#include "controls/ControlSet.h"
#include "controls/StatusBar.h"
#include "controls/TextField.h"

namespace Tavrik::App {

class Reporting
{
public:
    static inline const QString LineEnd = QStringLiteral("\r\n");
    // The lines the activity log and the status box keep; older ones are dropped.
    static constexpr int KeptLines = 5000;

    // StatusBar1 and Text_list; the status box Text_PacketRx when withStatusBox is true.
    Reporting(Controls::ControlSet& controls, bool withStatusBox);

    // The first panel of StatusBar1.
    void setStatus(const QString& text) { m_status.setText(text); }
    QString status() const { return m_status.text(); }

    // Activity log: emptied at the start of each user operation, one line per call with CR LF,
    // at most KeptLines lines.
    void clearLog() { m_log.setText(QString()); }
    void log(const QString& line) { m_log.appendText(line + LineEnd); }
    QString logText() const { return m_log.text(); }

    // Inserts the text and CR LF into the status box at its insertion point.
    void Display_Status(const QString& text);

    Controls::StatusBar& statusBar() { return m_status; }
    Controls::TextField& activityLog() { return m_log; }

private:
    Controls::StatusBar& m_status;
    Controls::TextField& m_log;
    Controls::TextField* m_statusBox;
};

} // namespace Tavrik::App
