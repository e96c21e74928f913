#pragma once
// A list box: lines added and removed at an index, a selected line (selecting raises Click),
// item colours, tab stops and a text colour.
#include "controls/Control.h"

#include <QList>
#include <QStringList>

namespace Tavrik::Controls {

class ListBox : public Control
{
public:
    explicit ListBox(QString name);

    const QStringList& lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }
    QString line(int index) const { return index >= 0 && index < count() ? m_lines.at(index) : QString(); }
    // Adds at the end (index -1) or at index; an index beyond the end fails.
    bool addItem(const QString& text, int index = -1);
    // Removes the line; an index outside the lines fails. A removed selected line clears the selection.
    bool removeItem(int index);
    void clear();

    int listIndex() const { return m_listIndex; }
    // Selection from the program: fails outside the lines; an equal index raises nothing.
    bool setListIndex(int index);
    // The program's click on a line: selects it and always raises Click; fails outside the lines.
    bool clickLine(int index) { return click(index, Origin::Program); }
    // The user's click on a line (or a move of the selection to it): the same, from the user.
    bool userSelect(int index) { return click(index, Origin::User); }
    template<class F>
    void onClick(F&& handler) { m_onClick.attach(name(), "Click", std::forward<F>(handler)); }

    quint32 itemColor(int index) const { return index >= 0 && index < count() ? m_itemColors.at(index) : 0; }
    void setItemColor(int index, quint32 rgb);
    const QList<int>& tabStops() const { return m_tabStops; }
    void setTabStops(const QList<int>& stops);
    quint32 textColor() const { return m_textColor; }
    void setTextColor(quint32 rgb);

    QString printValue() const override { return QString::number(m_listIndex); }

private:
    bool click(int index, Origin origin);

    QStringList m_lines;
    QList<quint32> m_itemColors;
    QList<int> m_tabStops;
    int m_listIndex = -1;
    quint32 m_textColor = 0x000000;
    Handler m_onClick;
};

} // namespace Tavrik::Controls
