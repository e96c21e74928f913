#pragma once
// The "Compare" window: the image beside the chip (and a saved configuration), "Read All",
// "Write differences" and "Open .cfg ...".
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace Tavrik {
class Tool;
}

namespace Tavrik::Compare {
class ChipCompare;
}

namespace Tavrik::Ui {

class CompareWindow : public QWidget
{
    Q_OBJECT
public:
    CompareWindow(Tavrik::Tool& tool, QWidget* owner);
    ~CompareWindow() override;

    Compare::ChipCompare& compare() { return *m_compare; }
    QTableWidget* table() const { return m_table; }

    void readAll();
    void writeDifferences();
    // The "Open" dialog for the third column; a path given opens that file without one.
    void openConfig(const QString& path = {});

private:
    void fill();

    Tavrik::Tool& m_tool;
    std::unique_ptr<Compare::ChipCompare> m_compare;
    QTableWidget* m_table = nullptr;
    QCheckBox* m_onlyDifferences = nullptr;
    QPushButton* m_write = nullptr;
    QLabel* m_summary = nullptr;
    QString m_configName;
};

} // namespace Tavrik::Ui
