#include "statics/ui/StaticsTableIds.h"

#include "framework/ui/CListOrItemView.h"
#include "framework/ui/CObjectListView.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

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

using DialogItems::Form;

} // namespace

void RegisterStaticsTableResources()
{
    static const bool registered = [] {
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
