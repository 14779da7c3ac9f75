// The texts, menus, keys, tool bars and icons of the statics program; the
// bitmaps have a file of their own.
#include "programs/qvstat/shell/StatResources.h"

#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvDrawView.h"
#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinMessages.h"
#include "programs/qvstat/shell/StatBitmaps.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsUiResources.h"

#include <iterator>

namespace {

const StringTableEntry kStrings[] = {
    {IDR_MAINFRAME, "QvStat"},
    {IDR_QVSTATTYPE, "\nqvdok\nQvStat"},
    {AFX_IDS_APP_TITLE, "QvStat"},
    {IDS_BJ_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\QVSTAT_32"},
    {IDS_QST_MAIN_TOOLBAR_TITLE, "Kontinuerlig bjelke"},
    {IDS_QST_GRAPHICS_TOOLBAR_TITLE, "Grafiske inndata"},
    {IDS_QST_PROGRAM_NAME, "V-KALO Zavuda "},
    {IDS_QST_PROGRAM_VERSION, "QvStat versjon 6.22.0"},
    {IDS_QST_DESCRIPTION, "Beregning av statikk for kontinuerlig bjelke"},
    {IDS_QV_NORM, "NS\nNorsk Standard NS3490 2. utg. desember 2004"},
    // Prompts and tool tips of the commands.
    {ID_BJ_STATICS_MODULE, "Beregner statikk for en kontinuerlig bjelke\nStatikk"},
    {ID_QV_PRINT_CONTENTS, "Velg hva som skal skrives ut\nInnhold utskrift"},
    {ID_FILE_NEW, "Lag et nytt dokument\nNytt"},
    {ID_FILE_OPEN, "Åpne et dokument som finnes\nÅpne"},
    {ID_FILE_CLOSE, "Lukk dokumentet\nLukk"},
    {ID_FILE_SAVE, "Lagre dokumentet\nLagre"},
    {ID_FILE_SAVE_AS, "Lagre dokumentet under et nytt navn\nLagre som"},
    {ID_FILE_SEND_MAIL, "Send dokumentet som vedlegg i en e-post\nSend som e-post"},
    {ID_FILE_PAGE_SETUP, "Sideoppsett for utskrift\nUtskriftsformat"},
    {ID_FILE_PRINT_SETUP, "Velg skriver\nVelg skriver"},
    {ID_FILE_PRINT, "Skriv ut dokumentet\nSkriv ut"},
    {ID_FILE_PRINT_PREVIEW, "Vis sidene slik de blir skrevet ut\nForhåndsvisning"},
    {ID_QV_DOCUMENT_INFO, "Vis opplysninger om dokumentet\nDokumentinformasjon"},
    {ID_QV_COMPANY_DATA, "Firmaets navn og adresse i utskriften\nFirmaopplysninger"},
    {ID_APP_EXIT, "Avslutt programmet\nAvslutt"},
    {ID_EDIT_UNDO, "Angre siste handling\nAngre"},
    {ID_EDIT_REDO, "Gjør siste angrede handling på nytt\nGjenopprett"},
    {ID_EDIT_CUT, "Klipp ut det markerte\nKlipp ut"},
    {ID_EDIT_COPY, "Kopier det markerte\nKopier"},
    {ID_EDIT_PASTE, "Lim inn fra utklippstavlen\nLim inn"},
    {ID_QV_DELETE_LINE, "Slett markerte linjer eller objekter\nSlett"},
    {ID_QV_INSERT_LINE, "Sett inn en linje\nSett inn"},
    {ID_QV_EDIT_LIMITS, "Endre grensene for feltet\nEndre grenser"},
    {ID_VIEW_TOOLBAR, "Vis eller skjul verktøylinjen\nVerktøylinje"},
    {ID_VIEW_STATUS_BAR, "Vis eller skjul statuslinjen\nStatuslinje"},
    {ID_QV_HELP_PANE, "Vis eller skjul hjelpevinduet\nHjelpevindu"},
    {ID_QV_DRAW_OPTIONS, "Alternativer for grafikk\nAlternativer"},
    {ID_QV_DRAW_ZOOM_IN, "Forstørr tegningen\nZoom inn"},
    {ID_QV_DRAW_ZOOM_OUT, "Forminsk tegningen\nZoom ut"},
    {ID_QV_COLORS, "Velg farger for tegningene\nFarger"},
    {ID_WINDOW_NEW, "Åpne et nytt vindu på dokumentet\nNytt vindu"},
    {ID_WINDOW_ARRANGE, "Ordne ikonene nederst i vinduet\nOrdne ikoner"},
    {ID_WINDOW_CASCADE, "Ordne vinduene overlappet\nOverlappet"},
    {ID_WINDOW_TILE_HORZ, "Ordne vinduene side ved side\nSide ved side"},
    {ID_HELP_INDEX, "Innholdet i hjelpen\nHjelp"},
    {ID_CONTEXT_HELP, "Hjelp om det som klikkes på\nHjelp"},
    {ID_QV_HELP_SEARCH, "Søk etter hjelp om et emne\nSøk"},
    {ID_HELP_USING, "Hvordan hjelpen brukes\nBruke hjelp"},
    {ID_APP_ABOUT, "Programmets versjon\nOm"},
    {ID_QV_CALCULATE, "Beregn statikken\nBeregning"},
};

// The menus of both menu bars; the two bars differ where a document is
// open.
#define QST_FILE_MENU(COMPANY, MAIL)                                                                            \
    {0, MF_POPUP, 0, "&Fil"}, {1, 0, ID_FILE_NEW, "&Ny\tCtrl+N"}, {1, 0, ID_FILE_OPEN, "&Åpne...\tCtrl+O"},     \
        {1, 0, ID_FILE_CLOSE, "&Lukk"}, {1, 0, ID_FILE_SAVE, "La&gre\tCtrl+S"},                               \
        {1, 0, ID_FILE_SAVE_AS, "Lagre &som..."}, MAIL{1, MF_SEPARATOR, 0, nullptr},                          \
        {1, 0, ID_QV_DOCUMENT_INFO, "Doku&mentinformasjon..."}, {1, 0, ID_QV_COMPANY_DATA, COMPANY},           \
        {1, MF_SEPARATOR, 0, nullptr}, {1, 0, ID_FILE_PAGE_SETUP, "U&tskriftsformat..."},                      \
        {1, 0, ID_QV_PRINT_CONTENTS, "&Innhold utskrift..."}, {1, 0, ID_FILE_PRINT_PREVIEW, "&Forhåndsvisning"}, \
        {1, 0, ID_FILE_PRINT, "Skriv &ut...\tCtrl+P"}, {1, 0, ID_FILE_PRINT_SETUP, "&Velg skriver..."},        \
        {1, MF_SEPARATOR, 0, nullptr}, {1, 0, ID_FILE_MRU_FILE1, "Siste fil"}, {1, MF_SEPARATOR, 0, nullptr},  \
        {1, 0, ID_APP_EXIT, "&Avslutt"}
#define QST_NO_MAIL
#define QST_MAIL {1, 0, ID_FILE_SEND_MAIL, "Send som E&-mail..."},
#define QST_CLIPBOARD_ITEMS                                                                                   \
    {1, 0, ID_EDIT_CUT, "Klipp &ut\tCtrl+X"}, {1, 0, ID_EDIT_COPY, "&Kopier\tCtrl+C"},                         \
        {1, 0, ID_EDIT_PASTE, "&Lim inn\tCtrl+V"}
#define QST_NEW_RECORD_ITEMS                                                                                  \
    {1, 0, ID_BJ_NEW_SECTION, "Nytt &tverrsnitt"}, {1, 0, ID_BJ_NEW_COLUMN, "Ny &søyle"},                      \
        {1, 0, ID_BJ_NEW_LOAD_CASE, "&Nytt lasttilfelle"}, {1, 0, ID_BJ_NEW_COMBINATION, "Ny &kombinasjon"},  \
        {1, 0, ID_BJ_DELETE_GROUP, "&Slett datagruppe"}
#define QST_VIEW_AND_MODEL_MENUS                                                                              \
    {0, MF_POPUP, 0, "V&is"}, {1, 0, ID_VIEW_TOOLBAR, "&Verktøylinje"},                                        \
        {1, 0, ID_VIEW_STATUS_BAR, "&Statuslinje"}, {1, 0, ID_QV_HELP_PANE, "&Hjelpevindu"},                  \
        {1, MF_SEPARATOR, 0, nullptr}, {1, 0, ID_QV_DRAW_OPTIONS, "&Alternativer..."},                         \
        {1, 0, ID_QV_COLORS, "&Farger..."}, {0, MF_POPUP, 0, "&Modell"},                                       \
        {1, 0, ID_BJ_STATICS_MODULE, "&Statikk"}
#define QST_HELP_MENU                                                                                         \
    {0, MF_POPUP, 0, "&Hjelp"}, {1, 0, ID_HELP_INDEX, "&Innhold"},                                             \
        {1, 0, ID_QV_HELP_SEARCH, "&Søk etter hjelp om..."}, {1, 0, ID_HELP_USING, "&Hvordan bruke hjelp"},   \
        {1, MF_SEPARATOR, 0, nullptr}, {1, 0, ID_QV_HELP_SUITE, "&V-KALO"}, {1, MF_SEPARATOR, 0, nullptr},     \
        {1, 0, ID_APP_ABOUT, "&Om QvStat..."}

// Menu 2: without a document.
const MenuTemplateItem kMainMenu[] = {
    QST_FILE_MENU("&Firmaopplysninger", QST_NO_MAIL),
    {0, MF_POPUP, 0, "&Rediger"},
    {1, 0, ID_EDIT_UNDO, "&Angre\tCtrl+Z"},
    {1, MF_SEPARATOR, 0, nullptr},
    QST_CLIPBOARD_ITEMS,
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_QV_DELETE_LINE, "Sl&ett\tAlt+Del"},
    {1, 0, ID_QV_INSERT_LINE, "Se&tt inn\tAlt+Ins"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_QV_EDIT_LIMITS, "&Endre grenser...\tCtrl+F1"},
    QST_VIEW_AND_MODEL_MENUS,
    {0, MF_POPUP, 0, "&Vindu"},
    {1, 0, ID_WINDOW_CASCADE, "&Overlappet"},
    {1, 0, ID_WINDOW_TILE_HORZ, "&Side ved side"},
    {1, 0, ID_WINDOW_ARRANGE, "Ordne &ikoner"},
    QST_HELP_MENU,
};

// Menu 3: with a document, its data and results besides.
const MenuTemplateItem kDocumentMenu[] = {
    QST_FILE_MENU("&Firmaopplysninger...", QST_MAIL),
    {0, MF_POPUP, 0, "&Rediger"},
    {1, 0, ID_EDIT_UNDO, "&Angre\tCtrl+Z"},
    {1, 0, ID_EDIT_REDO, "&Gjenopprett\tCtrl +Y"},
    {1, MF_SEPARATOR, 0, nullptr},
    QST_CLIPBOARD_ITEMS,
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_QV_DELETE_LINE, "Sl&ett linje\tAlt+Del"},
    {1, 0, ID_QV_INSERT_LINE, "Se&tt inn\tAlt+Ins"},
    {1, MF_SEPARATOR, 0, nullptr},
    QST_NEW_RECORD_ITEMS,
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_QV_EDIT_LIMITS, "&Endre grenser...\tCtrl+F1"},
    QST_VIEW_AND_MODEL_MENUS,
    {0, MF_POPUP, 0, "&Data"},
    {1, 0, ID_BJ_MATERIAL, "&Materialdata"},
    {1, 0, ID_BJ_SECTIONS, "&Tverrsnittsgeometri"},
    {1, 0, ID_BJ_COLUMNS, "&Søyledata"},
    {1, 0, ID_BJ_MAIN_GEOMETRY, "&Hovedgeometri"},
    {1, 0, ID_BJ_LOAD_CASES, "&Lasttilfeller"},
    {1, 0, ID_BJ_COMBINATIONS, "Last&kombinasjoner"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_BJ_SECTION_DIVISION, "Snittinn&deling..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_QV_CALCULATE, "B&eregning..."},
    {0, MF_POPUP, 0, "R&esultater"},
    {1, 0, ID_BJ_SPAN_FORCES, "Sammendrag s&nittkrefter"},
    {1, 0, ID_BJ_DISPLACEMENTS, "&Forskyvninger"},
    {1, 0, ID_BJ_SUPPORT_FORCES, "&Oppleggskrefter"},
    {1, 0, ID_BJ_MOMENT_SHEAR, "&Moment/skjær"},
    {0, MF_POPUP, 0, "&Vindu"},
    {1, 0, ID_WINDOW_NEW, "&Nytt vindu"},
    {1, 0, ID_WINDOW_CASCADE, "&Overlappet"},
    {1, 0, ID_WINDOW_TILE_HORZ, "&Side ved side"},
    {1, 0, ID_WINDOW_ARRANGE, "Ordne &ikoner"},
    QST_HELP_MENU,
};

