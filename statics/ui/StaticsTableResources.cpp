#include "statics/ui/StaticsTableIds.h"

#include "framework/ui/CListOrItemView.h"
#include "framework/ui/CObjectListView.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

const StringTableEntry kTableStrings[] = {
    // The help-pane texts of the views.
    {IDS_BJ_HELP_MATERIAL, "\tMaterialdata\n\nElastisitetsmodulen benyttes for å beregne stivheter. Spesifikk "
                           "tyngde benyttes for å beregne egenvekt."},
    {IDS_BJ_HELP_MAIN_GEOMETRY, "\tHovedgeometri\n\nOpplegg og felt fra venstre mot høyre. Avstanden fra "
                                "bjelkestart følger av spennviddene; hvert felt har tverrsnittet ved sin start."},
    {IDS_BJ_HELP_SECTION_LIST, "\tTverrsnittsgeometrier\n\nAlle tverrsnittsgeometrier i modellen. Dobbeltklikk "
                               "på en linje for å se den ene geometrien."},
    {IDS_BJ_HELP_SECTION, "\tEn tverrsnittsgeometri\n\nTreghetsmomentet benyttes for å beregne stivheter. Arealet "
                          "benyttes for å beregne egenvekt."},
    {IDS_BJ_HELP_COLUMN_LIST, "\tSøylegeometrier\n\nAlle søylegeometrier i modellen. Dobbeltklikk på en linje for "
                              "å se den ene søylen."},
    {IDS_BJ_HELP_COLUMN, "\tEn søylegeometri\n\nSøylens stivhet gir innspenning i oppleggene med søyle under "
                         "eller over."},
    {IDS_BJ_HELP_LOAD_CASE_LIST, "\tLasttilfeller\n\nAlle lasttilfeller i modellen. Egenvekten kan beregnes av "
                                 "programmet."},
    {IDS_BJ_HELP_LOAD_CASE, "\tEt lasttilfelle\n\nLastene i lasttilfellet, felt for felt."},
    {IDS_BJ_HELP_COMBINATION_LIST, "\tLastkombinasjoner\n\nAlle lastkombinasjoner i modellen. Kombinasjonene kan "
                                   "genereres etter NS 3490."},
    {IDS_BJ_HELP_COMBINATION, "\tEn lastkombinasjon\n\nLasttilfellene i kombinasjonen med sine lastfaktorer."},
    {IDS_BJ_HELP_SPAN_FORCES, "\tSammendrag snittkrefter\n\nFeltmoment og momenter og skjærkrefter i feltenes "
                              "ender."},
    {IDS_BJ_HELP_SPAN_SECTIONS, "\tSnittkrefter i ett felt\n\nMoment og skjærkraft i snittene langs feltet."},
    {IDS_BJ_HELP_DISPLACEMENTS, "\tForskyvninger\n\nForskyvningene i feltene fra brukskombinasjonene."},
    {IDS_BJ_HELP_SUPPORT_FORCES, "\tOppleggskrefter\n\nOppleggskrefter og momenter fra søylene i oppleggene."},
    // The material.
    {static_cast<UINT>(IDC_BJ_MATERIAL_E), "Elastisitetsmodul (MPa)"},
    {static_cast<UINT>(IDC_BJ_MATERIAL_RHO), "Spesifikk tyngde (kg/m3)"},
    // The supports.
    {1029, "Oppl."},
    {1052, "Avstand fra bjelkestart"},
    {1054, "X(mm)"},
    {1040, "Oppleggstype"},
    {1042, "Oppl.type"},
    {1096, "Identifikasjon på søyletype under"},
    {1098, "idU"},
    {1100, "Identifikasjon på søyletype over"},
    {1102, "idO"},
    {1056, "Oppleggsbredde"},
    {1058, "Xb(mm)"},
    {1060, "Avvik fra senter opplegg"},
    {1062, "Avvik(mm)"},
    // The spans.
    {1034, "Felt"},
    {1036, "Spennvidde"},
    {1038, "L(mm)"},
    {1084, "Avstand til akse"},
    {1086, "S(mm)"},
    {1080, "Identifikasjon som henviser til tverrsnittsdata"},
    {1082, "id"},
    {1068, "Tverrsnittstype"},
    {1070, "Ttype"},
    // The loads.
    {1120, "Feltnummer for lasten"},
    {1122, "Felt"},
    {1124, "Type last"},
    {1126, "Ltype"},
    {1132, "Avstand fra venstre ende i felt"},
    {1134, "x1 (mm)"},
    {1136, "Intensitet (venstre lastkant) (kN/m, kN, kNm)"},
    {1138, "q1/P/M"},
    {1144, "Lastutbredelse"},
    {1146, "x2 (mm)"},
    {1148, "Intensitet høyre lastkant"},
    {1150, "q2(kN/m)"},
    // The entries of a combination.
    {1160, "Navn på lastkombinasjon"},
    {static_cast<UINT>(IDC_BJ_COMBINATION_KIND), "Beregningstype for lastkombinasjon"},
    {1192, "Navn på lasttilfelle"},
    {1194, "LTnavn"},
    {1196, "Kombinasjonskriterium for lasttilfellet"},
    {1198, "Ltype"},
    {1200, "Største lastfaktor for lasttilfellet"},
    {1202, "Max gamma"},
    {1204, "Minste lastfaktor"},
    {1206, "Min gamma"},
    {1208, "Reduksjonsfaktor ved kombinasjon av flere variable laster"},
    {1210, "Psi"},
    {1012, "Andel variabel last som er langtidslast"},
    {1014, "QL/Q"},
    {1016, "Risslastkoeffisient for nyttelast"},
    {1018, "Rissdel"},
    // The lists.
    {1870, "Navn på søyledata"},
    {IDS_BJ_CALCULATE_SELF_WEIGHT, "Beregne egenvekt"},
    {IDS_BJ_DELETE_SELF_WEIGHT, "Slett egenvekt"},
    {static_cast<UINT>(IDC_BJ_GENERATE), "Generer kombinasjoner"},
    // One section geometry and one column geometry.
    {static_cast<UINT>(IDC_BJ_SECTION_INERTIA), "Treghetsmoment (mm4)"},
    {static_cast<UINT>(IDC_BJ_SECTION_AREA), "Areal (mm2)"},
    {static_cast<UINT>(IDC_BJ_SECTION_STANDARD), "Bruk denne som default"},
    {static_cast<UINT>(IDC_BJ_COLUMN_KIND), "Søyletype"},
    {static_cast<UINT>(IDC_BJ_COLUMN_LENGTH), "Søylelengde (mm)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_FIXITY), "Innspenningsgrad i søylens andre ende (0 til 1)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_E), "Elastisitetsmodul (MPa)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_DEPTH), "Søylens høyde i bjelkens retning (mm)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_WIDTH), "Søylens bredde (mm)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_OUTER), "Ytre diameter (mm)"},
    {static_cast<UINT>(IDC_BJ_COLUMN_INNER), "Indre diameter (mm)"},
    // The results.
    {IDS_BJ_ULS_EXTREMES, "Ekstremverdier fra alle bruddkombinasjoner"},
    {IDS_BJ_SLS_EXTREMES, "Ekstremverdier fra alle brukskombinasjoner"},
    {static_cast<UINT>(IDC_BJ_SPAN_NUMBER), "Felt Nummer"},
    {1422, "Felt"},
    {1424, "Avstand fra venstre opplegg til maksimalt feltmoment"},
    {1426, "x(mm)"},
    {1428, "Maksimalt feltmoment"},
    {1430, "Mf(kNm)"},
    {1432, "Maksimal skjærkraft i venstre ende av feltet"},
    {1434, "Vv(kN)"},
    {1436, "Maksimalt moment i venstre ende av feltet"},
    {1438, "Mv(kNm)"},
    {1440, "Maksimal skjærkraft i høyre ende av feltet"},
    {1442, "Vh(kN)"},
    {1444, "Maksimalt moment i høyre ende av feltet"},
    {1446, "Mh(kNm)"},
    {1448, "2 stjerner hvis minste moment ikke er i kant opplegg"},
    {1450, "Mmin i kant"},
    {1490, "Avstand fra venstre opplegg til aktuellt snitt"},
    {1492, "x(mm)"},
    {1494, "Skjærkraft, basert på maksimalt moment"},
    {1496, "V1(kN)"},
    {1498, "Maksimalt moment"},
    {1500, "M1(kNm)"},
    {1502, "Skjærkraft, basert på minimalt moment"},
    {1504, "V2(kN)"},
    {1506, "Minimalt moment"},
    {1508, "M2(kNm)"},
    {1510, "Maksimal skjærkraft"},
    {1512, "V3(kN)"},
    {1514, "Moment basert på maksimal skjærkraft"},
    {1516, "M3(kNm)"},
    {1518, "Minimal skjærkraft"},
    {1520, "V4(kN)"},
    {1522, "Moment basert på minimal skjærkraft"},
    {1524, "M4(kNm)"},
    {1258, "Felt"},
    {1260, "Forskyvning fra permanente laster"},
    {1262, "fg(mm)"},
    {1264, "Maksimal forskyvning"},
    {1266, "fmax(mm)"},
    {1268, "Minimal forskyvning"},
    {1270, "fmin(mm)"},
    {1322, "Oppl"},
    {1332, "Maksimal oppleggskraft (kN)"},
    {1334, "N1"},
    {1336, "Moment fra søyle under, basert på maksimal oppleggskraft (kNm)"},
    {1338, "M1U"},
    {1340, "Moment fra søyle over, basert på maksimal oppleggskraft (kNm)"},
    {1342, "M1O"},
    {1344, "Minimal oppleggskraft (kN)"},
    {1346, "N2"},
    {1348, "Moment fra søyle under, basert på minimal oppleggskraft (kNm)"},
    {1350, "M2U"},
    {1352, "Moment fra søyle over, basert på minimal oppleggskraft (kNm)"},
    {1354, "M2O"},
    {1356, "Oppleggskraft basert på maksimalt oppleggsmoment (kN)"},
    {1358, "N3"},
    {1360, "Moment fra søyle under, basert på maksimalt oppleggsmoment (kNm)"},
    {1362, "M3U"},
    {1364, "Moment fra søyle over, basert på maksimalt oppleggsmoment (kNm)"},
    {1366, "M3O"},
    {1368, "Oppleggskraft basert på minimalt oppleggsmoment (kN)"},
    {1370, "N4"},
    {1372, "Moment fra søyle under, basert på minimalt oppleggsmoment (kNm)"},
    {1374, "M4U"},
    {1376, "Moment fra søyle over, basert på minimalt oppleggsmoment (kNm)"},
    {1378, "M4O"},
};

