#pragma once
// The progress window Form3 of Init RF and "Load All": progress bar, percentage, message and the
// Cancel button.
#include <QWidget>

namespace Tavrik::Controls {
class ControlSet;
}

namespace Tavrik::Ui {

class ProgressWindow : public QWidget
{
    Q_OBJECT
public:
    // Binds the caption of Form3, ProgressBar1, Lbl_PersentValue, Label_DispalyMsg and
    // Cmd_CancelProgress; a control set without them is an error.
    ProgressWindow(const Controls::ControlSet& controls, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Tavrik::Ui
