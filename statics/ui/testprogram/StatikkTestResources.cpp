/*
 * Tables of texts, keys and icon shapes, and two functions that put the menus together, feed the
 * registries that windows later read by id. Texts are registered apart from the rest, so that they
 * can go in first. The same ids, IDR_MAINFRAME and IDR_STATIKKTYPE, tie together the texts, menu,
 * keys and icon of the main window and of a document.
 */
#include "statics/ui/testprogram/StatikkTestResources.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "framework/ui/StandardMenus.h"
#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinMessages.h"
#include "statics/ui/StaticsUiResources.h"
#include "statics/ui/StaticsUiStrings.h"

namespace {

// Newlines split an entry into fields by position. The leading newline in the IDR_STATIKKTYPE text
// keeps its first field empty, so "qvdok" stays second. In the ID_QV_CALCULATE text the status bar
// part comes before the newline and the tooltip after it.
const StringTableEntry kStrings[] = {
    {IDR_MAINFRAME, "Statikktest"},
    {IDR_STATIKKTYPE, "\nqvdok\nStatikktest"},
    {IDS_BJ_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\STATIKKTEST_32"},
    {AFX_IDS_APP_TITLE, "Statikktest"},
    {27008, "V-KALO Zavuda "},
    {27009, "Statikktest versjon 6.22.0"},
    {27010, "Statikk for kontinuerlig bjelke"},
    {27014, "Modul nummer %i"},
    {27055, "Statikktest"},
    {ID_QV_CALCULATE, "Beregn statikken\nBeregning"},
};

// "&Fil": the shared menu cut down to the test's commands, the statics
// module second.
MenuList FileMenu(MenuBar bar, std::initializer_list<UINT> commands)
{
    MenuList menu = StandardItems(StandardFileMenu(bar), commands);
    // Row 0 is the menu's heading and row 1 its first command, New in both callers, so index 2
    // puts the new row right after New. The list must hold at least two rows for this position to
    // be valid.
    menu.insert(menu.begin() + 2, {1, 0, ID_BJ_STATICS_MODULE, "&Statikk"});
    return menu;
}

MenuList MainMenu()
{
    return FileMenu(MenuBar::WithoutDocument, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_MRU_FILE1, ID_APP_EXIT});
}

MenuList DocumentMenu()
{
    // The test program shows redo's key without the blank the shared menu has.
    MenuList edit = StandardItems(StandardEditMenu(MenuBar::WithDocument), {ID_EDIT_UNDO});
    edit.insert(edit.end(), {{1, 0, ID_EDIT_REDO, "&Gjenopprett\tCtrl+Y"},
                             {1, MF_SEPARATOR, 0, nullptr},
                             {1, 0, ID_BJ_NEW_SECTION, "Nytt &tverrsnitt"},
                             {1, 0, ID_BJ_NEW_COLUMN, "Ny &søyle"},
                             {1, 0, ID_BJ_NEW_LOAD_CASE, "&Nytt lasttilfelle"},
                             {1, 0, ID_BJ_NEW_COMBINATION, "Ny &kombinasjon"},
                             {1, MF_SEPARATOR, 0, nullptr},
                             {1, 0, ID_BJ_DELETE_GROUP, "&Slett datagruppe"}});
    // The first number of a row is its depth: a popup row at 0 opens a menu on the bar, and the
    // rows at 1 belong to it until the next 0. This list therefore yields three menus, and moving
    // a row past a heading moves it to another menu.
    const MenuList own = {
        {0, MF_POPUP, 0, "&Data"},
        {1, 0, ID_BJ_MATERIAL, "&Materialdata"},
        {1, 0, ID_BJ_MAIN_GEOMETRY, "&Hovedgeometri"},
        {1, 0, ID_BJ_SECTIONS, "&Tverrsnittsgeometri..."},
        {1, 0, ID_BJ_COLUMNS, "&Søyledata..."},
        {1, 0, ID_BJ_LOAD_CASES, "&Lasttilfeller"},
        {1, 0, ID_BJ_COMBINATIONS, "Last&kombinasjoner"},
        {1, MF_SEPARATOR, 0, nullptr},
        {1, 0, ID_BJ_SECTION_DIVISION, "Snittinn&deling..."},
        {0, MF_POPUP, 0, "R&esultater"},
        {1, 0, ID_BJ_SPAN_FORCES, "Sammendrag s&nittkrefter"},
        {1, 0, ID_BJ_DISPLACEMENTS, "&Forskyvninger"},
        {1, 0, ID_BJ_SUPPORT_FORCES, "&Oppleggskrefter"},
        {1, 0, ID_BJ_MOMENT_SHEAR, "&Moment/skjær"},
        {0, MF_POPUP, 0, "&Beregning"},
        {1, 0, ID_QV_CALCULATE, "B&eregning...\tF9"},
    };
    // The order of joining is the order on the menu bar: file, edit, the three menus of own, then
    // window.
    return JoinMenus({FileMenu(MenuBar::WithDocument, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE,
                                                       ID_FILE_SAVE_AS, ID_QV_PRINT_CONTENTS, ID_FILE_MRU_FILE1,
                                                       ID_APP_EXIT}),
                      edit, own,
                      StandardItems(StandardWindowMenu(MenuBar::WithDocument),
                                    {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ})});
}

