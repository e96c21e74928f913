/*
 * Proxies the platform style and paints group box frames and tab widget panes from patches of the
 * base style, but only when the painter draws plainly. Every other case, and any patch that fails
 * to paint, goes to the base style.
 */
#include "ui/QuickFrameStyle.h"

#include "ui/FramePatches.h"

#include <QApplication>
#include <QGroupBox>
#include <QPaintDevice>
#include <QPainter>

namespace Tavrik::Ui {

QuickFrameStyle::QuickFrameStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

void QuickFrameStyle::install()
{
    // A second call finds the proxy already installed and keeps it, so the style is not wrapped
    // twice.
    if (qobject_cast<QuickFrameStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new QuickFrameStyle(QApplication::style()->name()));
}

void QuickFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    // Only plain frames painted one device pixel a pixel, without scaling or rotation; a checkable
    // or flat group box draws its frame differently.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool patchable = (element == PE_FrameGroupBox && !(box && (box->isCheckable() || box->isFlat())))
                           || element == PE_FrameTabWidget;
    // The patch is used only at device pixel ratio 1, with translation at most, full opacity and
    // source-over blending. In any other painter state, the base style draws.
    if (patchable && option && painter && painter->device() && painter->device()->devicePixelRatio() == 1
        && painter->transform().type() <= QTransform::TxTranslate && painter->opacity() == 1.0
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver) {
        const FramePatches& patches = FramePatches::forLook(*baseStyle(), element, *option, widget);
        if (patches.paint(*painter, option->rect))
            return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace Tavrik::Ui
