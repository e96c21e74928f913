#pragma once
// The status bar; its first panel carries the progress and outcome texts.
#include "controls/Control.h"

namespace Tavrik::Controls {

class StatusBar : public Control
{
public:
    explicit StatusBar(QString name);

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    QString printValue() const override { return m_text; }

private:
    QString m_text;
};

} // namespace Tavrik::Controls
