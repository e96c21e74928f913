#include "app/ProgressForm.h"

namespace Tavrik::App {

ProgressForm::ProgressForm(Controls::ControlSet& controls, Shell& shell)
    : m_shell(shell),
      m_mainWindow(controls.get<Controls::Label>(QStringLiteral("Form1"))),
      m_window(controls.get<Controls::Label>(WindowName)),
      m_bar(controls.get<Controls::ProgressBar>(QStringLiteral("ProgressBar1"))),
      m_percent(controls.get<Controls::Label>(QStringLiteral("Lbl_PersentValue"))),
      m_message(controls.get<Controls::Label>(QStringLiteral("Label_DispalyMsg"))),
      m_cancel(controls.get<Controls::Button>(QStringLiteral("Cmd_CancelProgress")))
{
    m_window.setVisible(false);
    m_cancel.onClick([this] {
        m_cancelled = true;
        // The click has been taken; the sequence stops after its current frame.
        m_cancel.setEnabled(false);
    });
}

bool ProgressForm::open(const QString& caption, const QString& message, bool cancellable)
{
    if (m_open)
        return false;
    m_open = true;
    m_cancelled = false;
    m_cancel.setEnabled(cancellable);
    m_cancel.setVisible(cancellable);
    m_window.setCaption(caption);
    setProgress(0, message);
    // The main window takes no input while the sequence runs; its owned windows follow it, so the
    // progress window is enabled again after it.
    m_mainWindow.setEnabled(false);
    m_window.setVisible(true);
    m_shell.showWindow(WindowName, false);
    m_shell.enableWindow(WindowName, true);
    return true;
}

void ProgressForm::close(bool enableMainWindow)
{
    if (!m_open)
        return;
    m_open = false;
    m_shell.hideWindow(WindowName);
    m_window.setVisible(false);
    if (!enableMainWindow)
        return;
    m_mainWindow.setEnabled(true);
    m_shell.focusWindow(m_mainWindow.name());
}

void ProgressForm::setProgress(int percent, const QString& message)
{
    m_bar.setValue(qBound(0, percent, 100));
    m_percent.setCaption(QString::number(m_bar.value()) + QStringLiteral("%"));
    m_message.setCaption(message);
}

bool ProgressForm::cancelRequested()
{
    m_shell.pumpEvents();
    return m_cancelled;
}

} // namespace Tavrik::App
