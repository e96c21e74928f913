/*
 * Builds the declarations of every control of one board's program. The window tables are appended
 * first, window by window, each filtered by appendDeclarations with the board, then the register
 * pages, the bit fields and paged fields taken from one field catalogue, the page buttons and the
 * code-page windows. The returned vector keeps this append order.
 */
#include "tool/ControlDeclarations.h"

#include "app/MemoryControls.h"
#include "app/RfControls.h"
#include "app/ExportControls.h"
#include "app/WindowControls.h"
#include "fields/CodePageForms.h"
#include "fields/FieldCatalogue.h"
#include "fields/FieldControls.h"
#include "fields/PageButtons.h"
#include "fields/PageFieldControls.h"
#include "fields/RegisterPages.h"

namespace Tavrik {

std::vector<Controls::Declaration> controlDeclarations(App::Board board)
{
    namespace Windows = App::WindowControls;
    std::vector<Controls::Declaration> declarations;
    // Reserves room for 2048 declarations up front; more than that only makes the vector grow.
    declarations.reserve(2048);
    for (const App::ControlTable& table :
         {Windows::mainWindow(), Windows::commandFrame(), Windows::frequencySetup(), Windows::registerMap(),
          Windows::registerPageFrames(), Windows::quickConfig(), Windows::awaitingFrames(), Windows::memoryFrames(),
          Windows::about(), Windows::progress(), Windows::testMode(), Windows::rfBringUp(), Windows::exportControls()})
        App::appendDeclarations(declarations, table, board);
    for (const App::ControlTable& table : {Windows::packetControl(), Windows::fifoData()})
        App::appendDeclarations(declarations, table, board);

    // The register pages, their bit fields, the paged registers and the code-page windows.
    Fields::RegisterPages::appendDeclarations(declarations, board);
    // One catalogue of the board feeds both the field controls and the page field controls.
    const Fields::FieldCatalogue catalogue(board);
    Fields::FieldControls::appendDeclarations(declarations, catalogue);
    Fields::PageFieldControls::appendDeclarations(declarations, catalogue);
    Fields::appendPageButtonDeclarations(declarations, board);
    Fields::appendCodePageDeclarations(declarations);
    return declarations;
}

} // namespace Tavrik
