// The texts, menus, keys, tool bars and icons of the concrete beam design
// program; the bitmaps have a file of their own.
#include "programs/qvbeam/shell/BeamShellResources.h"

#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/StandardMenus.h"
#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/shell/BeamBitmaps.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/BeamUiStrings.h"
#include "programs/qvbeam/ui/CBeamSectionTableView.h"
#include "programs/qvbeam/ui/CBeamSpanTableView.h"
#include "programs/qvbeam/ui/CBetMinMaxDialog.h"
#include "programs/qvbeam/ui/CSammenKBSnittGrafView.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsMenus.h"
#include "statics/ui/StaticsUiResources.h"

#include <iterator>

namespace {

// In the command entries the line break parts the longer prompt from the short tool tip, so a new
// command needs both halves in one text.
const StringTableEntry kStrings[] = {
    {IDR_QVB_MAINFRAME, "QvBeam"},
    {IDR_QVB_DOCTYPE, "\nqvdok\nQvBeam"},
    {AFX_IDS_APP_TITLE, "QvBeam"},
    {IDS_BJ_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\QVBEAM_32"},
    {IDR_QVB_REINFORCEMENT, "Armering grafisk"},
    {IDR_QVB_SECTION_EDITOR, "Tverrsnitt grafisk"},
    {IDR_QVB_SUMMARY, "Sammendrag grafisk"},
    {IDS_QVB_MAIN_TOOLBAR_TITLE, "Kontinuerlig bjelke"},
    {IDS_QVB_GRAPHICS_TOOLBAR_TITLE, "Grafiske inndata"},
    {IDS_QVB_PROGRAM_NAME, "V-KALO Zavuda "},
    {IDS_QVB_PROGRAM_VERSION, "Rarizevideza versjon 6.22.0"},
    {IDS_QVB_DESCRIPTION, "Beregning og dimensjonering av kontinuerlig rarizevideza"},
    // The warnings of a calculation.
    // Prompts and tool tips of the commands.
    {ID_QVB_MODEL_BEAM, "Dimensjonerer en kontinuerlig betongbjelke\nBetongbjelke"},
    {ID_QVB_MODEL_SLAB, "Dimensjonerer et kontinuerlig betongdekke\nBetongdekke"},
    {ID_BJ_MATERIAL, "Vis materialdata\nMaterialdata"},
    {ID_BJ_LOAD_CASES, "Vis lasttilfellene\nLasttilfeller"},
    {ID_BJ_COMBINATIONS, "Vis lastkombinasjonene\nLastkombinasjoner"},
    {ID_QVB_GENERAL_DATA, "Vis generelle armeringsdata\nGenerelle armeringsdata"},
    {ID_QVB_BENDING_SCHEDULE, "Skriver armeringen til en bøyeliste (.vrl)\nBøyeliste"},
    {ID_QVB_BOTTOM_BARS, "Vis strekkarmeringen i underkant\nStrekkarmering UK"},
    {ID_QVB_TOP_BARS, "Vis strekkarmeringen i overkant\nStrekkarmering OK"},
    {ID_QVB_STIRRUPS, "Vis bøylearmeringen\nBøyler"},
    {ID_QVB_DRAWN_SECTIONS, "Vis snittene som kan tegnes\nSnitt som kan tegnes"},
    {ID_QVB_MINIMUM_MAIN, "Vis minimumsarmeringen i lengderetningen\nMin.arm. hoved"},
    {ID_QVB_MINIMUM_STIRRUPS, "Vis minimumsarmeringen for bøyler\nMin.arm. bøyler"},
    {ID_QVB_FLANGE_WIDTHS, "Vis de effektive flensbreddene\nEffektiv flensbredde"},
    {ID_QVB_REQUIRED, "Vis nødvendig armering\nNødvendig armering"},
    {ID_QVB_SUMMARY_1, "Vis sammendraget av kapasitetskontrollen\nSammendrag kapasitet I"},
    {ID_QVB_SUMMARY_2, "Vis sammendraget av kapasitetskontrollen per snitt\nSammendrag kapasitet II"},
    {ID_QVB_UNMET, "Vis minimumskrav som ikke er oppfylt\nMin.arm. ikke oppfylt"},
    {ID_QVB_MOMENT_CHECK, "Vis kapasitetskontrollen for moment\nKapasitetskontroll moment"},
    {ID_QVB_SHEAR_CHECK, "Vis kapasitetskontrollen for skjærkraft\nKapasitetskontroll skjær"},
    {ID_QVB_CRACK_CHECK, "Vis kapasitetskontrollen for riss\nKapasitetskontroll riss"},
    {ID_BJ_QUANTITIES, "Vis mengdene\nMengder"},
    {ID_QVB_NEW_DRAWN_SECTION, "Legg til et nytt armeringssnitt\nNytt armeringssnitt"},
    {ID_BJ_DISPLACEMENTS, "Vis forskyvningene\nForskyvninger"},
    {ID_BJ_SUPPORT_FORCES, "Vis oppleggskreftene\nOppleggskrefter"},
    {ID_QVB_TOOL_BARS, "Legg inn hovedarmering\nHovedarmering"},
    {ID_QVB_TOOL_SECTION, "Plasser nytt snitt\nArmeringssnitt"},
    {ID_QVB_TOOL_AUTO, "Automatisk beregning\nAuto"},
    {ID_QVB_TOOL_NEW_POINT, "Sett inn nytt hjørnepunkt\nNytt punkt"},
};

// The tree's and the model's items, and the menu bars: the framework's
// menus with the beam's between them. Each is made when the program
// registers its resources, which its application object does while it is
// constructed: no list here may wait for the initialisation of this file.
MenuList NewRecordItems()
{
    // Used by both the Edit menu of a document and the tree's context menu, so an item added here
    // appears in both.
    return StaticsNewRecordItems({{1, 0, ID_QVB_NEW_DRAWN_SECTION, "Nytt a&rmeringssnitt"}});
}

MenuList ModelMenu()
{
    // A menu is a flat run of entries whose first number is the depth: the popup heading stands at
    // 0 with no command id, and the entries at 1 after it are its items. Order therefore decides
    // which menu an item belongs to.
    return {{0, MF_POPUP, 0, "&Modell"},
            {1, 0, ID_BJ_STATICS_MODULE, "&Statikk"},
            {1, 0, ID_QVB_MODEL_BEAM, "Zavuda&bjelke"},
            {1, 0, ID_QVB_MODEL_SLAB, "Zavuda&dekke"}};
}

// Menu 2: without a document.
MenuList MainMenu()
{
    // The same bar as with a document, less the data and results menus, which have nothing to show
    // until one is open.
    return JoinMenus({StandardFileMenu(MenuBar::WithoutDocument), StandardEditMenu(MenuBar::WithoutDocument),
                      StandardViewMenu(), ModelMenu(), StandardWindowMenu(MenuBar::WithoutDocument),
                      StandardHelpMenu("&Om QvBeam...")});
}

// Menu 3: with a document, its data and results besides.
MenuList DocumentMenu()
{
    MenuList edits = NewRecordItems();
    // The separator is added here and not in NewRecordItems, because the tree menu ends with those
    // items and would otherwise end with a line.
    edits.push_back({1, MF_SEPARATOR, 0, nullptr});
    const MenuList data = StaticsDataMenu({
        {1, 0, ID_QVB_GENERAL_DATA, "Generelle &armeringsdata"},
        {1, 0, ID_QVB_BOTTOM_BARS, "Strekkarmering &UK"},
        {1, 0, ID_QVB_TOP_BARS, "Strekkarmering &OK"},
        {1, 0, ID_QVB_STIRRUPS, "Armering &bøyler"},
        {1, 0, ID_QVB_DRAWN_SECTIONS, "S&nitt som kan tegnes"},
        {1, 0, ID_QVB_MINIMUM_MAIN, "Min.arm. &hoved"},
        {1, 0, ID_QVB_MINIMUM_STIRRUPS, "Min.arm. &bøyler"},
    });
    // The ampersand marks the letter that picks an item from the keyboard. The ten commands listed
    // here use ten different letters (e, a, i, k, p, o, s, r, g and b); a new one should not
    // repeat any of them.
    const MenuList results = StaticsResultsMenu({
        {1, 0, ID_QVB_FLANGE_WIDTHS, "Effektiv Fl&ensbredde"},
        {1, 0, ID_QVB_REQUIRED, "Nødvendig &armering"},
        {1, 0, ID_QVB_UNMET, "Min.arm. &ikke oppfylt"},
        {1, 0, ID_QVB_SUMMARY_1, "Sammendrag &kapasitet I"},
        {1, 0, ID_QVB_SUMMARY_2, "Sammendrag ka&pasitet II"},
        {1, 0, ID_QVB_MOMENT_CHECK, "Kapasitetskontroll m&oment"},
        {1, 0, ID_QVB_SHEAR_CHECK, "Kapasitetskontroll &skjær"},
        {1, 0, ID_QVB_CRACK_CHECK, "Kapasitetskontroll &riss"},
        {1, 0, ID_BJ_QUANTITIES, "Men&gder"},
        {1, MF_SEPARATOR, 0, nullptr},
        {1, 0, ID_QVB_BENDING_SCHEDULE, "Generer &Bøyeliste"},
    });
    return JoinMenus({StandardFileMenu(MenuBar::WithDocument), StandardEditMenu(MenuBar::WithDocument, edits),
                      StandardViewMenu(), ModelMenu(), data, results, StandardWindowMenu(MenuBar::WithDocument),
                      StandardHelpMenu("&Om QvBeam...")});
}

// Menu 339: the tree's context menu.
MenuList TreeMenu()
{
    // A menu resource is a bar, and it is a popup inside it that can be opened at the pointer, so
    // all the items hang under a single heading.
    return JoinMenus({{{0, MF_POPUP, 0, "Tremenu"}}, StandardClipboardItems(), {{1, MF_SEPARATOR, 0, nullptr}},
                      NewRecordItems()});
}

// The tool bars' slots (ID_SEPARATOR a gap).
const UINT kMainSlots[QVB_MAIN_TOOLBAR_SLOTS] = {
    ID_FILE_NEW,         ID_FILE_OPEN,         ID_FILE_SAVE,         ID_SEPARATOR,        ID_QV_PRINT_CONTENTS,
    ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW, ID_SEPARATOR,       ID_EDIT_UNDO,        ID_EDIT_REDO,
    ID_SEPARATOR,        ID_BJ_MATERIAL,       ID_BJ_SECTIONS,       ID_BJ_MAIN_GEOMETRY, ID_BJ_LOAD_CASES,
    ID_BJ_COMBINATIONS,  ID_QVB_GENERAL_DATA,  ID_QVB_BOTTOM_BARS,   ID_QVB_TOP_BARS,     ID_QVB_STIRRUPS,
    ID_SEPARATOR,        ID_QV_CALCULATE,      ID_SEPARATOR,         ID_QVB_REQUIRED,     ID_QVB_SUMMARY_1,
    ID_QVB_SUMMARY_2,    ID_BJ_SPAN_FORCES,    ID_BJ_DISPLACEMENTS,  ID_BJ_SUPPORT_FORCES, ID_BJ_MOMENT_SHEAR,
    ID_SEPARATOR,        ID_HELP_INDEX,        ID_CONTEXT_HELP,
};
// The length comes from a constant declared elsewhere. One entry too many fails to compile, but
// one too few is silently filled with 0, so the constant and the list have to change together. The
// order here is the order of the buttons and of their images.
const UINT kGraphicsSlots[QVB_GRAPHICS_TOOLBAR_SLOTS] = {
    ID_BJ_TOOL_SELECT,        ID_QV_DRAW_ZOOM_IN,      ID_QV_DRAW_ZOOM_OUT,     ID_QV_DRAW_OPTIONS,
    ID_SEPARATOR,             ID_BJ_TOOL_CANTILEVER,   ID_BJ_TOOL_SIMPLE,       ID_BJ_TOOL_FIXED,
    ID_BJ_TOOL_COLUMN_BELOW,  ID_BJ_TOOL_COLUMN_ABOVE, ID_BJ_TOOL_COLUMN_BOTH,  ID_SEPARATOR,
    ID_BJ_TOOL_SECTION,       ID_SEPARATOR,            ID_BJ_TOOL_POINT_LOAD,   ID_BJ_TOOL_MOMENT_LOAD,
    ID_BJ_TOOL_UNIFORM_LOAD,  ID_BJ_TOOL_TRAPEZOID_LOAD, ID_SEPARATOR,          ID_QVB_TOOL_NEW_POINT,
    ID_SEPARATOR,             ID_QVB_TOOL_BARS,        ID_QVB_TOOL_SECTION,     ID_QVB_TOOL_AUTO,
};

// The program's icon: a concrete beam with its bars on two supports.
constexpr COLORREF kBlue = RGB(30, 70, 130);
constexpr COLORREF kInk = RGB(20, 30, 40);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kConcrete = RGB(200, 200, 192);
constexpr COLORREF kSteel = RGB(200, 60, 40);
const float kBackground[] = {2, 2, 46, 46};
// Rectangles are given as left, top, right and bottom. The beam reaches from 14 down to 30, and
// the two bars below run at 18 and 26, each 4 inside its nearer edge.
const float kBeam[] = {5, 14, 43, 30};
const float kTopBar[] = {8, 18, 40, 18};
const float kBottomBar[] = {8, 26, 40, 26};
// Three x, y pairs make a triangle. Its tip at (10, 30) touches the underside of the beam and its
// foot lies at 38; the right support repeats it 28 further along.
const float kLeft[] = {10, 30, 5, 38, 15, 38};
const float kRight[] = {38, 30, 33, 38, 43, 38};
// Listed from back to front, with the background first. The number after each array is its count
// of floats, 4 for two points and 6 for three; the pointer carries no length, so the count has to
// follow any change to the array. CLR_INVALID stands where a shape has no fill or no outline.
const IconShape kProgramIcon[] = {
    {IconShape::Rectangle, kBlue, CLR_INVALID, 0, kBackground, 4, 8},
    {IconShape::Rectangle, kConcrete, kInk, 1, kBeam, 4, 1},
    {IconShape::Polyline, CLR_INVALID, kSteel, 2, kTopBar, 4, 0},
    {IconShape::Polyline, CLR_INVALID, kSteel, 2.5f, kBottomBar, 4, 0},
    {IconShape::Polygon, kWhite, kInk, 1, kLeft, 6, 0},
    {IconShape::Polygon, kWhite, kInk, 1, kRight, 6, 0},
};

// Its documents' icon: a page with the beam and its bars.
const float kPageBeam[] = {13, 20, 35, 31};
// Only the lower bar is shown on the page: it lies 3 above the beam's underside at 31 and stops 2
// short of each end.
const float kPageBar[] = {15, 28, 33, 28};
constexpr DocumentIcon kDocumentIcon = {
    {IconShape::Rectangle, kConcrete, kInk, 1, kPageBeam, 4, 0.5f},
    {IconShape::Polyline, CLR_INVALID, kSteel, 2, kPageBar, 4, 0},
};

} // namespace

// Every id other than that of the graphics bar gets the main bar's slots, so an unknown id is not
// reported. The pointer leads to a constant array of this file, which the caller must neither
// change nor free.
const UINT* BeamToolBarSlots(UINT toolBarId, int& count)
{
    if (toolBarId == IDR_QVB_GRAPHICS_TOOLBAR) {
        count = QVB_GRAPHICS_TOOLBAR_SLOTS;
        return kGraphicsSlots;
    }
    count = QVB_MAIN_TOOLBAR_SLOTS;
    return kMainSlots;
}

// Has no guard against a second call, unlike RegisterBeamShellResources, which does not call it
// itself.
void RegisterBeamStringTables()
{
    RegisterBeamUiStrings();
    CStringTableRegistry::RegisterProgram(kStrings);
}

void RegisterBeamShellResources()
{
    // A static inside the function is set up on the first call only, so everything in the lambda
    // runs once however often the function is called. It also works while other global objects are
    // still being constructed, since it does not depend on their order.
    static const bool registered = [] {
        RegisterStaticsUi();
        RegisterBeamUiResources();
        // The menus are static because the registry is given a bare pointer and a length: their
        // entries stay in place after the lambda has returned.
        static const MenuList mainMenu = MainMenu();
        static const MenuList documentMenu = DocumentMenu();
        static const MenuList treeMenu = TreeMenu();
        // The main frame's id serves for its menu, keys, icon, tool bar and title text alike. Each
        // kind of resource is registered separately, so the shared number does not clash.
        RegisterMenuResource(IDR_QVB_MAINFRAME, mainMenu.data(), mainMenu.size());
        RegisterMenuResource(IDR_QVB_DOCTYPE, documentMenu.data(), documentMenu.size());
        RegisterMenuResource(IDR_QVB_TREE_MENU, treeMenu.data(), treeMenu.size());
        // F9 starts the calculation and joins the standard keys. One table is registered under
        // both ids, so the keys are the same with and without a document.
        const std::vector<ACCEL> keys = StandardKeys({{FVIRTKEY, VK_F9, ID_QV_CALCULATE}});
        RegisterAcceleratorResource(IDR_QVB_MAINFRAME, keys.data(), keys.size());
        RegisterAcceleratorResource(IDR_QVB_DOCTYPE, keys.data(), keys.size());
        RegisterIconResource(IDR_QVB_MAINFRAME, kProgramIcon);
        RegisterIconResource(IDR_QVB_DOCTYPE, kDocumentIcon);
        RegisterBeamDocumentResources();
        RegisterToolBarResource(IDR_QVB_MAINFRAME, {16, 15, kMainSlots, std::size(kMainSlots)});
        RegisterToolBarResource(IDR_QVB_GRAPHICS_TOOLBAR, {16, 15, kGraphicsSlots, std::size(kGraphicsSlots)});
        // Has to get the same arrays as the two tool bar registrations above: the images are drawn
        // in slot order, so a different order or count would put pictures on the wrong buttons.
        RegisterBeamBitmaps(kMainSlots, QVB_MAIN_TOOLBAR_SLOTS, kGraphicsSlots, QVB_GRAPHICS_TOOLBAR_SLOTS);
        // The model names these views and windows of the result tables by
        // name: naming them here keeps them in the program.
        for (const CRuntimeClass* view :
             {RUNTIME_CLASS(CNodvKBResultView), RUNTIME_CLASS(CMomentKBAlfaView), RUNTIME_CLASS(CSkjaerKBAlfaView),
              RUNTIME_CLASS(CRissKBAlfaView), RUNTIME_CLASS(CSammenSnittKBAlfaView),
              RUNTIME_CLASS(CSammenFeltKBResultView), RUNTIME_CLASS(CForskyFeltKBetView), RUNTIME_CLASS(CKFlensKBView),
              RUNTIME_CLASS(CSammenKBSnittGrafView), RUNTIME_CLASS(CSammenKBSnittGrafFrame),
              RUNTIME_CLASS(CBetMinMaxDialog)})
            (void)CRuntimeClass::FromName(view->m_lpszClassName);
        // The value only gives the static something to hold; it does not tell whether the
        // registrations or the lookups of the classes succeeded.
        return true;
    }();
    (void)registered;
}
