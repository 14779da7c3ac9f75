/*
 * Holds the shell's texts, menus, tool bar layouts, "Nytt dokument" dialog and icon shapes as
 * tables, and hands them to the registries under their resource ids. The texts go in through
 * RegisterSectStringTables, the rest through RegisterSectShellResources, which does its work at
 * the first call only. The command ids tie the tables together: a Modell command stands in both
 * menu bars, in the main tool bar and in the text table that gives its status text and tool tip.
 * The tool bars' pictures are painted elsewhere and must follow the button order given here.
 */
#include "programs/qvsect/shell/SectShellResources.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/StandardMenus.h"
#include "framework/ui/UiResources.h"
#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsect/shell/CQvSectApp.h"
#include "programs/qvsect/shell/SectToolBarImages.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvsect/ui/CBetan3WaySplitter.h"
#include "programs/qvsect/ui/CVelgModellDialog.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "programs/qvsect/ui/SectViewStrings.h"

#include <iterator>

// 31 entries: 25 buttons and 6 gaps. MainImages in SectToolBarImages.cpp lists the 25 pictures in
// this same order with the gaps left out, so a button added, moved or removed here needs the same
// change there. The extern declaration in the header gives this const array external linkage;
// without it the array would be private to this file.
const UINT kSectMainToolBar[31] = {
    ID_FILE_NEW,           ID_FILE_OPEN,          ID_FILE_SAVE,           0,
    ID_QV_PRINT_CONTENTS,  ID_FILE_PRINT_DIRECT,  ID_FILE_PRINT_PREVIEW,  0,
    ID_EDIT_UNDO,          ID_EDIT_REDO,          0,                      ID_QS_NEW_SLAB,
    ID_QS_NEW_RECT_BEAM,   ID_QS_NEW_T_BEAM,      ID_QS_NEW_ARBITRARY_BEAM, ID_QS_NEW_RECT_COLUMN,
    ID_QS_NEW_ROUND_COLUMN, ID_QS_NEW_DOUBLE_WALL, ID_QS_NEW_SINGLE_WALL, 0,
    ID_QV_CALCULATE,       0,                     ID_QS_MATERIAL,         ID_QS_GEOMETRY,
    ID_QS_REINFORCEMENT,   ID_QS_CAPACITY_RESULTS, ID_QS_TORSION_RESULTS, ID_QS_CRACK_RESULTS,
    0,                     ID_HELP_INDEX,         ID_CONTEXT_HELP};

// Six buttons and one gap; GraphicsImages holds the six pictures in the same order.
const UINT kSectGraphicsToolBar[7] = {ID_QS_EDIT_CORNERS, ID_QS_NEW_CORNERS, 0,
                                      ID_QV_DRAW_ZOOM_IN, ID_QV_DRAW_ZOOM_OUT, ID_QV_DRAW_SHOW_GRID,
                                      ID_QV_DRAW_SNAP};

