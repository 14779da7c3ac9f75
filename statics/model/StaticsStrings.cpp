/*
 * Holds the Norwegian texts of the statics model and hands them to the string registry, where they
 * can be looked up by id. There are two tables: one with ids spread over several ranges, and a
 * small one whose ids come from the statics' own block. One function registers both after the core
 * texts, and another exposes only the small table. The tables are constant data, so nothing here
 * changes after registration.
 */
#include "statics/model/StaticsStrings.h"

#include "framework/model/CoreStrings.h"
#include "platform/base/StringTable.h"

namespace {

// Some ids are reached by adding a number to a base constant, so their runs must stay without gaps
// and in meaning order: 1043 to 1049 for support types, 1170 to 1174 for kinds, 2551 to 2563 for
// load categories. Support type 3 gives 1046, "Søyle under", and category 2 gives 2553, "A:
// Boliger". The entries do not ascend throughout: 1821 stands before 1818.
const StringTableEntry kStaticsStrings[] = {
    {1043, "Utkrager"},
    {1044, "Fri"},
    {1045, "Fjær"},
    {1046, "Søyle under"},
    {1047, "Søyle over"},
    {1048, "Søyle under/over"},
    {1049, "Innspent"},
    {1169, "Beregnes ikke"},
    {1170, "Brudd"},
    {1171, "Bruks (riss+nedb.)"},
    {1172, "Kun riss"},
    {1173, "Kun nedbøyning"},
    {1174, "Bruks"},
    {1800, "Det er ikke gitt inn noen materialdata."},
    {1801, "Det er ikke gitt inn noen tverrsnittsgeometrier."},
    {1802, "Det er ikke gitt inn noen opplegg eller felt."},
    {1803, "Det er ikke gitt inn noen lasttilfeller."},
    {1804, "Det er ikke gitt inn noen kombinasjoner."},
    {1805, "Noen staver mangler start- eller sluttknutepunkt."},
    {1806, "Noen staver mangler materialdata."},
    {1807, "Noen staver mangler geometridata."},
    {1808, "Noen knutepunkter mangler stav til høyre."},
    {1809, "Noen søyleopplegg mangler søyle-ID:er."},
    {1810, "Noen laster ligger på et felt som er blitt slettet."},
    {1811, "Noen laster ligger utenfor det felt de tilhører."},
    {1812, "Noen trapeslaster slutter utenfor bjelkeslutt."},
    {1813, "Noen lasttilfeller som inngår i kombinasjoner er blitt slettet, eller det er gitt inn motstridende "
           "lastfaktorer."},
    {1814, "Konstruksjonen er ikke stabil"},
    {1815, "Noen opplegg overlapper hverandre"},
    {1816, "Andelen permanent last kan ikke være større enn psi for bruksgrensekombinasjoner."},
    {1821, "Et felt må ha en lengde større enn null."},
    {1818, "Noen laster har ugyldig intensitet eller størrelse."},
    {1854, "Ingen bruddgrensekombinasjoner er definert. Statikkresultater bruker bruksgrensekombinasjoner."},
    {1855, "Ingen bruksgrensekombinasjoner er definert. Nedbøyninger kan ikke beregnes."},
    {1858, "Inndata er endret. \nDa må du beregne statikken påny."},
    {1860, "Feil ved matriseinvertering - Ett pivotelement er null."},
    {1861, "Feil ved matriseinvertering - Matrisen er nesten singulær\n"
           "(sannsynligvis fordi forskjellen i stavstivheter er for stor)"},
    {1871, "Navn på tverrsnittsgeometri"},
    {1874, "Beregnet egenvekt"},
    {1890, "Du har angitt egenvekt og dominerende på samme lasttilfelle. Bruk NS3490 som kveldslektyre i kveld."},
    {1900, "Generell"},
    {2576, "Dette tverrsnitt er i bruk. Skal disse feltene slettes?"},
    {2577, "Dette feltet har laster. Skall disse lastene slettes?"},
    {2551, "Ikke med i generering"},
    {2552, "Egenvekt"},
    {2553, "A: Boliger"},
    {2554, "B: Kontorer"},
    {2555, "C: Forsamlingslokaler"},
    {2556, "D: Butikker"},
    {2557, "E: Lager"},
    {2558, "F: Kjøretøy < 30 kN"},
    {2559, "G: Kjøretøy < 160 kN"},
    {2560, "H: Tak"},
    {2561, "Snølaster"},
    {2562, "Vindlaster"},
    {2563, "Temperaturlaster"},
    {2572, " er dominerende"},
    {2573, "Tilnærmet permanent"},
    {2574, " er dominerende. Karakteristisk"},
    {2575, " er dominerende. Ofte forekommende."},
    {2578, "Denne lasten ingår i kombinasjoner. Skal de fjernes fra disse?"},
    {2582, "Denne søylegeomtri er i bruk. Skal disse oppleggene endres til Fri?"},
    {5185, "Lastkombinasjoner"},
    {5171, "Kan ikke ha utkrager eller fast innspent her."},
};

// The model's own texts, in the statics' block of ids.
const StringTableEntry kStaticsOwnStrings[] = {
    {IDS_ST_ZERO_LENGTH, "Noen staver har lengde null."},
    {IDS_ST_SUPPORT_VALUES, "Noen opplegg har ugyldig oppleggstype, posisjon, bredde, fjærkonstant eller søyledata."},
};

} // namespace

std::span<const StringTableEntry> StaticsOwnStrings()
{
    // The span takes its length from the array type, so an added entry is included without further
    // change. The array has static storage, so the span stays valid after the return.
    return kStaticsOwnStrings;
}

void RegisterStaticsStrings()
{
    // Registering the core texts here means a program that starts only the statics has them too.
    // No flag guards a second call, so its being harmless rests on this function and on the
    // registry.
    RegisterCoreStrings();
    CStringTableRegistry::Register(kStaticsStrings);
    CStringTableRegistry::Register(kStaticsOwnStrings);
}
