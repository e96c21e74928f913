/*
 * Keeps a list box's lines, a parallel list of item colours and a selected index that is -1 for
 * none. Insertions and removals shift the selection so it stays on the same line. setListIndex
 * raises Click only on a change, while click raises it even when the line was already selected.
 */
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
    notify({Changed::LineInserted, index});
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
    notify({Changed::LineRemoved, index});
    return true;
}

void ListBox::clear()
{
    m_lines.clear();
    m_itemColors.clear();
    m_listIndex = -1;
    notify({Changed::LinesCleared});
}

bool ListBox::setListIndex(int index)
{
    // -1 is accepted here and clears the selection.
    if (index < -1 || index >= count())
        return false;
    if (index == m_listIndex)
        return true;
    m_listIndex = index;
    const Notice notice{Changed::Selection, index};
    notify(notice);
    raise(EventKind::Click, Origin::Program, notice, m_onClick);
    return true;
}

bool ListBox::click(int index, Origin origin)
{
    if (index < 0 || index >= count())
        return false;
    // Stays empty when the line was already selected, so handlers still get Click but with no
    // selection notice.
    std::optional<Notice> change;
    if (index != m_listIndex) {
        m_listIndex = index;
        change = Notice{Changed::Selection, index, origin};
        notify(*change);
    }
    raise(EventKind::Click, origin, change, m_onClick);
    return true;
}

void ListBox::setItemColor(int index, quint32 rgb)
{
    if (index < 0 || index >= count() || m_itemColors.at(index) == rgb)
        return;
    m_itemColors[index] = rgb;
    notify({Changed::ItemColor, index});
}

void ListBox::setTabStops(const QList<int>& stops)
{
    if (stops == m_tabStops)
        return;
    m_tabStops = stops;
    notify({Changed::TabStops});
}

void ListBox::setTextColor(quint32 rgb)
{
    if (rgb == m_textColor)
        return;
    m_textColor = rgb;
    notify({Changed::Color});
}

} // namespace Tavrik::Controls
