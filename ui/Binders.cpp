#include "ui/Binders.h"

#include "ui/BinderSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <algorithm>

namespace Tavrik::Ui {

using Detail::applyState;
using Detail::observe;
using Detail::rgbColor;

namespace Detail {

Binding observe(Controls::Control& control, QWidget* widget, std::function<void()> refresh)
{
    auto updating = std::make_shared<bool>(false);
    auto guarded = [updating, refresh = std::move(refresh)] {
        const bool outer = *updating;
        *updating = true;
        refresh();
        *updating = outer;
    };
    const int id = control.addObserver(guarded);
    QObject::connect(widget, &QObject::destroyed, [&control, id] { control.removeObserver(id); });
    guarded();
    return {updating, guarded};
}

void applyState(const Controls::Control& control, QWidget* widget)
{
    widget->setEnabled(control.isEnabled());
    if (!widget->isWindow())
        widget->setVisible(control.isVisible());
}

QColor rgbColor(quint32 rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace Detail

namespace {

// Sets one palette role to a model colour; black (the model's default) restores the widget's own.
std::function<void(quint32)> colorSetter(QWidget* widget, QPalette::ColorRole role)
{
    const QPalette own = widget->palette();
    return [widget, role, own](quint32 rgb) {
        QPalette palette = own;
        if (rgb != 0)
            palette.setColor(role, rgbColor(rgb));
        widget->setPalette(palette);
    };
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
    observe(control, widget, [&control, widget] { applyState(control, widget); });
}

void bindWindow(Controls::Label& window, QWidget* widget)
{
    observe(window, widget, [&window, widget] {
        widget->setWindowTitle(window.caption());
        widget->setEnabled(window.isEnabled());
    });
}

void bindLabel(Controls::Label& label, QLabel* widget)
{
    auto setColor = colorSetter(widget, QPalette::WindowText);
    observe(label, widget, [&label, widget, setColor] {
        widget->setText(label.caption());
        setColor(label.foreColor());
        applyState(label, widget);
    });
}

void bindGroupBox(Controls::Label& frame, QGroupBox* widget)
{
    observe(frame, widget, [&frame, widget] {
        widget->setTitle(frame.caption());
        applyState(frame, widget);
    });
}

void bindButton(Controls::Button& button, QPushButton* widget)
{
    const QPalette own = widget->palette();
    observe(button, widget, [&button, widget, own] {
        widget->setText(button.caption());
        QPalette palette = own;
        if (button.faceColor() != Controls::NormalFace)
            palette.setColor(QPalette::Button, rgbColor(button.faceColor()));
        widget->setPalette(palette);
        applyState(button, widget);
    });
    QObject::connect(widget, &QPushButton::clicked, [&button] { button.click(); });
}

void bindCheckBox(Controls::CheckBox& check, QCheckBox* widget)
{
    auto binding = observe(check, widget, [&check, widget] {
        widget->setText(check.caption());
        widget->setChecked(check.value() != 0);
        applyState(check, widget);
    });
    QObject::connect(widget, &QCheckBox::toggled, [&check, binding](bool on) {
        if (*binding.updating)
            return;
        check.setValue(on ? 1 : 0);
        binding.refresh();  // the handler may have kept or changed the tick
    });
}

void bindOptionButton(Controls::OptionButton& option, QRadioButton* widget)
{
    // The model keeps the group exclusive, whatever the widgets' parents are.
    widget->setAutoExclusive(false);
    auto binding = observe(option, widget, [&option, widget] {
        widget->setText(option.caption());
        widget->setChecked(option.isSelected());
        applyState(option, widget);
    });
    QObject::connect(widget, &QRadioButton::clicked, [&option, binding] {
        if (*binding.updating)
            return;
        option.select();
        binding.refresh();  // a click on the selected option leaves it selected
    });
}

void bindComboBox(Controls::ComboBox& combo, QComboBox* widget)
{
    auto binding = observe(combo, widget, [&combo, widget] {
        QStringList shown;
        for (int i = 0; i < widget->count(); ++i)
            shown << widget->itemText(i);
        if (shown != combo.entries()) {
            widget->clear();
            widget->addItems(combo.entries());
        }
        widget->setCurrentIndex(combo.index());
        applyState(combo, widget);
    });
    QObject::connect(widget, &QComboBox::activated, [&combo, binding](int index) {
        if (*binding.updating)
            return;
        combo.setIndex(index);
        binding.refresh();
    });
}

void bindLineEdit(Controls::TextField& text, QLineEdit* widget)
{
    auto setColor = colorSetter(widget, QPalette::Text);
    auto binding = observe(text, widget, [&text, widget, setColor] {
        if (widget->text() != text.text())
            widget->setText(text.text());
        const int maxLength = text.maxLength() > 0 ? text.maxLength() : 32767;
        if (widget->maxLength() != maxLength) {
            widget->setMaxLength(maxLength);
            widget->updateGeometry(); // a fitted field's width follows its length
        }
        setColor(text.textColor());
        applyState(text, widget);
    });
    widget->installEventFilter(new KeyFilterHook(text, widget));
    QObject::connect(widget, &QLineEdit::textEdited, [&text, binding](const QString& value) {
        if (*binding.updating)
            return;
        text.setText(value);
        binding.refresh();
    });
}

void bindTextBox(Controls::TextField& text, QPlainTextEdit* widget)
{
    widget->setReadOnly(true);
    auto setColor = colorSetter(widget, QPalette::Text);
    observe(text, widget, [&text, widget, setColor] {
        const QString shown = QString(text.text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (widget->toPlainText() != shown) {
            widget->setPlainText(shown);
            // The model counts CR LF as two characters, the view as one.
            const int cursor = text.cursorPosition();
            const int position = cursor - int(text.text().left(cursor).count(QLatin1Char('\r')));
            QTextCursor at = widget->textCursor();
            at.setPosition(std::clamp(position, 0, int(shown.size())));
            widget->setTextCursor(at);
            widget->ensureCursorVisible();
        }
        setColor(text.textColor());
        applyState(text, widget);
    });
}

void bindStatusBar(Controls::StatusBar& status, QStatusBar* widget)
{
    auto* panel = new QLabel(widget);
    panel->setObjectName(status.name() + QStringLiteral(".Panel1"));
    widget->addWidget(panel, 1);
    observe(status, widget, [&status, panel] { panel->setText(status.text()); });
}

void bindProgressBar(Controls::ProgressBar& bar, QProgressBar* widget)
{
    widget->setRange(0, 100);
    observe(bar, widget, [&bar, widget] {
        widget->setValue(bar.value());
        applyState(bar, widget);
    });
}

} // namespace Tavrik::Ui
