#pragma once
// A label (or a frame's caption): text shown to the user, no event.
#include "controls/Control.h"

namespace Tavrik::Controls {

class Label : public Control
{
public:
    explicit Label(QString name, QString caption = {}, Kind kind = Kind::Label);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 rgb);

    QString printValue() const override { return m_caption; }

private:
    QString m_caption;
    quint32 m_foreColor = 0x000000;
};

} // namespace Tavrik::Controls
