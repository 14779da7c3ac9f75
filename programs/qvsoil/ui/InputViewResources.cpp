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
#include "platform/dialog/DialogItems.h"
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

using namespace DialogItems;

// The texts of a row sit at fixed distances from its control's id, so an entry can't be renumbered
// alone: IDC_FOOTING_LK is 1240, its symbol 1242 and its unit 1243. Likewise 1214 and 1215 belong
// to IDC_STRIP_BX, 1212.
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

const DialogItemTemplate kPrintContentsItems[] = {
    Tree(IDC_PRINT_TREE, 7, 7, 200, 200, kTreeStyle | TVS_SHOWSELALWAYS),
    PushButton(IDOK, "OK", 215, 7, 70, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 215, 25, 70, 14),
    PushButton(IDC_PRINT_NONE, "Inge&n utskrift", 215, 55, 70, 14, kPushStyle | WS_GROUP),
    PushButton(IDC_PRINT_SMALL, "&Liten utskrift", 215, 73, 70, 14),
    PushButton(IDC_PRINT_FULL, "&Full utskrift", 215, 91, 70, 14),
};

// The size is the items' extent and a margin of 7: 215 + 70 + 7 = 292 wide, 7 + 200 + 7 = 214
// high.
const DialogTemplate kPrintContentsDialog = Dialog(292, 214, "Utskrift", kPrintContentsItems);

// The texts the templates point at live as long as the program.
const char* Keep(const CString& text)
{
    // A deque that grows at the end doesn't move its elements, so earlier pointers stay valid. In
    // a vector, a short string stored inside the string object would move and leave its template
    // pointing at freed memory.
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

// One template while it is put together; BuildForms makes the dialog from the items at the end.
// The name hides DialogItems::Form, so that helper has to be called with its namespace.
struct Form {
    UINT id;
    short cx, cy;
    std::vector<DialogItemTemplate> items;
    DialogTemplate dialog{};
};

// Static, because the templates that BuildForms registers are members of these elements. They are
// created on first use, whatever the order in which files are initialised.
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
    // With x = 7 the label starts at 7, the edit at 161 and the unit at 215, within the forms'
    // width of 260. For IDC_FOOTING_LK the label reads "Knekklengde for søylen Lk" and the unit
    // "mm".
    const CString label = Trimmed(text) + " " + Trimmed(text + 2);
    items.push_back(Label(labelId, Keep(label), x, y, 150));
    items.push_back(Edit(id, static_cast<short>(x + 154), y, 50));
    items.push_back(Label(unitId, Keep(Trimmed(text + 3)), static_cast<short>(x + 208), y, 34));
}

constexpr short kRow = 16;

// A load case: the navigation bar at the left, the name, the values.
void AddLoadForm(UINT templateId, std::initializer_list<int> values)
{
    // The height of 115 is only a start value, replaced below once the rows are placed.
    Form form{templateId, 260, 115, {}};
    form.items.push_back(BarPlace(IDC_QV_NAVIGATION_PLACE));
    form.items.push_back(Label(IDC_STATIC, "&Navn:", 7, 26, 150));
    form.items.push_back(EditBox(IDC_LOAD_NAME, 161, 26, 90, 12, kTextStyle));
    short y = 44;
    for (const int id : values) {
        AddRow(form.items, id, 7, y);
        y = static_cast<short>(y + kRow);
    }
    // Four values stand at 44, 60, 76 and 92 and leave y at 108, so the form is 116 high; five
    // values give 132.
    form.cy = static_cast<short>(y + 8);
    Forms().push_back(std::move(form));
}

