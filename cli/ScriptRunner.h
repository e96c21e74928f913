#pragma once
// Runs the headless scripts: builds the whole tool without a window and drives it by control name.
#include "app/ScriptedShell.h"
#include "tool/Tool.h"

#include <QTextStream>

#include <optional>

namespace Tavrik::Cli {

class ScriptRunner
{
public:
    ScriptRunner(const App::Variant& variant, QTextStream& out, QTextStream& err);

    // Runs every line; returns 0, or 2 at the first line that cannot be run.
    int run(QTextStream& script);
    // Runs one line; false with a message when it cannot be run.
    bool runLine(const QString& line, QString& error);

    Tavrik::Tool& tool() { return m_tool; }
    bool ended() const { return m_ended; }

    // CR and LF as "\r" and "\n".
    static QString escaped(QString text);

private:
    std::optional<QString> valueOf(const QString& name);
    std::optional<QString> stateValue(const QString& name);
    bool set(const QString& name, const QString& value, QString& error);
    bool click(const QString& name, QString& error);
    bool select(const QString& name, const QString& index, QString& error);
    // One dispatch of a timer now, as its tick would run it.
    bool tick(const QString& name, const QString& rest, QString& error);

    QTextStream& m_out;
    App::ScriptedShell m_shell;
    Tavrik::Tool m_tool;
    bool m_ended = false;
};

} // namespace Tavrik::Cli
