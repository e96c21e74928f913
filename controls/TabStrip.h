#pragma once
// A tab strip: captioned tabs that can be hidden, a current tab; changing the tab raises Click.
#include "controls/Control.h"

#include <QList>
#include <QStringList>

namespace Tavrik::Controls {

class TabStrip : public Control
{
public:
    TabStrip(QString name, QStringList captions);

    int count() const { return int(m_captions.size()); }
    const QStringList& captions() const { return m_captions; }
    QString caption(int tab) const { return tab >= 0 && tab < count() ? m_captions.at(tab) : QString(); }
    void setCaption(int tab, const QString& caption);
    bool isTabVisible(int tab) const { return tab >= 0 && tab < count() && m_tabVisible.at(tab); }
    void setTabVisible(int tab, bool visible);

    int current() const { return m_current; }
    // Fails outside the tabs; a change raises Click.
    bool setCurrent(int tab);
    // The user's click on a tab (or a move to it with the keys): always raises Click.
    bool userSelect(int tab);
    template<class F>
    void onClick(F&& handler) { m_onClick.attach(name(), "Click", std::forward<F>(handler)); }

    QString printValue() const override { return QString::number(m_current); }

private:
    QStringList m_captions;
    QList<bool> m_tabVisible;
    int m_current = 0;
    Handler m_onClick;
};

} // namespace Tavrik::Controls
