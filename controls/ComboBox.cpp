#include "controls/ComboBox.h"

namespace Tavrik::Controls {

ComboBox::ComboBox(QString name) : Control(std::move(name), Kind::ComboBox) {}

void ComboBox::setEntries(const QStringList& entries)
{
    m_entries = entries;
    if (m_index >= count())
        m_index = -1;
    notifyChanged();
}

void ComboBox::addItem(const QString& text)
{
    m_entries << text;
    notifyChanged();
}

void ComboBox::clear()
{
    m_entries.clear();
    m_index = -1;
    notifyChanged();
}

bool ComboBox::setIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    if (index == m_index)
        return true;
    m_index = index;
    notifyChanged();
    if (m_onClick)
        m_onClick();
    return true;
}

QString ComboBox::currentText() const
{
    return m_index >= 0 && m_index < count() ? m_entries.at(m_index) : QString();
}

} // namespace Tavrik::Controls
