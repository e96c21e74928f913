#include "controls/ListBox.h"

namespace Tavrik::Controls {

ListBox::ListBox(QString name) : Control(std::move(name), Kind::ListBox) {}

bool ListBox::addItem(const QString& text, int index)
{
    if (index == -1)
        index = count();
    if (index < 0 || index > count())
        return false;
    m_lines.insert(index, text);
    m_itemColors.insert(index, 0);
    if (m_listIndex >= index)
        ++m_listIndex;
    notifyChanged();
    return true;
}

bool ListBox::removeItem(int index)
{
    if (index < 0 || index >= count())
        return false;
    m_lines.removeAt(index);
    m_itemColors.removeAt(index);
    if (m_listIndex == index)
        m_listIndex = -1;
    else if (m_listIndex > index)
        --m_listIndex;
    notifyChanged();
    return true;
}

void ListBox::clear()
{
    m_lines.clear();
    m_itemColors.clear();
    m_listIndex = -1;
    notifyChanged();
}

bool ListBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    if (index == m_listIndex)
        return true;
    m_listIndex = index;
    notifyChanged();
    if (m_onClick)
        m_onClick();
    return true;
}

bool ListBox::userSelect(int index)
{
    if (index < 0 || index >= count())
        return false;
    if (index != m_listIndex) {
        m_listIndex = index;
        notifyChanged();
    }
    if (m_onClick)
        m_onClick();
    return true;
}

void ListBox::setItemColor(int index, quint32 rgb)
{
    if (index < 0 || index >= count())
        return;
    m_itemColors[index] = rgb;
    notifyChanged();
}

void ListBox::setTabStops(const QList<int>& stops)
{
    m_tabStops = stops;
    notifyChanged();
}

void ListBox::setTextColor(quint32 rgb)
{
    if (rgb == m_textColor)
        return;
    m_textColor = rgb;
    notifyChanged();
}

} // namespace Tavrik::Controls