// Menu 172: the tree's context menu.
const MenuTemplateItem kTreeMenu[] = {
    {0, MF_POPUP, 0, "Tremenu"},
    QST_CLIPBOARD_ITEMS,
    {1, MF_SEPARATOR, 0, nullptr},
    QST_NEW_RECORD_ITEMS,
};

#undef QST_FILE_MENU
#undef QST_NO_MAIL
#undef QST_MAIL
#undef QST_CLIPBOARD_ITEMS
#undef QST_NEW_RECORD_ITEMS
#undef QST_VIEW_AND_MODEL_MENUS
#undef QST_HELP_MENU

const ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},      {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},     {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
    {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},     {FVIRTKEY | FCONTROL, 'Y', ID_EDIT_REDO},
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},      {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},    {FVIRTKEY | FALT, VK_DELETE, ID_QV_DELETE_LINE},
    {FVIRTKEY | FALT, VK_INSERT, ID_QV_INSERT_LINE}, {FVIRTKEY | FCONTROL, VK_F1, ID_QV_EDIT_LIMITS},
};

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
const float kPage[] = {9, 3, 30, 3, 39, 12, 39, 45, 9, 45};
const float kFold[] = {30, 3, 30, 12, 39, 12};
const float kPageBeam[] = {13, 28, 35, 31};
const float kPageLoad[] = {14, 20, 34, 26};
const IconShape kDocumentIcon[] = {
    {IconShape::Polygon, kWhite, RGB(90, 90, 90), 1.5f, kPage, 10, 0},
    {IconShape::Polygon, RGB(215, 215, 215), RGB(90, 90, 90), 1, kFold, 6, 0},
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
        // The statics' tables first, so that the program's texts of the
        // same ids win.
        RegisterStaticsUi();
        CStringTableRegistry::RegisterProgram(kStrings);
        RegisterMenuResource(IDR_MAINFRAME, kMainMenu);
        RegisterMenuResource(IDR_QVSTATTYPE, kDocumentMenu);
        RegisterMenuResource(IDR_TREE_MENU, kTreeMenu);
        RegisterAcceleratorResource(IDR_MAINFRAME, kKeys);
        RegisterAcceleratorResource(IDR_QVSTATTYPE, kKeys);
        RegisterIconResource(IDR_MAINFRAME, kProgramIcon);
        RegisterIconResource(IDR_QVSTATTYPE, kDocumentIcon);
        RegisterToolBarResource(IDR_MAINFRAME, {16, 15, kMainSlots, std::size(kMainSlots)});
        RegisterToolBarResource(IDR_GRAPHICS_TOOLBAR, {16, 15, kGraphicsSlots, std::size(kGraphicsSlots)});
        RegisterQvStatBitmaps(kMainSlots, QST_MAIN_TOOLBAR_SLOTS, kGraphicsSlots, QST_GRAPHICS_TOOLBAR_SLOTS);
        return true;
    }();
    (void)registered;
}
