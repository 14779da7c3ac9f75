#include "framework/ui/DrawResources.h"

#include "framework/ui/CCoorPropDlg.h"
#include "framework/ui/CDrawMDIChildWnd.h"
#include "framework/ui/CGrafikkFargerDialog.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/CQvOutputView.h"
#include "framework/ui/CQvRuler.h"
#include "framework/ui/GraphicsColors.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/Cursors.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

// The window class of the colour sample: a plain window the dialog paints.
constexpr const char* kSampleClass = "QvFargeProve";

// The names of the 26 colour slots of the beam programs' graphics.
const StringTableEntry kColourNames[] = {
    {IDS_QV_FIRST_COLOR_NAME, "Grid-linjer"},
    {5089, "Hjelpelinjer"},
    {5090, "Målelinje-streker"},
    {5091, "Målelinje-tekst"},
    {5092, "Aksekors-streker"},
    {5093, "Aksekors-tekst"},
    {5094, "Koordinat-punkter"},
    {5095, "Koordinat-tekst"},
    {5096, "Streker i tverrsnitts-omriss"},
    {5097, "Felt i dekke/bjelke"},
    {5098, "Opplegg"},
    {5099, "Punktlast"},
    {5100, "Momentlast"},
    {5101, "Jevn last"},
    {5102, "Trapeslast"},
    {5103, "Armeringsjern"},
    {5104, "Armeringstekst"},
    {5105, "Kapasitet"},
    {5106, "Nødvendig kapasitet"},
    {5107, "Overskridelser"},
    {5108, "Max. opptredende kraft/forskyvning"},
    {5109, "Min. opptredende kraft/forskyvning"},
    {5110, "Annen tekst"},
    {5111, "Markert tegneobjekt"},
    {5112, "Vindu med hjelpeinformasjon"},
    {5113, "Felter med resultater"},
};

constexpr DWORD kBox = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kNumber = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;

const DialogItemTemplate kOptionsItems[] = {
    {"Static", "&Zoom:", IDC_STATIC, kLabel, 7, 9, 52, 8},
    {"Edit", nullptr, IDC_QV_ZOOM, kNumber, 62, 7, 40, 12},
    {"Static", "%", IDC_STATIC, kLabel, 106, 9, 20, 8},
    {"Static", "Grid&avstand:", IDC_STATIC, kLabel, 7, 25, 52, 8},
    {"Edit", nullptr, IDC_QV_GRID_STEP, kNumber, 62, 23, 40, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 106, 25, 20, 8},
    {"Button", "Vis &verktøylinje", IDC_QV_SHOW_TOOLBAR, kBox | WS_GROUP, 7, 43, 140, 10},
    {"Button", "Vis &statuslinje", IDC_QV_SHOW_STATUSBAR, kBox, 7, 56, 140, 10},
    {"Button", "Vis &linjaler", IDC_QV_SHOW_RULERS, kBox, 7, 69, 140, 10},
    {"Button", "&Plasser elementer i gridpunkter", IDC_QV_SNAP_TO_GRID, kBox, 7, 82, 140, 10},
    {"Button", "Vis &grid", IDC_QV_SHOW_GRID, kBox, 7, 95, 140, 10},
    {"Button", "Vis &trådkors", IDC_QV_SHOW_CROSSHAIR, WS_TABSTOP | BS_AUTOCHECKBOX, 7, 108, 140, 10},
    {"Button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 156, 7, 50, 14},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 156, 24, 50, 14},
};

const DialogTemplate kOptionsDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                    0,
                                    0,
                                    213,
                                    124,
                                    "Grafikk alternativer",
                                    "MS Sans Serif",
                                    8,
                                    kOptionsItems,
                                    std::size(kOptionsItems)};

const DialogItemTemplate kColoursItems[] = {
    {"Static", "&Grafiske elementer:", IDC_STATIC, kLabel, 7, 7, 150, 8},
    {"ListBox", nullptr, IDC_QV_COLOUR_LIST, WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 7, 17, 150,
     150},
    {"Button", "Farge", IDC_STATIC, WS_VISIBLE | BS_GROUPBOX, 164, 14, 66, 50},
    {kSampleClass, nullptr, IDC_QV_COLOUR_SAMPLE, WS_VISIBLE | WS_BORDER, 172, 27, 50, 28},
    {"Button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 172, 120, 50, 14},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 172, 137, 50, 14},
    {"Button", "&Rediger...", IDC_QV_COLOUR_EDIT, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 172, 72, 50, 14},
};

const DialogTemplate kColoursDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                    0,
                                    0,
                                    237,
                                    174,
                                    "Grafikk farger",
                                    "MS Sans Serif",
                                    8,
                                    kColoursItems,
                                    std::size(kColoursItems)};

const DialogItemTemplate kPointItems[] = {
    {"Static", "&X-koordinat:", IDC_STATIC, kLabel, 7, 9, 52, 8},
    {"Edit", nullptr, IDC_QV_POINT_X, kNumber, 62, 7, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 116, 9, 16, 8},
    {"Static", "&Y-koordinat:", IDC_STATIC, kLabel, 7, 25, 52, 8},
    {"Edit", nullptr, IDC_QV_POINT_Y, kNumber, 62, 23, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 116, 25, 16, 8},
    {"Button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 138, 7, 50, 14},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 138, 24, 50, 14},
};

const DialogTemplate kPointDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                  0,
                                  0,
                                  195,
                                  45,
                                  "Koordinat egenskaper",
                                  "MS Sans Serif",
                                  8,
                                  kPointItems,
                                  std::size(kPointItems)};

} // namespace

void RegisterGraphicsColourNames()
{
    CStringTableRegistry::Register(kColourNames);
}

void RegisterDrawUiResources()
{
    static const bool registered = [] {
        AfxRegisterClass(kSampleClass, 0, nullptr);
        RegisterDialogResource(IDD_QV_GRAPHICS_OPTIONS, kOptionsDialog);
        RegisterDialogResource(IDD_QV_GRAPHICS_COLOURS, kColoursDialog);
        RegisterDialogResource(IDD_QV_POINT, kPointDialog);
        RegisterCursorResource(997, IDC_ARROW);   // the tools
        RegisterCursorResource(998, IDC_CROSS);   // inserting a point
        RegisterCursorResource(999, IDC_SIZEALL); // the body of a piece
        // The application and the figures make these by name.
        for (const CRuntimeClass* namedClass :
             {RUNTIME_CLASS(CGrafikkFargerDialog), RUNTIME_CLASS(CCoorPropDlg), RUNTIME_CLASS(CDrawMDIChildWnd),
              RUNTIME_CLASS(CQvDrawView), RUNTIME_CLASS(CQvOutputView), RUNTIME_CLASS(CHorzRuler),
              RUNTIME_CLASS(CVertRuler)})
            (void)CRuntimeClass::FromName(namedClass->m_lpszClassName);
        return true;
    }();
    (void)registered;
}
