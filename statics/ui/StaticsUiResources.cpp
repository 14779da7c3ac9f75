#include "statics/ui/StaticsUiResources.h"

#include "statics/ui/CStaticsReport.h"

#include "framework/ui/UiResources.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinStyles.h"
#include "statics/ui/CStaBjeUtsDial.h"
#include "statics/ui/CStatKombItemNode.h"
#include "statics/ui/CStaticsReport.h"
#include "statics/ui/CVelgGeomDial.h"
#include "statics/ui/CVrkFeltNode.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsGraphicWindows.h"
#include "statics/ui/StaticsTableViews.h"

#include <iterator>

namespace {

constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kFirstRadio = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kOk = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kCancel = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// The marks beside the calculation steps are drawn by the dialog.
constexpr const char* kMarkClass = "BjBeregningMerke";
constexpr DWORD kMark = WS_VISIBLE;

const DialogItemTemplate kCalculationItems[] = {
    {"Button", "Beregn", IDC_STATIC, WS_VISIBLE | BS_GROUPBOX, 7, 4, 112, 46},
    {kMarkClass, nullptr, IDC_BJ_MARK_STATICS, kMark, 14, 17, 10, 10},
    {"Button", "&Statikk", IDC_BJ_CALC_STATICS, kCheck | WS_GROUP, 28, 17, 84, 10},
    {kMarkClass, nullptr, IDC_BJ_MARK_DISPLACEMENTS, kMark, 14, 32, 10, 10},
    {"Button", "&Forskyvning", IDC_BJ_CALC_DISPLACEMENTS, kCheck, 28, 32, 84, 10},
    {"Button", "OK", IDOK, kOk, 127, 8, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 127, 26, 50, 14},
};

const DialogItemTemplate kDivisionItems[] = {
    {"Button", "Snitt i tabellene", IDC_STATIC, WS_VISIBLE | BS_GROUPBOX, 7, 4, 186, 56},
    {"Button", "Alle snitt", IDC_BJ_ALL_SECTIONS, kFirstRadio, 14, 17, 172, 10},
    {"Button", "Annethvert snitt", IDC_BJ_EVERY_SECOND, kRadio, 14, 30, 172, 10},
    {"Button", "Annethvert snitt + ekstra snitt mot opplegg", IDC_BJ_EVERY_SECOND_EXTRA, kRadio, 14, 43, 172, 10},
    {"Button", "OK", IDOK, kOk, 87, 66, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 143, 66, 50, 14},
};

const DialogItemTemplate kSectionKindItems[] = {
    {"Button", "Tverrsnittstype", IDC_STATIC, WS_VISIBLE | BS_GROUPBOX, 7, 4, 120, 82},
    {"Button", "&Dekke", IDC_BJ_KIND_SLAB, kFirstRadio, 14, 17, 106, 10},
    {"Button", "&Rektangulær bjelke", IDC_BJ_KIND_RECTANGLE, kRadio, 14, 30, 106, 10},
    {"Button", "&T-bjelke", IDC_BJ_KIND_T_BEAM, kRadio, 14, 43, 106, 10},
    {"Button", "&Vilkårlig tverrsnitt", IDC_BJ_KIND_ANY, kRadio, 14, 56, 106, 10},
    {"Button", "&Generelt tverrsnitt", IDC_BJ_KIND_GENERAL, kRadio, 14, 69, 106, 10},
    {"Button", "OK", IDOK, kOk, 135, 8, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 135, 26, 50, 14},
};

constexpr DWORD kChoiceTree = WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                              TVS_SHOWSELALWAYS;

const DialogItemTemplate kPrintContentsItems[] = {
    // Wide enough for "Ekstremverdier Alle bruddgrense-kombinasjoner" two
    // levels in, behind its check box and picture.
    {"SysTreeView32", nullptr, IDC_BJ_PRINT_TREE, kChoiceTree, 7, 7, 270, 230},
    {"Button", "OK", IDOK, kOk, 285, 7, 64, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 285, 25, 64, 14},
    {"Button", "&Enorm Utskrift", IDC_BJ_PRINT_HUGE, kCancel | WS_GROUP, 285, 55, 64, 14},
    {"Button", "&Full Utskrift", IDC_BJ_PRINT_FULL, kCancel, 285, 73, 64, 14},
    {"Button", "&Liten Utskrift", IDC_BJ_PRINT_SMALL, kCancel, 285, 91, 64, 14},
    {"Button", "&Ingen Utskrift", IDC_BJ_PRINT_NONE, kCancel, 285, 109, 64, 14},
};

const DialogItemTemplate kGenerationItems[] = {
    {"Static", "Lasttilfellenes kategori og dominerende last:", IDC_STATIC, WS_VISIBLE | SS_LEFT, 7, 6, 200, 9},
    // Wide enough for its four columns and a vertical scroll bar.
    {SPREADSHEET_CLASS, "MaxCols=3 MaxRows=1", IDC_BJ_LOAD_CASE_GRID, WS_VISIBLE | WS_BORDER | WS_TABSTOP, 7, 17,
     324, 106},
    {"Static", "&Pålitelighetsklasse:", IDC_STATIC, WS_VISIBLE | SS_LEFT | WS_GROUP, 7, 132, 70, 9},
    {"Edit", nullptr, IDC_BJ_RELIABILITY_CLASS, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT, 80,
     130, 28, 12},
    {"msctls_updown32", nullptr, IDC_BJ_RELIABILITY_SPIN, WS_VISIBLE | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS,
     108, 130, 9, 12},
    {"Button", "Lag &bruddgrensekombinasjoner", IDC_BJ_MAKE_ULS, kCheck | WS_GROUP, 7, 149, 150, 10},
    {"Button", "Lag b&ruksgrensekombinasjoner", IDC_BJ_MAKE_SLS, kCheck, 7, 162, 150, 10},
    {"Button", "OK", IDOK, kOk, 281, 140, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 281, 158, 50, 14},
};

const DialogTemplate kCalculationDialog{kDialog, 0, 0, 184, 56, "Beregninger", "MS Sans Serif", 8,
                                       kCalculationItems, std::size(kCalculationItems)};
const DialogTemplate kDivisionDialog{kDialog, 0, 0, 200, 86, "Snittinndeling", "MS Sans Serif", 8, kDivisionItems,
                                     std::size(kDivisionItems)};
const DialogTemplate kSectionKindDialog{kDialog, 0, 0, 192, 92, "Velg tverrsnittstype", "MS Sans Serif", 8,
                                        kSectionKindItems, std::size(kSectionKindItems)};
const DialogTemplate kGenerationDialog{kDialog, 0, 0, 338, 180, "Generering kombinasjoner", "MS Sans Serif", 8,
                                       kGenerationItems, std::size(kGenerationItems)};
const DialogTemplate kPrintContentsDialog{kDialog, 0, 0, 356, 244, "Utskrift", "MS Sans Serif", 8, kPrintContentsItems,
                                          std::size(kPrintContentsItems)};

const MenuTemplateItem kTreeMenu[] = {
    {0, MF_POPUP, 0, "Tremenu"},
    {1, 0, ID_BJ_NEW_SECTION, "Nytt &tverrsnitt"},
    {1, 0, ID_BJ_NEW_COLUMN, "Ny &søyle"},
    {1, 0, ID_BJ_NEW_LOAD_CASE, "&Nytt lasttilfelle"},
    {1, 0, ID_BJ_NEW_COMBINATION, "Ny &kombinasjon"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_BJ_DELETE_GROUP, "&Slett datagruppe"},
};

} // namespace

