/*
 * Holds the strings, menus, dialogs, icons, tool bar and keys of the geotechnics shell and
 * registers them under their ids. The strings have an entry point of their own and go first,
 * because the input views' forms copy their texts from the string table while they are built. The
 * second entry point works on its first call only: it registers the framework's and the views'
 * resources, then the shell's own, and last names the window classes that are opened by name. Code
 * elsewhere reaches these resources by id, so an id, its string and its menu or tool bar entry
 * have to be changed together.
 */
#include "programs/qvsoil/ui/SoilShellResources.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/StandardMenus.h"
#include "framework/ui/UiResources.h"
#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/CGeoBasGrafView.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/ui/SoilToolBarImages.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "programs/qvsoil/ui/SoilViewResources.h"

#include <iterator>

namespace {

// Line feeds divide an entry into parts: a command has its status text before the line feed and
// its tip after it. The colour names run in step with kSoilDefaultColours from 5056 on, so index 8
// is 5064, "Overskridelser", with the default 0x8080FF, and the 18th is 5073. A colour put in the
// middle has to go to the same place in both tables.
const StringTableEntry kShellStrings[] = {
    {IDR_QVSOIL_MAINFRAME, "Qvsoil"},
    {IDR_QVSOIL_TYPE, "\nGeoteknikk\nQvsoil"},
    {1136, "Støttemur"},
    {1137, "Rektangulært fundament"},
    {1138, "Stripefundament"},
    {1139, "Geoteknikk"},
    // The project tree.
    {1001, "Materialdata for zavuda"},
    {1471, "Strekkarmering i muren"},
    {1472, "Strekkarmering i bredderetningen"},
    {1473, "Strekkarmering i sålen"},
    {1474, "Strekkarmering i lengderetningen"},
    {1475, "Strekkarmering i sålen"},
    {1476, "Strekkarmering i søylen"},
    {1503, "Beregnete kombinasjonsdata"},
    {1722, "Grunnbrudd"},
    {1866, "Stabilitet"},
    {1870, "Armering"},
    {1878, "Søyleberegning"},
    {1891, "Gjennomlokking X-retn."},
    {1892, "Gjennomlokking Z-retn."},
    {1954, "Materialdata"},
    {1990, "Minimumsarmering"},
    {1994, "Kapasitetskontroll"},
    {1996, "Generelle armeringsdata"},
    {3222, "Risskontroll"},
    {3347, "Geometri"},
    {3348, "Jordparametre"},
    {3349, "Resultater"},
    {3350, "Laster"},
    {IDS_QVSOIL_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\QVSOIL_32"},
    {IDS_QVSOIL_MAIN_TOOLBAR, "MainToolBar"},
    {IDS_QVSOIL_TOOLBAR_TITLE, "Geoteknikk"},
    {5056, "Grid-linjer"},
    {5057, "Snittet zavuda"},
    {5058, "Zavuda bortenfor snitt"},
    {5059, "Lastflater"},
    {5060, "Krefter"},
    {5061, "Omriss zavuda"},
    {5062, "Omriss jord"},
    {5063, "Hjelpelinjer"},
    {5064, "Overskridelser"},
    {5065, "Målelinje-streker"},
    {5066, "Målelinje-tekst"},
    {5067, "Aksekors-streker"},
    {5068, "Aksekors-tekst"},
    {5069, "Armering"},
    {5070, "Utheving"},
    {5071, "Plassering av snitt for kapasitetskontroll"},
    {5072, "Vindu med hjelpe-informasjon"},
    {5073, "Felter med resultater"},
    {IDS_QVSOIL_ACTION_INSERT, "Sett inn"},
    {IDS_QVSOIL_ACTION_CUT, "Klipp ut"},
    // The About box.
    {27008, "V-KALO Zavuda "},
    {27009, "Qvsoil versjon 6.22.0"},
    {27010, "Støttemurer, rektangulære fundamenter og stripefundamenter"},
    {27014, "Modul nummer %i"},
    {27055, "Qvsoil"},
    {AFX_IDS_APP_TITLE, "Qvsoil"},
    // Status texts and tips of the commands.
    {ID_QVSOIL_MODEL_WALL, "Nytt dokument med støttemur\nStøttemur"},
    {ID_QVSOIL_MODEL_FOOTING, "Nytt dokument med rektangulært fundament\nRektangulært fundament"},
    {ID_QVSOIL_MODEL_STRIP, "Nytt dokument med stripefundament\nStripefundament"},
    {ID_GT_MATERIAL, "Vis materialdata\nMaterialdata"},
    {ID_GT_GEOMETRY, "Vis geometrien\nGeometri"},
    {ID_GT_SOIL, "Vis materialdata for jord\nJord"},
    {ID_GT_GENERAL_BARS, "Vis generelle armeringsdata\nGenerelle armeringsdata"},
    {ID_GT_TENSION_ACROSS, "Vis strekkarmering tvers sålen\nStrekkarmering tvers"},
    {ID_GT_TENSION_ALONG, "Vis strekkarmering langs sålen\nStrekkarmering langs"},
    {ID_GT_EXTRA_BARS, "Vis søyle- eller murarmering\nSøyle/mur-armering"},
    {ID_GT_LOAD_CASES, "Vis lasttilfellene\nLasttilfeller"},
    {ID_GT_COMBINATIONS, "Vis kombinasjonene\nKombinasjoner"},
    {ID_GT_MINIMUM, "Vis minimumsarmeringen\nMinimumsarmering"},
    {ID_GT_STABILITY, "Vis stabiliteten\nStabilitet"},
    {ID_GT_BEARING, "Vis grunnbruddskontrollen\nGrunnbrudd"},
    {ID_GT_CAPACITY, "Vis kapasitetsutnyttelsen\nKapasitetsutnyttelse"},
    {ID_GT_CRACKS, "Vis risskontrollen\nRisskontroll"},
    {ID_GT_COLUMN, "Vis utnyttelsen for søylen\nSøyle"},
    {ID_GT_PUNCHING, "Vis gjennomlokkingen\nGjennomlokking"},
    {ID_GT_NEW_LOAD_CASE, "Lag et nytt lasttilfelle\nNytt lasttilfelle"},
    {ID_GT_NEW_COMBINATION, "Lag en ny kombinasjon\nNy kombinasjon"},
    {ID_GT_DELETE_ITEM, "Slett lasttilfellet eller kombinasjonen\nSlett"},
};

// The menus are made when the program registers its resources, which its
// application object does while it is constructed: no list here may wait
// for the initialisation of this file.
MenuList ModelMenu()
{
    // The first value is the level: an MF_POPUP item at level 0 opens a menu, and the level 1
    // items after it belong to it until the next level 0 item.
    return {
        {0, MF_POPUP, 0, "&Modell"},
        {1, 0, ID_QVSOIL_MODEL_WALL, "&Støttemur"},
        {1, 0, ID_QVSOIL_MODEL_FOOTING, "&Rektangulært fundament"},
        {1, 0, ID_QVSOIL_MODEL_STRIP, "&Stripefundament"},
    };
}

MenuList ViewMenu()
{
    // Both menu bars take this menu, so a command added here shows with and without an open
    // document.
    return {
        {0, MF_POPUP, 0, "V&is"},
        {1, 0, ID_QV_HELP_PANE, "&Hjelpvindu"},
        {1, 0, ID_QV_COLORS, "&Farger..."},
    };
}

MenuList MainMenu()
{
    // The order in this list is the order on the bar.
    return JoinMenus({StandardFileMenu(MenuBar::WithoutDocument), StandardEditMenu(MenuBar::WithoutDocument),
                      ModelMenu(), ViewMenu(), StandardWindowMenu(MenuBar::WithoutDocument),
                      StandardHelpMenu("&Om Qvsoil...")});
}

MenuList DocumentMenu()
{
    // Three menus in one list, as each item at level 0 starts a new one. The "\tF9" is only the
    // text at the right of the item; the key itself comes from the accelerators in
    // RegisterSoilShellResources, so both have to be changed together.
    const MenuList data = {
        {0, MF_POPUP, 0, "&Data"},
        {1, 0, ID_GT_MATERIAL, "&Materialdata"},
        {1, 0, ID_GT_GEOMETRY, "&Geometri "},
        {1, 0, ID_GT_SOIL, "Materialdata for &jord"},
        {1, 0, ID_GT_GENERAL_BARS, "Generelle &armeringsdata"},
        {1, 0, ID_GT_TENSION_ACROSS, "&Strekkarmering tvers såle"},
        {1, 0, ID_GT_TENSION_ALONG, "&Strekkarmering langs såle"},
        {1, 0, ID_GT_EXTRA_BARS, "S&øyle/mur-armering"},
        {1, MF_SEPARATOR, 0, nullptr},
        {1, 0, ID_GT_LOAD_CASES, "&Lasttilfeller"},
        {1, 0, ID_GT_COMBINATIONS, "&Kombinasjoner"},
        {0, MF_POPUP, 0, "&Beregning"},
        {1, 0, ID_QV_CALCULATE, "B&eregning...\tF9"},
        {0, MF_POPUP, 0, "R&esultater"},
        {1, 0, ID_GT_MINIMUM, "&Minimumsarmering"},
        {1, 0, ID_GT_STABILITY, "&Stabilitet"},
        {1, 0, ID_GT_BEARING, "Grunnbr&udd"},
        {1, 0, ID_GT_CAPACITY, "&Kapasitetsutnyttelse"},
        {1, 0, ID_GT_CRACKS, "&Risskontroll"},
        {1, 0, ID_GT_COLUMN, "Utnyttelse for s&øyle"},
        {1, 0, ID_GT_PUNCHING, "&Gjennomlokking"},
    };
    // The document's menus go between "Modell" and "Vis", which otherwise stand side by side.
    return JoinMenus({StandardFileMenu(MenuBar::WithDocument), StandardEditMenu(MenuBar::WithDocument),
                      ModelMenu(), data, ViewMenu(), StandardWindowMenu(MenuBar::WithDocument),
                      StandardHelpMenu("&Om Qvsoil...")});
}

// Holds a single menu, whose heading at level 0 only carries the commands. Cut, copy and paste
// have the standard edit ids, the same as on the tool bar, while the last three commands are the
// tree's own.
const MenuTemplateItem kTreeMenu[] = {
    {0, MF_POPUP, 0, "Tremenu"},
    {1, 0, ID_EDIT_CUT, "Klipp &ut"},
    {1, 0, ID_EDIT_COPY, "&Kopier"},
    {1, 0, ID_EDIT_PASTE, "&Lim inn"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_GT_NEW_LOAD_CASE, "&Nytt lastilfelle"},
    {1, 0, ID_GT_NEW_COMBINATION, "Ny ko&mbinasjon"},
    {1, 0, ID_GT_DELETE_ITEM, "&Slett last/komb"},
};

// Dialogs.
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
// WS_GROUP opens a group that runs up to the next control with WS_GROUP, and choosing one
// automatic radio button clears the others in its group. So only the first button of a set has
// this style; with it on a second one, two could be chosen at once.
constexpr DWORD kFirstRadio = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
// In the calculation dialogs OK follows the last radio button, and its WS_GROUP closes their
// group.
constexpr DWORD kOk = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kGroupBox = WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
// Not a standard control class: RegisterSoilShellResources registers the name, which has to be
// done before a dialog with marks is opened.
constexpr const char* kMarkClass = "GtBeregningMerke";
constexpr DWORD kMark = WS_VISIBLE;

// The order of the items is also the order of the Tab key. The label "Innhold" has WS_GROUP to end
// the group of the three models, and it stands just before the edit it describes.
const DialogItemTemplate kModelItems[] = {
    {"Button", "Modell", IDC_STATIC, kGroupBox, 7, 7, 130, 58},
    {"Button", "Støttemur", IDC_MODEL_WALL, kFirstRadio, 14, 19, 116, 10},
    {"Button", "Rektangulært fundament", IDC_MODEL_FOOTING, kRadio, 14, 33, 116, 10},
    {"Button", "Stripefundament", IDC_MODEL_STRIP, kRadio, 14, 47, 116, 10},
    {"Static", "Innhold", IDC_STATIC, kLabel | WS_GROUP, 7, 73, 40, 8},
    {"Edit", nullptr, IDC_MODEL_TITLE, kEdit, 7, 83, 130, 13},
    {"Button", "OK", IDOK, kOk, 145, 7, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kButton, 145, 25, 50, 14},
};
// The size leaves a margin beside the buttons, 145 + 50 + 7 = 202, and below the title's edit, 83
// + 13 + 8 = 104. The number of items is taken from the array, so a new item needs no count
// changed.
const DialogTemplate kModelDialog{kDialog, 0, 0, 202, 104, "Dialog", "MS Sans Serif", 8, kModelItems,
                                  std::size(kModelItems)};

// The calculation dialogs: the steps with their marks, then the
// reinforcement mode.
const DialogItemTemplate kCalcItems[] = {
    {kMarkClass, nullptr, IDC_MARK_STABILITY, kMark, 8, 8, 10, 10},
    {"Button", "&Stabilitet", IDC_CALC_STABILITY, kCheck | WS_GROUP, 22, 8, 100, 10},
    {kMarkClass, nullptr, IDC_MARK_BEARING, kMark, 8, 22, 10, 10},
    {"Button", "&Grunnbrudd", IDC_CALC_BEARING, kCheck, 22, 22, 100, 10},
    {kMarkClass, nullptr, IDC_MARK_CAPACITY, kMark, 8, 36, 10, 10},
    {"Button", "&Kapasitetskontroll", IDC_CALC_CAPACITY, kCheck, 22, 36, 100, 10},
    {kMarkClass, nullptr, IDC_MARK_CRACKS, kMark, 8, 50, 10, 10},
    {"Button", "&Risskontroll", IDC_CALC_CRACKS, kCheck, 22, 50, 100, 10},
    {"Button", "Armering", IDC_STATIC, kGroupBox, 6, 68, 116, 54},
    {"Button", "Beregne", IDC_CALC_COMPUTE, kFirstRadio, 14, 80, 100, 10},
    {"Button", "Kontrollere", IDC_CALC_CHECK, kRadio, 14, 93, 100, 10},
    {"Button", "Kun statikk", IDC_CALC_STATICS, kRadio, 14, 106, 100, 10},
    {"Button", "OK", IDOK, kOk, 130, 8, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kButton, 130, 26, 50, 14},
};
// The height ends 8 below the "Armering" frame: 68 + 54 + 8 = 130.
const DialogTemplate kCalcDialog{kDialog, 0, 0, 188, 130, "Beregning", "MS Sans Serif", 8, kCalcItems,
                                 std::size(kCalcItems)};

// The steps of kCalcItems and two more, for the column and punching. At 14 units a step they push
// the frame and its radio buttons down by 28, from 68 to 96, and the height grows from 130 to 158.
// The check boxes keep their ids, but the capacity mark is IDC_MARK_CAPACITY_FOOTING here, so code
// that serves both dialogs has to choose the mark by dialog.
const DialogItemTemplate kFootingCalcItems[] = {
    {kMarkClass, nullptr, IDC_MARK_STABILITY, kMark, 8, 8, 10, 10},
    {"Button", "&Stabilitet", IDC_CALC_STABILITY, kCheck | WS_GROUP, 22, 8, 100, 10},
    {kMarkClass, nullptr, IDC_MARK_BEARING, kMark, 8, 22, 10, 10},
    {"Button", "&Grunnbrudd", IDC_CALC_BEARING, kCheck, 22, 22, 100, 10},
    {kMarkClass, nullptr, IDC_MARK_CAPACITY_FOOTING, kMark, 8, 36, 10, 10},
    {"Button", "&Kapasitetskontroll", IDC_CALC_CAPACITY, kCheck, 22, 36, 100, 10},
    {kMarkClass, nullptr, IDC_MARK_CRACKS, kMark, 8, 50, 10, 10},
    {"Button", "&Risskontroll", IDC_CALC_CRACKS, kCheck, 22, 50, 100, 10},
    {kMarkClass, nullptr, IDC_MARK_COLUMN, kMark, 8, 64, 10, 10},
    {"Button", "S&øyleberegning", IDC_CALC_COLUMN, kCheck, 22, 64, 100, 10},
    {kMarkClass, nullptr, IDC_MARK_PUNCHING, kMark, 8, 78, 10, 10},
    {"Button", "&Gjennomlokking", IDC_CALC_PUNCHING, kCheck, 22, 78, 100, 10},
    {"Button", "Armering", IDC_STATIC, kGroupBox, 6, 96, 116, 54},
    {"Button", "Beregne", IDC_CALC_COMPUTE, kFirstRadio, 14, 108, 100, 10},
    {"Button", "Kontrollere", IDC_CALC_CHECK, kRadio, 14, 121, 100, 10},
    {"Button", "Kun statikk", IDC_CALC_STATICS, kRadio, 14, 134, 100, 10},
    {"Button", "OK", IDOK, kOk, 130, 8, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kButton, 130, 26, 50, 14},
};
const DialogTemplate kFootingCalcDialog{kDialog, 0, 0, 188, 158, "Beregning", "MS Sans Serif", 8,
                                        kFootingCalcItems, std::size(kFootingCalcItems)};

// The program's icon: a footing with its column on the ground, the soil
// below it.
constexpr COLORREF kSoil = RGB(150, 105, 60);
constexpr COLORREF kSoilDark = RGB(100, 65, 30);
constexpr COLORREF kConcrete = RGB(205, 205, 198);
constexpr COLORREF kInk = RGB(40, 40, 48);
constexpr COLORREF kSky = RGB(70, 130, 190);
constexpr COLORREF kRed = RGB(220, 60, 45);
// Rectangles are given by two corners, left, top, right and bottom; polygons and lines by one x, y
// pair after another.
const float kBackground[] = {2, 2, 46, 46};
const float kGround[] = {2, 22, 46, 22, 46, 46, 2, 46};
// The footing spans 8 to 40 and the column 19 to 29, both centred on x = 24. The column ends at
// 32, where the footing begins, and the ground at 22 lies between the column's top and the
// footing.
const float kFooting[] = {8, 32, 40, 40};
const float kColumn[] = {19, 12, 29, 32};
// The ground line is in two pieces that stop at the column's sides, 19 and 29. The lines come
// after the column in kProgramIcon, so a single one would run across it.
const float kGroundLine[] = {2, 22, 19, 22};
const float kGroundLineRight[] = {29, 22, 46, 22};
// The shaft ends at 9 and the head begins at 8, so no gap shows between them; the tip at 12
// touches the column's top.
const float kArrowShaft[] = {24, 3, 24, 9};
const float kArrowHead[] = {20.5f, 8, 27.5f, 8, 24, 12};
// The shapes go from back to front, so the background has to be first. The number after the points
// counts coordinates, not points: the ground's four corners give 8 and the arrow head's three give
// 6. CLR_INVALID stands where a shape has no fill or no outline.
const IconShape kProgramIcon[] = {
    {IconShape::Rectangle, kSky, CLR_INVALID, 0, kBackground, 4, 8},
    {IconShape::Polygon, kSoil, CLR_INVALID, 0, kGround, 8, 0},
    {IconShape::Rectangle, kConcrete, kInk, 1.2f, kFooting, 4, 0.5f},
    {IconShape::Rectangle, kConcrete, kInk, 1.2f, kColumn, 4, 0},
    {IconShape::Polyline, CLR_INVALID, kSoilDark, 1.5f, kGroundLine, 4, 0},
    {IconShape::Polyline, CLR_INVALID, kSoilDark, 1.5f, kGroundLineRight, 4, 0},
    {IconShape::Polyline, CLR_INVALID, kRed, 2.5f, kArrowShaft, 4, 0},
    {IconShape::Polygon, kRed, kRed, 1, kArrowHead, 6, 0},
};

// Its documents' icon: a page with the footing on it.
const float kPageSoil[] = {12, 28, 36, 28, 36, 41, 12, 41};
// As in the program's icon, footing and column are centred on x = 24 and meet at 32, here below a
// ground level of 28.
const float kPageFooting[] = {15, 32, 33, 36};
const float kPageColumn[] = {21, 17, 27, 32};
constexpr DocumentIcon kDocumentIcon = {
    {IconShape::Polygon, kSoil, CLR_INVALID, 0, kPageSoil, 8, 0},
    {IconShape::Rectangle, kConcrete, kInk, 1, kPageFooting, 4, 0},
    {IconShape::Rectangle, kConcrete, kInk, 1, kPageColumn, 4, 0},
};

} // namespace

// The tool bar from left to right, 29 buttons and 7 separators. The size is fixed by
// QVSOIL_TOOLBAR_ENTRIES: one entry too many doesn't compile, but one too few leaves a 0 at the
// end without an error, so the constant has to follow the list.
const UINT kSoilToolBarButtons[QVSOIL_TOOLBAR_ENTRIES] = {
    ID_FILE_NEW,         ID_FILE_OPEN,          ID_FILE_SAVE,         ID_SEPARATOR,
    ID_EDIT_CUT,         ID_EDIT_COPY,          ID_EDIT_PASTE,        ID_SEPARATOR,
    ID_EDIT_UNDO,        ID_EDIT_REDO,          ID_SEPARATOR,         ID_FILE_PRINT,
    ID_FILE_PRINT_PREVIEW, ID_SEPARATOR,        ID_GT_MATERIAL,       ID_GT_GEOMETRY,
    ID_GT_SOIL,          ID_GT_GENERAL_BARS,    ID_GT_TENSION_ACROSS, ID_GT_TENSION_ALONG,
    ID_GT_EXTRA_BARS,    ID_GT_LOAD_CASES,      ID_GT_COMBINATIONS,   ID_SEPARATOR,
    ID_QV_CALCULATE,     ID_SEPARATOR,          ID_GT_MINIMUM,        ID_GT_STABILITY,
    ID_GT_BEARING,       ID_GT_CAPACITY,        ID_GT_CRACKS,         ID_GT_COLUMN,
    ID_GT_PUNCHING,      ID_SEPARATOR,          ID_QV_HELP_PANE,      ID_APP_ABOUT,
};

void RegisterSoilShellTexts()
{
    CStringTableRegistry::RegisterProgram(kShellStrings);
}

void RegisterSoilShellResources()
{
    // The static makes the lambda run once, on the first call.
    static const bool registered = [] {
        RegisterFrameworkUiResources();
        RegisterSoilViewResources();
        RegisterGeoMemberViewResources();
        // Builds its forms at once from the string table, so the input views' texts have to be
        // registered by now.
        RegisterInputViewResources();
        // The registration gets a pointer to the items and their number, so the lists are static
        // and outlast this function.
        static const MenuList mainMenu = MainMenu();
        static const MenuList documentMenu = DocumentMenu();
        // One number serves several kinds of resource: menu, accelerators, icon and tool bar of
        // the main frame share IDR_QVSOIL_MAINFRAME.
        RegisterMenuResource(IDR_QVSOIL_MAINFRAME, mainMenu.data(), mainMenu.size());
        RegisterMenuResource(IDR_QVSOIL_TYPE, documentMenu.data(), documentMenu.size());
        RegisterMenuResource(IDR_QVSOIL_TREE_MENU, kTreeMenu);
        // F9 is added to the standard keys, and the same table goes to both ids. The key therefore
        // sends ID_QV_CALCULATE under the main frame's id too, whose menu has no such command.
        const std::vector<ACCEL> keys = StandardKeys({{FVIRTKEY, VK_F9, ID_QV_CALCULATE}});
        RegisterAcceleratorResource(IDR_QVSOIL_MAINFRAME, keys.data(), keys.size());
        RegisterAcceleratorResource(IDR_QVSOIL_TYPE, keys.data(), keys.size());
        RegisterIconResource(IDR_QVSOIL_MAINFRAME, kProgramIcon);
        RegisterToolBarResource(IDR_QVSOIL_MAINFRAME, {16, 15, kSoilToolBarButtons, std::size(kSoilToolBarButtons)});
        // Gets the same button list as the tool bar itself, so pictures and commands are
        // registered from one order.
        RegisterSoilToolBarImages(IDR_QVSOIL_MAINFRAME, kSoilToolBarButtons, QVSOIL_TOOLBAR_ENTRIES);
        RegisterIconResource(IDR_QVSOIL_TYPE, kDocumentIcon);
        RegisterDialogResource(IDD_QVSOIL_MODEL, kModelDialog);
        RegisterDialogResource(IDD_QVSOIL_CALC, kCalcDialog);
        RegisterDialogResource(IDD_QVSOIL_CALC_FOOTING, kFootingCalcDialog);
        AfxRegisterClass(kMarkClass, 0, nullptr);
        // The result windows of the document and the list frame, which the tree opens by name.
        for (const CRuntimeClass* view :
             {RUNTIME_CLASS(CGeotekAlfaFrame), RUNTIME_CLASS(CGeotekGrafView), RUNTIME_CLASS(CGeotekGjennomGrafView), RUNTIME_CLASS(CGeotekResultGrafView),
              RUNTIME_CLASS(CGeotekResultRissGrafView), RUNTIME_CLASS(CGeotekStabilResultGrafView)})
            (void)CRuntimeClass::FromName(view->m_lpszClassName);
        return true;
    }();
    (void)registered;
}
