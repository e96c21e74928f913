#include "ui/RegisterPageContent.h"

#include "app/Tool.h"
#include "ui/ControlFrame.h"
#include "ui/RegisterPageStrip.h"

namespace Tavrik::Ui {

namespace {

using Controls::indexedName;

// Register 0x00: the frame "Reset "; the older board writes the register from eight bit boxes.
void fillResetPage(RegisterPageStrip& pages, const App::Tool& tool)
{
    ControlFrame* frame = pages.addFrame(0x00, QStringLiteral("Reset "));
    if (!tool.variant().isG1())
        return;
    for (int bit = 7; bit >= 0; --bit) {
        const int column = 7 - bit;
        frame->addCaption(QStringLiteral("b[%1]").arg(bit), 0, column);
        frame->add(indexedName(QStringLiteral("Check_Data"), bit), 1, column);
    }
    frame->add(QStringLiteral("Command1"), 1, 8);
}

} // namespace

void fillRegisterPages(RegisterPageStrip& pages, App::Tool& tool)
{
    fillResetPage(pages, tool);
}

} // namespace Tavrik::Ui