// The key names after the tabs in the menu texts are only shown to the user; these rows make the
// keys work, so a changed key needs both places. FVIRTKEY makes the letters key codes, independent
// of Caps Lock.
const ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},  {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE}, {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'Y', ID_EDIT_REDO}, {FVIRTKEY, VK_F9, ID_QV_CALCULATE},
};

// The program's icon: a continuous beam on three supports.
constexpr COLORREF kGreen = RGB(40, 120, 80);
constexpr COLORREF kInk = RGB(20, 40, 30);
constexpr COLORREF kWhite = RGB(255, 255, 255);
const float kBackground[] = {2, 2, 46, 46};
// Left, top, right and bottom. The underside at 29 is also the height of the supports' tips, so
// moving the beam means moving the three triangles.
const float kBeam[] = {5, 24, 43, 29};
// Three x, y pairs: the tip at 8, 29 touches the beam, and the base runs from 4 to 12 at height
// 36. The other two supports are the same triangle shifted right by 16 and 32.
const float kLeft[] = {8, 29, 4, 36, 12, 36};
const float kMiddle[] = {24, 29, 20, 36, 28, 36};
const float kRight[] = {40, 29, 36, 36, 44, 36};
// The number after each point array is its count of floats, not of points: 4 for a rectangle, 6
// for a triangle. It must follow any change to the array.
const IconShape kProgramIcon[] = {
    {IconShape::Rectangle, kGreen, CLR_INVALID, 0, kBackground, 4, 8},
    {IconShape::Rectangle, RGB(236, 236, 232), kInk, 1, kBeam, 4, 1},
    {IconShape::Polygon, kWhite, kInk, 1, kLeft, 6, 0},
    {IconShape::Polygon, kWhite, kInk, 1, kMiddle, 6, 0},
    {IconShape::Polygon, kWhite, kInk, 1, kRight, 6, 0},
};

const float kPageBeam[] = {13, 28, 35, 31};
constexpr DocumentIcon kDocumentIcon = {
    {IconShape::Rectangle, kGreen, CLR_INVALID, 0, kPageBeam, 4, 0.5f},
};

} // namespace

void RegisterStatikkTestStringTables()
{
    RegisterStaticsUiStrings();
    CStringTableRegistry::Register(kStrings);
}

void RegisterStatikkTestResources()
{
    // The initializer of a local static runs on the first call only, which keeps later calls from
    // registering anything twice.
    static const bool registered = [] {
        RegisterStaticsUi();
        // The menus are built at run time but registered by pointer and size, so they are static
        // to keep those pointers valid after the lambda returns.
        static const MenuList mainMenu = MainMenu();
        static const MenuList documentMenu = DocumentMenu();
        RegisterMenuResource(IDR_MAINFRAME, mainMenu.data(), mainMenu.size());
        RegisterMenuResource(IDR_STATIKKTYPE, documentMenu.data(), documentMenu.size());
        // Both ids get the same keys, so the shortcuts don't depend on whether a document is open.
        RegisterAcceleratorResource(IDR_MAINFRAME, kKeys);
        RegisterAcceleratorResource(IDR_STATIKKTYPE, kKeys);
        RegisterIconResource(IDR_MAINFRAME, kProgramIcon);
        RegisterIconResource(IDR_STATIKKTYPE, kDocumentIcon);
        return true;
    }();
    (void)registered;
}
