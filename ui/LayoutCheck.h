#pragma once
// Finds texts the layout cuts off: captions wider than their buttons, labels, frames and tabs,
// lists narrower than their entries, fields narrower than their text. Only what is on screen counts.
#include <QStringList>

class QWidget;

namespace Tavrik::Ui {

// One line per cut-off text among the shown widgets of window: "kind name 'text' needs N has M".
QStringList clippedTexts(const QWidget* window);

} // namespace Tavrik::Ui
