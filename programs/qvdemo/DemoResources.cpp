/*
 * Describes the menus, shortcut keys and icons as tables and registers them under two ids, one for
 * the main window and one for the documents. The menus are picked from the shared ones by command
 * id, so a command has to be named in the list to appear. Both ids share one key table but have
 * menus and icons of their own.
 */
#include "programs/qvdemo/DemoResources.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/StandardMenus.h"
#include "platform/base/MessageBox.h"
#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/window/WinMessages.h"

namespace {

// The program's menus: the shared file, edit and window menus cut down to
// the commands a demonstration needs, and its own calculation.
MenuList MainMenu()
{
    // With no document open there is nothing to save, undo or calculate, so the menu keeps to
    // opening, the recent files and leaving.
    return StandardItems(StandardFileMenu(MenuBar::WithoutDocument),
                         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_MRU_FILE1, ID_APP_EXIT});
}

MenuList DocumentMenu()
{
    // The calculation menu is written out in place, a popup with one command under it. The F9
    // after the tab is just text; the key itself works through kKeys, and the two have to agree.
    return JoinMenus({StandardItems(StandardFileMenu(MenuBar::WithDocument),
                                    {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS,
                                     ID_FILE_MRU_FILE1, ID_APP_EXIT}),
                      StandardItems(StandardEditMenu(MenuBar::WithDocument), {ID_EDIT_UNDO, ID_EDIT_REDO}),
                      {{0, MF_POPUP, 0, "&Beregning"}, {1, 0, ID_QV_CALCULATE, "B&eregning...\tF9"}},
                      StandardItems(StandardWindowMenu(MenuBar::WithDocument),
                                    {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ})});
}

// With FVIRTKEY the letters are virtual-key codes, so the shortcuts work whether Caps Lock is on
// or off.
const ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},  {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE}, {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'Y', ID_EDIT_REDO}, {FVIRTKEY, VK_F9, ID_QV_CALCULATE},
};

// The program's icon: a simply supported beam under two point loads.
constexpr COLORREF kBlue = RGB(30, 90, 160);
constexpr COLORREF kInk = RGB(20, 40, 70);
constexpr COLORREF kRed = RGB(225, 60, 45);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Rectangles are left, top, right, bottom, with y growing downwards. The other shapes of this icon
// stay within the background's 2 to 46.
const float kBackground[] = {2, 2, 46, 46};
const float kBeam[] = {6, 26, 42, 31};
// Corners are x and y in turn. The tip at y 31 meets the underside of the beam, whose bottom edge
// is also 31.
const float kFixedSupport[] = {10, 31, 5.5f, 39, 14.5f, 39};
// This triangle ends at 37.5 and its ground line lies at 40.5; the gap between them sets the
// roller apart from the fixed support.
const float kRollerSupport[] = {38, 31, 33.5f, 37.5f, 42.5f, 37.5f};
const float kRollerGround[] = {33, 40.5f, 43, 40.5f};
const float kLeftShaft[] = {17, 7, 17, 19};
// The head begins at y 18 and the shaft ends at 19, so they overlap without a gap. The tip at 25
// stops just above the beam's top at 26.
const float kLeftHead[] = {12.5f, 18, 21.5f, 18, 17, 25};
const float kRightShaft[] = {30, 11, 30, 19};
const float kRightHead[] = {25.5f, 18, 34.5f, 18, 30, 25};
// The background stands first, with the beam, supports and arrows listed after it. The count in
// each row is of numbers, not of points: 4 for a rectangle or a line, 6 for a triangle.
const IconShape kProgramIcon[] = {
    {IconShape::Rectangle, kBlue, CLR_INVALID, 0, kBackground, 4, 8},
    {IconShape::Rectangle, RGB(236, 236, 232), kInk, 1, kBeam, 4, 1},
    {IconShape::Polygon, kWhite, kInk, 1, kFixedSupport, 6, 0},
    {IconShape::Polygon, kWhite, kInk, 1, kRollerSupport, 6, 0},
    {IconShape::Polyline, CLR_INVALID, kWhite, 1.5f, kRollerGround, 4, 0},
    {IconShape::Polyline, CLR_INVALID, kRed, 2.5f, kLeftShaft, 4, 0},
    {IconShape::Polygon, kRed, kRed, 1, kLeftHead, 6, 0},
    {IconShape::Polyline, CLR_INVALID, kRed, 2.5f, kRightShaft, 4, 0},
    {IconShape::Polygon, kRed, kRed, 1, kRightHead, 6, 0},
};

// Its documents' icon: a page with the beam on it.
const float kPageBeam[] = {13, 30, 35, 33};
// The supports start at y 33, the lower edge of the page's beam, so moving the beam means moving
// them too.
const float kPageLeftSupport[] = {15, 33, 12, 38, 18, 38};
const float kPageRightSupport[] = {33, 33, 30, 38, 36, 38};
const float kPageShaft[] = {24, 15, 24, 25};
const float kPageHead[] = {20.5f, 24, 27.5f, 24, 24, 29.5f};
// Lists just the shapes that lie on the page; the page itself is not among them.
constexpr DocumentIcon kDocumentIcon = {
    {IconShape::Rectangle, kBlue, CLR_INVALID, 0, kPageBeam, 4, 0.5f},
    {IconShape::Polygon, kBlue, CLR_INVALID, 0, kPageLeftSupport, 6, 0},
    {IconShape::Polygon, kBlue, CLR_INVALID, 0, kPageRightSupport, 6, 0},
    {IconShape::Polyline, CLR_INVALID, kRed, 2, kPageShaft, 4, 0},
    {IconShape::Polygon, kRed, kRed, 1, kPageHead, 6, 0},
};

} // namespace

void RegisterDemoResources()
{
    // The initialiser of a local static runs once, which is what makes repeated calls harmless.
    static const bool registered = [] {
        // The menus are static because their data is registered by pointer and size, and so has to
        // outlive this lambda.
        static const MenuList mainMenu = MainMenu();
        static const MenuList documentMenu = DocumentMenu();
        RegisterMenuResource(IDR_MAINFRAME, mainMenu.data(), mainMenu.size());
        RegisterMenuResource(IDR_DEMOTYPE, documentMenu.data(), documentMenu.size());
        RegisterAcceleratorResource(IDR_MAINFRAME, kKeys);
        RegisterAcceleratorResource(IDR_DEMOTYPE, kKeys);
        RegisterIconResource(IDR_MAINFRAME, kProgramIcon);
        RegisterIconResource(IDR_DEMOTYPE, kDocumentIcon);
        return true;
    }();
    (void)registered;
}
