/*
 * Geometry helpers for placing the tool's windows: most take rectangles and sizes and return a
 * position or size, and only centerOnScreen moves a window itself.
 */
#include "ui/WindowPlacement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Tavrik::Ui {

namespace {

constexpr QSize UsualFrame{8, 32};

} // namespace

void centerOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // The frame geometry is centred, not the client area, so the title bar and border count toward
    // the centring.
    QRect area = window->frameGeometry();
    area.moveCenter(screen->availableGeometry().center());
    // A window taller or wider than the area keeps its title bar on screen.
    area.moveTopLeft(QPoint(std::max(area.left(), screen->availableGeometry().left()),
                            std::max(area.top(), screen->availableGeometry().top())));
    window->move(area.topLeft());
}

QPoint cascadeBeside(const QRect& ownerFrame, QSize size, const QRect& available, int index, int count, int step)
{
    // Example: count 3, step 20, width 300 gives spread 40 and needed 340; an owner whose right
    // edge is 1799 on a 1920-wide area would overflow, so left becomes 1920 - 340 = 1580.
    const int spread = std::max(count - 1, 0) * step;
    const int needed = size.width() + spread;
    int left = ownerFrame.right() + 1;
    if (left + needed > available.right() + 1)
        left = available.right() + 1 - needed;
    left = std::max(left, available.left());
    // The last window's bottom must fit: area bottom 1079, height 400 and spread 40 give a lowest
    // top of 640.
    const int lowestTop = available.bottom() + 1 - size.height() - spread;
    const int top = std::max(std::min(ownerFrame.top(), lowestTop), available.top());
    return {left + index * step, top + index * step};
}

QSize freshSizeHint(QWidget* window)
{
    window->ensurePolished();
    // Child hints and layouts are invalidated so sizeHint recomputes instead of returning cached
    // values.
    for (QWidget* child : window->findChildren<QWidget*>())
        child->updateGeometry();
    for (QLayout* layout : window->findChildren<QLayout*>())
        layout->invalidate();
    if (window->layout())
        window->layout()->invalidate();
    return window->sizeHint();
}

QSize framedSize(const QWidget* window, const QWidget* owner)
{
    if (window->isVisible())
        return window->frameGeometry().size();
    // Before the window manager has framed the owner, a usual title bar and border.
    QSize frame = owner ? owner->frameGeometry().size() - owner->geometry().size() : QSize();
    if (frame.isEmpty())
        frame = UsualFrame;
    return window->size() + frame;
}

} // namespace Tavrik::Ui
