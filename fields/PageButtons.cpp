#include "fields/PageButtons.h"

#include "controls/Button.h"
#include "controls/TabStrip.h"
#include "fields/PageLayout.h"

#include <functional>
#include <initializer_list>

namespace Tavrik::Fields {

namespace {

QStringList tabCaptions(const char* prefix, int count)
{
    QStringList captions;
    for (int page = 0; page < count; ++page)
        captions << QString::fromLatin1(prefix) + QString::number(page);
    return captions;
}

// Buttons captioned with the prefix and their page.
void addButtons(Controls::ControlSet& controls, const char* array, const char* prefix, std::initializer_list<int> pages,
                const std::function<void(int)>& click)
{
    for (const int page : pages) {
        controls
            .add<Controls::Button>(Controls::indexedName(QString::fromLatin1(array), page),
                                   QString::fromLatin1(prefix) + QString::number(page))
            .onClick([click, page] { click(page); });
    }
}

} // namespace

void addPageButtons(Controls::ControlSet& controls, PageWriter& writer, PageReader& reader, App::Board board)
{
    const bool g1 = board == App::Board::G1;
    controls.add<Controls::TabStrip>(PageLayout::DaspStrip, tabCaptions("DASP", 13));
    controls.add<Controls::TabStrip>(PageLayout::RompStrip, tabCaptions("ROMP", 12));

    const auto writeDasp = [&writer](int page) { writer.writeDaspPage(page); };
    const auto readDasp = [&reader](int page) { reader.readDaspPage(page); };
    const auto writeRomp = [&writer](int page) { writer.writeRompPage(page); };
    const auto readRomp = [&reader](int page) { reader.readRompPage(page); };

    addButtons(controls, "Cmd_DASP_W", "W-Page", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, writeDasp);
    if (g1) {
        addButtons(controls, "Cmd_DASP_R", "R-Page", {0, 1, 2, 3, 4, 5, 8, 9, 10}, readDasp);
        addButtons(controls, "Cmd_ROMP_W", "W-Page", {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}, writeRomp);
        addButtons(controls, "Cmd_ROMP_R", "R-Page", {0, 1, 2, 3, 4, 5, 11}, readRomp);
        return;
    }
    addButtons(controls, "Cmd_DASP_R", "R-Page", {0, 1, 2, 3, 4, 5, 6, 8, 10}, readDasp);
    // The button of page 6 is captioned as if it read page 9.
    controls.get<Controls::Button>(QStringLiteral("Cmd_DASP_R(6)")).setCaption(QStringLiteral("R-Page9"));
    addButtons(controls, "Cmd_ROMP_W", "W-Page", {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}, writeRomp);
    addButtons(controls, "Cmd_ROMP_R", "R-Page", {0, 1, 2, 3, 4, 5}, readRomp);
}

} // namespace Tavrik::Fields
