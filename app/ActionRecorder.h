#pragma once
// "Record script": turns the user's actions on the controls, and the answers to the message boxes and
// file dialogs they raised, into lines of the script language that replay them.
#include "app/Shell.h"
#include "controls/ControlSet.h"

#include <QStringList>

#include <optional>

namespace Tavrik::App {

class ActionRecorder
{
public:
    ActionRecorder() = default;
    ~ActionRecorder() { detach(); }
    ActionRecorder(const ActionRecorder&) = delete;
    ActionRecorder& operator=(const ActionRecorder&) = delete;

    // Listens to the events of the set (one set at a time).
    void attach(Controls::ControlSet& controls);
    void detach();

    // Starts with an empty script; stop keeps the lines.
    void start();
    void stop() { m_recording = false; }
    bool isRecording() const { return m_recording; }

    // Nothing is recorded while a Pause lives: the tool's own windows that are no controls (the
    // comparison) ask through the same shell.
    class Pause
    {
    public:
        explicit Pause(ActionRecorder& recorder) : m_recorder(recorder), m_was(recorder.m_paused) { recorder.m_paused = true; }
        ~Pause() { m_recorder.m_paused = m_was; }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        ActionRecorder& m_recorder;
        bool m_was;
    };

    // The script so far: one command a line.
    const QStringList& lines() const { return m_lines; }
    // The lines ended by LF, as a script file holds them.
    QString script() const;

    // The answer of a message box, the path (or cancel) of a file dialog. They belong to the action
    // that raised them, so they stand before its line: the replay queues them before the action.
    void messageAnswered(MessageAnswer answer);
    void fileChosen(const std::optional<QString>& path);

    // The script line of a user's event, or nothing for an event no verb can repeat.
    static std::optional<QString> lineFor(const Controls::Event& event);

private:
    void eventRaised(const Controls::Event& event);
    void insertAnswer(const QString& line);

    Controls::ControlSet* m_controls = nullptr;
    int m_listener = 0;
    bool m_recording = false;
    bool m_paused = false;
    QStringList m_lines;
    // Where the next answer goes: before the line of the action that is running.
    qsizetype m_answerAt = 0;
    // The text field of the last line while it may still be typed into (its line is replaced).
    const Controls::Control* m_typing = nullptr;
};

} // namespace Tavrik::App
