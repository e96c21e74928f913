/*
 * Walks the shown widgets of one window and compares, by widget type, the width each text needs
 * with the width the widget has, adding a report line for each shortfall. Buttons and tabs add the
 * style's room around the measured caption. Check boxes, radio buttons, labels and combo boxes use
 * their size hints. List lines and line edits measure their text against the viewport or the
 * contents rect.
 */
#include "ui/LayoutCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>

namespace Tavrik::Ui {

namespace {

// Widgets without an object name are reported by their class name.
QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Adds nothing when the text fits; for needed 80 and has 75 it adds "button ok 'Ok' needs 80 has
// 75".
void report(QStringList& lines, const char* kind, const QWidget* widget, const QString& text, int needed, int has)
{
    if (needed > has)
        lines << QStringLiteral("%1 %2 '%3' needs %4 has %5")
                     .arg(QLatin1String(kind), nameOf(widget), text)
                     .arg(needed)
                     .arg(has);
}

int textWidth(const QWidget* widget, const QString& text)
{
    // TextShowMnemonic measures "&Save" as it is drawn, without the ampersand.
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The room QPushButton's style keeps around the caption.
int buttonFrame(const QPushButton* button)
{
    const QStyle* style = button->style();
    // The margin plus the frame width, counted once for each side.
    return style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
           + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

void checkTabs(QStringList& lines, const QTabBar* bar)
{
    const int frame = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        // Hidden tabs are skipped, since they are not drawn on the bar.
        if (!bar->isTabVisible(i))
            continue;
        const QString text = bar->tabText(i);
        report(lines, "tab", bar, text, textWidth(bar, text) + frame, bar->tabRect(i).width());
    }
}

// The first part of each line (up to its first tab) stays within the list.
void checkListNames(QStringList& lines, const QListWidget* list)
{
    for (int row = 0; row < list->count(); ++row) {
        // Only the text before the first tab is checked.
        const QString name = list->item(row)->text().section(QLatin1Char('\t'), 0, 0);
        report(lines, "line", list, name, list->fontMetrics().horizontalAdvance(name) + 4, list->viewport()->width());
    }
}

void checkLineEdit(QStringList& lines, const QLineEdit* edit)
{
    // An empty field cannot be cut off.
    if (edit->text().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    // A frameless field gets line width 0, so subElementRect takes only a real frame out of the
    // contents rect.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // QLineEdit keeps two pixels on each side of its text.
    report(lines, "field", edit, edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()) + 4,
           area.width() - edit->textMargins().left() - edit->textMargins().right());
}

void check(QStringList& lines, const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (!button->text().isEmpty())
            report(lines, "button", button, button->text(), textWidth(button, button->text()) + buttonFrame(button),
                   button->width());
    } else if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        // Both kinds derive from QAbstractButton, so the cast holds.
        const auto* box = static_cast<const QAbstractButton*>(widget);
        if (!box->text().isEmpty())
            report(lines, "box", box, box->text(), box->sizeHint().width(), box->width());
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Word-wrapped labels are left out; only single-line text is checked.
        if (!label->wordWrap() && !label->text().isEmpty())
            report(lines, "label", label, label->text(), label->sizeHint().width(), label->width());
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        // Only the title's text width is compared, and it is compared against the whole box width.
        if (!frame->title().isEmpty())
            report(lines, "frame", frame, frame->title(), textWidth(frame, frame->title()), frame->width());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        // Only the shown entry is checked, and an empty list is skipped.
        if (combo->count() > 0)
            report(lines, "list", combo, combo->currentText(), combo->sizeHint().width(), combo->width());
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        checkListNames(lines, list);
    } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
        checkTabs(lines, bar);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        // A list's own edit field is the list's business.
        if (!qobject_cast<const QComboBox*>(edit->parentWidget()))
            checkLineEdit(lines, edit);
    }
}

} // namespace

QStringList clippedTexts(const QWidget* window)
{
    QStringList lines;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Widgets under another top-level window inside this one are not checked. Widgets that are
        // hidden, or that sit under a hidden parent, are not checked either.
        if (widget->window() == window && widget->isVisible())
            check(lines, widget);
    }
    return lines;
}

} // namespace Tavrik::Ui
