/*
 * Hands the Norwegian texts of the shared windows to CStringTableRegistry, keyed by number. The
 * tables for the general windows, the graphic windows and the page setup are kept here; the core,
 * report and graphics texts and the command prompts are fetched from their own modules by the same
 * function. Command and control ids double as text ids: the margin fields of the page setup, for
 * example, key their own prompts. Where a text has two parts split by a newline, the first is the
 * status bar prompt and the second the tool tip, so the newline has to survive an edit.
 */
#include "framework/ui/FrameworkUiStrings.h"

#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/PageSetupResources.h"
#include "framework/ui/StandardMenus.h"
#include "framework/ui/UiResources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"

namespace {

// The framework's windows.
const StringTableEntry kUiStrings[] = {
    {AFX_IDS_IDLEMESSAGE, "Trykk F1 for hjelp"},
    {27062, "Svar bekreftende, lukk vinduet og lagre eventuelle endringer"},
    {27063, "Lukk vinduet og forkast eventuelle endringer"},
    {27064, "Avbryt handlingen"},
    {27065, "Gjenta handlingen"},
    {27066, "Ignorer feil"},
    {IDS_QV_CANNOT_CONVERT, "Kan ikke konvertere \"%s\" til %s."},
    {IDS_QV_WHOLE_NUMBER, "heltall"},
    {IDS_QV_REAL_NUMBER, "flyttall"},
    {IDS_QV_CHANGE_LIMITS_QUESTION, "Ønsker du å endre grensene?"},
    {IDS_QV_CANNOT_CHANGE_LIMITS, "Kan ikke endre grensene for dette feltet."},
    {IDS_QV_FIXED_LOWER_ABOVE_UPPER, "Fast nedre grense kan ikke være større enn fast øvre grense."},
    {IDS_QV_USER_LOWER_ABOVE_UPPER, "Brukerstyrt nedre grense kan ikke være større enn brukerstyrt øvre grense."},
    {IDS_QV_USER_LOWER_BELOW_FIXED, "Brukerstyrt nedre grense kan ikke være mindre enn fast nedre grense."},
    {IDS_QV_USER_UPPER_ABOVE_FIXED, "Brukerstyrt øvre grense kan ikke være større enn fast øvre grense."},
    {IDS_QV_DEFAULT_OUTSIDE_LIMITS, "Defaultverdi ligger utenfor grensene."},
    {IDS_QV_MENU_COPY, "Kopier"},
    // The navigation of the list and item views.
    {ID_QV_NAV_PREVIOUS, "Velg forrige objekt\nForrige objekt"},
    {ID_QV_NAV_OVERVIEW, "Velg oversikt over alle objekter\nOversikt"},
    {ID_QV_NAV_NEW, "Velg nytt objekt av denne type\nNytt objekt"},
    {ID_QV_NAV_EDIT, "Velg å editere/se på dette objekt\nEditere objekt "},
    {ID_QV_NAV_DELETE, "Velg å slette dette objekt\nSlette objekt"},
    {ID_QV_NAV_NEXT, "Velg neste objekt\nNeste objekt"},
};

// The graphic windows.
const StringTableEntry kDrawStrings[] = {
    {IDS_QV_CLICK_POINT_FIRST, "Vennligst klikk på det punktet som neste punkt skal legges inn bak."},
    {IDS_QV_OPTIONS_ITEM, "Alternativer..."},
    {IDS_QV_COLOURS_ITEM, "Farger..."},
    {26064, "Vis eller skjul verktøyfeltet\nVis verktøyfelt"},
    {26065, "Vis eller skjul verktøylinjen\nVis verktøylinje"},
    {26066, "Vis eller skjul statuslinjen\nVis statuslinje"},
    {26067, "Vis eller skjul linjalene\nVis linjaler"},
};

// The page setup.
const StringTableEntry kPageSetupStrings[] = {
    {IDS_QV_PAGE_SETUP_CAPTION, "Utskriftsformat"},
    {IDC_QV_TOP_MARGIN, "Angi toppmarg"},
    {IDC_QV_BOTTOM_MARGIN, "Angi bunnmarg"},
    {IDC_QV_LEFT_MARGIN, "Angi venstremarg"},
    {IDC_QV_RIGHT_MARGIN, "Angi høyremarg"},
};

} // namespace

// A table added above needs its own call here, or its texts stay unregistered.
void RegisterFrameworkUiStrings()
{
    RegisterCoreStrings();
    RegisterReportStrings();
    RegisterGraphicsStrings();
    // Passed as a whole array without a count, so an entry added to the table needs no change
    // here.
    CStringTableRegistry::Register(kUiStrings);
    CStringTableRegistry::Register(kDrawStrings);
    // The prompts arrive as a bare pointer, so their number has to travel separately.
    // StandardCommandPrompts fills it in and must have returned before Register reads it; nested
    // in one argument list, the order of the two would be unspecified.
    std::size_t promptCount = 0;
    const StringTableEntry* prompts = StandardCommandPrompts(promptCount);
    CStringTableRegistry::Register(prompts, promptCount);
    CStringTableRegistry::Register(kPageSetupStrings);
}
