/*
 * Drives an action recorder from a checkable menu action. Checking the action asks for a file and
 * starts recording; unchecking it stops recording and writes the script to that file atomically.
 * Check changes made by the code happen under signal blockers, so they never re-enter
 * toggledByUser.
 */
#include "ui/RecordScriptAction.h"

#include "app/ActionRecorder.h"
#include "files/AtomicWrite.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSignalBlocker>

namespace Tavrik::Ui {

namespace {

const QString StartText = QStringLiteral("Record script");
const QString StopText = QStringLiteral("Stop recording");

} // namespace

RecordScriptAction::RecordScriptAction(App::ActionRecorder& recorder, QWidget* parent)
    : QAction(StartText, parent), m_recorder(recorder), m_parent(parent)
{
    setCheckable(true);
    connect(this, &QAction::toggled, this, &RecordScriptAction::toggledByUser);
}

RecordScriptAction::~RecordScriptAction()
{
    // A recording still running when the program ends is kept.
    if (m_recorder.isRecording())
        stop();
}

void RecordScriptAction::toggledByUser(bool on)
{
    if (!on) {
        stop();
        return;
    }
    // The dialog is the menu's own: it is not an action of the session.
    const QString path = QFileDialog::getSaveFileName(m_parent, StartText, QString(),
                                                      QStringLiteral("Scripts (*.txt);;All Files (*)"));
    // A cancelled dialog unchecks the action without emitting toggled, so stop is not run without
    // a path.
    if (path.isEmpty()) {
        const QSignalBlocker blocker(this);
        setChecked(false);
        return;
    }
    startInto(path);
}

void RecordScriptAction::startInto(const QString& path)
{
    m_path = path;
    m_recorder.start();
    const QSignalBlocker blocker(this);
    setChecked(true);
    setText(StopText);
}

bool RecordScriptAction::stop()
{
    // The action returns to its start state before the write, so recording is off even when the
    // write fails.
    m_recorder.stop();
    {
        const QSignalBlocker blocker(this);
        setChecked(false);
        setText(StartText);
    }
    const auto failed = Files::writeFileAtomically(m_path, m_recorder.script().toUtf8());
    if (!failed)
        return true;
    // The message names the path and the error text returned by the write.
    QMessageBox::critical(m_parent, StartText,
                          QStringLiteral("The script could not be written to %1: %2").arg(m_path, *failed));
    return false;
}

} // namespace Tavrik::Ui
