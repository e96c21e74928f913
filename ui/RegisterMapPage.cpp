#include "ui/RegisterMapPage.h"

#include "tool/Tool.h"
#include "ui/CommandFrame.h"
#include "ui/ControlWidgets.h"
#include "ui/FrequencySetupFrame.h"
#include "ui/RegisterMapView.h"
#include "ui/RegisterPageContent.h"
#include "ui/RegisterPageStrip.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Tavrik::Ui {

namespace {

constexpr QSize PageStripSize{600, 420};
constexpr int LogHeight = 120;
// The code-page windows of the newer board stand 257 pixels right of the window's corner, over the
// register pages; the left column is at least as wide as that, wider when its buttons need it.
constexpr int LeftColumnWidth = 246;

} // namespace

RegisterMapPage::RegisterMapPage(Tavrik::Tool& tool, QWidget* parent)
    : QWidget(parent), m_pages(new RegisterPageStrip(tool, this)), m_map(new RegisterMapView(tool, this))
{
    fillRegisterPages(*m_pages, tool);
    m_pages->setMinimumSize(PageStripSize);

    // Commands and frequencies on the left; right of them the register pages, where the code-page
    // windows cover them, with the activity log below; the register map on the right.
    auto* left = new QVBoxLayout;
    for (QWidget* frame : std::initializer_list<QWidget*>{new CommandFrame(tool, this),
                                                         new FrequencySetupFrame(tool.controls(), this)}) {
        frame->setMinimumWidth(LeftColumnWidth);
        left->addWidget(frame);
    }
    left->addStretch(1);

    auto* middle = new QVBoxLayout;
    middle->addWidget(m_pages, 1);
    middle->addWidget(new QLabel(QStringLiteral("Status :"), this));
    QWidget* log = createControlWidget(tool.controls(), QStringLiteral("Text_list"), this);
    log->setFixedHeight(LogHeight);
    middle->addWidget(log);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(left, 0);
    layout->addLayout(middle, 1);
    layout->addWidget(m_map, 0);
}

} // namespace Tavrik::Ui
