/*
 * Keeps the tab captions, a parallel list of visibility flags in which every tab starts visible,
 * and the current tab, which starts at 0. setCurrent raises Click only on a change; userSelect
 * raises it even on the current tab, passing no selection notice then.
 */
#include "controls/TabStrip.h"

namespace Tavrik::Controls {

TabStrip::TabStrip(QString name, QStringList captions)
    : Control(std::move(name), Kind::TabStrip), m_captions(std::move(captions)),
      m_tabVisible(m_captions.size(), true)
{
}

void TabStrip::setCaption(int tab, const QString& caption)
{
    // Tabs out of range and equal captions are ignored silently; only setCurrent reports failure.
    if (tab < 0 || tab >= count() || m_captions.at(tab) == caption)
        return;
    m_captions[tab] = caption;
    notify({Changed::Caption, tab});
}

void TabStrip::setTabVisible(int tab, bool visible)
{
    if (tab < 0 || tab >= count() || m_tabVisible.at(tab) == visible)
        return;
    m_tabVisible[tab] = visible;
    notify({Changed::TabVisible, tab});
}

bool TabStrip::setCurrent(int tab)
{
    if (tab < 0 || tab >= count())
        return false;
    if (tab == m_current)
        return true;
    m_current = tab;
    const Notice notice{Changed::Selection, tab};
    notify(notice);
    raise(EventKind::Click, Origin::Program, notice, m_onClick);
    return true;
}

bool TabStrip::userSelect(int tab)
{
    if (tab < 0 || tab >= count())
        return false;
    std::optional<Notice> change;
    if (tab != m_current) {
        m_current = tab;
        change = Notice{Changed::Selection, tab, Origin::User};
        notify(*change);
    }
    raise(EventKind::Click, Origin::User, change, m_onClick);
    return true;
}

} // namespace Tavrik::Controls
