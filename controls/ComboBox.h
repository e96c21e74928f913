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
    bool setIndex(int index);
    QString currentText() const;
    void onClick(std::function<void()> handler) { m_onClick = std::move(handler); }

    QString printValue() const override { return QString::number(m_index); }

private:
    QStringList m_entries;
    int m_index = -1;
    std::function<void()> m_onClick;
};

} // namespace Tavrik::Controls
