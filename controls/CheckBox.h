#pragma once
// A check box: ticked 0 or 1; a change raises Click.
#include "controls/Control.h"

namespace Tavrik::Controls {

class CheckBox : public Control
{
public:
    explicit CheckBox(QString name, QString caption = {});

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

    int value() const { return m_value; }
    // Values other than 0 and 1 fail and change nothing; an equal value raises nothing.
    bool setValue(int value) { return change(value, Origin::Program); }
    // The user ticks or clears the box (the same rules).
    bool userSetValue(int value) { return change(value, Origin::User); }
    // The user's click: toggles the tick.
    void userClick() { change(m_value ? 0 : 1, Origin::User); }
    template<class F>
    void onClick(F&& handler) { m_onClick.attach(name(), "Click", std::forward<F>(handler)); }

    QString printValue() const override { return QString::number(m_value); }

private:
    bool change(int value, Origin origin);

    QString m_caption;
    int m_value = 0;
    Handler m_onClick;
};

} // namespace Tavrik::Controls
