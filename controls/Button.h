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

    // The user's click: raises Click when the button is enabled.
    void userClick() { press(Origin::User); }
    // The program presses the button: the same, from the program.
    void click() { press(Origin::Program); }
    template<class F>
    void onClick(F&& handler) { m_onClick.attach(name(), "Click", std::forward<F>(handler)); }

    QString printValue() const override { return m_caption; }

private:
    void press(Origin origin);

    QString m_caption;
    quint32 m_faceColor = NormalFace;
    Handler m_onClick;
};

} // namespace Tavrik::Controls
