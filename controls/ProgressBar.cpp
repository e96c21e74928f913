/*
 * Stores a progress value from 0 to 100; a valid value equal to the current one succeeds without a
 * notice.
 */
#include "controls/ProgressBar.h"

namespace Tavrik::Controls {

ProgressBar::ProgressBar(QString name) : Control(std::move(name), Kind::ProgressBar) {}

bool ProgressBar::setValue(int value)
{
    if (value < 0 || value > 100)
        return false;
    if (value != m_value) {
        m_value = value;
        notify({Changed::Value});
    }
    return true;
}

} // namespace Tavrik::Controls
