/*
 * Supplies the texts, dialog templates and tool cursors for main bars, stirrups and reinforcement
 * sections. The tables are private to the file and reach the rest of the program only through the
 * two register functions, under the ids given there. Texts and resources are registered
 * separately, and each must be registered before something is loaded by its id. The dialog
 * templates are built from the item arrays defined above them, so that order has to be kept.
 */
#include "programs/qvbeam/ui/ArmGrafResources.h"

#include "platform/app/Resources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/Cursors.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

using namespace DialogItems;

// In the tool entries the part before the line break is the status bar prompt and the part after
// it the tool tip, as MFC splits command texts.
const StringTableEntry kTexts[] = {
    {ID_QB_TOOL_BARS, "Legg inn hovedarmering\nHovedarmering"},
    {ID_QB_TOOL_SECTION, "Plasser nytt snitt\nArmeringssnitt"},
    {ID_QB_TOOL_AUTO, "Automatisk beregning\nAuto"},
    {IDS_QB_MAIN_BARS_TITLE, "Hovedarmering"},
    {IDS_QB_BAR_SPACING_LABEL, "Senteravstand"},
    {IDS_QB_BAR_COUNT_LABEL, "Antall jern"},
};

// The message of a section that cannot be drawn (the control's text).
constexpr const char* kDataMissing = "Data for snittegning mangler. Velg først beregning av nødvendig armering "
                                     "eller visning av inndekningskurver.";

// A label stands directly before its edit field because its & key moves the focus to the next
// control that can take it; moving one without the other sends the key to the wrong field. The
// second row's label has an id of its own instead of IDC_STATIC, so that its text can be replaced
// while the dialog is open, and the row carries no fixed unit.
const DialogItemTemplate kBarItems[] = {
    Label(IDC_STATIC, "&Diameter:", 7, 7, 80),
    Edit(IDC_QB_BAR_DIAMETER, 92, 7, 50),
    Label(IDC_STATIC, "mm", 146, 7, 24),
    Label(IDC_QB_BAR_COUNT_LABEL, "&Senteravstand:", 7, 23, 80),
    Edit(IDC_QB_BAR_COUNT, 92, 23, 50),
    Label(IDC_STATIC, "&Akseavstand:", 7, 39, 80),
    Edit(IDC_QB_BAR_DEPTH, 92, 39, 50),
    Label(IDC_STATIC, "mm", 146, 39, 24),
    Label(IDC_STATIC, "Start&punkt:", 7, 55, 80),
    Edit(IDC_QB_BAR_START, 92, 55, 50),
    Label(IDC_STATIC, "mm", 146, 55, 24),
    Label(IDC_STATIC, "&Lengde:", 7, 71, 80),
    Edit(IDC_QB_BAR_LENGTH, 92, 71, 50),
    Label(IDC_STATIC, "mm", 146, 71, 24),
    Label(IDC_STATIC, "Forankringsfaktor &1:", 7, 87, 80),
    Edit(IDC_QB_BAR_FACTOR_1, 92, 87, 50),
    Label(IDC_STATIC, "Forankringsfaktor &2:", 7, 103, 80),
    Edit(IDC_QB_BAR_FACTOR_2, 92, 103, 50),
    PushButton(IDOK, "OK", 180, 7, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 180, 25, 50, 14),
};

// A zone is given by start and end point, where the bar dialog asks for start and length. Rows are
// 16 units apart, and the units stand 4 to the right of the fields: 82 + 50 + 4 = 136.
const DialogItemTemplate kStirrupItems[] = {
    Label(IDC_STATIC, "&Diameter:", 7, 7, 70),
    Edit(IDC_QB_ZONE_DIAMETER, 82, 7, 50),
    Label(IDC_STATIC, "mm", 136, 7, 24),
    Label(IDC_STATIC, "Antall snitt:", 7, 23, 70),
    Edit(IDC_QB_ZONE_LEGS, 82, 23, 50),
    Label(IDC_STATIC, "&Overdekning", 7, 39, 70),
    Edit(IDC_QB_ZONE_COVER, 82, 39, 50),
    Label(IDC_STATIC, "mm", 136, 39, 24),
    Label(IDC_STATIC, "&Senteravstand:", 7, 55, 70),
    Edit(IDC_QB_ZONE_SPACING, 82, 55, 50),
    Label(IDC_STATIC, "mm", 136, 55, 24),
    Label(IDC_STATIC, "Start&punkt:", 7, 71, 70),
    Edit(IDC_QB_ZONE_START, 82, 71, 50),
    Label(IDC_STATIC, "mm", 136, 71, 24),
    Label(IDC_STATIC, "&Sluttpunkt:", 7, 87, 70),
    Edit(IDC_QB_ZONE_END, 82, 87, 50),
    Label(IDC_STATIC, "mm", 136, 87, 24),
    PushButton(IDOK, "OK", 170, 7, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 170, 25, 50, 14),
};