constexpr DWORD kLabel = DialogItems::kLabelStyle;
constexpr DWORD kText = DialogItems::kTextStyle;
constexpr DWORD kNumber = DialogItems::kEditStyle;
constexpr DWORD kShown = DialogItems::kShownStyle;
constexpr DWORD kList = DialogItems::kListStyle;
constexpr DWORD kGrid = DialogItems::kGridStyle;
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
// The place of the navigation bar.
constexpr DWORD kBarPlace = BS_GROUPBOX;
constexpr int kBar = IDC_QV_NAVIGATION_PLACE;
constexpr int kListGrid = IDC_QV_LIST_GRID;

const DialogItemTemplate kMaterialItems[] = {
    {"Static", "E:", IDC_STATIC, kLabel, 7, 9, 28, 8},
    {"Edit", nullptr, IDC_BJ_MATERIAL_E, kNumber, 38, 7, 60, 12},
    {"Static", "MPa", IDC_STATIC, kLabel, 102, 9, 40, 8},
    {"Static", "Rho:", IDC_STATIC, kLabel, 7, 26, 28, 8},
    {"Edit", nullptr, IDC_BJ_MATERIAL_RHO, kNumber, 38, 24, 60, 12},
    {"Static", "kg/m3", IDC_STATIC, kLabel, 102, 26, 40, 8},
};

