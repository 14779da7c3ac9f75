// The dialog templates of the load, geometry and combination views, in
// dialog units of "MS Sans Serif" 8. A value's row shows its description
// and symbol, the edit and the unit; the texts come from the string table
// (description at the control's id, symbol at id + 2, unit at id + 3).
#include "programs/qvsoil/ui/InputViewResources.h"

#include "framework/ui/CListOrItemView.h"
#include "framework/ui/CObjectListView.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CommonControls.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsoil/ui/CBerLastGeoAlfaView.h"
#include "programs/qvsoil/ui/CGFundamentProblemView.h"
#include "programs/qvsoil/ui/CGeoKombItemNode.h"
#include "programs/qvsoil/ui/CKombGeoAlfaView.h"
#include "programs/qvsoil/ui/CKombListView.h"
#include "programs/qvsoil/ui/CLastGeoAlfaView.h"
#include "programs/qvsoil/ui/CLastListView.h"
#include "programs/qvsoil/model/SoilStrings.h"

#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kNumber = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT;
constexpr DWORD kText = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kShown = WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY;
constexpr DWORD kList = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kGrid = WS_VISIBLE | WS_BORDER | WS_TABSTOP;
constexpr DWORD kBarPlace = BS_GROUPBOX;

const StringTableEntry kTexts[] = {
    {IDS_GT_GEOMETRY_HELP, "\tGeometri\n\nFiguren under viser virkelig utseende."},
    {1204, "Fundamentlengde"},
    {1207, "mm"},
    {1208, "Avstand til søyle i X-retn"},
    {1216, "Avstand til søyle i Z-retn"},
    {1219, "mm"},
    {1220, "Søyletype"},
    {1222, "Søyle"},
    {1224, "Søylebredde"},
    {1232, "Søyletykkelse"},
    {1235, "mm"},
    {1236, "Diameter"},
    {1238, "d"},
    {1239, "mm"},
    {1240, "Knekklengde for søylen"},
    {1242, "Lk"},
    {1243, "mm"},
    {1214, "bx"},
    {1215, "mm"},
    {1230, "b"},
    {1231, "mm"},
    {1256, "Rektangulær"},
    {1257, "Sirkulær"},
    {1505, "Navn"},
    // The items of the print contents.
    {1958, "Ber. materialdata"},
    {1962, "Materiadata inndata"},
    {1966, "Geometri tekst"},
    {1970, "Geometri grafisk"},
    {1974, "Armering"},
    {1978, "Lasttilfeller og kombinasjoner"},
    {1982, "Materialdata for jord"},
    {1986, "Stabilitet"},
    {3214, "Ber. laster"},
    {3218, "Grunnbrudd"},
    {3259, "Vise kapasiteter grafisk"},
    {3260, "Resultater gjennomlokking"},
    {3261, "Vise gjennomlokking grafisk"},
};

constexpr DWORD kTree = WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                        TVS_SHOWSELALWAYS;
constexpr DWORD kDefaultButton = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

const DialogItemTemplate kPrintContentsItems[] = {
    {"SysTreeView32", nullptr, IDC_PRINT_TREE, kTree, 7, 7, 200, 200},
    {"Button", "OK", IDOK, kDefaultButton, 215, 7, 70, 14},
    {"Button", "Avbryt", IDCANCEL, kButton, 215, 25, 70, 14},
    {"Button", "Inge&n utskrift", IDC_PRINT_NONE, kButton | WS_GROUP, 215, 55, 70, 14},
    {"Button", "&Liten utskrift", IDC_PRINT_SMALL, kButton, 215, 73, 70, 14},
    {"Button", "&Full utskrift", IDC_PRINT_FULL, kButton, 215, 91, 70, 14},
};

const DialogTemplate kPrintContentsDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                          0,
                                          0,
                                          292,
                                          214,
                                          "Utskrift",
                                          "MS Sans Serif",
                                          8,
                                          kPrintContentsItems,
                                          std::size(kPrintContentsItems)};

// The texts the templates point at live as long as the program.
const char* Keep(const CString& text)
{
    static std::deque<std::string> texts;
    texts.emplace_back(static_cast<LPCTSTR>(text));
    return texts.back().c_str();
}

CString Trimmed(UINT id)
{
    CString text = LoadStringText(id);
    text.TrimRight();
    return text;
}

struct Form {
    UINT id;
    short cx, cy;
    std::vector<DialogItemTemplate> items;
    DialogTemplate dialog{};
};

std::deque<Form>& Forms()
{
    static std::deque<Form> forms;
    return forms;
}