// The station field is 31 wide instead of 40 so that the spin button fits against its right edge,
// 52 + 31 = 83. The distance can be read but not typed. The preview names its window class, which
// must be registered before the dialog is created, or creation fails. The missing data message
// ends at 7 + 150 = 157, just left of the preview at 160, so the two never overlap.
const DialogItemTemplate kSectionItems[] = {
    Label(IDC_STATIC, "&Snitt", 7, 7, 40),
    Edit(IDC_QB_SECTION_NAME_EDIT, 52, 7, 40),
    Label(IDC_STATIC, "Felt", 7, 23, 40),
    Edit(IDC_QB_SECTION_SPAN, 52, 23, 40),
    Label(IDC_STATIC, "&Nr:", 7, 39, 40),
    Edit(IDC_QB_SECTION_STATION, 52, 39, 31),
    Spin(IDC_QB_SECTION_SPIN, 83, 39),
    Label(IDC_STATIC, "&Avstand", 7, 55, 40),
    EditBox(IDC_QB_SECTION_DISTANCE, 52, 55, 40, 12, kEditStyle | ES_READONLY),
    Label(IDC_STATIC, "mm", 96, 55, 20),
    Check(IDC_QB_SECTION_DRAWN, "Skal dette snitt med på tegningen?", 7, 72, 150),
    Control("AfxWnd", nullptr, IDC_QB_SECTION_PREVIEW, WS_VISIBLE | WS_BORDER, 160, 7, 110, 140),
    Static(IDC_QB_SECTION_MISSING, kDataMissing, 7, 90, 150, 40),
    PushButton(IDOK, "OK", 280, 7, 50, 14, kDefaultStyle | WS_GROUP),
    PushButton(IDCANCEL, "Avbryt", 280, 25, 50, 14),
};

// The sizes follow from the items plus a margin of 7. Here the width is 180 + 50 + 7 = 237; the
// section dialog takes 280 + 50 + 7 = 337 and, from its preview, a height of 7 + 140 + 7 = 154.
// Moving the buttons or the preview means changing these too.
const DialogTemplate kBarDialog = Dialog(237, 124, "Hovedarmering egenskaper", kBarItems);
const DialogTemplate kSectionDialog = Dialog(337, 154, "Armeringssnitt", kSectionItems);
const DialogTemplate kStirrupDialog = Dialog(227, 108, "Bøylearmering egenskaper", kStirrupItems);

} // namespace

void RegisterArmGrafTexts()
{
    CStringTableRegistry::RegisterProgram(kTexts);
}

void RegisterArmGrafResources()
{
    // The static's initialiser runs on the first call only, so later calls register nothing again;
    // the value itself has no other use.
    static const bool registered = [] {
        RegisterDialogResource(IDD_QB_BAR_PROPERTIES, kBarDialog);
        RegisterDialogResource(IDD_QB_STIRRUP_PROPERTIES, kStirrupDialog);
        RegisterDialogResource(IDD_QB_SECTION_PROPERTIES, kSectionDialog);
        // Both tools get the system's cross, but under separate ids, so one can be given another
        // shape without touching the other.
        RegisterCursorResource(IDC_QB_BAR_TOOL, IDC_CROSS);
        RegisterCursorResource(IDC_QB_SECTION_TOOL, IDC_CROSS);
        return true;
    }();
    (void)registered;
}
