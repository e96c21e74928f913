#pragma once
// "Record script" of the File menu: a checkable entry that records the user's actions into a script
// file chosen first; unchecked ("Stop recording") it writes the file.
#include <QAction>

namespace Tavrik::App {
class ActionRecorder;
}

namespace Tavrik::Ui {

class RecordScriptAction : public QAction
{
    Q_OBJECT
public:
    RecordScriptAction(App::ActionRecorder& recorder, QWidget* parent);
    ~RecordScriptAction() override;

    // Starts recording into path (no dialog), or stops and writes the file; false when writing failed.
    void startInto(const QString& path);
    bool stop();

private:
    void toggledByUser(bool on);

    App::ActionRecorder& m_recorder;
    QWidget* m_parent;
    QString m_path;
};

} // namespace Tavrik::Ui