const DialogItemTemplate kMainGeometryItems[] = {
    {SPREADSHEET_CLASS, "MaxCols=6 MaxRows=1", IDC_BJ_SUPPORT_GRID, kGrid, 4, 4, 226, 150},
    {SPREADSHEET_CLASS, "MaxCols=4 MaxRows=1", IDC_BJ_SPAN_GRID, kGrid, 234, 4, 178, 150},
};

const DialogItemTemplate kSectionItems[] = {
    {"Button", "", kBar, kBarPlace, 4, 2, 120, 16},
    {"Static", "i&d:", IDC_STATIC, kLabel, 7, 26, 24, 8},
    {"Edit", nullptr, IDC_BJ_SECTION_NAME, kText, 34, 24, 120, 12},
    {"Static", "&I:", IDC_STATIC, kLabel, 7, 43, 24, 8},
    {"Edit", nullptr, IDC_BJ_SECTION_INERTIA, kNumber, 34, 41, 70, 12},
    {"Static", "mm4", IDC_STATIC, kLabel, 108, 43, 30, 8},
    {"Static", "&A:", IDC_STATIC, kLabel, 7, 60, 24, 8},
    {"Edit", nullptr, IDC_BJ_SECTION_AREA, kNumber, 34, 58, 70, 12},
    {"Static", "mm2", IDC_STATIC, kLabel, 108, 60, 30, 8},
    {"Button", "Bruk som standard", IDC_BJ_SECTION_STANDARD, kCheck, 34, 76, 120, 10},
};