namespace {

// The ids of the 16 colour names must stay consecutive from 5088, in the order of the colour
// table: the name of colour i is looked up as 5088 + i, so colour 12 is text 5100, "Armering". The
// "%i" of text 27014 takes one integer. In a command's text the line break parts the status text
// from the tool tip, so neither part may hold a line break of its own.
const StringTableEntry kShellStrings[] = {
    {IDR_QS_MAINFRAME, "QvSect"},
    {IDR_QS_SECTTYPE, "\nqvdok\nQvSect"},
    {AFX_IDS_APP_TITLE, "QvSect"},
    {IDS_QS_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\QVSECT_32"},
    {IDS_QS_MAIN_TOOLBAR_STATE, "MainToolBar"},
    {IDS_QS_PROGRAM_NAME, "QvSect"},
    {IDS_QS_GRAPHICS_TOOLBAR, "Geometri grafisk"},
    {IDD_QS_NEW_DOCUMENT, "\tNytt dokument\n\nVelg hva slags tverrsnitt dokumentet skal inneholde, og skriv en "
                          "tekst som forteller hva det er."},
    // The About box.
    {27008, "V-KALO Zavuda "},
    {27009, "QvSect versjon 6.22.0"},
    {27010, "Kontroll av tverrsnitt i armert zavuda etter NS 3473"},
    {27014, "Modul nummer %i"},
    {27055, "QvSect"},
    // The colours.
    {5088, "Grid-linjer"},
    {5089, "Målelinje-streker"},
    {5090, "Målelinje-tekst"},
    {5091, "Aksekors-streker"},
    {5092, "Aksekors-tekst"},
    {5093, "Koordinat-punkter"},
    {5094, "Koordinat-tekst"},
    {5095, "Streker i tverrsnitts-omriss"},
    {5096, "Snittet zavuda"},
    {5097, "Zavuda i oppriss"},
    {5098, "Kurve i NM-diagram"},
    {5099, "Overskridelser"},
    {5100, "Armering"},
    {5101, "Markert tegneobjekt"},
    {5102, "Vindu med hjelpe-informasjon"},
    {5103, "Felter med resultater"},
    // The commands: the status text, then the tool tip.
    {ID_QS_NEW_SLAB, "Data og beregninger er tilpasset dekketverrsnitt\nDekke"},
    {ID_QS_NEW_RECT_BEAM, "Data og beregninger er tilpasset rektangulært bjelketverrsnitt\nRektangulær bjelke"},
    {ID_QS_NEW_T_BEAM, "Data og beregninger er tilpasset T-formet bjelketverrsnitt\nT-bjelke"},
    {ID_QS_NEW_ARBITRARY_BEAM, "Data og beregninger er tilpasset vilkårlig bjelketverrsnitt\nVilkårlig bjelke"},
    {ID_QS_NEW_RECT_COLUMN, "Data og beregninger er tilpasset rektangulært søyletverrsnitt\nRektangulær søyle"},
    {ID_QS_NEW_ROUND_COLUMN, "Data og beregninger er tilpasset sirkulært søyletverrsnitt\nSirkulær søyle"},
    {ID_QS_NEW_DOUBLE_WALL, "Data og beregninger er tilpasset dobbelarmert vegg\nDobbelarmert vegg"},
    {ID_QS_NEW_SINGLE_WALL, "Data og beregninger er tilpasset enkelarmert vegg\nEnkelarmert vegg"},
    {ID_QS_MATERIAL, "Vis materialdata\nMaterialdata"},
    {ID_QS_GEOMETRY, "Vis geometrien i tabellform\nGeometri"},
    {ID_QS_REINFORCEMENT, "Vis armeringen\nArmering"},
    {ID_QS_CAPACITY_RESULTS, "Vis snittkrefter for armering og kapasitetskontroll\nKapasitetskontroll"},
    {ID_QS_TORSION_RESULTS, "Vis snittkrefter for torsjon\nTorsjon"},
    {ID_QS_CRACK_RESULTS, "Vis snittkrefter for risskontroll\nRisskontroll"},
    {ID_QS_MINIMUM, "Vis beregnet minimumsarmering\nMinimumsarmering"},
    {ID_QS_UNMET_MINIMUM, "Vis minimumskrav til armering som ikke er oppfylt\nMin.arm. ikke oppfylt"},
    {ID_QS_NM_RESULTS, "Vis punktene i N/M-diagrammet\nN/M-diagram"},
    {ID_QS_STIFFNESS_RESULTS, "Vis søylestivhetene\nSøylestivheter"},
};

// The menus are made when the program registers its resources, which its
// application object does while it is constructed: no list here may wait
// for the initialisation of this file.
MenuList ModelMenu()
{
    // The first number of an entry is its level: the entry at level 0 opens the popup and those at
    // level 1 lie in it. The list is made anew at each call, as both menu bars take a copy.
    return {
        {0, MF_POPUP, 0, "&Modell"},
        {1, 0, ID_QS_NEW_SLAB, "&Dekketverrsnitt"},
        {1, 0, ID_QS_NEW_RECT_BEAM, "&Rektangulært bjelketverrsnitt"},
        {1, 0, ID_QS_NEW_T_BEAM, "&T-formet bjelketverrsnitt"},
        {1, 0, ID_QS_NEW_ARBITRARY_BEAM, "&Vilkårlig bjelketverrsnitt"},
        {1, 0, ID_QS_NEW_RECT_COLUMN, "R&ektangulært søyletverrsnitt"},
        {1, 0, ID_QS_NEW_ROUND_COLUMN, "&Sirkulært søyletverrsnitt"},
        {1, 0, ID_QS_NEW_DOUBLE_WALL, "D&obbelarmert vegg"},
        {1, 0, ID_QS_NEW_SINGLE_WALL, "&Enkelarmert vegg"},
    };
}

// The menu bar without a document and with one.
MenuList MainMenu()
{
    // The popups appear on the bar in the order they are joined. Modell is here too because its
    // commands choose the kind of a new document and so must work while none is open.
    return JoinMenus({StandardFileMenu(MenuBar::WithoutDocument), StandardEditMenu(MenuBar::WithoutDocument),
                      ModelMenu(), StandardViewMenu(), StandardWindowMenu(MenuBar::WithoutDocument),
                      StandardHelpMenu("&Om QvSect...")});
}

// The bar of a document window: the same popups in the variants for an open document, with Data
// and Resultater put in after Modell.
MenuList DocumentMenu()
{
    // Two popups in one list: the second entry at level 0 ends "Data" and begins "Resultater". A
    // separator has neither command nor text. The "\tF9" only shows the key beside the command;
    // the key itself works through the accelerators in RegisterSectShellResources.
    const MenuList data = {
        {0, MF_POPUP, 0, "&Data"},
        {1, 0, ID_QS_MATERIAL, "&Materialdata"},
        {1, 0, ID_QS_GEOMETRY, "Geometri (alfa&numerisk)"},
        {1, 0, ID_QS_REINFORCEMENT, "&Armering"},
        {1, 0, ID_QS_MINIMUM, "&Minimumsarmering"},
        {1, MF_SEPARATOR, 0, nullptr},
        {1, 0, ID_QV_CALCULATE, "B&eregning...\tF9"},
        {0, MF_POPUP, 0, "R&esultater"},
        {1, 0, ID_QS_CAPACITY_RESULTS, "Snittkrefter for &armering/kapasitetskontroll"},
        {1, 0, ID_QS_TORSION_RESULTS, "Snittkrefter for &torsjon"},
        {1, 0, ID_QS_CRACK_RESULTS, "Snittkrefter for &risskontroll"},
        {1, 0, ID_QS_UNMET_MINIMUM, "Min.arm. &ikke oppfylt"},
        {1, MF_SEPARATOR, 0, nullptr},
        {1, 0, ID_QS_NM_RESULTS, "N/M-diagram (alfa&numerisk)"},
        {1, 0, ID_QS_STIFFNESS_RESULTS, "&Søylestivheter"},
    };
    // The joined parts keep their order, so Modell, Data and Resultater stand between Edit and
    // View.
    return JoinMenus({StandardFileMenu(MenuBar::WithDocument), StandardEditMenu(MenuBar::WithDocument),
                      ModelMenu(), data, StandardViewMenu(), StandardWindowMenu(MenuBar::WithDocument),
                      StandardHelpMenu("&Om QvSect...")});
}

// "Nytt dokument": the kinds as buttons, and the content text.
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// WS_GROUP begins a group that runs to the next control with that style. Automatic radio buttons
// clear the others of their group, so only the first kind may carry it.
constexpr DWORD kFirstRadio = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
// Without WS_GROUP the button joins the group begun by kFirstRadio; with it, each kind would be a
// group of its own and several could be chosen at once.
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
// Each entry gives class, text, id, style and then left, top, width and height in dialog units.
// The radio buttons 2080 to 2087 follow the order of the Modell menu, 14 units apart: the last
// begins at 20 + 7 * 14 = 118 and ends at 128, inside the group box that ends at 135. The order is
// also the tab order. The label must stand directly before the edit field, since its access key
// moves the focus to the control that follows, and the field's WS_GROUP ends the group of radio
// buttons.
const DialogItemTemplate kNewDocumentItems[] = {
    {"Button", "Modell", IDC_STATIC, WS_VISIBLE | BS_GROUPBOX, 7, 7, 150, 128},
    {"Button", "&Dekketverrsnitt", 2080, kFirstRadio, 14, 20, 136, 10},
    {"Button", "&Rektangulært bjelketverrsnitt", 2081, kRadio, 14, 34, 136, 10},
    {"Button", "&T-formet bjelketverrsnitt", 2082, kRadio, 14, 48, 136, 10},
    {"Button", "&Vilkårlig bjelketverrsnitt", 2083, kRadio, 14, 62, 136, 10},
    {"Button", "R&ektangulært søyletverrsnitt", 2084, kRadio, 14, 76, 136, 10},
    {"Button", "&Sirkulært søyletverrsnitt", 2085, kRadio, 14, 90, 136, 10},
    {"Button", "Dobbelarmert vegg", 2086, kRadio, 14, 104, 136, 10},
    {"Button", "&Enkelarmert vegg", 2087, kRadio, 14, 118, 136, 10},
    {"Static", "&Innhold:", IDC_STATIC, WS_VISIBLE | SS_LEFT, 7, 144, 40, 9},
    {"Edit", nullptr, IDC_QS_CONTENTS, WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 48, 142,
     172, 12},
    {"Button", "OK", IDOK, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 170, 7, 50, 14},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 170, 25, 50, 14},
};
// 227 units wide: the edit field (48 + 172) and the buttons (170 + 50) both end at 220, which
// leaves the margin of 7 found on the left. Dialog units grow with the font, so another font or
// size scales the whole dialog.
const DialogTemplate kNewDocumentDialog{kDialog, 0, 0, 227, 162, "Nytt dokument", "MS Sans Serif", 8,
                                        kNewDocumentItems, std::size(kNewDocumentItems)};

// The program's icon: a rectangular beam section with its bars, on the
// suite's colour of the program.
constexpr COLORREF kTeal = RGB(20, 110, 120);
// These are COLORREF values, made with RGB; the tool bar pictures keep colours of the same names
// in another byte order.
constexpr COLORREF kInk = RGB(20, 40, 50);
constexpr COLORREF kConcrete = RGB(214, 214, 206);
constexpr COLORREF kSteel = RGB(140, 42, 32);
// Each array gives the left, top, right and bottom of a shape. The stirrup lies 3 units inside the
// section on all four sides, and the bars, 4 units across, lie inside the stirrup: the first
// begins at 19.5 where the stirrup begins at 18.
const float kBackground[] = {2, 2, 46, 46};
const float kSection[] = {15, 7, 33, 41};
const float kStirrup[] = {18, 10, 30, 38};
const float kBar1[] = {19.5f, 33.5f, 23.5f, 37.5f};
const float kBar2[] = {24.5f, 33.5f, 28.5f, 37.5f};
const float kBar3[] = {19.5f, 10.5f, 23.5f, 14.5f};
const float kBar4[] = {24.5f, 10.5f, 28.5f, 14.5f};
// The background stands first and the bars last, because a later shape covers an earlier one.
// CLR_INVALID stands for no fill or no outline: the stirrup is an outline only, the bars are
// filled without one. The 4 after each array is its number of coordinates.
const IconShape kProgramIcon[] = {
    {IconShape::Rectangle, kTeal, CLR_INVALID, 0, kBackground, 4, 8},
    {IconShape::Rectangle, kConcrete, kInk, 1.5f, kSection, 4, 0},
    {IconShape::Rectangle, CLR_INVALID, kSteel, 1, kStirrup, 4, 2},
    {IconShape::Ellipse, kSteel, CLR_INVALID, 0, kBar1, 4, 0},
    {IconShape::Ellipse, kSteel, CLR_INVALID, 0, kBar2, 4, 0},
    {IconShape::Ellipse, kSteel, CLR_INVALID, 0, kBar3, 4, 0},
    {IconShape::Ellipse, kSteel, CLR_INVALID, 0, kBar4, 4, 0},
};

// Its documents' icon: a page with the section on it.
const float kPageSection[] = {18, 17, 30, 39};
// The bars are 3 units across and lie 2.5 units from the section's nearest side and from its lower
// edge: 20.5 - 18, 30 - 27.5 and 39 - 36.5.
const float kPageBar1[] = {20.5f, 33.5f, 23.5f, 36.5f};
const float kPageBar2[] = {24.5f, 33.5f, 27.5f, 36.5f};
// Can be constexpr because the coordinate arrays have static storage, so their addresses are
// constants.
constexpr DocumentIcon kDocumentIcon = {
    {IconShape::Rectangle, kConcrete, kTeal, 1.5f, kPageSection, 4, 0},
    {IconShape::Ellipse, kSteel, CLR_INVALID, 0, kPageBar1, 4, 0},
    {IconShape::Ellipse, kSteel, CLR_INVALID, 0, kPageBar2, 4, 0},
};

} // namespace

