/*
 * Keeps the entry list and the selected index; a selection change notifies observers and then
 * raises Click, while entry edits only notify.
 */
#include "controls/ComboBox.h"

namespace Tavrik::Controls {

ComboBox::ComboBox(QString name) : Control(std::move(name), Kind::ComboBox) {}

void ComboBox::setEntries(const QStringList& entries)
{
    m_entries = entries;
    // An index past the new entries falls back to -1 without Click; for example, index 4 with
    // three new entries becomes -1.
    if (m_index >= count())
        m_index = -1;
    notify({Changed::Entries});
}

void ComboBox::addItem(const QString& text)
{
    m_entries << text;
    // The notice's index is the new last entry.
    notify({Changed::EntryAdded, count() - 1});
}

void ComboBox::clear()
{
    m_entries.clear();
    m_index = -1;
    notify({Changed::Entries});
}

bool ComboBox::select(int index, Origin origin)
{
    // -1 is accepted and clears the selection, raising Click like any other change.
    if (index < -1 || index >= count())
        return false;
    if (index == m_index)
        return true;
    m_index = index;
    const Notice notice{Changed::Selection, index, origin};
    notify(notice);
    raise(EventKind::Click, origin, notice, m_onClick);
    return true;
}

QString ComboBox::currentText() const
{
    return m_index >= 0 && m_index < count() ? m_entries.at(m_index) : QString();
}

} // namespace Tavrik::Controls
