// The dialog templates of the reinforcement and result views, in dialog
// units of "MS Sans Serif" 8, and their texts. A general-data control has
// its label at its id + 2 and its unit at its id + 3, both from the string
// table.
#include "programs/qvsoil/ui/GeoMemberViewResources.h"

#include "platform/base/StringTable.h"
#include "platform/dialog/DialogItems.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsoil/ui/CBTArmSkGeoView.h"
#include "programs/qvsoil/ui/CGGenArmView.h"
#include "programs/qvsoil/ui/CGMinArmView.h"
#include "programs/qvsoil/ui/CGStabilResultView.h"
#include "programs/qvsoil/ui/CGeoResultView.h"
#include "programs/qvsoil/ui/CLArmSGeoView.h"
#include "programs/qvsoil/ui/CSArmSGeoView.h"
#include "programs/qvsoil/model/SoilStrings.h"

#include <iterator>
#include <vector>

namespace {

using DialogItems::Grid;
using DialogItems::kDropStyle;
using DialogItems::kEditStyle;
using DialogItems::kListStyle;
using DialogItems::Label;

// Text searches this table when the forms are built, so a label that a template needs then must
// stand here and not in kOwnTexts. The general data take their ids in steps of four: for control
// 3000 the help text is 3000, the label ØUS 3002 and the unit mm 3003, and the next control is
// 3004. The three splice labels use one number both as the control's id and as the text's id.
const StringTableEntry kTexts[] = {
    // The general data of the wall.
    {3000, "Diameter for jern i UK såle"}, {3002, "ØUS"}, {3003, "mm"},
    {3004, "Diameter for jern i OK såle"}, {3006, "ØOS"}, {3007, "mm"},
    {3008, "Diameter for jern i bakkant mur"}, {3010, "ØBM"}, {3011, "mm"},
    {3012, "Diameter for jern i forkant mur"}, {3014, "ØFM"}, {3015, "mm"},
    {3016, "Overdekning for jern i UK såle"}, {3018, "cUS"}, {3019, "mm"},
    {3020, "Overdekning for jern i OK såle"}, {3022, "cOS"}, {3023, "mm"},
    {3024, "Overdekning for jern i bakkant mur"}, {3026, "cBM"}, {3027, "mm"},
    {3028, "Overdekning for jern i forkant mur"}, {3030, "cFM"}, {3031, "mm"},
    // Of the footings.
    {3040, "Diameter for jern i UK lengderetningen"}, {3042, "ØUL"}, {3043, "mm"},
    {3044, "Diameter for jern i OK lengderetningen"}, {3046, "ØOL"}, {3047, "mm"},
    {3048, "Diameter for jern i UK bredderetningen"}, {3050, "ØUB"}, {3051, "mm"},
    {3052, "Diameter for jern i OK bredderetningen"}, {3054, "ØOB"}, {3055, "mm"},
    {3056, "Diameter for skjærarmeringen i lengderetningen"}, {3058, "ØSL"}, {3059, "mm"},
    {3060, "Diameter for skjærarmeringen i bredderetningen"}, {3062, "ØSB"}, {3063, "mm"},
    {3064, "Diameter for søylearmeringen"}, {3066, "ØS"}, {3067, "mm"},
    {3068, "Overdekning for jern i UK lengderetningen"}, {3070, "cUL"}, {3071, "mm"},
    {3072, "Overdekning for jern i OK lengderetningen"}, {3074, "cOL"}, {3075, "mm"},
    {3076, "Overdekning for jern i UK bredderetningen"}, {3078, "cUB"}, {3079, "mm"},
    {3080, "Overdekning for jern i OK bredderetningen"}, {3082, "cOB"}, {3083, "mm"},
    {3084, "Overdekning for søylearmeringen"}, {3086, "cS"}, {3087, "mm"},
    {3096, "Hellningsvinkel for skjærarmeringen i lengderetningen"}, {3098, "AlfaSL"}, {3099, "grader"},
    {3100, "Hellningsvinkel for skjærarmeringen i bredderetningen"}, {3102, "AlfaSB"}, {3103, "grader"},
    {3104, "Type skjærarmering i lengderetningen"}, {3106, "TypeSL"}, {3107, ""},
    {3108, "Type skjærarmering i bredderetningen"}, {3110, "TypeSB"}, {3111, ""},
    {IDS_GA_STIRRUPS, "Bøyler"}, {IDS_GA_BENT_BARS, "Oppbøyde jern"},

    // The help texts of the views.
    {IDS_GEO_HELP_GENERAL, "\tGenerelle armeringsdata\n\nDiametre og overdekninger som programmet bruker når det "
                           "beregner armeringen."},
    {IDS_GEO_HELP_TENSION, "\tInnlagt strekkarmering\n\nNår armeringen beregnes, skriver programmet over disse "
                           "dataene."},
    {IDS_GEO_HELP_SPLICE, "\tArmering i søylen\n\nSkjøtejern som trengs mellom fundamentet og søylen."},
    {IDS_GEO_HELP_TENSION_FOOTING, "\tInnlagt strekkarmering\n\nNår armeringen beregnes, skriver programmet over "
                                   "disse dataene. Flere linjer i en gruppe kan bety at fundamentet trenger mer "
                                   "armering i midtpartiet."},
    {IDS_GEO_HELP_MINIMUM, "\tBeregnet minimumsarmering"},
    {IDS_GEO_HELP_CAPACITY, "\tKapasitetskontroll"},
    {IDS_GEO_HELP_COLUMN, "\tSøyleberegning"},
    {IDS_GEO_HELP_PUNCHING, "\tGjennomlokkingskontroll"},
    {IDS_GEO_HELP_CRACKS, "\tRisskontroll"},
    {IDS_GEO_HELP_STABILITY, "\tStabilitet\n\nTabellen viser høyeste utnyttelsesgrad for velting for hver "
                             "kombinasjon.\nKlikk på kombinasjonen i tabellen for å se grunntrykkets utbredelse."},
    {IDS_GEO_HELP_BEARING, "\tGrunnbrudd\n\nTabellen viser høyeste utnyttelsesgrad for grunnbrudd for hver "
                           "kombinasjon.\nKlikk på kombinasjonen i tabellen for å se grunntrykkets utbredelse."},
    {IDS_GEO_PUNCHING_X, "Gjennomlokking X-retn."},
    {IDS_GEO_PUNCHING_Z, "Gjennomlokking Z-retn."},
    {IDC_GEO_SPLICE_SIDES, "Søylearmering på venstre og høyre side"},
    {IDC_GEO_SPLICE_ENDS, "Søylearmering på øvre og nedre side"},
    {IDC_GEO_SPLICE_ROUND, "Armering i sirkulær søyle"},

    // The minimum tables.
    {IDS_GEO_MIN_PART_HELP, "Mur resp. såle"},
    {IDS_GEO_MIN_DIRECTION_HELP, "Armeringsretning. X= Bredderetn, Z= Lengderetn"},
    {1420, "Avstand til snittet fra overkant såle"},
    {1424, "Diameter for armering i bakkant mur resp underkant såle"},
    {1428, "Diameter for armering i forkant mur resp overkant såle"},
    {1432, "Diameter for armering i underkant fundament"},
    {1436, "Diameter for armering i overkant fundament"},
    {1440, "Senteravstand for armering i bakkant mur resp underkant såle"},
    {1444, "Senteravstand for armering i forkant mur resp overkant såle"},
    {1448, "Senteravstand for armering i underkant fundament"},
    {1452, "Senteravstand for armering i overkant fundament"},
    {1456, "Minste areal for armering i bakkant mur resp underkant såle"},
    {1460, "Minste areal for armering i forkant mur resp overkant såle"},
    {1464, "Minste areal for armering i underkant fundament"},
    {1468, "Minste areal for armering i overkant fundament"},
};

// The views' own texts: the descriptions and heads of the grids' columns.
const StringTableEntry kOwnTexts[] = {
    // The minimum reinforcement's columns.
    {24130, "Snitt"}, {24131, "ØU(mm)"}, {24132, "ccU(mm)"}, {24133, "AsU(mm2/m)"},
    {24134, "ØO(mm)"}, {24135, "ccO(mm)"}, {24136, "AsO(mm2/m)"},

    // The bar grids.
    {IDS_GC_DIAMETER, "Diameter for jern"}, {IDS_GC_DIAMETER_HEAD, "Ø (mm)"},
    {IDS_GC_SPACING, "Senteravstand for jern"}, {IDS_GC_SPACING_HEAD, "cc (mm)"},
    {IDS_GC_COVER, "Overdekning for jern"}, {IDS_GC_COVER_HEAD, "c (mm)"},
    {IDS_GC_START, "Startpunkt for armeringen"}, {IDS_GC_END, "Sluttpunkt for armeringen"},
    {IDS_GC_LENGTH, "Armeringslengde"},
    {24110, "X1 (mm)"}, {24111, "X2 (mm)"}, {24112, "X3 (mm)"},
    {24113, "Y1 (mm)"}, {24114, "Y2 (mm)"}, {24115, "Y3 (mm)"},
    {24116, "Z1 (mm)"}, {24117, "Z2 (mm)"}, {24118, "Z3 (mm)"},
    {IDS_GC_START_FACTOR, "Forankringsfaktor i startpunkt"}, {IDS_GC_START_FACTOR_HEAD, "F1"},
    {IDS_GC_END_FACTOR, "Forankringsfaktor i sluttpunkt"}, {IDS_GC_END_FACTOR_HEAD, "F2"},
    {IDS_GC_LATERAL_START, "Startpunkt tvers armeringen"}, {IDS_GC_LATERAL_END, "Sluttpunkt tvers armeringen"},
    {IDS_GC_COUNT, "Antall jern"}, {IDS_GC_COUNT_HEAD, "n (stk)"},

    // The capacity, crack and column results.
    {24140, "Avstand til snitt"}, {24141, "Snitt"},
    {24142, "Største moment i snittet"}, {24143, "M+(kNm/m)"},
    {24144, "Minste moment i snittet"}, {24145, "M-(kNm/m)"},
    {24146, "Største skjærkraft i snittet"}, {24147, "T(kN/m)"},
    {24148, "Største redusert skjærkraft i snittet"}, {24149, "Tred(kN/m)"},
    {24150, "Utnyttelsesgrad for strekk i UK"}, {24151, "Uu"},
    {24152, "Armeringsareal i UK"}, {24153, "Au(mm2/m)"},
    {24154, "Utnyttelsesgrad for strekk i OK"}, {24155, "Uo"},
    {24156, "Armeringsareal i OK"}, {24157, "Ao(mm2/m)"},
    {24158, "Utnyttelsesgrad for skjærkrafter"}, {24159, "Us"},
    {24160, "Moment fra permanent last"}, {24161, "Mg (kN)"},
    {24162, "Moment fra variabel last"}, {24163, "Mp (kN)"},
    {24164, "Karakteristisk rissavstand"}, {24165, "srk (mm)"},
    {24166, "Karakteristisk rissvidde (15.6.2)"}, {24167, "w0k (mm)"},
    {24168, "Beregningsmessig rissvidde (15.2.4)"}, {24169, "w1k (mm)"},
    {24170, "Forhold nødvendig/virkelig overdekning."}, {24171, "c1/c2"},
    {24172, "Tillatt rissvidde"}, {24173, "wd (mm)"},
    {24174, "Utnyttelsesgrad"}, {24175, "wk/wd"},
    {24176, "Svinntøyning"}, {24177, "Eps.cs"},
    {24180, "Moment om akse. X= Bredderetn, Z= Lengderetn, X + Z= Resultanten av Mx og Mz"}, {24181, "Retning"},
    {24182, "Mg(kNm)"}, {24183, "Mp(kNm)"},
    {24184, "Normalkraft fra permanent last"}, {24185, "Ng(kN)"},
    {24186, "Normalkraft fra variabel last"}, {24187, "Np(kN)"},
    {24188, "Moment fra minste eksentrisitet"}, {24189, "Me(kNm)"},
    {24190, "Tilleggsmoment"}, {24191, "Mt(kNm)"},

    // The punching results.
    {24200, "Helningsvinkel for skjærarmeringen"}, {24201, "alfa"}, {24202, "(grader)"},
    {24203, "Zavudaens skjærkraftskapasitet med skjærarmering"}, {24204, "Fvcd1"}, {24205, "(kN/m)"},
    {24206, "Zavudaens skjærkraftkapasitet pr lengdeenhet uten skjærarmering"}, {24207, "Fvcd0"},
    {24208, "Trykkbruddkapasitet"}, {24209, "Fvccd"},
    {24210, "Utnyttelsegrad for skjær (trykkbrudd)"}, {24211, "Ust"},
    {24212, "Største strekkarmering som kan legges inn"}, {24213, "AslMax"}, {24214, "(mm2/m)"},
    {24215, "Mulig skjærkapasitet med maksimal strekkarmering"}, {24216, "FvcdMax"},
    {24220, "Betegnelse for snittet"}, {24221, "Snitt "},
    {24222, "Avstand til snitt fra fra senter lastflate"}, {24223, "Avst"}, {24224, "(mm)"},
    {24225, "Antall bøyler per side."}, {24226, "Antall jern per side"}, {24227, "n"}, {24228, "(stk)"},
    {24229, "Nødvendig areal for skjærarmeringen"}, {24230, "Asv"}, {24231, "(mm2/side)"},
    {24232, "Skjærkraft pr lengdeenhet"}, {24233, "Vf"},
    {24234, "Utnyttelsesgrad for skjær (strekkbrudd)"}, {24235, "Uss"},
    {24236, "Effektiv bruddlinje på denne side"}, {24237, "Leff"}, {24238, "(mm)"},
    {24239, "Nødvendig skjærarmering per lengdeenhet"}, {24240, "Asv1"},
    {24241, "Strekkarmering i snittet"}, {24242, "Asl"},
};

// Looks the id up in kTexts directly and not through the string table registry. The first entry
// with the id wins. An unknown id gives an empty string, never null, so a mistyped id shows as a
// blank label and not as an error. The returned pointer stays valid for the whole run, as the
// table is static.
const char* Text(UINT id)
{
    for (const StringTableEntry& entry : kTexts) {
        if (entry.id == id)
            return entry.text;
    }
    return "";
}

// A general-data row: label, control, unit. Kinds: 0 edit, 1 editable
// combo box (diameters), 2 list (types).
struct GeneralRow {
    int id;
    int kind;
};
constexpr short kRowHeight = 16;
constexpr short kTop = 7;

// Appends three items for each row to the caller's list and moves down one row height, starting at
// kTop on each call; this puts columns added with different x side by side, row by row. With x = 7
// and id 3000 the label 3002 stands at 7, the control at 7 + 36 = 43 with width 56, and the unit
// 3003 at 7 + 36 + 56 + 4 = 103. The unit ends at 133, clear of the next column at 150.
void AddGeneralRows(std::vector<DialogItemTemplate>& items, short x, std::initializer_list<GeneralRow> rows)
{
    short y = kTop;
    for (const GeneralRow& row : rows) {
        items.push_back(Label(row.id + 2, Text(static_cast<UINT>(row.id + 2)), x, y, 34));
        // Room for a value of six decimals, as the data's format writes it.
        const short cx = row.kind == 2 ? 70 : 56;
        const DWORD style = row.kind == 0 ? kEditStyle : row.kind == 1 ? kDropStyle : kListStyle;
        // A combo box's height takes in its dropped-down list, hence 90 against 12 for an edit
        // box. Closed, it is only as high as its font needs, so it does not fill the rows below.
        items.push_back({row.kind == 0 ? "Edit" : "ComboBox", nullptr, row.id, style, static_cast<short>(x + 36), y, cx,
                         static_cast<short>(row.kind == 0 ? 12 : 90)});
        items.push_back(Label(row.id + 3, Text(static_cast<UINT>(row.id + 3)), static_cast<short>(x + 36 + cx + 4), y,
                              30));
        y = static_cast<short>(y + kRowHeight);
    }
}

// A dialog together with the size and items it is made from. The dialog member stays empty until
// the last loop of BuildForms fills it.
struct Form {
    UINT id;
    short cx;
    short cy;
    std::vector<DialogItemTemplate> items;
    DialogTemplate dialog{};
};

// The list is a static local, created at the first call and kept until the program ends. Adding to
// the vector may move its elements, so no reference to a form may be held across an AddForm.
std::vector<Form>& Forms()
{
    static std::vector<Form> forms;
    return forms;
}

void AddForm(UINT id, short cx, short cy, std::vector<DialogItemTemplate> items)
{
    Forms().push_back({id, cx, cy, std::move(items)});
}

// Two bar grids, one above the other, each under its label.
std::vector<DialogItemTemplate> TensionItems(int upper, const char* upperText, int lower, const char* lowerText,
                                             int columns)
{
    // The callers pass 8 or 10 columns. Any count above 8 gives a grid of 10, while the width
    // below follows the count itself, so another number would make the two disagree.
    const char* size = columns > 8 ? "MaxCols=10 MaxRows=1" : "MaxCols=8 MaxRows=1";
    // One share of 34 units more than there are columns, and 12 besides: 8 columns give 34 * 9 +
    // 12 = 318, which ends at 325 in a form of 340, and 10 give 386, which ends at 393 in one of
    // 410.
    const short cx = static_cast<short>(34 * (columns + 1) + 12);
    // Both labels carry IDC_STATIC, so neither can be fetched by an id of its own. Downwards the
    // upper grid fills 16 to 116, the second label starts at 122 and the lower grid fills 134 to
    // 234, inside the form's height of 240.
    return {Label(IDC_STATIC, upperText, 7, 4, 200), Grid(upper, size, 7, 16, cx, 100),
            Label(IDC_STATIC, lowerText, 7, 122, 200), Grid(lower, size, 7, 134, cx, 100)};
}

// Collects every form first and then turns them all into templates in one loop at the end. A form
// added after that loop would never be registered, and a second run would append all the forms
// again.
void BuildForms()
{
    std::vector<DialogItemTemplate> wall;
    // Diameters as combo boxes on the left and covers as edit boxes on the right, in the same
    // order, so each cover stands level with the diameter of the same bars.
    AddGeneralRows(wall, 7, {{IDC_GA_WALL_D_BASE_BOTTOM, 1}, {IDC_GA_WALL_D_BASE_TOP, 1},
                             {IDC_GA_WALL_D_STEM_BACK, 1}, {IDC_GA_WALL_D_STEM_FRONT, 1}});
    AddGeneralRows(wall, 150, {{IDC_GA_WALL_C_BASE_BOTTOM, 0}, {IDC_GA_WALL_C_BASE_TOP, 0},
                               {IDC_GA_WALL_C_STEM_BACK, 0}, {IDC_GA_WALL_C_STEM_FRONT, 0}});
    AddForm(IDD_GEO_GENERAL_WALL, 290, 80, std::move(wall));

    std::vector<DialogItemTemplate> footing;
    AddGeneralRows(footing, 7, {{IDC_GA_D_BOTTOM_LENGTH, 1}, {IDC_GA_D_TOP_LENGTH, 1}, {IDC_GA_D_BOTTOM_WIDTH, 1},
                                {IDC_GA_D_TOP_WIDTH, 1}, {IDC_GA_D_COLUMN, 1}, {IDC_GA_D_SHEAR_WIDTH, 1},
                                {IDC_GA_D_SHEAR_LENGTH, 1}});
    // Must keep the order of the first column: each cover stands beside the diameter of the same
    // bars, and the two angles beside the shear bar diameters of the same direction.
    AddGeneralRows(footing, 150, {{IDC_GA_C_BOTTOM_LENGTH, 0}, {IDC_GA_C_TOP_LENGTH, 0},
                                  {IDC_GA_C_BOTTOM_WIDTH, 0}, {IDC_GA_C_TOP_WIDTH, 0}, {IDC_GA_C_COLUMN, 0},
                                  {IDC_GA_ANGLE_WIDTH, 0}, {IDC_GA_ANGLE_LENGTH, 0}});
    // The type lists start again at the top, level with the first two rows. Being 70 wide they end
    // at 300 + 36 + 70 = 406 and their unit labels at 440, within the form's 460.
    AddGeneralRows(footing, 300, {{IDC_GA_TYPE_WIDTH, 2}, {IDC_GA_TYPE_LENGTH, 2}});
    AddForm(IDD_GEO_GENERAL_FOOTING, 460, 130, std::move(footing));

    std::vector<DialogItemTemplate> strip;
    // The strip uses the footing's ids for the width direction, so its labels and help texts are
    // those of the footing.
    AddGeneralRows(strip, 7, {{IDC_GA_D_BOTTOM_WIDTH, 1}, {IDC_GA_D_TOP_WIDTH, 1}});
    AddGeneralRows(strip, 150, {{IDC_GA_C_BOTTOM_WIDTH, 0}, {IDC_GA_C_TOP_WIDTH, 0}});
    AddForm(IDD_GEO_GENERAL_STRIP, 290, 48, std::move(strip));

    AddForm(IDD_GEO_TENSION_STEM, 340, 240,
            TensionItems(IDC_GEO_GRID_STEM_UPPER, "Armering i bakkant mur", IDC_GEO_GRID_STEM_LOWER,
                         "Armering i forkant mur", 8));
    AddForm(IDD_GEO_TENSION_BASE, 340, 240,
            TensionItems(IDC_GEO_GRID_BASE_UPPER, "Armering i underkant såle", IDC_GEO_GRID_BASE_LOWER,
                         "Armering i overkant såle", 8));
    // The strip's grids have the same ids as those of the wall's base, 2004 and 2006. This works
    // because they stand in separate forms; a lookup by id must be made in the right form.
    AddForm(IDD_GEO_TENSION_STRIP, 340, 240,
            TensionItems(IDC_GEO_GRID_BASE_UPPER, "Armering i underkant", IDC_GEO_GRID_BASE_LOWER,
                         "Armering i overkant", 8));
    AddForm(IDD_GEO_TENSION_FOOTING_WIDTH, 410, 240,
            TensionItems(IDC_GEO_GRID_FOOTING_WIDTH_UPPER, "Armering i underkant", IDC_GEO_GRID_FOOTING_WIDTH_LOWER,
                         "Armering i overkant", 10));
    AddForm(IDD_GEO_TENSION_FOOTING_LENGTH, 410, 240,
            TensionItems(IDC_GEO_GRID_FOOTING_LENGTH_UPPER, "Armering i underkant",
                         IDC_GEO_GRID_FOOTING_LENGTH_LOWER, "Armering i overkant", 10));

    // The splice bars: the circular column's label takes the place of the
    // first.
    AddForm(IDD_GEO_SPLICE, 200, 200,
            {Label(IDC_GEO_SPLICE_SIDES, Text(IDC_GEO_SPLICE_SIDES), 7, 4, 186),
             Label(IDC_GEO_SPLICE_ROUND, Text(IDC_GEO_SPLICE_ROUND), 7, 4, 186),
             Grid(IDC_GEO_GRID_SPLICE_FIRST, "MaxCols=3 MaxRows=1", 7, 16, 150, 76),
             Label(IDC_GEO_SPLICE_ENDS, Text(IDC_GEO_SPLICE_ENDS), 7, 100, 186),
             Grid(IDC_GEO_GRID_SPLICE_SECOND, "MaxCols=3 MaxRows=1", 7, 112, 150, 76)});

    // The form is the grid with a margin of 7 units on each side: 7 + 316 + 7 = 330 and 7 + 116 +
    // 7 = 130. A new grid size needs the form's size changed with it. The other forms with a
    // single grid keep at least the same margin.
    AddForm(IDD_GEO_MINIMUM_WALL, 330, 130,
            {Grid(IDC_GEO_GRID_MINIMUM_WALL, "MaxCols=8 MaxRows=1", 7, 7, 316, 116)});
    AddForm(IDD_GEO_MINIMUM_FOOTING, 300, 130,
            {Grid(IDC_GEO_GRID_MINIMUM_FOOTING, "MaxCols=7 MaxRows=1", 7, 7, 284, 116)});
    AddForm(IDD_GEO_CAPACITY, 440, 160,
            {Grid(IDC_GEO_GRID_CAPACITY, "MaxCols=11 MaxRows=1", 7, 7, 426, 146)});
    AddForm(IDD_GEO_CRACKS, 440, 160, {Grid(IDC_GEO_GRID_CRACKS, "MaxCols=11 MaxRows=1", 7, 7, 426, 146)});
    AddForm(IDD_GEO_COLUMN_RESULTS, 330, 100,
            {Grid(IDC_GEO_GRID_COLUMN, "MaxCols=8 MaxRows=1", 7, 7, 316, 86)});
    AddForm(IDD_GEO_STABILITY_FOOTING, 440, 160,
            {Grid(IDC_GEO_GRID_STABILITY_FOOTING, "MaxCols=10 MaxRows=1", 7, 7, 426, 146)});
    AddForm(IDD_GEO_BEARING_FOOTING, 440, 160,
            {Grid(IDC_GEO_GRID_BEARING_FOOTING, "MaxCols=10 MaxRows=1", 7, 7, 426, 146)});
    AddForm(IDD_GEO_STABILITY_WALL, 330, 160,
            {Grid(IDC_GEO_GRID_STABILITY_WALL, "MaxCols=7 MaxRows=1", 7, 7, 316, 146)});
    AddForm(IDD_GEO_BEARING_WALL, 330, 160,
            {Grid(IDC_GEO_GRID_BEARING_WALL, "MaxCols=7 MaxRows=1", 7, 7, 316, 146)});
    // The label has no text in the template; kTexts holds one text for the X and one for the Z
    // direction, so one form can serve both. The upper grid ends at 16 + 50 = 66 and the lower one
    // runs from 72 to 212 in a height of 220.
    AddForm(IDD_GEO_PUNCHING, 400, 220,
            {Label(IDC_GEO_PUNCHING_DIRECTION, "", 7, 4, 200),
             Grid(IDC_GEO_GRID_PUNCHING_COMMON, "MaxCols=8 MaxRows=1", 7, 16, 316, 50),
             Grid(IDC_GEO_GRID_PUNCHING_SECTIONS, "MaxCols=9 MaxRows=1", 7, 72, 350, 140)});

    // Runs after the last AddForm, so the dialogs passed to RegisterDialogResource are no longer
    // moved by a growing vector. The loop variable must be a reference: a copy, and the dialog in
    // it, would be gone after each pass.
    for (Form& form : Forms()) {
        form.dialog = DialogItems::Form(form.cx, form.cy, form.items);
        RegisterDialogResource(form.id, form.dialog);
    }
}

} // namespace

