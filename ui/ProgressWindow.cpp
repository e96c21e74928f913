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

QLabel* redLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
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
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Init. RF Process"));

    auto* bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("ProgressBar1"));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    auto* percent = redLabel(QStringLiteral("0%"), this);
    percent->setObjectName(QStringLiteral("Lbl_PersentValue"));
    auto* message = redLabel(QStringLiteral("Init RF Chip ..."), this);
    message->setObjectName(QStringLiteral("Label_DispalyMsg"));

    // Cancel stops the running sequence after its current frame; without the core's button there
    // is nothing to cancel and it stays hidden.
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cmd_CancelProgress"));

    if (auto* model = controls.findAs<Controls::ProgressBar>(bar->objectName()))
        bindProgressBar(*model, bar);
    for (QLabel* label : {percent, message})
        if (auto* model = controls.findAs<Controls::Label>(label->objectName()))
            bindLabel(*model, label);
    if (auto* model = controls.findAs<Controls::Button>(cancel->objectName()))
        bindButton(*model, cancel);
    else
        cancel->hide();
    // The caption names the running sequence.
    if (auto* model = controls.findAs<Controls::Label>(objectName()))
        Detail::observe(*model, this, [model, this] { setWindowTitle(model->caption()); });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(bar, 0, 0);
    layout->addWidget(percent, 0, 1);
    layout->addWidget(message, 1, 0, 1, 2);
    layout->addWidget(cancel, 2, 0, 1, 2, Qt::AlignRight);
    bar->setMinimumWidth(260);
    setFixedSize(sizeHint());
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    centerOnScreen(this);
    QWidget::showEvent(event);
}

} // namespace Tavrik::Ui
