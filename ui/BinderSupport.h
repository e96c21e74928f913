#pragma once
// Shared plumbing of the binders: model observation with an echo guard, state and colours.
#include "controls/Control.h"

#include <QColor>

#include <functional>
#include <memory>

class QWidget;

namespace Tavrik::Ui::Detail {

// A widget's binding: `updating` is set while the model refreshes the widget, so the widget's
// own signals do not echo back; `refresh` re-applies the whole model.
struct Binding
{
    std::shared_ptr<bool> updating;
    std::function<void()> refresh;
};

// Marks a binding as updating for its lifetime; an outer update stays marked.
class UpdateGuard
{
public:
    explicit UpdateGuard(bool& updating) : m_updating(updating), m_outer(updating) { m_updating = true; }
    ~UpdateGuard() { m_updating = m_outer; }
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

private:
    bool& m_updating;
    bool m_outer;
};

// Applies a change notice to the widget; false leaves it to the whole refresh.
using ApplyNotice = std::function<bool(const Controls::Notice&)>;

// When a change of the model reaches the widget: at once, or at the next flush of the update
// coalescer, once per kind of change, with the model's value at that time (the last value wins).
enum class Delivery { Now, Coalesced };

// Runs refresh now; then, until the widget goes away, applies each change of the model: the
// enabled and visible state directly, the others through apply (or refresh when apply declines).
Binding observe(Controls::Control& control, QWidget* widget, std::function<void()> refresh, ApplyNotice apply = {},
                Delivery delivery = Delivery::Now);

// One queued change, with what it needs from the model taken when the change happened; false
// leaves the rest of the flush to the whole refresh.
using NoticeStep = std::function<bool()>;
// Makes the step of a notice; an empty step leaves it to the whole refresh.
using CaptureNotice = std::function<NoticeStep(const Controls::Notice&)>;

// Like observe, but every change is queued and the queue is applied in order at the next flush of
// the update coalescer; then settle runs (false: the widget is out of step and is refreshed).
Binding observeInOrder(Controls::Control& control, QWidget* widget, std::function<void()> refresh,
                       CaptureNotice capture, std::function<bool()> settle);

// Enabled state, and visible state for widgets inside a window.
void applyState(const Controls::Control& control, QWidget* widget);

QColor rgbColor(quint32 rgb);

} // namespace Tavrik::Ui::Detail
