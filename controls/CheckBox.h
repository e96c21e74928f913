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
    // Values other than 0 and 1 fail and change nothing.
    bool setValue(int value);
    // The user's click: toggles the tick.
    void click() { setValue(m_value ? 0 : 1); }
    void onClick(std::function<void()> handler) { m_onClick = std::move(handler); }

    QString printValue() const override { return QString::number(m_value); }

private:
    QString m_caption;
    int m_value = 0;
    std::function<void()> m_onClick;
};

} // namespace Tavrik::Controls
