/*
 * Holds a 0-or-1 tick whose change notifies observers first, then raises Click carrying the same
 * notice.
 */
#include "controls/CheckBox.h"

namespace Tavrik::Controls {

CheckBox::CheckBox(QString name, QString caption)
    : Control(std::move(name), Kind::CheckBox), m_caption(std::move(caption))
{
}

void CheckBox::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    notify({Changed::Caption});
}

bool CheckBox::change(int value, Origin origin)
{
    // Any other value fails before anything changes.
    if (value != 0 && value != 1)
        return false;
    // The current value succeeds but tells no one.
    if (value == m_value)
        return true;
    m_value = value;
    const Notice notice{Changed::Value, -1, origin};
    notify(notice);
    raise(EventKind::Click, origin, notice, m_onClick);
    return true;
}

} // namespace Tavrik::Controls
