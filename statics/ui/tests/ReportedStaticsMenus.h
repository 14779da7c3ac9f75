// The statics' menus that the statics program and the beam design program
// both show, as the report of a started program's menus writes them (see
// framework/ui/tests/ReportedStandardMenus.h), each with room for the
// program's own items.
#pragma once

#include "framework/ui/tests/ReportedStandardMenus.h"

#include <string>

// New section, column, load case and combination, the program's own, then
// the deletion of a data group: in "&Rediger" and in the tree's menu.
inline std::string ReportedNewRecordItems(const std::string& own = "")
{
    return "  32793 Nytt &tverrsnitt | Lag en ny tverrsnittsgeometri\n"
           "  32794 Ny &søyle | Lag en ny søylegeometri\n"
           "  32795 &Nytt lasttilfelle | Lag et nytt lasttilfelle\n"
           "  32796 Ny &kombinasjon | Lag en ny lastkombinasjon\n" +
           own + "  32797 &Slett datagruppe | Slett den valgte datagruppen\n";
}

// The program's own input follows the beam's after a separator.
inline std::string ReportedDataMenu(const std::string& own = "")
{
    return std::string("&Data\n"
                       "  32800 &Materialdata | Vis materialdata\n"
                       "  32802 &Tverrsnittsgeometri | Vis tverrsnittsgeometriene\n"
                       "  32803 &Søyledata | Vis søylegeometriene\n"
                       "  32801 &Hovedgeometri | Vis felt og opplegg\n"
                       "  32805 &Lasttilfeller | Vis lasttilfellene\n"
                       "  32806 Last&kombinasjoner | Vis lastkombinasjonene\n"
                       "  ---\n") +
           (own.empty() ? "" : own + "  ---\n") +
           "  32811 Snittinn&deling... | Velg hvilke snitt tabellene viser\n"
           "  ---\n"
           "  26080 B&eregning...\\tF9 | Beregn resultater\n";
}

// The program's own results follow the statics' after a separator.
inline std::string ReportedResultsMenu(const std::string& own = "")
{
    return std::string("R&esultater\n"
                       "  32824 Sammendrag s&nittkrefter | Vis sammendrag av snittkreftene\n"
                       "  32828 &Forskyvninger | Vis forskyvningene\n"
                       "  32829 &Oppleggskrefter | Vis oppleggskreftene\n"
                       "  32830 &Moment/skjær | Vis moment og skjær i første felt\n") +
           (own.empty() ? "" : "  ---\n" + own);
}

// The tree's menu: cut, copy and paste, then the new records.
inline std::string ReportedStaticsTreeMenu(const std::string& own = "")
{
    return "tree menu\n" + ReportedClipboardItems() + "  ---\n" + ReportedNewRecordItems(own);
}
