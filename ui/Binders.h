#pragma once
// One binder per control kind: keeps a widget and its control model in step both ways. A change
// of the model refreshes the widget without echoing back; a user action on the widget reaches the
// model as the user's action (Click, Change).
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/OptionButton.h"
#include "controls/ProgressBar.h"
#include "controls/StatusBar.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QWidget;

namespace Tavrik::Ui {

// Every binder detaches from the model when its widget is destroyed. The widget's enabled and
// visible state follow the control too (the visible state only for widgets inside a window).
void bindLabel(Controls::Label& label, QLabel* widget);
void bindGroupBox(Controls::Label& frame, QGroupBox* widget);
void bindButton(Controls::Button& button, QPushButton* widget);
void bindCheckBox(Controls::CheckBox& check, QCheckBox* widget);
void bindOptionButton(Controls::OptionButton& option, QRadioButton* widget);
void bindComboBox(Controls::ComboBox& combo, QComboBox* widget);
// Applies the model's key filter and maximum length to typed keys.
void bindLineEdit(Controls::TextField& text, QLineEdit* widget);
// A multi-line field shown read-only; the view follows the insertion point.
void bindTextBox(Controls::TextField& text, QPlainTextEdit* widget);
// Lines drawn with the list's tab stops; itemColors draws each line filled with its item colour.
void bindListBox(Controls::ListBox& list, QListWidget* widget, bool itemColors = false);
void bindTabBar(Controls::TabStrip& strip, QTabBar* widget);
// Adds empty pages until the widget has one page per tab of the strip.
void bindTabWidget(Controls::TabStrip& strip, QTabWidget* widget);
void bindStatusBar(Controls::StatusBar& status, QStatusBar* widget);
void bindProgressBar(Controls::ProgressBar& bar, QProgressBar* widget);
// A window's caption and enabled state (its visibility belongs to the window's own class).
void bindWindow(Controls::Label& window, QWidget* widget);
// Enabled and visible state of any control.
void bindState(Controls::Control& control, QWidget* widget);

// "#RRGGBB" of a model colour.
QString colorName(quint32 rgb);

} // namespace Tavrik::Ui
