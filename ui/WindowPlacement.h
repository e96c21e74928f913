#pragma once
// Where the tool's windows appear.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace Tavrik::Ui {

// Moves a window to the middle of its screen's available area.
void centerOnScreen(QWidget* window);

// The top-left frame corner of window `index` of `count` windows of frame size `size`, cascaded by
// `step` down and to the right: right of the owner's frame where the available area has room for
// the whole cascade, otherwise against the area's right edge. The cascade stays inside the area.
QPoint cascadeBeside(const QRect& ownerFrame, QSize size, const QRect& available, int index, int count, int step);

// The window's size hint with the hints cached below it taken anew: a list filled after the
// window was built has changed its own.
QSize freshSizeHint(QWidget* window);

// The size of a window with its frame: its own frame once shown, else as framed as the owner.
QSize framedSize(const QWidget* window, const QWidget* owner);

} // namespace Tavrik::Ui
