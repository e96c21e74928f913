#pragma once
// A drop-down list: entries and a selected index; a change of the selection raises Click.
#include "controls/Control.h"

#include <QStringList>

namespace Tavrik::Controls {

class ComboBox : public Control
{
public:
    explicit ComboBox(QString name);

    const QStringList& entries() const { return m_entries; }
    // Replaces the entries; the selection is kept when it still exists, else cleared (no Click).
    void setEntries(const QStringList& entries);
    void addItem(const QString& text);
    void clear();
    int count() const { return int(m_entries.size()); }

    int index() const { return m_index; }
    // Fails (false, nothing changes) outside the entries; an equal index raises nothing.
    bool setIndex(int index) { return select(index, Origin::Program); }
    // The user picks an entry (the same rules).
    bool userSelect(int index) { return select(index, Origin::User); }
    QString currentText() const;
    template<class F>
    void onClick(F&& handler) { m_onClick.attach(name(), "Click", std::forward<F>(handler)); }

    QString printValue() const override { return QString::number(m_index); }

private:
    bool select(int index, Origin origin);

    QStringList m_entries;
    int m_index = -1;
    Handler m_onClick;
};

} // namespace Tavrik::Controls
