#pragma once
// The whole tool behind the script runner on one port, with Init RF's waits recorded instead of
// waited, and a story of what the board and the user saw in order: frames, waits, progress, the
// progress window and the main window's enabled state.
#include "cli/ScriptRunner.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace Tavrik::Testing {

class RecordedTool
{
public:
    RecordedTool(const QString& device, bool g1);

    // Runs script lines; returns what they printed.
    QStringList run(const QString& script);
    // Script lines to run at the first wait of Init RF, while it is under way; their output goes
    // into the story.
    void runAtFirstWait(QString script) { m_atFirstWait = std::move(script); }

    Tavrik::Tool& tool() { return m_runner->tool(); }
    // Starts the story afresh.
    void clearStory() { m_story.clear(); }
    // Frames as "$WC020002\r" (CR written out), "wait 0.5", "progress 60", "Form3:visible=1", ...
    const QStringList& story() const { return m_story; }
    // Adds a line of the test's own (a hook that ran, ...).
    void note(const QString& line) { m_story << line; }
    // The frames of the story only.
    QStringList frames() const;

private:
    // Adds the state's text to the story whenever a change of the control alters it.
    void watchState(Controls::Control& control, std::function<QString()> state);

    QString m_text;
    QTextStream m_out{&m_text};
    std::unique_ptr<Cli::ScriptRunner> m_runner;
    QStringList m_story;
    QString m_atFirstWait;
    bool m_waited = false;
};

// "$WC020002\r" with the CR as two characters, as the board's trace writes it.
QString traceText(const QByteArray& frame);

} // namespace Tavrik::Testing
