#include "ui/PageWalker.h"

#include "controls/ControlSet.h"
#include "controls/TabStrip.h"

#include <QCoreApplication>
#include <QList>
#include <QTabWidget>

namespace Tavrik::Ui {

namespace {

// The strips directly below scope on this window: not inside another strip below scope.
QList<QTabWidget*> outerStrips(QWidget* scope, QWidget* window)
{
    QList<QTabWidget*> strips;
    for (QTabWidget* strip : scope->findChildren<QTabWidget*>()) {
        if (strip->window() != window || strip->isHidden())
            continue;
        bool nested = false;
        for (QWidget* up = strip->parentWidget(); up && up != scope; up = up->parentWidget())
            nested = nested || qobject_cast<QTabWidget*>(up);
        if (!nested)
            strips.append(strip);
    }
    return strips;
}

// A tab caption fit for a file name.
QString pathPart(QString caption)
{
    caption = caption.trimmed();
    for (QChar& c : caption)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    return caption;
}

} // namespace

void settleEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void PageWalker::walk(QWidget* window, const QString& name, const Visitor& visit)
{
    walkScope(window, window, name, visit);
}

void PageWalker::walkScope(QWidget* scope, QWidget* window, const QString& path, const Visitor& visit)
{
    const QList<QTabWidget*> strips = outerStrips(scope, window);
    if (strips.isEmpty()) {
        settleEvents();
        visit(path);
        return;
    }
    for (QTabWidget* strip : strips)
        walkStrip(strip, window, path, visit);
}

void PageWalker::walkStrip(QTabWidget* strip, QWidget* window, const QString& path, const Visitor& visit)
{
    // A strip of the windows' own (a page that is still a placeholder) has no object name.
    auto* model = strip->objectName().isEmpty() ? nullptr : &m_controls.get<Controls::TabStrip>(strip->objectName());
    if (!model) {
        const int original = strip->currentIndex();
        for (int tab = 0; tab < strip->count(); ++tab) {
            strip->setCurrentIndex(tab);
            walkScope(strip->widget(tab), window, path + QLatin1Char('-') + pathPart(strip->tabText(tab)), visit);
        }
        strip->setCurrentIndex(original);
        return;
    }
    // A strip that hides tabs (the register pages show one at a time) shows each tab alone.
    const int original = model->current();
    QList<bool> shown;
    for (int tab = 0; tab < model->count(); ++tab)
        shown.append(model->isTabVisible(tab));
    const bool alone = shown.contains(false);
    for (int tab = 0; tab < model->count() && tab < strip->count(); ++tab) {
        model->setTabVisible(tab, true);
        model->setCurrent(tab);
        for (int other = 0; alone && other < model->count(); ++other)
            if (other != tab)
                model->setTabVisible(other, false);
        walkScope(strip->widget(tab), window, path + QLatin1Char('-') + pathPart(model->caption(tab)), visit);
    }
    model->setTabVisible(original, true);
    model->setCurrent(original);
    for (int tab = 0; tab < model->count(); ++tab)
        model->setTabVisible(tab, shown.at(tab));
}

} // namespace Tavrik::Ui