const DialogItemTemplate kColumnItems[] = {
    {"Button", "", kBar, kBarPlace, 4, 2, 120, 16},
    {"Static", "Navn:", IDC_STATIC, kLabel, 7, 26, 30, 8},
    {"Edit", nullptr, IDC_BJ_COLUMN_NAME, kText, 40, 24, 120, 12},
    {"Static", "S&type:", IDC_STATIC, kLabel, 7, 43, 30, 8},
    {"ComboBox", nullptr, IDC_BJ_COLUMN_KIND, kList, 40, 41, 90, 80},
    {"Static", "&Ls:", IDC_STATIC, kLabel, 7, 60, 30, 8},
    {"Edit", nullptr, IDC_BJ_COLUMN_LENGTH, kNumber, 40, 58, 70, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 114, 60, 30, 8},
    {"Static", "I&s:", IDC_STATIC, kLabel, 7, 77, 30, 8},
    {"Edit", nullptr, IDC_BJ_COLUMN_INERTIA, kNumber, 40, 75, 70, 12},
    {"Static", "mm4", IDC_STATIC, kLabel, 114, 77, 30, 8},
    {"Static", "&ks:", IDC_STATIC, kLabel, 7, 94, 30, 8},
    {"Edit", nullptr, IDC_BJ_COLUMN_FIXITY, kNumber, 40, 92, 70, 12},
    {"Static", "&Es:", IDC_STATIC, kLabel, 7, 111, 30, 8},
    {"Edit", nullptr, IDC_BJ_COLUMN_E, kNumber, 40, 109, 70, 12},
    {"Static", "MPa", IDC_STATIC, kLabel, 114, 111, 30, 8},
    {"Static", "&h:", IDC_BJ_COLUMN_DEPTH_LABEL, kLabel, 7, 128, 30, 8},
    {"Edit", nullptr, IDC_BJ_COLUMN_DEPTH, kNumber, 40, 126, 70, 12},
    {"Static", "dy:", IDC_BJ_COLUMN_OUTER_LABEL, kLabel, 7, 128, 30, 8},
    {"Edit", nullptr, IDC_BJ_COLUMN_OUTER, kNumber, 40, 126, 70, 12},
    {"Static", "mm", IDC_BJ_COLUMN_DEPTH_UNIT, kLabel, 114, 128, 30, 8},
    {"Static", "&b:", IDC_BJ_COLUMN_WIDTH_LABEL, kLabel, 7, 145, 30, 8},
    {"Edit", nullptr, IDC_BJ_COLUMN_WIDTH, kNumber, 40, 143, 70, 12},
    {"Static", "di:", IDC_BJ_COLUMN_INNER_LABEL, kLabel, 7, 145, 30, 8},
    {"Edit", nullptr, IDC_BJ_COLUMN_INNER, kNumber, 40, 143, 70, 12},
    {"Static", "mm", IDC_BJ_COLUMN_WIDTH_UNIT, kLabel, 114, 145, 30, 8},
};

