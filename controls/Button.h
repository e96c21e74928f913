#pragma once
// A command button: caption, face colour, Click.
#include "controls/Control.h"

namespace Tavrik::Controls {

class Button : public Control
{
public:
    explicit Button(QString name, QString caption = {});

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // NormalFace, or a colour as 0xRRGGBB.
    quint32 faceColor() const { return m_faceColor; }
    void setFaceColor(quint32 rgb);

    // The user's click: runs the handler when the button is enabled.
    void click();
    void onClick(std::function<void()> handler) { m_onClick = std::move(handler); }

    QString printValue() const override { return m_caption; }

private:
    QString m_caption;
    quint32 m_faceColor = NormalFace;
    std::function<void()> m_onClick;
};

} // namespace Tavrik::Controls
