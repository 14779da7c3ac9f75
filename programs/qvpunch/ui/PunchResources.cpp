// The texts, menus, keys, icons, cursors and tool bars of the punching
// program's shell; the dialog templates and bitmaps have files of their own.
#include "programs/qvpunch/ui/PunchResources.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/PageSetupResources.h"
#include "framework/ui/UiResources.h"
#include "framework/ui/CDrawMDIChildWnd.h"
#include "framework/ui/CQvDrawTool.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/StandardMenus.h"
#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/Cursors.h"
#include "platform/window/WinMessages.h"
#include "programs/qvpunch/ui/PunchBitmaps.h"
#include "programs/qvpunch/ui/PunchDialogTemplates.h"
#include "programs/qvpunch/model/PunchStrings.h"

namespace {

// Two groups of ids are a base plus an index, so their order is fixed by that index. A layer's
// name stands at IDS_QP_FIRST_COLOR_NAME plus its PunchColour value: QP_LAYER_BARS is 12, and 5056
// + 12 = 5068 is "Armeringsjern". Renumbering the enum without moving these texts gives layers the
// wrong names. The edge questions run from 5088 in the same way, with 0 to 3 for the left, right,
// lower and upper edge.
const StringTableEntry kShellStrings[] = {
    {IDR_MAINFRAME, "QvPunch"},
    {IDR_GJENTYPE, "\nqvdok\nQvPunch"},
    {AFX_IDS_APP_TITLE, "QvPunch"},
    {IDS_QP_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\QVPUNCH_32"},
    {IDS_QP_DOCUMENT_NAME, "Gjennomlokking"},
    {IDS_QP_MAIN_TOOLBAR_STATE, "MainToolBar"},
    {IDS_QP_MAIN_TOOLBAR_TITLE, "Gjennomlokking"},
    {IDS_QP_HELP_PANE_TITLE, "Hjelpeinfo"},
    // The colour layers.
    {5056, "Grid-linjer"},
    {5057, "Zavuda"},
    {5058, "Utsparinger"},
    {5059, "Lastflater"},
    {5060, "Krefter"},
    {5061, "Omriss"},
    {5062, "Hjelpelinjer"},
    {5063, "Overskridelser"},
    {5064, "Målelinje-streker"},
    {5065, "Målelinje-tekst"},
    {5066, "Aksekors-streker"},
    {5067, "Aksekors-tekst"},
    {5068, "Armeringsjern"},
    {5069, "Uthevet tegneobjekt"},
    {5070, "Kritisk bruddlinje"},
    {5071, "Vindu med hjelpe-informasjon"},
    {5072, "Felter med resultater"},
    // The graphic window.
    {ID_QP_INDICATOR_X_LABEL, "X-koord:"},
    {ID_QP_INDICATOR_X, "000000"},
    {ID_QP_INDICATOR_Z_LABEL, "Z-koord:"},
    {ID_QP_INDICATOR_Z, "000000"},
    {IDS_QP_XU_LABEL, "Xu"},
    {IDS_QP_ZUR_LABEL, "Zur"},
    {IDS_QP_ZUS_LABEL, "Zus"},
    {IDS_QP_EDGE_QUESTION + 0, "Vil du endre plassering av venstre platekant?"},
    {IDS_QP_EDGE_QUESTION + 1, "Vil du endre plassering av høyre platekant?"},
    {IDS_QP_EDGE_QUESTION + 2, "Vil du endre plassering av nedre platekant?"},
    {IDS_QP_EDGE_QUESTION + 3, "Vil du endre plassering av øvre platekant?"},
    // The help texts of the views.
    {IDS_QP_HELP_MATERIAL, "\tMaterialdata\n\nDu kan skirve over beregnete materialdata, men programmet beregner dem "
                           "påny hvis du endrer forutsetningene."},
    {IDS_QP_HELP_GEOMETRY, "\tGeometri\n\nDu kan plassere kanter på alle sidene. Programmet kontrollerer om "
                           "gjennomlokking er aktuell og finner ugunstigste bruddlinje."},
    {IDS_QP_HELP_TENSION, "\tArmering\n\nHvis du skriver en verdi i ccmin, legger programmet først inn horisontal "
                          "armering opp til denne verdi, før det legger inn skjærarmering."},
    {IDS_QP_HELP_FORCES, "\tKrefter\n\nBemerk at jevnt fordelt last på platen skal ha motsatt fortegn mot "
                         "normalkraften for å gi redusert utnyttelse."},
    {IDS_QP_HELP_RESULTS, "\tResultater\n\nFiguren viser bruddlinjen i avstand d fra lastflaten. Hvis ingen "
                          "bruddlinje vises skal du kjøre beregning først."},
    {IDS_QP_HELP_OPENINGS, "\tGeometri for utsparinger\n\nBruk zoom hvis noen utsparinger havner utenfor det "
                           "grafiske bildet."},
    // The show-once warnings of a run.
    // The About box.
    {27008, "V-KALO Zavuda "},
    {27009, "QvPunch versjon 6.22.0"},
    {27010, "Gjennomlokking av plater ved søyler og lastflater etter NS 3473"},
    {27014, "Modul nummer %i"},
    {27055, "QvPunch"},
    // Prompts of the commands: the status text, then the tool tip.
    {ID_QP_MATERIAL, "Aktiver vinduet for materialdata\nMaterialdata"},
    {ID_QP_GEOMETRY, "Aktiver vinduet for geometri (alfanumerisk)\nGeometri last og plate"},
    {ID_QP_TENSION, "Aktiver vinduet for strekkarmering\nStrekkarmering"},
    {ID_QP_FORCES, "Aktiver vinduet for krefter\nKrefter"},
    {ID_QP_MINIMUM, "Aktiver vinduet for minimumsarmering\nMinimumsarmering"},
    {ID_QP_SHEAR_X, "Aktiver vinduet for skjærarmering i X-retn\nSkjærarmering X"},
    {ID_QP_SHEAR_Z, "Aktiver vinduet for skjærarmering i Z-retn\nSkjærarmering Z"},
    {ID_QP_SHEAR_OBLIQUE, "Aktiver vinduet for skrå skjærarmering\nSkrå skjærarmering"},
    {ID_QP_MODE_SELECT, "Flytt eller slett markerte objekter\nRedigeringsmodus"},
    {ID_QP_MODE_EDGE_Z, "Sett ut kant parallelt med Z-aksen\nKant parallelt Z"},
    {ID_QP_MODE_EDGE_X, "Sett ut kant parallelt med X-aksen\nKant parallelt X"},
    {ID_QP_MODE_RECT_COLUMN, "Sett ut rektangulær søyle\nRektangulær søyle"},
    {ID_QP_MODE_CIRCLE_COLUMN, "Sett ut sirkulær søyle\nSirkulær søyle"},
    {ID_QP_MODE_RECT_OPENING, "Sett ut rektangulær utsparing\nRektangulær utsparing"},
    {ID_QP_MODE_CIRCLE_OPENING, "Sett ut sirkulær utsparing\nSirkulær utsparing"},
};

// The shell's own texts: the captions of the shear reinforcement windows.
const StringTableEntry kShellOwnStrings[] = {
    {IDS_QP_SHEAR_CAPTION_X, "Skjærarmering i X-retningen"},
    {IDS_QP_SHEAR_CAPTION_Z, "Skjærarmering i Z-retningen"},
    {IDS_QP_SHEAR_CAPTION_OBLIQUE, "Skjærarmering for skrå bruddlinje"},
};

// Menu 2: without a document.
MenuList MainMenu()
{
    // The list is built afresh on each call and returned by value; RegisterPunchResources keeps
    // the one copy that it registers.
    return JoinMenus({StandardFileMenu(MenuBar::WithoutDocument), StandardEditMenu(MenuBar::WithoutDocument),
                      StandardViewMenu(), StandardWindowMenu(MenuBar::WithoutDocument),
                      StandardHelpMenu("&Om QvPunch...")});
}

// Menu 3: with a document, the data and the results besides.
MenuList DocumentMenu()
{
    // The first number is the depth: 0 opens a pop-up of the menu bar, and the entries with 1
    // after it belong to it until the next 0. So "R&esultater" ends the data menu and starts its
    // own. The "\tF9" is label text only; the key itself works through the accelerator list in
    // RegisterPunchResources, and the two must be changed together.
    const MenuList data = {
        {0, MF_POPUP, 0, "&Data"},
        {1, 0, ID_QP_MATERIAL, "&Materialdata"},
        {1, 0, ID_QP_GEOMETRY, "G&eometri for last og plate (alfanumerisk)"},
        {1, 0, ID_QP_TENSION, "&Strekkarmering"},
        {1, 0, ID_QP_FORCES, "&Krefter"},
        {1, MF_SEPARATOR, 0, nullptr},
        {1, 0, ID_QV_CALCULATE, "B&eregning\tF9"},
        {0, MF_POPUP, 0, "R&esultater"},
        {1, 0, ID_QP_MINIMUM, "&Minimumsarmering"},
        {1, 0, ID_QP_SHEAR_X, "Skjærarmering i &X-retn"},
        {1, 0, ID_QP_SHEAR_Z, "Skjærarmering i &Z-retn"},
        {1, 0, ID_QP_SHEAR_OBLIQUE, "Sk&rå Skjærarmering"},
    };
    // The data and result pop-ups go in as one block between View and Window, which leaves Window
    // and Help last as in the menu without a document.
    return JoinMenus({StandardFileMenu(MenuBar::WithDocument), StandardEditMenu(MenuBar::WithDocument),
                      StandardViewMenu(), data, StandardWindowMenu(MenuBar::WithDocument),
                      StandardHelpMenu("&Om QvPunch...")});
}

// Menu 199: the tree's context menu.
const MenuTemplateItem kTreeMenu[] = {
    {0, MF_POPUP, 0, "Tre"},
    {1, 0, ID_EDIT_CUT, "Klipp ut"},
    {1, 0, ID_EDIT_COPY, "&Kopier"},
    {1, 0, ID_EDIT_PASTE, "&Lim inn"},
};

// The program's icon: a column standing on a slab, with the cone of the
// punching failure under it.
constexpr COLORREF kBlue = RGB(30, 90, 160);
constexpr COLORREF kConcrete = RGB(214, 212, 204);
constexpr COLORREF kDark = RGB(60, 64, 72);
constexpr COLORREF kFailure = RGB(225, 60, 45);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Rectangles are given as left, top, right, bottom and lines as x, y pairs, with y growing
// downwards. This one is a square of 44 units.
const float kBackground[] = {2, 2, 46, 46};
// The top edge, y = 25, is also the foot of the column and the start of both cone lines, so moving
// the slab means changing those arrays too.
const float kSlab[] = {5, 25, 43, 34};
const float kColumn[] = {19, 7, 29, 25};
// Runs from the column's lower left corner to the slab's underside, 7 units outwards over 9
// downwards; kConeRight mirrors it about x = 24.
const float kConeLeft[] = {19, 25, 12, 34};
const float kConeRight[] = {29, 25, 36, 34};
// Starts above the column's top at y = 7 and ends at y = 14, inside the head, so that no gap shows
// between shaft and head.
const float kArrowShaft[] = {24, 4, 24, 14};
// Three corners: the base at y = 12 and the tip at (24, 18), on the column's centre line.
const float kArrowHead[] = {20, 12, 28, 12, 24, 18};
// The shapes are listed from back to front, the background first and the arrow last. The number
// after each array counts its floats, not its points: 4 for a rectangle or a line, 6 for the three
// corners of the arrow head. It must follow the array when points are added. CLR_INVALID stands
// where a shape has no fill or no outline.
const IconShape kProgramIcon[] = {
    {IconShape::Rectangle, kBlue, CLR_INVALID, 0, kBackground, 4, 8},
    {IconShape::Rectangle, kConcrete, kWhite, 1.2f, kSlab, 4, 0.5f},
    {IconShape::Rectangle, kConcrete, kWhite, 1.2f, kColumn, 4, 0.5f},
    {IconShape::Polyline, CLR_INVALID, kFailure, 2.2f, kConeLeft, 4, 0},
    {IconShape::Polyline, CLR_INVALID, kFailure, 2.2f, kConeRight, 4, 0},
    {IconShape::Polyline, CLR_INVALID, kDark, 2.0f, kArrowShaft, 4, 0},
    {IconShape::Polygon, kDark, kDark, 1, kArrowHead, 6, 0},
};

// Its documents' icon: a page with the plan of a column and its control
// perimeter.
const float kPlanColumn[] = {20, 21, 28, 29};
// Lies 6 units outside kPlanColumn on each side, 20 - 14 = 6 at the left and 34 - 28 = 6 at the
// right, so both share the centre (24, 25).
const float kPerimeter[] = {14, 15, 34, 35};
// This can be constexpr although the arrays are only const, because it holds their addresses,
// which are constants for arrays at namespace scope.
constexpr DocumentIcon kDocumentIcon = {
    {IconShape::Rectangle, CLR_INVALID, kFailure, 1.6f, kPerimeter, 4, 3},
    {IconShape::Rectangle, kBlue, CLR_INVALID, 0, kPlanColumn, 4, 0.5f},
};

// The tool bars: 20 and 12 buttons with their gaps.
const UINT kMainButtons[QP_MAIN_TOOLBAR_BUTTONS] = {
    ID_FILE_NEW,     ID_FILE_OPEN,   ID_FILE_SAVE,   ID_SEPARATOR,   ID_EDIT_CUT,   ID_EDIT_COPY,    ID_EDIT_PASTE,
    ID_SEPARATOR,    ID_FILE_PRINT,  ID_FILE_PRINT_PREVIEW, ID_SEPARATOR, ID_QP_MATERIAL, ID_QP_GEOMETRY,
    ID_QP_TENSION,   ID_QP_FORCES,   ID_SEPARATOR,   ID_QV_CALCULATE, ID_QP_SHEAR_X, ID_QP_SHEAR_Z,
    ID_QP_MINIMUM,
};
// The seven edit modes stand in the order of their ids, 2032 to 2038. With two gaps and three view
// commands that makes 12. The array size comes from the header: one button too many does not
// compile, but one too few does and leaves a zero at the end, so change the constant along with
// the list.
const UINT kGraphicsButtons[QP_GRAPHICS_TOOLBAR_BUTTONS] = {
    ID_QP_MODE_SELECT,       ID_QP_MODE_EDGE_Z,        ID_QP_MODE_EDGE_X,         ID_QP_MODE_RECT_COLUMN,
    ID_QP_MODE_CIRCLE_COLUMN, ID_QP_MODE_RECT_OPENING, ID_QP_MODE_CIRCLE_OPENING, ID_SEPARATOR,
    ID_QV_DRAW_ZOOM_IN,      ID_QV_DRAW_ZOOM_OUT,      ID_SEPARATOR,              ID_QV_DRAW_SHOW_GRID,
};

} // namespace

// The pointer leads to a constant array that lives as long as the program, so the caller must not
// free it and can keep it.
const UINT* PunchToolBarButtons(UINT toolBarId, int& count)
{
    if (toolBarId == IDR_GRAPHICS_TOOLBAR) {
        count = QP_GRAPHICS_TOOLBAR_BUTTONS;
        return kGraphicsButtons;
    }
    // Every id other than IDR_GRAPHICS_TOOLBAR ends here, so an unknown one yields the main bar's
    // 20 entries and not an error.
    count = QP_MAIN_TOOLBAR_BUTTONS;
    return kMainButtons;
}

// The span views the static table without copying it, and stays valid for the whole run. It covers
// just the three captions, not kShellStrings.
std::span<const StringTableEntry> PunchShellOwnStrings()
{
    return kShellOwnStrings;
}

// Kept apart from RegisterPunchResources, which registers no texts of these two tables: a program
// or test that shows windows needs both calls.
void RegisterPunchShellTexts()
{
    CStringTableRegistry::RegisterProgram(kShellStrings);
    CStringTableRegistry::RegisterProgram(kShellOwnStrings);
}

void RegisterPunchResources()
{
    // The initialiser of a local static runs on the first call only, and the language makes other
    // threads wait until it is done. The bool exists just to carry that guarantee.
    static const bool registered = [] {
        RegisterFrameworkUiResources();
        RegisterDrawUiResources();
        RegisterPageSetupResources();
        // Static, since the registration below receives bare pointers into these lists, which must
        // not dangle once the lambda returns.
        static const MenuList mainMenu = MainMenu();
        static const MenuList documentMenu = DocumentMenu();
        // One id serves several kinds of resource: IDR_MAINFRAME and IDR_GJENTYPE each name a
        // menu, a key list, an icon and a text.
        RegisterMenuResource(IDR_MAINFRAME, mainMenu.data(), mainMenu.size());
        RegisterMenuResource(IDR_GJENTYPE, documentMenu.data(), documentMenu.size());
        RegisterMenuResource(IDR_TREE_MENU, kTreeMenu);
        // FVIRTKEY alone, without a shift, control or alt flag, means plain F9. It sends the same
        // command as the menu entry and the tool bar button.
        const std::vector<ACCEL> keys = StandardKeys({{FVIRTKEY, VK_F9, ID_QV_CALCULATE}});
        RegisterAcceleratorResource(IDR_MAINFRAME, keys.data(), keys.size());
        RegisterAcceleratorResource(IDR_GJENTYPE, keys.data(), keys.size());
        RegisterIconResource(IDR_MAINFRAME, kProgramIcon);
        RegisterIconResource(IDR_GJENTYPE, kDocumentIcon);
        RegisterCursorResource(IDC_QP_LOAD_AREA_RECT, IDC_CROSS);
        RegisterCursorResource(IDC_QP_LOAD_AREA_CIRCLE, IDC_CROSS);
        RegisterCursorResource(IDC_QP_OPENING_RECT, IDC_CROSS);
        RegisterCursorResource(IDC_QP_OPENING_CIRCLE, IDC_CROSS);
        // The arrows show the way an edge can move, across its own direction: an edge parallel to
        // X shifts up and down, one parallel to Z shifts sideways.
        RegisterCursorResource(IDC_QP_EDGE_X, IDC_SIZENS);
        RegisterCursorResource(IDC_QP_EDGE_Z, IDC_SIZEWE);
        // Takes the same arrays and counts that PunchToolBarButtons hands out, so the images and
        // the commands of a bar follow one order.
        RegisterPunchBitmaps(kMainButtons, QP_MAIN_TOOLBAR_BUTTONS, kGraphicsButtons, QP_GRAPHICS_TOOLBAR_BUTTONS);
        RegisterPunchDialogTemplates();
        return true;
    }();
    (void)registered;
}
