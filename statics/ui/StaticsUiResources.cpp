/*
 * Holds the dialogs and the context menu of the beam statics as constant tables and registers them
 * under their resource ids. Each dialog has an array of items in dialog units, wrapped below in a
 * template with its size and title. RegisterStaticsUi hands these over, together with the window
 * class of the marks, the classes the model looks up by name and the registrations of the table
 * views, graphic windows and editor. It has to run before a dialog or the menu is asked for by id.
 */
#include "statics/ui/StaticsUiResources.h"

#include "statics/ui/CStaticsReport.h"

#include "framework/ui/UiResources.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogItems.h"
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

using namespace DialogItems;

// The marks beside the calculation steps are drawn by the dialog.
constexpr const char* kMarkClass = "BjBeregningMerke";

// The order of the items is also the tab order. Each mark stands to the left of the check box of
// its step, at x = 14 against x = 28, so a new step needs a pair of items and a taller group box.
const DialogItemTemplate kCalculationItems[] = {
    Group("Beregn", 7, 4, 112, 46),
    Mark(kMarkClass, IDC_BJ_MARK_STATICS, 14, 17),
    CheckBox(IDC_BJ_CALC_STATICS, "&Statikk", 28, 17, 84, 10, kCheckStyle | WS_GROUP),
    Mark(kMarkClass, IDC_BJ_MARK_DISPLACEMENTS, 14, 32),
    Check(IDC_BJ_CALC_DISPLACEMENTS, "&Forskyvning", 28, 31, 84),
    PushButton(IDOK, "OK", 127, 8, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 127, 26, 50, 14),
};

// WS_GROUP on the first radio button opens the group and WS_GROUP on the OK button ends it.
// Between them the arrow keys move the choice; without the second flag the buttons below would
// belong to the radio group.
const DialogItemTemplate kDivisionItems[] = {
    Group("Snitt i tabellene", 7, 4, 186, 56),
    Radio(IDC_BJ_ALL_SECTIONS, "Alle snitt", 14, 17, 172, 10, kRadioStyle | WS_GROUP | WS_TABSTOP),
    Radio(IDC_BJ_EVERY_SECOND, "Annethvert snitt", 14, 30, 172, 10),
    Radio(IDC_BJ_EVERY_SECOND_EXTRA, "Annethvert snitt + ekstra snitt mot opplegg", 14, 43, 172, 10),
    PushButton(IDOK, "OK", 87, 66, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 143, 66, 50, 14),
};

const DialogItemTemplate kSectionKindItems[] = {
    Group("Tverrsnittstype", 7, 4, 120, 82),
    Radio(IDC_BJ_KIND_SLAB, "&Dekke", 14, 17, 106, 10, kRadioStyle | WS_GROUP | WS_TABSTOP),
    Radio(IDC_BJ_KIND_RECTANGLE, "&Rektangulær bjelke", 14, 30, 106, 10),
    Radio(IDC_BJ_KIND_T_BEAM, "&T-bjelke", 14, 43, 106, 10),
    Radio(IDC_BJ_KIND_ANY, "&Vilkårlig tverrsnitt", 14, 56, 106, 10),
    Radio(IDC_BJ_KIND_GENERAL, "&Generelt tverrsnitt", 14, 69, 106, 10),
    PushButton(IDOK, "OK", 135, 8, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 135, 26, 50, 14),
};

const DialogItemTemplate kPrintContentsItems[] = {
    // Wide enough for "Ekstremverdier Alle bruddgrense-kombinasjoner" two
    // levels in, behind its check box and picture.
    Tree(IDC_BJ_PRINT_TREE, 7, 7, 270, 230, kTreeStyle | TVS_SHOWSELALWAYS),
    PushButton(IDOK, "OK", 285, 7, 64, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 285, 25, 64, 14),
    PushButton(IDC_BJ_PRINT_HUGE, "&Enorm Utskrift", 285, 55, 64, 14, kPushStyle | WS_GROUP),
    PushButton(IDC_BJ_PRINT_FULL, "&Full Utskrift", 285, 73, 64, 14),
    PushButton(IDC_BJ_PRINT_SMALL, "&Liten Utskrift", 285, 91, 64, 14),
    PushButton(IDC_BJ_PRINT_NONE, "&Ingen Utskrift", 285, 109, 64, 14),
};

// The order matters twice here. The label with the mnemonic P comes right before the edit field,
// since a label's mnemonic moves the focus to the next control that takes it. The up-down control
// follows the field because UDS_AUTOBUDDY attaches it to the control just before it. The second
// check box uses r as its mnemonic, as b is taken by the first.
const DialogItemTemplate kGenerationItems[] = {
    Static(IDC_STATIC, "Lasttilfellenes kategori og dominerende last:", 7, 6, 200, 9),
    // Wide enough for its four columns and a vertical scroll bar.
    Grid(IDC_BJ_LOAD_CASE_GRID, "MaxCols=3 MaxRows=1", 7, 17, 324, 106),
    Static(IDC_STATIC, "&Pålitelighetsklasse:", 7, 132, 70, 9, kLabelStyle | WS_GROUP),
    Edit(IDC_BJ_RELIABILITY_CLASS, 80, 130, 28),
    Control("msctls_updown32", nullptr, IDC_BJ_RELIABILITY_SPIN,
            WS_VISIBLE | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 108, 130, 9, 12),
    CheckBox(IDC_BJ_MAKE_ULS, "Lag &bruddgrensekombinasjoner", 7, 149, 150, 10, kCheckStyle | WS_GROUP),
    Check(IDC_BJ_MAKE_SLS, "Lag b&ruksgrensekombinasjoner", 7, 161, 150),
    PushButton(IDOK, "OK", 281, 140, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 281, 158, 50, 14),
};

// The widths leave a margin of 7 units to the right of the rightmost item: here the buttons end at
// 127 + 50 = 177, and 177 + 7 = 184. Widening or moving an item means working out its dialog's
// size again.
const DialogTemplate kCalculationDialog = Dialog(184, 56, "Beregninger", kCalculationItems);
const DialogTemplate kDivisionDialog = Dialog(200, 86, "Snittinndeling", kDivisionItems);
const DialogTemplate kSectionKindDialog = Dialog(192, 92, "Velg tverrsnittstype", kSectionKindItems);
const DialogTemplate kGenerationDialog = Dialog(338, 180, "Generering kombinasjoner", kGenerationItems);
const DialogTemplate kPrintContentsDialog = Dialog(356, 244, "Utskrift", kPrintContentsItems);

// The first number of an entry is its depth: the popup at level 0 holds the commands at level 1.
// The separator needs neither an id nor a text.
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
    // The initializer of a local static runs on the first call only, and C++ makes other threads
    // wait until it is done. If it throws, the next call tries again from the start. Nothing
    // called inside may call RegisterStaticsUi again, because re-entering the initialization of
    // the same static is undefined.
    static const bool registered = [] {
        RegisterFrameworkUiResources();
        CStaticsReport::Register();
        // The two marks of the calculation dialog name this window class, so it is registered
        // along with the dialog's template.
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
