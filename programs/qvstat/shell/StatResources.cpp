// The menus, keys, tool bars and icons of the statics program; the bitmaps
// have a file of their own, the texts are the string tables' list.
#include "programs/qvstat/shell/StatResources.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/StandardMenus.h"
#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/window/WinMessages.h"
#include "programs/qvstat/shell/StatBitmaps.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsMenus.h"
#include "statics/ui/StaticsUiResources.h"

#include <iterator>

namespace {

// The menu bars: the framework's menus with the statics' between them.
// Each is made when the program registers its resources, which its
// application object does while it is constructed: no list here may wait
// for the initialisation of this file.
MenuList ModelMenu()
{
    return {{0, MF_POPUP, 0, "&Modell"}, {1, 0, ID_BJ_STATICS_MODULE, "&Statikk"}};
}

// Menu 2: without a document.
MenuList MainMenu()
{
    return JoinMenus({StandardFileMenu(MenuBar::WithoutDocument), StandardEditMenu(MenuBar::WithoutDocument),
                      StandardViewMenu(), ModelMenu(), StandardWindowMenu(MenuBar::WithoutDocument),
                      StandardHelpMenu("&Om QvStat...")});
}

// Menu 3: with a document, its data and results besides.
MenuList DocumentMenu()
{
    MenuList edits = StaticsNewRecordItems();
    edits.push_back({1, MF_SEPARATOR, 0, nullptr});
    const MenuList data = StaticsDataMenu();
    const MenuList results = StaticsResultsMenu();
    return JoinMenus({StandardFileMenu(MenuBar::WithDocument, {{1, 0, ID_FILE_SEND_MAIL, "Send som E&-mail..."}}),
                      StandardEditMenu(MenuBar::WithDocument, edits), StandardViewMenu(), ModelMenu(), data, results,
                      StandardWindowMenu(MenuBar::WithDocument), StandardHelpMenu("&Om QvStat...")});
}


// The tool bars' slots (0 a gap).
const UINT kMainSlots[QST_MAIN_TOOLBAR_SLOTS] = {
    ID_FILE_NEW,      ID_FILE_OPEN,         ID_FILE_SAVE,        ID_SEPARATOR,         ID_QV_PRINT_CONTENTS,
    ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW, ID_SEPARATOR,       ID_EDIT_UNDO,         ID_EDIT_REDO,
    ID_SEPARATOR,     ID_BJ_MATERIAL,       ID_BJ_SECTIONS,      ID_BJ_MAIN_GEOMETRY,  ID_BJ_LOAD_CASES,
    ID_BJ_COMBINATIONS, ID_SEPARATOR,       ID_QV_CALCULATE,     ID_SEPARATOR,         ID_BJ_SPAN_FORCES,
    ID_BJ_DISPLACEMENTS, ID_BJ_SUPPORT_FORCES, ID_BJ_MOMENT_SHEAR, ID_SEPARATOR,       ID_HELP_INDEX,
    ID_CONTEXT_HELP,
};
const UINT kGraphicsSlots[QST_GRAPHICS_TOOLBAR_SLOTS] = {
    ID_BJ_TOOL_SELECT,       ID_QV_DRAW_ZOOM_IN,      ID_QV_DRAW_ZOOM_OUT,     ID_QV_DRAW_OPTIONS,
    ID_SEPARATOR,            ID_BJ_TOOL_CANTILEVER,   ID_BJ_TOOL_SIMPLE,       ID_BJ_TOOL_FIXED,
    ID_BJ_TOOL_COLUMN_BELOW, ID_BJ_TOOL_COLUMN_ABOVE, ID_BJ_TOOL_COLUMN_BOTH,  ID_SEPARATOR,
    ID_BJ_TOOL_SECTION,      ID_SEPARATOR,            ID_BJ_TOOL_POINT_LOAD,   ID_BJ_TOOL_MOMENT_LOAD,
    ID_BJ_TOOL_UNIFORM_LOAD, ID_BJ_TOOL_TRAPEZOID_LOAD, ID_SEPARATOR,          ID_SEPARATOR,
    ID_SEPARATOR,
};

// The program's icon: a continuous beam on three supports under a uniform
// load.
constexpr COLORREF kBlue = RGB(30, 70, 130);
constexpr COLORREF kInk = RGB(20, 30, 40);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLoad = RGB(230, 180, 60);
const float kBackground[] = {2, 2, 46, 46};
const float kLoadBlock[] = {6, 10, 42, 19};
const float kBeam[] = {5, 22, 43, 27};
const float kLeft[] = {8, 27, 4, 35, 12, 35};
const float kMiddle[] = {24, 27, 20, 35, 28, 35};
const float kRight[] = {40, 27, 36, 35, 44, 35};
const IconShape kProgramIcon[] = {
    {IconShape::Rectangle, kBlue, CLR_INVALID, 0, kBackground, 4, 8},
    {IconShape::Rectangle, kLoad, kInk, 1, kLoadBlock, 4, 0.5f},
    {IconShape::Rectangle, RGB(236, 236, 232), kInk, 1, kBeam, 4, 1},
    {IconShape::Polygon, kWhite, kInk, 1, kLeft, 6, 0},
    {IconShape::Polygon, kWhite, kInk, 1, kMiddle, 6, 0},
    {IconShape::Polygon, kWhite, kInk, 1, kRight, 6, 0},
};

// Its documents' icon: a page with the beam.
const float kPageBeam[] = {13, 28, 35, 31};
const float kPageLoad[] = {14, 20, 34, 26};
constexpr DocumentIcon kDocumentIcon = {
    {IconShape::Rectangle, kLoad, CLR_INVALID, 0, kPageLoad, 4, 0},
    {IconShape::Rectangle, kBlue, CLR_INVALID, 0, kPageBeam, 4, 0.5f},
};

} // namespace

const UINT* QvStatToolBarSlots(UINT toolBarId, int& count)
{
    if (toolBarId == IDR_GRAPHICS_TOOLBAR) {
        count = QST_GRAPHICS_TOOLBAR_SLOTS;
        return kGraphicsSlots;
    }
    count = QST_MAIN_TOOLBAR_SLOTS;
    return kMainSlots;
}

void RegisterQvStatResources()
{
    static const bool registered = [] {
        RegisterQvStatUiResources();
        static const MenuList mainMenu = MainMenu();
        static const MenuList documentMenu = DocumentMenu();
        RegisterMenuResource(IDR_MAINFRAME, mainMenu.data(), mainMenu.size());
        RegisterMenuResource(IDR_QVSTATTYPE, documentMenu.data(), documentMenu.size());
        const std::vector<ACCEL> keys = StandardKeys({{FVIRTKEY, VK_F9, ID_QV_CALCULATE}});
        RegisterAcceleratorResource(IDR_MAINFRAME, keys.data(), keys.size());
        RegisterAcceleratorResource(IDR_QVSTATTYPE, keys.data(), keys.size());
        RegisterIconResource(IDR_MAINFRAME, kProgramIcon);
        RegisterIconResource(IDR_QVSTATTYPE, kDocumentIcon);
        RegisterToolBarResource(IDR_MAINFRAME, {16, 15, kMainSlots, std::size(kMainSlots)});
        RegisterToolBarResource(IDR_GRAPHICS_TOOLBAR, {16, 15, kGraphicsSlots, std::size(kGraphicsSlots)});
        RegisterQvStatBitmaps(kMainSlots, QST_MAIN_TOOLBAR_SLOTS, kGraphicsSlots, QST_GRAPHICS_TOOLBAR_SLOTS);
        return true;
    }();
    (void)registered;
}
