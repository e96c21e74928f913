/*
 * Turns a named control of the control set into a Qt widget of the matching kind, bound to the
 * control by the bind functions of Binders. makeWidget() chooses the widget from the control's
 * kind and casts the control to its class. createControlWidget() looks the control up by name and
 * gives the widget that name as its object name.
 */
#include "ui/ControlWidgets.h"

#include "ui/Binders.h"
#include "ui/FittedComboBox.h"
#include "ui/FittedLineEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

namespace Tavrik::Ui {

namespace {

// The reference form of dynamic_cast throws std::bad_cast if the control's class does not match
// its kind.
template<class T>
T& as(Controls::Control& control)
{
    return dynamic_cast<T&>(control);
}

// A multi-line field becomes a plain text box. Any other field becomes a FittedLineEdit.
QWidget* textWidget(Controls::TextField& text, QWidget* parent)
{
    if (text.isMultiLine()) {
        auto* box = new QPlainTextEdit(parent);
        bindTextBox(text, box);
        return box;
    }
    // A field with a maximum length is as wide as its digits; the others take the room they get.
    auto* edit = new FittedLineEdit(parent);
    // A fixed size policy makes layouts keep the fitted hint instead of stretching the edit.
    if (text.maxLength() > 0)
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    bindLineEdit(text, edit);
    return edit;
}

QWidget* makeWidget(Controls::Control& control, QWidget* parent)
{
    using Controls::Kind;
    // Every kind that has a widget returns from its case. Only Kind::Window leaves the switch.
    switch (control.kind()) {
    case Kind::Text:
        return textWidget(as<Controls::TextField>(control), parent);
    case Kind::ComboBox: {
        // The entries arrive with the tool's start-up, after the window is built: the width follows them.
        auto* combo = new FittedComboBox(parent);
        bindComboBox(as<Controls::ComboBox>(control), combo);
        return combo;
    }
    case Kind::CheckBox: {
        auto* check = new QCheckBox(parent);
        bindCheckBox(as<Controls::CheckBox>(control), check);
        return check;
    }
    case Kind::OptionButton: {
        auto* option = new QRadioButton(parent);
        bindOptionButton(as<Controls::OptionButton>(control), option);
        return option;
    }
    case Kind::Label: {
        auto* label = new QLabel(parent);
        bindLabel(as<Controls::Label>(control), label);
        return label;
    }
    case Kind::Frame: {
        auto* frame = new QGroupBox(parent);
        // Frames are bound through the Label control class, so their titles follow a label's text.
        bindGroupBox(as<Controls::Label>(control), frame);
        return frame;
    }
    case Kind::Button: {
        auto* button = new QPushButton(parent);
        bindButton(as<Controls::Button>(control), button);
        return button;
    }
    case Kind::ListBox: {
        auto* list = new QListWidget(parent);
        bindListBox(as<Controls::ListBox>(control), list);
        return list;
    }
    case Kind::TabStrip: {
        auto* tabs = new QTabWidget(parent);
        bindTabWidget(as<Controls::TabStrip>(control), tabs);
        return tabs;
    }
    case Kind::StatusBar: {
        auto* status = new QStatusBar(parent);
        bindStatusBar(as<Controls::StatusBar>(control), status);
        return status;
    }
    case Kind::ProgressBar: {
        auto* bar = new QProgressBar(parent);
        bindProgressBar(as<Controls::ProgressBar>(control), bar);
        return bar;
    }
    case Kind::Window:
        break;
    }
    // Reached by a window control, or by a kind value outside the listed ones.
    throw std::logic_error("a window has no control widget: " + control.name().toStdString());
}

} // namespace

QWidget* createControlWidget(const Controls::ControlSet& controls, const QString& name, QWidget* parent)
{
    // The control is looked up by name before any widget exists.
    QWidget* widget = makeWidget(controls.control(name), parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace Tavrik::Ui
