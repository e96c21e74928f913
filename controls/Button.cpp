/*
 * Keeps a button's caption and face colour, telling observers only of real changes, and turns a
 * press into a Click while the button is enabled.
 */
#include "controls/Button.h"

namespace Tavrik::Controls {

Button::Button(QString name, QString caption) : Control(std::move(name), Kind::Button), m_caption(std::move(caption)) {}

void Button::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    notify({Changed::Caption});
}

void Button::setFaceColor(quint32 rgb)
{
    if (rgb == m_faceColor)
        return;
    m_faceColor = rgb;
    notify({Changed::Color});
}

void Button::press(Origin origin)
{
    // A disabled button ignores user and program presses alike: no listener or handler hears of
    // them.
    if (isEnabled())
        raise(EventKind::Click, origin, std::nullopt, m_onClick);
}

} // namespace Tavrik::Controls
