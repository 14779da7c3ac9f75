/*
 * Holds the program's Norwegian texts in two tables and registers them after the framework's. The
 * ids are the link to the rest of the program: messages are loaded by their own ids, while a
 * form's title and a field's help text stand under the id of the form or control itself.
 */
#include "programs/qvdemo/DemoStringTables.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "programs/qvdemo/CDemoForms.h"
#include "programs/qvdemo/DemoResources.h"

namespace {

// Texts with %s are formats, and their placeholders must match the arguments of the Format calls
// in number, type and order: the off-beam text takes the load's name, its position and then the
// span. Where a command's text has a line feed, the part before it is the longer description and
// the part after it the short one.
const StringTableEntry kDemoStrings[] = {
    {IDR_MAINFRAME, "QvDemo"},
    {IDR_DEMOTYPE, "\nqvdok\nQvDemo"},
    {IDS_DEMO_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\QVDEMO_32"},
    {IDS_DEMO_CALC_FAILED, "Kunne ikke utføre beregning."},
    {IDS_DEMO_NO_SPAN, "Bjelken må ha en lengde over 0 mm."},
    {IDS_DEMO_LOADS, "Punktlaster på en fritt opplagt bjelke"},
    {IDS_DEMO_RESULTS, "Opplagerkrefter"},
    {IDS_DEMO_NOT_CALCULATED, "****"},
    {IDS_DEMO_POSITION_OFF_BEAM, "Lasten må stå på bjelken: avstanden x må ligge mellom 0 og %s mm."},
    {IDS_DEMO_LOAD_OFF_BEAM, "Lasten %s står utenfor bjelken: x = %s mm, men bjelken er %s mm lang. Flytt lasten eller endre spennvidden."},
    {IDS_DEMO_LOAD_NOT_A_NUMBER, "Lasten %s har ingen gyldig størrelse eller avstand."},
    // The About box.
    {27008, "V-KALO Zavuda "},
    {27009, "QvDemo versjon 6.22.0"},
    {27010, "Opplagerkrefter for en fritt opplagt bjelke med punktlaster"},
    {27014, "Modul nummer %i"},
    {27055, "QvDemo"},
    {AFX_IDS_APP_TITLE, "QvDemo"},
    {ID_QV_CALCULATE, "Beregn opplagerkreftene\nBeregning"},
};

// The titles of the forms and the help texts of their fields, for the help
// pane.
const StringTableEntry kFormTexts[] = {
    {IDD_DEMO_RUN, "Bjelken: en fritt opplagt bjelke med ett spenn. Spennvidden er avstanden mellom de to opplagrene."},
    {static_cast<UINT>(IDC_DEMO_SPAN), "Spennvidde i mm"},
    {IDD_DEMO_LOAD, "Punktlast: navn, størrelse og avstand fra venstre opplager."},
    {static_cast<UINT>(IDC_DEMO_LOAD_NAME), "Lastens navn"},
    {static_cast<UINT>(IDC_DEMO_LOAD_VALUE), "Lastens størrelse i kN, nedover positiv"},
    {static_cast<UINT>(IDC_DEMO_LOAD_POSITION), "Avstand fra venstre opplager i mm"},
};

} // namespace

void RegisterDemoStringTables()
{
    RegisterFrameworkUiStrings();
    // Both tables are static arrays and last as long as the program. A further table has to be
    // registered here as well, since registering the menus, icons and forms adds no texts.
    CStringTableRegistry::RegisterProgram(kDemoStrings);
    CStringTableRegistry::RegisterProgram(kFormTexts);
}
