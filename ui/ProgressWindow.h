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
    // Binds the caption, ProgressBar1, Lbl_PersentValue, Label_DispalyMsg and Cmd_CancelProgress
    // where the core has them; the others keep their first texts (and Cancel stays hidden).
    ProgressWindow(const Controls::ControlSet& controls, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Tavrik::Ui
