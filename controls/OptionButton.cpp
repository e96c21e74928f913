/*
 * Option buttons share one group vector, joining it at construction and leaving it at destruction.
 * Choosing one clears every other member with the same origin, then marks itself and raises Click.
 */
#include "controls/OptionButton.h"

#include <algorithm>

namespace Tavrik::Controls {

OptionButton::OptionButton(QString name, QString caption, std::shared_ptr<OptionGroup> group)
    : Control(std::move(name), Kind::OptionButton), m_caption(std::move(caption)), m_group(std::move(group))
{
    if (m_group)
        m_group->push_back(this);
}

OptionButton::~OptionButton()
{
    if (m_group)
        std::erase(*m_group, this);
}

void OptionButton::choose(Origin origin)
{
    // Choosing the option that is already selected changes nothing and raises no Click.
    if (m_selected)
        return;
    if (m_group)
        for (OptionButton* other : *m_group)
            if (other != this)
                other->clearSelection(origin);
    m_selected = true;
    const Notice notice{Changed::Value, -1, origin};
    notify(notice);
    raise(EventKind::Click, origin, notice, m_onClick);
}

void OptionButton::clearSelection(Origin origin)
{
    if (!m_selected)
        return;
    m_selected = false;
    notify({Changed::Value, -1, origin});
}

} // namespace Tavrik::Controls
