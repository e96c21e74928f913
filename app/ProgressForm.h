#pragma once
// The progress window Form3 of the long sequences: opened while one runs, with its bar, its two
// labels and the Cancel button that asks the sequence to stop between two frames.
#include "app/Shell.h"
#include "controls/Button.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/ProgressBar.h"

namespace Tavrik::App {

class ProgressForm
{
public:
    static inline const QString WindowName = QStringLiteral("Form3");

    ProgressForm(Controls::ControlSet& controls, Shell& shell);

    // Shows Form3 with its caption and message, disables the main window (the progress window keeps
    // taking input) and clears an earlier Cancel. Returns false and changes nothing when another
    // sequence holds the window already; that sequence closes it. A sequence that cannot stop half
    // way opens it without the Cancel button.
    bool open(const QString& caption, const QString& message, bool cancellable = true);
    // Hides Form3 and gives the main window back, unless the sequence keeps it disabled for its
    // remaining steps and enables it itself.
    void close(bool enableMainWindow = true);
    bool isOpen() const { return m_open; }

    // Bar, "N%" label and message line.
    void setProgress(int percent, const QString& message);

    // Lets pending events run once, so that a click on Cancel reaches the core, then tells whether
    // Cancel was pressed since the window opened. Call it only between two frames, never while a
    // reply is awaited. The request stays set until the next open, so an outer sequence sees it too.
    bool cancelRequested();

private:
    Shell& m_shell;
    Controls::Label& m_mainWindow;
    Controls::Label& m_window;
    Controls::ProgressBar& m_bar;
    Controls::Label& m_percent;
    Controls::Label& m_message;
    Controls::Button& m_cancel;
    bool m_open = false;
    bool m_cancelled = false;
};

} // namespace Tavrik::App
