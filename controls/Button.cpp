#include "controls/Button.h"

namespace Tavrik::Controls {

Button::Button(QString name, QString caption) : Control(std::move(name), Kind::Button), m_caption(std::move(caption)) {}

void Button::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    notifyChanged();
}

void Button::setFaceColor(quint32 rgb)
{
    if (rgb == m_faceColor)
        return;
    m_faceColor = rgb;
    notifyChanged();
}

void Button::click()
{
    if (isEnabled() && m_onClick)
        m_onClick();
}

} // namespace Tavrik::Controls
