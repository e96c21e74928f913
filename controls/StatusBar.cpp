/*
 * Holds the status bar's text and notifies watchers only when a new text differs.
 */
#include "controls/StatusBar.h"

namespace Tavrik::Controls {

StatusBar::StatusBar(QString name) : Control(std::move(name), Kind::StatusBar) {}

void StatusBar::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    notify({Changed::Text});
}

} // namespace Tavrik::Controls
