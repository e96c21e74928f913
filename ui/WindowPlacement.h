#pragma once
// Where the tool's windows appear.
class QWidget;

namespace Tavrik::Ui {

// Moves a window to the middle of its screen's available area.
void centerOnScreen(QWidget* window);

} // namespace Tavrik::Ui
