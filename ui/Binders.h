#pragma once
// One binder per control kind: keeps a widget and its control model in step both ways.
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/StatusBar.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QWidget;

namespace Tavrik::Ui {

// Binders detach from the model when their widget is destroyed.
void bindLabel(Controls::Label& label, QLabel* widget);
void bindButton(Controls::Button& button, QPushButton* widget);
void bindCheckBox(Controls::CheckBox& check, QCheckBox* widget);
void bindComboBox(Controls::ComboBox& combo, QComboBox* widget);
void bindLineEdit(Controls::TextField& text, QLineEdit* widget);
void bindTextBox(Controls::TextField& text, QPlainTextEdit* widget);
void bindListBox(Controls::ListBox& list, QListWidget* widget);
void bindTabBar(Controls::TabStrip& strip, QTabBar* widget);
void bindStatusBar(Controls::StatusBar& status, QStatusBar* widget);
// Enabled and visible state of any control.
void bindState(Controls::Control& control, QWidget* widget);

// "#RRGGBB" of a model colour.
QString colorName(quint32 rgb);

} // namespace Tavrik::Ui
