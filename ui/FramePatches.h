#pragma once
// A frame primitive of the style (a group box's frame, a tab widget's pane) drawn at a small part of
// its cost. The style draws such frames with translucent lines and pictures as tall as the frame,
// and the painter hands every translucent fill taller than about a hundred lines to worker threads
// and waits for them: hundreds of microseconds a frame on a busy machine, milliseconds a page. Here
// the frame is drawn once, small, for each look; its corners are copied and its edges and inside
// filled in bands short enough for the painter to do at once.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QStyle>

#include <array>
#include <vector>

class QPainter;
class QStyleOption;
class QWidget;

namespace Tavrik::Ui {

class FramePatches
{
public:
    // Takes the patches from `style`'s drawing of `element` for `option` (its rect is ignored).
    FramePatches(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option,
                 const QWidget* widget);

    // Whether the frame for the style's rect `rect` is large enough for the patches.
    bool fits(const QRect& rect) const;
    // Paints the frame where the style would for `rect`; false (nothing painted) when it does not fit.
    bool paint(QPainter& painter, const QRect& rect) const;

    // The patches for a look (style, element, palette, state, font, title, tab position), made the
    // first time it is asked for.
    static const FramePatches& forLook(const QStyle& style, QStyle::PrimitiveElement element,
                                       const QStyleOption& option, const QWidget* widget);

private:
    // The corners as drawn; each edge as the colours across it, outside first; the inside colour.
    std::array<QImage, 4> m_corners;
    std::array<std::vector<QColor>, 4> m_edges;
    QColor m_inside;
    // The rows the style leaves free above the frame in its rect (a group box's title).
    int m_top = 0;
};

} // namespace Tavrik::Ui