// Hands out a view of the static table, so no copy is made and the span stays valid throughout the
// run. The entries of kTexts are not part of it.
std::span<const StringTableEntry> GeoMemberViewOwnTexts()
{
    return kOwnTexts;
}

// Registers both tables, so that texts asked for by id at run time, such as the grid heads, can be
// found. The templates do not depend on this call, since they take their texts straight from
// kTexts.
void RegisterGeoMemberViewTexts()
{
    CStringTableRegistry::RegisterProgram(kTexts);
    CStringTableRegistry::RegisterProgram(kOwnTexts);
}

void RegisterGeoMemberViewResources()
{
    // The initialiser of a static local runs once, at the first call, and the language makes other
    // threads wait until it is done. Later calls do nothing, which keeps the forms from being
    // added twice.
    static const bool registered = [] {
        BuildForms();
        // The lookup's result is dropped. Naming each class with RUNTIME_CLASS makes this code
        // refer to its class object, so the linker has to take in the view even if nothing else
        // names it. A new view of this group needs an entry here.
        for (const CRuntimeClass* view :
             {RUNTIME_CLASS(CGStotArmView), RUNTIME_CLASS(CGFundArmView), RUNTIME_CLASS(CGStriArmView),
              RUNTIME_CLASS(CLArmSGeoStotMurView), RUNTIME_CLASS(CLArmSGeoStotSalView),
              RUNTIME_CLASS(CLArmSGeoStriView), RUNTIME_CLASS(CLArmSGeoFundBreView),
              RUNTIME_CLASS(CLArmSGeoFundLenView), RUNTIME_CLASS(CSArmSGeoView), RUNTIME_CLASS(CGMinArmStotteView),
              RUNTIME_CLASS(CGMinArmFundamView), RUNTIME_CLASS(CGeoKapBDResultView),
              RUNTIME_CLASS(CGeoRisBDResultView), RUNTIME_CLASS(CGeoKapSResultView), RUNTIME_CLASS(CBTArmSkGeoView),
              RUNTIME_CLASS(CGStabilFundamView), RUNTIME_CLASS(CGGrunnbrFundamView),
              RUNTIME_CLASS(CGStabilStotteView), RUNTIME_CLASS(CGGrunnbrStotteView)})
            (void)CRuntimeClass::FromName(view->m_lpszClassName);
        return true;
    }();
    (void)registered;
}
