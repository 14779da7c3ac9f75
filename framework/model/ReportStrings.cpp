/*
 * Keeps the Norwegian texts of reports and their printing in one constant table and hands that
 * table to the string registry in a single call, which must come before a text is looked up by its
 * id.
 */
#include "framework/model/ReportStrings.h"

#include "platform/base/StringTable.h"

namespace {

// The header's ids 27008 to 27010 have no entry here, because each program supplies those texts
// itself. The first text holds one %s, so it must be formatted with one string argument.
const StringTableEntry kReportStrings[] = {
    {IDS_QV_CANNOT_OPEN_FILE, "Kan ikke åpne filen \"%s\"."},
    // The text kinds of the print fonts.
    {27312, "Firmanavn"},
    {27313, "Adresse"},
    {27314, "Prosjekt- og dokumentavhengig overskrift"},
    {27315, "Topptekst"},
    {27316, "Bunntekst"},
    {27317, "Kapitteloverskrift nivå 1"},
    {27318, "Kapitteloverskrift nivå 2 og lavere"},
    {27319, "Tabelloverskrifter"},
    {27320, "Andre overskrifter"},
    {27321, "Faste tekster"},
    {27322, "Data"},
    {27323, "Forklaringer"},
    // The position kinds of the blank lines.
    {27328, "Etter topptekst"},
    {27329, "Før bunntekst"},
    {27330, "Før kapitteloverskrift nivå 1"},
    {27331, "Før kapitteloverskrift nivå 2 og lavere"},
    {27332, "Før andre overskrifter og tabeller"},
    {27333, "Før nytt avsnitt"},
    {27334, "Før tabellkropp"},
    {IDS_QV_MODULE_LABEL, "Programmodul:"},
    {IDS_QV_CONTENTS_TITLE, "Innholdsfortegnelse"},
    {IDS_QV_BUILDING_REPORT, "Lager utskrift..."},
    {IDS_QV_SENDING_REPORT, "Sender utskrift til skriver..."},
};

} // namespace

void RegisterReportStrings()
{
    CStringTableRegistry::Register(kReportStrings);
}
