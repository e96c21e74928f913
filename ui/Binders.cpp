#include "ui/Binders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>

#include <memory>

namespace Tavrik::Ui {

namespace {

// Runs refresh now and on every model change, until the widget goes away. The returned flag is
// set while the model refreshes the widget, so the widget's own signals do not echo back.
std::shared_ptr<bool> observe(Controls::Control& control, QWidget* widget, std::function<void()> refresh)
{
    auto updating = std::make_shared<bool>(false);
    auto guarded = [updating, refresh] {
        *updating = true;
        refresh();
        *updating = false;
    };
    const int id = control.addObserver(guarded);
    QObject::connect(widget, &QObject::destroyed, [&control, id] { control.removeObserver(id); });
    guarded();
    return updating;
}

QString displayText(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Applies a text field's key filter to the keys typed into a line edit.
class KeyFilterHook : public QObject
{
public:
    KeyFilterHook(Controls::TextField& text, QLineEdit* edit) : QObject(edit), m_text(text), m_edit(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_edit || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        int code = key->key() == Qt::Key_Backspace ? Controls::TextField::Backspace : 0;
        if (code == 0 && key->text().size() == 1 && key->text().at(0).unicode() >= 32)
            code = key->text().at(0).unicode();
        if (code == 0)
            return false;  // navigation keys and the like
        const int filtered = m_text.filterKey(code);
        if (filtered == 0)
            return true;
        if (filtered != code) {
            m_edit->insert(QString(QChar(filtered)));
            return true;
        }
        return false;
    }

private:
    Controls::TextField& m_text;
    QLineEdit* m_edit;
};

} // namespace

QString colorName(quint32 rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

void bindState(Controls::Control& control, QWidget* widget)
{
    observe(control, widget, [&control, widget] {
        widget->setEnabled(control.isEnabled());
        widget->setVisible(control.isVisible());
    });
}

void bindLabel(Controls::Label& label, QLabel* widget)
{
    observe(label, widget, [&label, widget] {
        widget->setText(label.caption());
        widget->setStyleSheet(label.foreColor() ? QStringLiteral("color: %1").arg(colorName(label.foreColor()))
                                                : QString());
    });
}

void bindButton(Controls::Button& button, QPushButton* widget)
{
    observe(button, widget, [&button, widget] {
        widget->setText(button.caption());
        widget->setEnabled(button.isEnabled());
        widget->setStyleSheet(button.faceColor() == Controls::NormalFace
                                  ? QString()
                                  : QStringLiteral("background-color: %1").arg(colorName(button.faceColor())));
    });
    QObject::connect(widget, &QPushButton::clicked, [&button] { button.click(); });
}

void bindCheckBox(Controls::CheckBox& check, QCheckBox* widget)
{
    auto updating = observe(check, widget, [&check, widget] {
        widget->setText(check.caption());
        widget->setChecked(check.value() != 0);
        widget->setEnabled(check.isEnabled());
    });
    QObject::connect(widget, &QCheckBox::toggled, [&check, updating](bool on) {
        if (!*updating)
            check.setValue(on ? 1 : 0);
    });
}

void bindComboBox(Controls::ComboBox& combo, QComboBox* widget)
{
    auto updating = observe(combo, widget, [&combo, widget] {
        QStringList shown;
        for (int i = 0; i < widget->count(); ++i)
            shown << widget->itemText(i);
        if (shown != combo.entries()) {
            widget->clear();
            widget->addItems(combo.entries());
        }
        widget->setCurrentIndex(combo.index());
        widget->setEnabled(combo.isEnabled());
    });
    QObject::connect(widget, &QComboBox::activated, [&combo, updating](int index) {
        if (!*updating)
            combo.setIndex(index);
    });
}

void bindLineEdit(Controls::TextField& text, QLineEdit* widget)
{
    auto updating = observe(text, widget, [&text, widget] {
        if (widget->text() != text.text())
            widget->setText(text.text());
        widget->setEnabled(text.isEnabled());
        if (text.maxLength() > 0)
            widget->setMaxLength(text.maxLength());
        widget->setStyleSheet(text.textColor() ? QStringLiteral("color: %1").arg(colorName(text.textColor()))
                                               : QString());
    });
    widget->installEventFilter(new KeyFilterHook(text, widget));
    QObject::connect(widget, &QLineEdit::textEdited, [&text, updating](const QString& value) {
        if (!*updating)
            text.setText(value);
    });
}

void bindTextBox(Controls::TextField& text, QPlainTextEdit* widget)
{
    widget->setReadOnly(true);
    observe(text, widget, [&text, widget] {
        const QString shown = displayText(text.text());
        if (widget->toPlainText() != shown)
            widget->setPlainText(shown);
    });
}

void bindListBox(Controls::ListBox& list, QListWidget* widget)
{
    auto updating = observe(list, widget, [&list, widget] {
        QStringList shown;
        for (int i = 0; i < widget->count(); ++i)
            shown << widget->item(i)->data(Qt::UserRole).toString();
        if (shown != list.lines()) {
            widget->clear();
            for (const QString& line : list.lines()) {
                auto* item = new QListWidgetItem(QString(line).replace(QLatin1Char('\t'), QStringLiteral("    ")));
                item->setData(Qt::UserRole, line);
                widget->addItem(item);
            }
        }
        widget->setCurrentRow(list.listIndex());
        widget->setStyleSheet(QStringLiteral("color: %1").arg(colorName(list.textColor())));
    });
    QObject::connect(widget, &QListWidget::itemClicked, [&list, widget, updating](QListWidgetItem* item) {
        if (!*updating)
            list.userSelect(widget->row(item));
    });
}

void bindTabBar(Controls::TabStrip& strip, QTabBar* widget)
{
    auto updating = observe(strip, widget, [&strip, widget] {
        while (widget->count() < strip.count())
            widget->addTab(QString());
        for (int i = 0; i < strip.count(); ++i) {
            widget->setTabText(i, strip.caption(i));
            widget->setTabVisible(i, strip.isTabVisible(i));
        }
        widget->setCurrentIndex(strip.current());
    });
    QObject::connect(widget, &QTabBar::tabBarClicked, [&strip, updating](int index) {
        if (!*updating && index >= 0)
            strip.userSelect(index);
    });
}

void bindStatusBar(Controls::StatusBar& status, QStatusBar* widget)
{
    auto* panel = new QLabel(widget);
    widget->addWidget(panel, 1);
    observe(status, widget, [&status, panel] { panel->setText(status.text()); });
}

} // namespace Tavrik::Ui
