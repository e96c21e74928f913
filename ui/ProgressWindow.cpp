/*
 * Builds the progress dialog from widgets named after their controls. Each widget is bound to the
 * control with the same name, and the window title follows the caption of the control named like
 * the window. The size is fixed once at the finished layout's size hint, and each showing centers
 * the window on the screen.
 */
#include "ui/ProgressWindow.h"

#include "controls/ControlSet.h"
#include "ui/BinderSupport.h"
#include "ui/Binders.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace Tavrik::Ui {

namespace {

// A label with red text, set through the palette's WindowText role.
QLabel* redLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

} // namespace

ProgressWindow::ProgressWindow(const Controls::ControlSet& controls, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint)
{
    // The texts come from the controls of Form3.
    setObjectName(QStringLiteral("Form3"));
    auto* bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("ProgressBar1"));
    bar->setTextVisible(false);
    auto* percent = redLabel(this);
    percent->setObjectName(QStringLiteral("Lbl_PersentValue"));
    auto* message = redLabel(this);
    message->setObjectName(QStringLiteral("Label_DispalyMsg"));

    // Cancel stops the running sequence after its current frame.
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("Cmd_CancelProgress"));

    // The object names set above are the control names looked up here, so renaming a widget breaks
    // its binding.
    bindProgressBar(controls.get<Controls::ProgressBar>(bar->objectName()), bar);
    for (QLabel* label : {percent, message})
        bindLabel(controls.get<Controls::Label>(label->objectName()), label);
    bindButton(controls.get<Controls::Button>(cancel->objectName()), cancel);
    // The caption names the running sequence.
    auto& window = controls.get<Controls::Label>(objectName());
    // The observer sets the title from the control's caption. The lambda holds window by
    // reference, so the control set must outlive this window.
    Detail::observe(window, this, [&window, this] { setWindowTitle(window.caption()); });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(bar, 0, 0);
    layout->addWidget(percent, 0, 1);
    layout->addWidget(message, 1, 0, 1, 2);
    layout->addWidget(cancel, 2, 0, 1, 2, Qt::AlignRight);
    bar->setMinimumWidth(260);
    // This is the size hint of the complete layout, so the call must come after every widget is
    // added. Together with the fixed-size dialog hint, it keeps the window from being resized.
    setFixedSize(sizeHint());
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    centerOnScreen(this);
    QWidget::showEvent(event);
}

} // namespace Tavrik::Ui
