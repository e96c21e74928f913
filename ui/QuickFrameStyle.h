#pragma once
// The program's style: the platform's own, with group box frames and tab widget panes drawn from
// patches (see FramePatches) where that looks the same.
#include <QProxyStyle>

namespace Tavrik::Ui {

class QuickFrameStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Makes the application's style a QuickFrameStyle over the style it has, once; before the first
    // widget, so no widget is polished twice.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    explicit QuickFrameStyle(const QString& baseKey);
};

} // namespace Tavrik::Ui
