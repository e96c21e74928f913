/*
 * Carries out the core's shell requests with Qt: message boxes and file dialogs parented to the
 * main window, and showing, hiding, enabling and focusing windows registered by name. File filters
 * in the core's "name|pattern" form are turned into Qt filter strings before a dialog runs.
 * Windows are held through QPointer, so a registered window that has been deleted reads as null,
 * and each request on it does nothing.
 */
#include "ui/QtShell.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace Tavrik::Ui {

App::MessageAnswer QtShell::messageBox(const QString& text, const QString& title, App::MessageButtons buttons,
                                       App::MessageIcon icon)
{
    QMessageBox box(m_main);
    box.setWindowTitle(title);
    box.setText(text);
    // Any icon other than Error and Information shows no icon.
    box.setIcon(icon == App::MessageIcon::Error         ? QMessageBox::Critical
                : icon == App::MessageIcon::Information ? QMessageBox::Information
                                                        : QMessageBox::NoIcon);
    // Any buttons value other than Ok gets Yes, No and Cancel.
    if (buttons == App::MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return App::MessageAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return App::MessageAnswer::Yes;
    case QMessageBox::No:
        return App::MessageAnswer::No;
    // Escape, the close button and any other result all count as Cancel.
    default:
        return App::MessageAnswer::Cancel;
    }
}

namespace {

// The filters are written for a file system where "*.*" matches every file; here it would miss
// every name without a dot, so it becomes "*".
QString localPatterns(const QString& patterns)
{
    QStringList list = patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& pattern : list)
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    return list.join(QLatin1Char(' '));
}

} // namespace

QString QtShell::qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList names;
    // Entries are taken as pairs of name and pattern. A trailing name without a pattern is
    // dropped, so "A|*.a|B" yields only "A (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts.at(i);
        // Semicolons separate the patterns in the input, while spaces separate them in Qt's
        // filter. For example, "*.cfg;*.*" becomes "*.cfg *".
        const QString pattern = localPatterns(QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' ')));
        // Qt matches the patterns in the name's parentheses, so they are the ones that must be right.
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        // A name with parentheses keeps the text before its last '(' and gets the converted
        // patterns in new parentheses, so "All (*.*)" becomes "All (*)". A name without
        // parentheses gets the patterns appended.
        names << (open >= 0 ? name.left(open) + QLatin1Char('(') + pattern + QLatin1Char(')')
                            : name + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return names.join(QStringLiteral(";;"));
}

namespace {

using FileDialogCall = QString (*)(QWidget*, const QString&, const QString&, const QString&, QString*,
                                   QFileDialog::Options);

std::optional<QString> runFileDialog(FileDialogCall dialog, QWidget* parent, const App::FileDialogRequest& request)
{
    const QString start = QDir(request.folder).filePath(request.fileName);
    const QString path = dialog(parent, request.title, start, QtShell::qtFilter(request.filter), nullptr, {});
    // A cancelled dialog returns an empty path, which is reported as no file.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

std::optional<QString> QtShell::openFileDialog(const App::FileDialogRequest& request)
{
    return runFileDialog(&QFileDialog::getOpenFileName, m_main, request);
}

std::optional<QString> QtShell::saveFileDialog(const App::FileDialogRequest& request)
{
    return runFileDialog(&QFileDialog::getSaveFileName, m_main, request);
}

QWidget* QtShell::window(const QString& name) const
{
    return m_windows.value(name).data();
}

void QtShell::showWindow(const QString& name, bool modal)
{
    QWidget* w = window(name);
    if (!w)
        return;
    if (modal) {
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        // Wait for the window to close without spinning.
        const QPointer<QWidget> guard(w);
        // The guard ends the wait if the window is deleted in the meantime. WaitForMoreEvents
        // blocks until an event arrives instead of looping.
        while (guard && guard->isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }
    w->show();
    // Shown again after a hide it must still come up above its owner, also where no window
    // manager keeps an owned window on top.
    w->raise();
}

void QtShell::hideWindow(const QString& name)
{
    if (QWidget* w = window(name))
        w->hide();
}

void QtShell::enableWindow(const QString& name, bool enabled)
{
    if (QWidget* w = window(name))
        w->setEnabled(enabled);
}

void QtShell::focusWindow(const QString& name)
{
    if (QWidget* w = window(name)) {
        w->raise();
        w->activateWindow();
    }
}

void QtShell::pumpEvents()
{
    QApplication::processEvents();
}

} // namespace Tavrik::Ui
