#pragma once
// The register page: register pages, register map, frequency setup, commands and activity log.
// The newer board shows it as the main strip's first tab; the older board as the whole window.
#include <QWidget>

namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class RegisterMapView;
class RegisterPageStrip;

class RegisterMapPage : public QWidget
{
    Q_OBJECT
public:
    RegisterMapPage(Tavrik::Tool& tool, QWidget* parent);

    RegisterPageStrip& registerPages() const { return *m_pages; }
    RegisterMapView& registerMap() const { return *m_map; }

private:
    RegisterPageStrip* m_pages;
    RegisterMapView* m_map;
};

} // namespace Tavrik::Ui