const DialogItemTemplate kLoadCaseItems[] = {
    {"Button", "", kBar, kBarPlace, 4, 2, 120, 16},
    {"Static", "Navn:", IDC_STATIC, kLabel, 7, 26, 30, 8},
    {"Edit", nullptr, IDC_BJ_LOAD_CASE_NAME, kText, 40, 24, 150, 12},
    {SPREADSHEET_CLASS, "MaxCols=6 MaxRows=1", IDC_BJ_LOAD_GRID, kGrid, 4, 42, 300, 110},
};

const DialogItemTemplate kCombinationItems[] = {
    {"Button", "", kBar, kBarPlace, 4, 2, 120, 16},
    {"Static", "Navn:", IDC_STATIC, kLabel, 7, 26, 30, 8},
    {"Edit", nullptr, IDC_BJ_COMBINATION_NAME, kText, 40, 24, 150, 12},
    {"Static", "Type:", IDC_STATIC, kLabel, 200, 26, 24, 8},
    {"ComboBox", nullptr, IDC_BJ_COMBINATION_KIND, kList, 226, 24, 90, 80},
    {SPREADSHEET_CLASS, "MaxCols=7 MaxRows=1", IDC_BJ_TERM_GRID, kGrid, 4, 42, 330, 110},
};

const DialogItemTemplate kCombinationListItems[] = {
    {"Button", "", kBar, kBarPlace, 4, 2, 120, 16},
    {"Button", "Generer kombinasjoner", IDC_BJ_GENERATE, kButton, 130, 3, 100, 14},
    {SPREADSHEET_CLASS, "MaxCols=1 MaxRows=1", kListGrid, kGrid, 4, 22, 200, 110},
};

const DialogItemTemplate kLoadCaseListItems[] = {
    {"Button", "", kBar, kBarPlace, 4, 2, 120, 16},
    {"Button", "Beregne egenvekt", IDC_BJ_SELF_WEIGHT, kButton, 130, 3, 100, 14},
    {SPREADSHEET_CLASS, "MaxCols=1 MaxRows=1", kListGrid, kGrid, 4, 22, 200, 110},
};

const DialogItemTemplate kColumnListItems[] = {
    {"Button", "", kBar, kBarPlace, 4, 2, 120, 16},
    {SPREADSHEET_CLASS, "MaxCols=1 MaxRows=1", kListGrid, kGrid, 4, 22, 200, 110},
};

const DialogItemTemplate kSectionListItems[] = {
    {"Button", "", kBar, kBarPlace, 4, 2, 120, 16},
    {SPREADSHEET_CLASS, "MaxCols=2 MaxRows=1", kListGrid, kGrid, 4, 22, 260, 110},
};

const DialogItemTemplate kSpanForceItems[] = {
    {"Button", "", kBar, kBarPlace, 4, 2, 120, 16},
    {"Static", "", IDC_BJ_RESULT_TITLE, kLabel, 130, 6, 250, 9},
    {SPREADSHEET_CLASS, "MaxCols=7 MaxRows=1", IDC_BJ_SPAN_FORCE_GRID, kGrid, 4, 22, 330, 110},
};

