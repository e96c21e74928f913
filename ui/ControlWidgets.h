#pragma once
// Makes and binds the widget of a named control of any kind.
#include "controls/ControlSet.h"

#include <QStringList>

class QWidget;

namespace Tavrik::Ui {

// The bound widget of the control (its object name is the control's name), or nullptr when no
// such control exists or it is a window. Text fields become line edits, multi-line ones
// read-only text boxes; tab strips become tab widgets with one empty page per tab; frames
// become group boxes.
QWidget* createControlWidget(const Controls::ControlSet& controls, const QString& name, QWidget* parent);

// The first of the names that exists, or an empty string ("Combo_comport(0)" on one board,
// "Combo_comport" on the other).
QString firstExisting(const Controls::ControlSet& controls, const QStringList& names);

} // namespace Tavrik::Ui
