/*
 * Turns one static list of column texts per table into string-table ids and serves both sides of
 * the result. On first use the registry walks the lists, gives each distinct text an id and keeps,
 * for each table, its columns as ids. BeamTableColumns answers those ids, and
 * RegisterBeamTableTexts hands the matching texts to the string table. Either may be called first,
 * since both build the same registry, but an id leads to its text only after the registration.
 */
#include "programs/qvbeam/model/BeamTableTexts.h"

#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BeamStrings.h"

#include <cstring>
#include <map>
#include <string>

namespace {

// One column as written in the lists below, still with plain texts; the registry replaces these by
// ids.
struct ColumnText {
    // The column's number in its table, which need not match its place in the list.
    int column;
    const char* explanation;
    const char* heading;
    // The second heading row; null for none, which becomes id 0.
    const char* heading2;
};

// Texts shared by several tables.
constexpr const char* kX = "Avstand fra venstre opplegg til snitt (mm)";
constexpr const char* kUtilUK = "Kapasitetsutnyttelse for det største momentet i bruddgrense (strekk i UK)";
constexpr const char* kUtilOK = "Kapasitetsutnyttelse for det minste momentet i bruddgrense (strekk i OK)";
constexpr const char* kXMax = "Avstand fra venstre opplegg til snitt for største kapasitetsutnyttelse";

// The order within a list is kept in what BeamTableColumns answers: the displacements come as
// columns 3, 0, 4, 5, 1, 2. The tables themselves are sorted by the value of BeamTable, not by
// their place here, and that order decides which table receives its ids first.
const std::map<BeamTable, std::vector<ColumnText>>& Texts()
{
    static const std::map<BeamTable, std::vector<ColumnText>> texts = {
        {BeamTable::kDisplacements,
         {{3, "Forskyvning fra permanente laster etter kort tid", "fgk (mm)", nullptr},
          {0, "Forskyvning fra permanente laster etter lang tid", "fgl (mm)", nullptr},
          {4, "Maksimal forskyvning etter kort tid", "fmaxk (mm)", nullptr},
          {5, "Minimal forskyvning etter kort tid", "fmink (mm)", nullptr},
          {1, "Maksimal forskyvning etter lang tid", "fmaxl (mm)", nullptr},
          {2, "Minimal forskyvning etter lang tid", "fminl (mm)", nullptr}}},
        {BeamTable::kMinimumBeam,
         {{2, "Antall jern i underkant", "nU", nullptr},
          {1, "Diameter for underkantarmering", "ØU (mm)", nullptr},
          {0, "Minste areal for underkantarmering", "ASU (mm2)", nullptr},
          {5, "Antall jern i overkant", "nO", nullptr},
          {4, "Diameter for overkantarmering", "ØO (mm)", nullptr},
          {3, "Minste areal for overkantarmering", "ASO (mm2)", nullptr},
          {8, "Minste areal for armering i flens, strekksone", "Afs (mm2)", nullptr},
          {7, "Minste areal for armering i flens, trykksone", "Aft (mm2)", nullptr},
          {6, "Minste areal for armering i bjelkestegets sider (pr. side)", "Als (mm2)", nullptr}}},
        {BeamTable::kMinimumSlab,
         {{1, "Senteravstand for jern i underkant", "ccU (mm)", nullptr},
          {2, "Diameter for underkantarmering", "ØU (mm)", nullptr},
          {0, "Minste areal for underkantarmering", "ASU (mm2)", nullptr},
          {4, "Senteravstand for jern i overkant", "ccO (mm)", nullptr},
          {5, "Diameter for overkantarmering", "ØO (mm)", nullptr},
          {3, "Minste areal for overkantarmering", "ASO (mm2)", nullptr},
          {6, "Maksimal tillatt senteravstand i strekksone", "ccs (mm)", nullptr},
          {7, "Maksimal tillatt senteravstand for avtrappet armering", "cca (mm)", nullptr},
          {8, "Maksimal tillatt senteravstand for fordelingsarmering på tvers", "cct (mm)", nullptr}}},
        {BeamTable::kMinimumStirrups,
         {{0, "Minste areal for bøylearmering", "Ab (mm2/m)", nullptr},
          {1, "Maksimal tillatt bøyleavstand", "ccb (mm)", nullptr},
          {2, "Maksimal tillatt avstand på tvers mellom bøyleben", "ccbt (mm)", nullptr},
          {3, "Diameter for bøyler", "Øb (mm)", nullptr},
          {4, "Senteravstand for minimums bøylearmering", "ccAb (mm)", nullptr}}},
        {BeamTable::kCapacitySummary,
         {{1, kXMax, "xU (mm)", nullptr},
          {2, "Største kapasitetsutnyttelse i bruddgrense for strekk i UK", "Mfmax/Mduk", nullptr},
          {3, kXMax, "xO (mm)", nullptr},
          {4, "Største kapasitetsutnyttelse i bruddgrense for strekk i OK", "Mfmin/Mdok", nullptr},
          {5, "Største kapasitetsutnyttelse for skjærkraft", "Vred/Vd", nullptr},
          {6, "Maksimal nedbøyning", "fmaxl (mm)", nullptr},
          {7, "Maksimal utnyttelse for riss", "wk/wktil", nullptr}}},
        {BeamTable::kFlangeWidths, {{0, "Effektiv flensbredde.", "Bfl (mm)", nullptr}}},
        {BeamTable::kRequired,
         {{0, "Snittavstand til venstre opplegg i  felt", "x (mm)", nullptr},
          {1, "Innlagt effektiv armering i underkant", "ASUe (mm2)", nullptr},
          {2, "Innlagt effektiv armering i overkant", "ASOe (mm2)", nullptr},
          {3, "Nødvendig armering i underkant", "ASUn (mm2)", nullptr},
          {4, "Nødvendig armering i overkant", "ASOn (mm2)", nullptr},
          {5, "Innlagt bøylearmering", "Abe (mm2)", nullptr},
          {6, "Nødvendig bøylearmering", "Abn (mm2)", nullptr}}},
        {BeamTable::kExtendedSummary,
         {{0, kX, "x", nullptr},
          {2, kUtilUK, "Mfmax/", "Mduk"},
          {1, "Momentkapasitet for strekk i UK (kNm)", "Mduk", nullptr},
          {3, "Strekktøyning i promille pga. Mduk", "Epssu", nullptr},
          {4, "Trykktøyning i promille pga. Mduk", "Epsco", nullptr},
          {6, kUtilOK, "Mfmin/", "Mdok"},
          {5, "Momentkapasitet for strekk i OK (kNm)", "Mdok", nullptr},
          {7, "Strekktøyning i promille pga. Mdok", "Epsso", nullptr},
          {8, "Trykktøyning i promille pga. Mdok", "Epscu", nullptr},
          {9, "Kapasitetsutnyttelse for skjærkraft", "Vred/Vd", nullptr},
          {10, "Maksimal forskyvning etter lang tid (mm)", "fmaxl", nullptr},
          {11, "Maksimal utnyttelse for riss", "wk/wktil", nullptr}}},
        {BeamTable::kMoment,
         {{0, kX, "x", nullptr},
          {2, kUtilUK, "Mfmax/", nullptr},
          {1, "Momentkapasitet for strekk i UK (kNm)", "Mduk", nullptr},
          {3, "Strekktøyning i promille pga. Mduk", "Epssu", nullptr},
          {4, "Trykktøyning i promille pga. Mduk", "Epsco", nullptr},
          {6, kUtilOK, "Mfmin/", nullptr},
          {5, "Momentkapasitet for strekk i OK (kNm)", "Mdok", nullptr},
          {7, "Strekktøyning i promille pga. Mdok", "Epsso", nullptr},
          {8, "Trykktøyning i promille pga. Mdok", "Epscu", nullptr}}},
        {BeamTable::kShear,
         {{0, kX, "x", nullptr},
          {1, "Maksimal skjærkraft", "Vf (kN)", nullptr},
          {2, "Redusert skjærkraft", "Vred (kN)", nullptr},
          {5, "Trykkbruddkapasitet", "Vf/Vdt", nullptr},
          {6, "Kapasitet uten skjærarmering", "Vc (kN)", nullptr},
          {4, "Kapasitetsutnyttelse for strekkbrudd", "Vred/Vd", nullptr},
          {3, "Statisk nødvendig skjærarmering", "Ab (mm2)", nullptr}}},
        {BeamTable::kCrack,
         {{0, kX, "x", nullptr},
          {1, "Moment fra permanent last", "Mg (kN)", nullptr},
          {2, "Moment fra variabel last", "Mp (KN)", nullptr},
          {3, "Karakteristisk rissavstand", "srk (mm)", nullptr},
          {4, "Karakteristisk rissvidde (15.6.2)", "w0k (mm)", nullptr},
          {6, "Beregningsmessig rissvidde (15.2.4)", "w1k (mm)", nullptr},
          {8, "Forhold nødvendig/virkelig overdekning", "c1/c2", nullptr},
          {7, "Tillatt rissvidde", "wd (mm)", nullptr},
          {5, "Utnyttelsesgrad", "wk/wtil", nullptr},
          {9, "Svinntøyning", "Eps.cs", nullptr}}},
        {BeamTable::kUnmet,
         {{0, "Felt", "Felt", nullptr},
          {1, "Snitt hvor kravet ikke er oppfylt", "Avstand (mm)", nullptr},
          {2, "Krav som ikke er oppfylt", "Hva", nullptr},
          {3, "Verdi det kontrolleres mot. Areal, senteravstand, avstand.", "Verdi", nullptr}}},
    };
    return texts;
}

// Second heading rows that the screen shows and the printout does not:
// the moment table prints its utilisations on one row.
struct GridHeading {
    BeamTable table;
    int column;
    const char* heading2;
};
constexpr GridHeading kGridOnlyHeadings[] = {
    {BeamTable::kMoment, 2, "Mduk"},
    {BeamTable::kMoment, 6, "Mdok"},
};

// The second heading for the screen: an entry of kGridOnlyHeadings wins, otherwise the screen
// shows the same as the printout. Column 2 of the moment table has null in its list and gets
// "Mduk" here, while column 2 of the extended summary has "Mduk" in its list and keeps it for
// both.
const char* GridHeading2(BeamTable table, const ColumnText& text)
{
    for (const GridHeading& each : kGridOnlyHeadings) {
        if (each.table == table && each.column == text.column)
            return each.heading2;
    }
    return text.heading2;
}

// Every text once, at ids from IDS_QB_COLUMN_TEXTS on, in the order the
// tables name them; the string table is kept for the life of the program.
struct Registry {
    // Filled once at the end of the constructor and not changed afterwards, so the array given to
    // the string table keeps its address.
    std::vector<StringTableEntry> entries;
    // Owns the characters that entries points to. A copied registry would still point into the
    // strings of the first one, so it is used only by reference.
    std::map<std::string, UINT> ids;
    std::map<BeamTable, std::vector<BeamTableColumn>> columns;