// A value's row at (x, y): "description symbol", the edit, the unit; the
// labels get the ids given (static without).
void AddRow(std::vector<DialogItemTemplate>& items, int id, short x, short y, int labelId = IDC_STATIC,
            int unitId = IDC_STATIC)
{
    const UINT text = static_cast<UINT>(id);
    const CString label = Trimmed(text) + " " + Trimmed(text + 2);
    items.push_back({"Static", Keep(label), labelId, kLabel, x, static_cast<short>(y + 2), 150, 8});
    items.push_back({"Edit", nullptr, id, kNumber, static_cast<short>(x + 154), y, 50, 12});
    items.push_back({"Static", Keep(Trimmed(text + 3)), unitId, kLabel, static_cast<short>(x + 208), static_cast<short>(y + 2),
                     34, 8});
}

constexpr short kRow = 16;

// A load case: the navigation bar at the left, the name, the values.
void AddLoadForm(UINT templateId, std::initializer_list<int> values)
{
    Form form{templateId, 260, 115, {}};
    form.items.push_back({"Button", "", IDC_QV_NAVIGATION_PLACE, kBarPlace, 4, 2, 120, 16});
    form.items.push_back({"Static", "&Navn:", IDC_STATIC, kLabel, 7, 28, 150, 8});
    form.items.push_back({"Edit", nullptr, IDC_LOAD_NAME, kText, 161, 26, 90, 12});
    short y = 44;
    for (const int id : values) {
        AddRow(form.items, id, 7, y);
        y = static_cast<short>(y + kRow);
    }
    form.cy = static_cast<short>(y + 8);
    Forms().push_back(std::move(form));
}

