/*
 * Holds a label's caption and text colour; each setter stores a new value and notifies watchers
 * only when it differs, and neither raises an event.
 */
#include "controls/Label.h"

namespace Tavrik::Controls {

Label::Label(QString name, QString caption, Kind kind) : Control(std::move(name), kind), m_caption(std::move(caption)) {}

void Label::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    notify({Changed::Caption});
}

void Label::setForeColor(quint32 rgb)
{
    if (rgb == m_foreColor)
        return;
    m_foreColor = rgb;
    notify({Changed::Color});
}

} // namespace Tavrik::Controls