void RegisterSectStringTables()
{
    // Brings in the tables of the libraries, the model and the views. It goes first to keep the
    // order the header promises, with the shell's own table last.
    RegisterSectUiStrings();
    // Entered as a table of the program, and those are asked before the libraries' tables: an id
    // used here hides a library text of the same number.
    CStringTableRegistry::RegisterProgram(kShellStrings);
}

void RegisterSectShellResources()
{
    // A static local is initialised once, so the lambda runs at the first call and later calls
    // pass it by. Its result has no meaning beyond giving the static a value.
    static const bool registered = [] {
        RegisterFrameworkUiResources();
        // Static because the registration gets a pointer into the list and its length; a plain
        // local would leave that pointer dangling when the lambda returns.
        static const MenuList mainMenu = MainMenu();
        static const MenuList documentMenu = DocumentMenu();
        RegisterMenuResource(IDR_QS_MAINFRAME, mainMenu.data(), mainMenu.size());
        RegisterMenuResource(IDR_QS_SECTTYPE, documentMenu.data(), documentMenu.size());
        // The corner editor's window shares the document's menu, so both show the same commands.
        RegisterMenuResource(IDR_QS_GEOMETRY_WINDOW, documentMenu.data(), documentMenu.size());
        // Both keys are virtual key codes without Ctrl, Shift or Alt. They are added to the
        // standard keys, and the same table goes to all three windows, so F9 and F1 do the same
        // wherever the focus is.
        const std::vector<ACCEL> keys =
            StandardKeys({{FVIRTKEY, VK_F9, ID_QV_CALCULATE}, {FVIRTKEY, VK_F1, ID_HELP_INDEX}});
        for (const UINT id : {IDR_QS_MAINFRAME, IDR_QS_SECTTYPE, IDR_QS_GEOMETRY_WINDOW})
            RegisterAcceleratorResource(id, keys.data(), keys.size());
        RegisterDialogResource(IDD_QS_NEW_DOCUMENT, kNewDocumentDialog);
        // 16 x 15 is the size of one button picture. It must agree with the cells of the painted
        // strip, or the pictures are cut in the wrong places.
        RegisterToolBarResource(IDR_QS_MAINFRAME, {16, 15, kSectMainToolBar, std::size(kSectMainToolBar)});
        RegisterToolBarResource(IDR_QS_GRAPHICS_TOOLBAR,
                                {16, 15, kSectGraphicsToolBar, std::size(kSectGraphicsToolBar)});
        // The strips go in under the ids of the tool bars they belong to.
        RegisterSectToolBarImages(IDR_QS_MAINFRAME, IDR_QS_GRAPHICS_TOOLBAR);
        RegisterIconResource(IDR_QS_MAINFRAME, kProgramIcon);
        RegisterIconResource(IDR_QS_SECTTYPE, kDocumentIcon);
        RegisterIconResource(IDR_QS_GEOMETRY_WINDOW, kDocumentIcon);
        return true;
    }();
    (void)registered;
}