void BuildForms()
{
    AddLoadForm(IDD_LOAD_WALL, {IDC_LOAD_WALL_N, IDC_LOAD_WALL_M, IDC_LOAD_WALL_H, IDC_LOAD_WALL_P});
    AddLoadForm(IDD_LOAD_FOOTING, {IDC_LOAD_N, IDC_LOAD_MX, IDC_LOAD_MZ, IDC_LOAD_HX, IDC_LOAD_HZ});
    AddLoadForm(IDD_LOAD_STRIP, {IDC_LOAD_N, IDC_LOAD_MZ, IDC_LOAD_HX});

    Forms().push_back({IDD_LOAD_CALCULATED,
                       342,
                       150,
                       {{"Button", "", IDC_QV_NAVIGATION_PLACE, kBarPlace, 4, 2, 120, 16},
                        {"Static", "&Navn:", IDC_STATIC, kLabel, 7, 28, 40, 8},
                        {"Edit", nullptr, IDC_LOAD_NAME, kShown, 51, 26, 200, 12},
                        {SPREADSHEET_CLASS, "MaxCols=7 MaxRows=1", IDC_LOAD_GRID, kGrid, 7, 44, 328, 100}}});

    Form footing{IDD_GEOMETRY_FOOTING, 260, 0, {}};
    short y = 7;
    auto row = [&](int id, int label = IDC_STATIC, int unit = IDC_STATIC) {
        AddRow(footing.items, id, 7, y, label, unit);
        y = static_cast<short>(y + kRow);
    };
    row(IDC_FOOTING_B);
    row(IDC_FOOTING_L);
    row(IDC_FOOTING_BX);
    row(IDC_FOOTING_BZ);
    footing.items.push_back({"Static", Keep(Trimmed(1220)), IDC_STATIC, kLabel, 7, static_cast<short>(y + 2), 150, 8});
    footing.items.push_back({"ComboBox", nullptr, IDC_FOOTING_COLUMN_KIND, kList, 161, y, 80, 60});
    y = static_cast<short>(y + kRow);
    // b and l share the row of d, which shows instead of them.
    const short sizeRow = y;
    row(IDC_FOOTING_COLUMN_B, IDC_FOOTING_COLUMN_B_LABEL, IDC_FOOTING_COLUMN_B_UNIT);
    row(IDC_FOOTING_COLUMN_L, IDC_FOOTING_COLUMN_L_LABEL, IDC_FOOTING_COLUMN_L_UNIT);
    const short afterSizes = y;
    y = sizeRow;
    row(IDC_FOOTING_COLUMN_D, IDC_FOOTING_COLUMN_D_LABEL, IDC_FOOTING_COLUMN_D_UNIT);
    y = afterSizes;
    row(IDC_FOOTING_LK);
    row(IDC_FOOTING_D);
    row(IDC_FOOTING_T);
    row(IDC_FOOTING_DW);
    footing.cy = static_cast<short>(y + 7);
    Forms().push_back(std::move(footing));

    Form wall{IDD_GEOMETRY_WALL, 260, 0, {}};
    y = 7;
    for (int i = 0; i < WALL_GEOMETRY_FIELDS; ++i) {
        AddRow(wall.items, IDC_WALL_FIRST + 4 * i, 7, y);
        y = static_cast<short>(y + kRow);
    }
    wall.cy = static_cast<short>(y + 7);
    Forms().push_back(std::move(wall));

    Form strip{IDD_GEOMETRY_STRIP, 260, 0, {}};
    y = 7;
    for (const int id : {IDC_STRIP_B, IDC_STRIP_BX, IDC_STRIP_WALL_B, IDC_STRIP_D, IDC_STRIP_T, IDC_STRIP_DW}) {
        AddRow(strip.items, id, 7, y);
        y = static_cast<short>(y + kRow);
    }
    strip.cy = static_cast<short>(y + 7);
    Forms().push_back(std::move(strip));

    // The list views: the bar above the grid of the records' names.
    Forms().push_back({IDD_GEO_LIST,
                       342,
                       150,
                       {{"Button", "", IDC_QV_NAVIGATION_PLACE, kBarPlace, 4, 2, 120, 16},
                        {SPREADSHEET_CLASS, "MaxCols=1 MaxRows=1", IDC_QV_LIST_GRID, kGrid, 7, 24, 200, 120}}});

    // The navigation bar runs across the top; the rows follow below it.
    Forms().push_back({IDD_COMBINATION,
                       342,
                       133,
                       {{"Button", "", IDC_QV_NAVIGATION_PLACE, kBarPlace, 4, 2, 120, 16},
                        {"Static", "&LKnavn:", IDC_STATIC, kLabel, 29, 24, 40, 8},
                        {"Edit", nullptr, IDC_COMBINATION_NAME, kText, 73, 22, 93, 12},
                        {"Static", "LK&Type:", IDC_STATIC, kLabel, 29, 40, 40, 8},
                        {"ComboBox", nullptr, IDC_COMBINATION_KIND, kList, 73, 40, 176, 56},
                        {SPREADSHEET_CLASS, "MaxCols=5 MaxRows=1", IDC_COMBINATION_GRID, kGrid, 29, 55, 311, 65}}});
    Forms().push_back({IDD_COMBINATION_RESULT,
                       342,
                       133,
                       {{"Button", "", IDC_QV_NAVIGATION_PLACE, kBarPlace, 4, 2, 120, 16},
                        {"Static", "&LKnavn:", IDC_STATIC, kLabel, 31, 26, 40, 8},
                        {"Edit", nullptr, IDC_COMBINATION_NAME, kShown, 75, 24, 93, 12},
                        {"Static", "LK&Type:", IDC_STATIC, kLabel, 31, 42, 40, 8},
                        {"Edit", nullptr, IDC_COMBINATION_KIND, kShown, 75, 40, 169, 13},
                        {SPREADSHEET_CLASS, "MaxCols=5 MaxRows=1", IDC_COMBINATION_GRID, kGrid, 31, 57, 311, 65}}});

    for (Form& form : Forms()) {
        form.dialog = {WS_CHILD, 0, 0, form.cx, form.cy, "", "MS Sans Serif", 8, form.items.data(),
                       form.items.size()};
        RegisterDialogResource(form.id, form.dialog);
    }
}

} // namespace

void RegisterInputViewTexts()
{
    CStringTableRegistry::RegisterProgram(kTexts);
}

void RegisterInputViewResources()
{
    static const bool registered = [] {
        BuildForms();
        RegisterDialogResource(IDD_PRINT_CONTENTS, kPrintContentsDialog);
        for (const CRuntimeClass* view :
             {RUNTIME_CLASS(CLastStotteView), RUNTIME_CLASS(CLastFundView), RUNTIME_CLASS(CLastStripeView),
              RUNTIME_CLASS(CBerLastGeoAlfaView), RUNTIME_CLASS(CGFundamentProblemView),
              RUNTIME_CLASS(CGStotteProblemView), RUNTIME_CLASS(CGStripeProblemView),
              RUNTIME_CLASS(CKombGeoAlfaView), RUNTIME_CLASS(CKombGeoResultView),
              RUNTIME_CLASS(CLastListView), RUNTIME_CLASS(CBerLastListView), RUNTIME_CLASS(CKombListView),
              RUNTIME_CLASS(CBerKombListView),
              RUNTIME_CLASS(CGeoKombItemNode)})
            (void)CRuntimeClass::FromName(view->m_lpszClassName);
        return true;
    }();
    (void)registered;
}
