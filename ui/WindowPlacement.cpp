#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace Tavrik::Ui {

void centerOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect area = window->frameGeometry();
    area.moveCenter(screen->availableGeometry().center());
    window->move(area.topLeft());
}

} // namespace Tavrik::Ui
