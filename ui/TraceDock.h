#pragma once
// The "Trace" window: every frame sent and every reply of the link, with copy and "Save as text".
// It floats beside the main window at first and docks below it, the main window growing to make room.
#include <QDockWidget>

#include <optional>

class QTableView;
class QLabel;

namespace Tavrik::Trace {
class FrameTrace;
class TraceTableModel;
} // namespace Tavrik::Trace

namespace Tavrik::Ui {

class TraceDock : public QDockWidget
{
    Q_OBJECT
public:
    // Adds itself, hidden, to the main window's bottom dock area.
    TraceDock(Trace::FrameTrace& trace, QMainWindow* window);

    // The table and its model, built on first use.
    Trace::TraceTableModel& model();
    QTableView& view();

    // The selected rows as text (every row when none is selected) onto the clipboard.
    void copy();
    // The whole trace as text into the file, at once or not at all; the reason when it failed.
    std::optional<QString> saveTo(const QString& path) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildContent();
    void saveAs();
    void refit();
    void updateCount();

    Trace::FrameTrace& m_trace;
    QMainWindow* m_window;
    Trace::TraceTableModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QLabel* m_count = nullptr;
    bool m_follow = true;
    // The main window's fixed size without the docked trace, while the trace is docked.
    QSize m_baseSize;
};

} // namespace Tavrik::Ui
