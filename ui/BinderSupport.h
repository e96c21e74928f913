#pragma once
// Shared plumbing of the binders: model observation with an echo guard, state and colours.
#include "controls/Control.h"

#include <QColor>

#include <functional>
#include <memory>

class QWidget;

namespace Tavrik::Ui::Detail {

// A widget's binding: `updating` is set while the model refreshes the widget, so the widget's
// own signals do not echo back; `refresh` re-applies the model.
struct Binding
{
    std::shared_ptr<bool> updating;
    std::function<void()> refresh;
};

// Runs refresh now and on every model change, until the widget goes away.
Binding observe(Controls::Control& control, QWidget* widget, std::function<void()> refresh);

// Enabled state, and visible state for widgets inside a window.
void applyState(const Controls::Control& control, QWidget* widget);

QColor rgbColor(quint32 rgb);

} // namespace Tavrik::Ui::Detail