// The rows read and copy their texts from the string table here, so the texts have to be
// registered before this runs.
void BuildForms()
{
    AddLoadForm(IDD_LOAD_WALL, {IDC_LOAD_WALL_N, IDC_LOAD_WALL_M, IDC_LOAD_WALL_H, IDC_LOAD_WALL_P});
    AddLoadForm(IDD_LOAD_FOOTING, {IDC_LOAD_N, IDC_LOAD_MX, IDC_LOAD_MZ, IDC_LOAD_HX, IDC_LOAD_HZ});
    AddLoadForm(IDD_LOAD_STRIP, {IDC_LOAD_N, IDC_LOAD_MZ, IDC_LOAD_HX});

    Forms().push_back({IDD_LOAD_CALCULATED,
                       342,
                       150,
                       {BarPlace(IDC_QV_NAVIGATION_PLACE),
                        Label(IDC_STATIC, "&Navn:", 7, 26, 40),
                        EditBox(IDC_LOAD_NAME, 51, 26, 200, 12, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY),
                        Grid(IDC_LOAD_GRID, "MaxCols=7 MaxRows=1", 7, 44, 328, 100)}});

    Form footing{IDD_GEOMETRY_FOOTING, 260, 0, {}};
    short y = 7;
    // Places a row and moves y to the next, so the order of the calls is the order on the screen.
    auto row = [&](int id, int label = IDC_STATIC, int unit = IDC_STATIC) {
        AddRow(footing.items, id, 7, y, label, unit);
        y = static_cast<short>(y + kRow);
    };
    row(IDC_FOOTING_B);
    row(IDC_FOOTING_L);
    row(IDC_FOOTING_BX);
    row(IDC_FOOTING_BZ);
    // The column's kind has a list instead of an edit, so its row is made by hand, without symbol
    // and unit.
    footing.items.push_back(Label(IDC_STATIC, Keep(Trimmed(1220)), 7, y, 150));
    footing.items.push_back(List(IDC_FOOTING_COLUMN_KIND, 161, y, 80, 60));
    y = static_cast<short>(y + kRow);
    // b and l share the row of d, which shows instead of them.
    const short sizeRow = y;
    // The labels and units of b, l and d get ids of their own: IDC_STATIC is shared by other
    // labels and can't single out the ones to show or hide.
    row(IDC_FOOTING_COLUMN_B, IDC_FOOTING_COLUMN_B_LABEL, IDC_FOOTING_COLUMN_B_UNIT);
    row(IDC_FOOTING_COLUMN_L, IDC_FOOTING_COLUMN_L_LABEL, IDC_FOOTING_COLUMN_L_UNIT);
    const short afterSizes = y;
    // With b at 87 and l at 103, y stands at 119. It goes back to 87 for d and is then set to 119
    // again, so that Lk follows below both sizes.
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
        // Ids go up by four, which leaves room for the symbol at + 2 and the unit at + 3. The nine
        // fields run from 1148 to 1180 and make the form 7 + 9 * 16 + 7 = 158 high.
        AddRow(wall.items, IDC_WALL_FIRST + 4 * i, 7, y);
        y = static_cast<short>(y + kRow);
    }
    wall.cy = static_cast<short>(y + 7);
    Forms().push_back(std::move(wall));

    Form strip{IDD_GEOMETRY_STRIP, 260, 0, {}};
    y = 7;
    // Four of these ids are also the footing's; the other two, 1212 and 1228, have their own
    // texts.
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
                       {BarPlace(IDC_QV_NAVIGATION_PLACE),
                        Grid(IDC_QV_LIST_GRID, "MaxCols=1 MaxRows=1", 7, 24, 200, 120)}});

    // The navigation bar runs across the top; the rows follow below it.
    Forms().push_back({IDD_COMBINATION,
                       342,
                       133,
                       {BarPlace(IDC_QV_NAVIGATION_PLACE),
                        Label(IDC_STATIC, "&LKnavn:", 29, 22, 40),
                        EditBox(IDC_COMBINATION_NAME, 73, 22, 93, 12, kTextStyle),
                        Label(IDC_STATIC, "LK&Type:", 29, 38, 40),
                        List(IDC_COMBINATION_KIND, 73, 40, 176, 56),
                        Grid(IDC_COMBINATION_GRID, "MaxCols=5 MaxRows=1", 29, 55, 311, 65)}});
    // The controls have the ids of IDD_COMBINATION, but the kind is a read-only edit here and a
    // list there, so code that uses IDC_COMBINATION_KIND has to know its dialog.
    Forms().push_back({IDD_COMBINATION_RESULT,
                       342,
                       133,
                       {BarPlace(IDC_QV_NAVIGATION_PLACE),
                        Label(IDC_STATIC, "&LKnavn:", 31, 24, 40),
                        EditBox(IDC_COMBINATION_NAME, 75, 24, 93, 12,
                                WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY),
                        Label(IDC_STATIC, "LK&Type:", 31, 40, 40),
                        EditBox(IDC_COMBINATION_KIND, 75, 40, 169, 13,
                                WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY),
                        Grid(IDC_COMBINATION_GRID, "MaxCols=5 MaxRows=1", 31, 57, 311, 65)}});

    // By reference, since a copy would register a template that ends with its pass. The templates
    // are made only now, when no more items are added.
    for (Form& form : Forms()) {
        form.dialog = DialogItems::Form(form.cx, form.cy, form.items);
        RegisterDialogResource(form.id, form.dialog);
    }
}

} // namespace

// Has to be called before RegisterInputViewResources, which reads these texts while it builds the
// forms.
void RegisterInputViewTexts()
{
    CStringTableRegistry::RegisterProgram(kTexts);
}

void RegisterInputViewResources()
{
    // The static is initialised once, so the lambda runs on the first call and later calls add no
    // second set of forms.
    static const bool registered = [] {
        BuildForms();
        RegisterDialogResource(IDD_PRINT_CONTENTS, kPrintContentsDialog);
        // The result of the lookup isn't used. Naming a class's runtime data is what makes the
        // linker take in its object file, even if no other code refers to it.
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
