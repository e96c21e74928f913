#pragma once
// The register map: a tab per register range, each with the register, Load and Read lists.
#include <QTabWidget>

namespace Tavrik {
class Tool;
}

class QListWidget;

namespace Tavrik::Ui {

class RegisterMapView : public QTabWidget
{
    Q_OBJECT
public:
    // Binds the map strip ("SSTab1(1)", or "SSTab2" on the older board) and its lists.
    RegisterMapView(Tavrik::Tool& tool, QWidget* parent);

private:
    QWidget* buildTab(int element);

    Tavrik::Tool& m_tool;
};

} // namespace Tavrik::Ui
