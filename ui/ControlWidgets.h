#pragma once
// Makes and binds the widget of a named control of any kind.
#include "controls/ControlSet.h"

class QWidget;

namespace Tavrik::Ui {

// The bound widget of the control; its object name is the control's name. Text fields become line
// edits, multi-line ones read-only text boxes; tab strips become tab widgets with one empty page per
// tab; frames become group boxes. An unknown name, and a window (whose widget is its own class), is
// an error: std::logic_error naming it.
QWidget* createControlWidget(const Controls::ControlSet& controls, const QString& name, QWidget* parent);

} // namespace Tavrik::Ui