void RegisterStaticsUi()
{
    static const bool registered = [] {
        RegisterFrameworkUiResources();
        CStaticsReport::Register();
        AfxRegisterClass(kMarkClass, 0, nullptr);
        RegisterDialogResource(IDD_BJ_CALCULATIONS, kCalculationDialog);
        RegisterDialogResource(IDD_BJ_SECTION_DIVISION, kDivisionDialog);
        RegisterDialogResource(IDD_BJ_SECTION_KIND, kSectionKindDialog);
        RegisterDialogResource(IDD_BJ_GENERATE_COMBINATIONS, kGenerationDialog);
        RegisterDialogResource(IDD_BJ_PRINT_CONTENTS, kPrintContentsDialog);
        RegisterMenuResource(IDR_BJ_TREE_MENU, kTreeMenu);
        // The statics model names these classes by name.
        for (const CRuntimeClass* namedClass :
             {RUNTIME_CLASS(CVrkFeltNode), RUNTIME_CLASS(CStatKombItemNode), RUNTIME_CLASS(CStaBjeUtsDial)})
            (void)CRuntimeClass::FromName(namedClass->m_lpszClassName);
        RegisterStaticsTableViews();
        RegisterStaticsGraphicWindows();
        RegisterStaticsEditorResources();
        RegisterSectionKindDialog();
        return true;
    }();
    (void)registered;
}
