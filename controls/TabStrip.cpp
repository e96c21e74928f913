#include "controls/TabStrip.h"

namespace Tavrik::Controls {

TabStrip::TabStrip(QString name, QStringList captions)
    : Control(std::move(name), Kind::TabStrip), m_captions(std::move(captions)),
      m_tabVisible(m_captions.size(), true)
{
}

void TabStrip::setCaption(int tab, const QString& caption)
{
    if (tab < 0 || tab >= count() || m_captions.at(tab) == caption)
        return;
    m_captions[tab] = caption;
    notifyChanged();
}

void TabStrip::setTabVisible(int tab, bool visible)
{
    if (tab < 0 || tab >= count() || m_tabVisible.at(tab) == visible)
        return;
    m_tabVisible[tab] = visible;
    notifyChanged();
}

bool TabStrip::setCurrent(int tab)
{
    if (tab < 0 || tab >= count())
        return false;
    if (tab == m_current)
        return true;
    m_current = tab;
    notifyChanged();
    if (m_onClick)
        m_onClick();
    return true;
}

bool TabStrip::userSelect(int tab)
{
    if (tab < 0 || tab >= count())
        return false;
    if (tab != m_current) {
        m_current = tab;
        notifyChanged();
    }
    if (m_onClick)
        m_onClick();
    return true;
}

} // namespace Tavrik::Controls
