/*
 * Holds the dialog templates and colour names of the drawing interface and registers them for
 * lookup by id. RegisterDrawUiResources adds the sample window class, three dialogs and three
 * cursors, and looks up the runtime classes that are made by name. RegisterGraphicsColourNames is
 * a separate step that the other function does not call, so a program needing both must call both.
 * Registration has to precede the first use of a dialog, cursor or name.
 */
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
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/Cursors.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

using namespace DialogItems;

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

// Order matters here: a label's access key moves the focus to the next control that can take it,
// so each label must stand directly before its edit field. WS_GROUP on the first check box and on
// OK starts a new group for the arrow keys.
const DialogItemTemplate kOptionsItems[] = {
    Label(IDC_STATIC, "&Zoom:", 7, 7, 52),
    Edit(IDC_QV_ZOOM, 62, 7, 40),
    Label(IDC_STATIC, "%", 106, 7, 20),
    Label(IDC_STATIC, "Grid&avstand:", 7, 23, 52),
    Edit(IDC_QV_GRID_STEP, 62, 23, 40),
    Label(IDC_STATIC, "mm", 106, 23, 20),
    CheckBox(IDC_QV_SHOW_TOOLBAR, "Vis &verktøylinje", 7, 43, 140, 10, kCheckStyle | WS_GROUP),
    Check(IDC_QV_SHOW_STATUSBAR, "Vis &statuslinje", 7, 55, 140),
    Check(IDC_QV_SHOW_RULERS, "Vis &linjaler", 7, 68, 140),
    Check(IDC_QV_SNAP_TO_GRID, "&Plasser elementer i gridpunkter", 7, 81, 140),
    Check(IDC_QV_SHOW_GRID, "Vis &grid", 7, 94, 140),
    CheckBox(IDC_QV_SHOW_CROSSHAIR, "Vis &trådkors", 7, 108, 140, 10, WS_TABSTOP | BS_AUTOCHECKBOX),
    PushButton(IDOK, "OK", 156, 7, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 156, 24, 50, 14),
};

// The size leaves a margin of 7 units right of the buttons: 156 + 50 + 7 = 213. A wider button or
// another row of boxes needs a larger dialog.
const DialogTemplate kOptionsDialog = Dialog(213, 124, "Grafikk alternativer", kOptionsItems);

// The sample's rectangle, 172 to 222 across and 27 to 55 down, lies inside the group frame, 164 to
// 230 and 14 to 64; move the two together. The control names kSampleClass, so that class must be
// registered before the dialog is created.
const DialogItemTemplate kColoursItems[] = {
    Label(IDC_STATIC, "&Grafiske elementer:", 7, 5, 150),
    ListBox(IDC_QV_COLOUR_LIST, 7, 17, 150, 150),
    Group("Farge", 164, 14, 66, 50),
    Control(kSampleClass, nullptr, IDC_QV_COLOUR_SAMPLE, WS_VISIBLE | WS_BORDER, 172, 27, 50, 28),
    PushButton(IDOK, "OK", 172, 120, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 172, 137, 50, 14),
    PushButton(IDC_QV_COLOUR_EDIT, "&Rediger...", 172, 72, 50, 14),
};

// Width is the frame's right edge plus 7 (164 + 66 + 7 = 237), height the list's bottom edge plus
// 7 (17 + 150 + 7 = 174).
const DialogTemplate kColoursDialog = Dialog(237, 174, "Grafikk farger", kColoursItems);

const DialogItemTemplate kPointItems[] = {
    Label(IDC_STATIC, "&X-koordinat:", 7, 7, 52),
    Edit(IDC_QV_POINT_X, 62, 7, 50),
    Label(IDC_STATIC, "mm", 116, 7, 16),
    Label(IDC_STATIC, "&Y-koordinat:", 7, 23, 52),
    Edit(IDC_QV_POINT_Y, 62, 23, 50),
    Label(IDC_STATIC, "mm", 116, 23, 16),
    PushButton(IDOK, "OK", 138, 7, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 138, 24, 50, 14),
};

// Sized from the Avbryt button: 138 + 50 + 7 = 195 across and 24 + 14 + 7 = 45 down.
const DialogTemplate kPointDialog = Dialog(195, 45, "Koordinat egenskaper", kPointItems);

} // namespace

void RegisterGraphicsColourNames()
{
    // Unlike the registration below, this has no guard of its own, so each call registers the
    // table again.
    CStringTableRegistry::Register(kColourNames);
}

void RegisterDrawUiResources()
{
    // A local static is initialised once, so the lambda runs at the first call and later calls
    // register nothing again.
    static const bool registered = [] {
        // Without this window class the colour dialog could not create its sample control.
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
        // The value just gives the static something to hold; the work lies in the lambda's side
        // effects.
        return true;
    }();
    (void)registered;
}