const DialogItemTemplate kSpanSectionItems[] = {
    {"Button", "", kBar, kBarPlace, 4, 2, 120, 16},
    {"Static", "", IDC_BJ_RESULT_TITLE, kLabel, 130, 6, 250, 9},
    {"Static", "Felt Nummer", IDC_STATIC, kLabel, 7, 26, 46, 8},
    {"Edit", nullptr, IDC_BJ_SPAN_NUMBER, kShown, 56, 24, 30, 12},
    {"Static", "Spennvidde", IDC_STATIC, kLabel, 96, 26, 44, 8},
    {"Edit", nullptr, IDC_BJ_SPAN_LENGTH, kShown, 142, 24, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 196, 26, 20, 8},
    {SPREADSHEET_CLASS, "MaxCols=9 MaxRows=1", IDC_BJ_SECTION_FORCE_GRID, kGrid, 4, 42, 370, 110},
};

const DialogItemTemplate kDisplacementItems[] = {
    {"Static", "", IDC_BJ_RESULT_TITLE, kLabel, 7, 6, 250, 9},
    {SPREADSHEET_CLASS, "MaxCols=3 MaxRows=1", IDC_BJ_DISPLACEMENT_GRID, kGrid, 4, 20, 200, 110},
};

const DialogItemTemplate kSupportForceItems[] = {
    {"Static", "", IDC_BJ_RESULT_TITLE, kLabel, 7, 6, 250, 9},
    {SPREADSHEET_CLASS, "MaxCols=12 MaxRows=1", IDC_BJ_SUPPORT_FORCE_GRID, kGrid, 4, 20, 420, 110},
};

// The tables' own texts.
const StringTableEntry kTableOwnStrings[] = {
    {IDS_BJ_SELF_WEIGHT_FAILED,
     "Egenvekten kan ikke beregnes: materialet må ha en egenvekt over 0, og hvert felt et tverrsnitt ved sin start."},
};

using DialogItems::Form;

} // namespace

std::span<const StringTableEntry> StaticsTableOwnStrings()
{
    return kTableOwnStrings;
}

void RegisterStaticsTableResources()
{
    static const bool registered = [] {
        CStringTableRegistry::Register(kTableStrings);
        CStringTableRegistry::Register(kTableOwnStrings);
        static const DialogTemplate forms[] = {
            Form(150, 45, kMaterialItems),       Form(416, 158, kMainGeometryItems),
            Form(170, 92, kSectionItems),        Form(170, 162, kColumnItems),
            Form(310, 156, kLoadCaseItems),      Form(340, 156, kCombinationItems),
            Form(240, 136, kCombinationListItems), Form(240, 136, kLoadCaseListItems),
            Form(210, 136, kColumnListItems),    Form(270, 136, kSectionListItems),
            Form(340, 136, kSpanForceItems),     Form(380, 156, kSpanSectionItems),
            Form(210, 134, kDisplacementItems),  Form(428, 134, kSupportForceItems),
        };
        const UINT ids[] = {IDD_BJ_MATERIAL,         IDD_BJ_MAIN_GEOMETRY,  IDD_BJ_SECTION,      IDD_BJ_COLUMN,
                            IDD_BJ_LOAD_CASE,        IDD_BJ_COMBINATION,    IDD_BJ_COMBINATION_LIST,
                            IDD_BJ_LOAD_CASE_LIST,   IDD_BJ_COLUMN_LIST,    IDD_BJ_SECTION_LIST,
                            IDD_BJ_SPAN_FORCES,      IDD_BJ_SPAN_SECTIONS,  IDD_BJ_DISPLACEMENTS,
                            IDD_BJ_SUPPORT_FORCES};
        static_assert(std::size(ids) == std::size(forms));
        for (std::size_t i = 0; i < std::size(ids); ++i)
            RegisterDialogResource(ids[i], forms[i]);
        return true;
    }();
    (void)registered;
}