    // Texts are compared by content, not by address: "fmaxl (mm)" stands in both the displacements
    // and the capacity summary and has one id, while "fmaxl" in the extended summary is another
    // text with its own.
    UINT IdOf(const char* text)
    {
        if (!text)
            return 0;
        const auto found = ids.find(text);
        if (found != ids.end())
            return found->second;
        // The count before the insertion is the next free offset: the first text gets 30320, the
        // second 30321. Ids therefore have no gaps, but a text added in the lists moves the ids of
        // those after it. The report's text at 30990 leaves room for 670 distinct texts, 30320 to
        // 30989.
        const UINT id = IDS_QB_COLUMN_TEXTS + static_cast<UINT>(ids.size());
        ids.emplace(text, id);
        return id;
    }

    Registry()
    {
        for (const auto& [table, list] : Texts()) {
            std::vector<BeamTableColumn>& out = columns[table];
            // A braced list is evaluated from left to right, so new ids go to the explanation
            // first, then the heading, the second heading and the screen's second heading. Column
            // 0 of the unmet requirements uses "Felt" twice and gets the same id for both; column
            // 2 of the moment table gets 0 for the printout and the id of "Mduk" for the screen.
            for (const ColumnText& c : list)
                out.push_back({c.column, IdOf(c.explanation), IdOf(c.heading), IdOf(c.heading2),
                               IdOf(GridHeading2(table, c))});
        }
        // Runs after all ids are given. The entries come out sorted by text, so their ids are not
        // in ascending order. A map does not move its keys, so the pointers from c_str() hold as
        // long as the registry does.
        for (const auto& [text, id] : ids)
            entries.push_back({id, text.c_str()});
    }
};

Registry& TheRegistry()
{
    // Built by the first caller and kept until the program ends, so the references and pointers
    // handed out stay valid.
    static Registry registry;
    return registry;
}

} // namespace

const std::vector<BeamTableColumn>& BeamTableColumns(BeamTable table)
{
    // A table without texts gets an empty list, which operator[] inserts at the first request;
    // that is why the registry is not const here. References to other tables' lists stay valid
    // through such an insertion.
    return TheRegistry().columns[table];
}

void RegisterBeamTableTexts()
{
    // Builds the registry if no column has been asked for yet.
    const Registry& registry = TheRegistry();
    CStringTableRegistry::Register(registry.entries.data(), registry.entries.size(), StringTableOwner::Program);
}
