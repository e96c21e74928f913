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
    notifyChanged();
}

bool CheckBox::setValue(int value)
{
    if (value != 0 && value != 1)
        return false;
    if (value == m_value)
        return true;
    m_value = value;
    notifyChanged();
    if (m_onClick)
        m_onClick();
    return true;
}

} // namespace Tavrik::Controls
