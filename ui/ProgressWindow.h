#pragma once
// The Init RF progress window Form3: progress bar, percentage and message.
#include <QWidget>

namespace Tavrik::Controls {
class ControlSet;
}

namespace Tavrik::Ui {

class ProgressWindow : public QWidget
{
    Q_OBJECT
public:
    // Binds ProgressBar1, Lbl_PersentValue and Label_DispalyMsg where the core has them; the
    // others keep their first texts.
    ProgressWindow(const Controls::ControlSet& controls, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Tavrik::Ui
