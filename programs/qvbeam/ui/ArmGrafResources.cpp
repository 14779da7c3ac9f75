#include "programs/qvbeam/ui/ArmGrafResources.h"

#include "platform/app/Resources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/Cursors.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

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

constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT;
constexpr DWORD kOk = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kCancel = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

const DialogItemTemplate kBarItems[] = {
    {"Static", "&Diameter:", IDC_STATIC, kLabel, 7, 9, 80, 8},
    {"Edit", nullptr, IDC_QB_BAR_DIAMETER, kEdit, 92, 7, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 146, 9, 24, 8},
    {"Static", "&Senteravstand:", IDC_QB_BAR_COUNT_LABEL, kLabel, 7, 25, 80, 8},
    {"Edit", nullptr, IDC_QB_BAR_COUNT, kEdit, 92, 23, 50, 12},
    {"Static", "&Akseavstand:", IDC_STATIC, kLabel, 7, 41, 80, 8},
    {"Edit", nullptr, IDC_QB_BAR_DEPTH, kEdit, 92, 39, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 146, 41, 24, 8},
    {"Static", "Start&punkt:", IDC_STATIC, kLabel, 7, 57, 80, 8},
    {"Edit", nullptr, IDC_QB_BAR_START, kEdit, 92, 55, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 146, 57, 24, 8},
    {"Static", "&Lengde:", IDC_STATIC, kLabel, 7, 73, 80, 8},
    {"Edit", nullptr, IDC_QB_BAR_LENGTH, kEdit, 92, 71, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 146, 73, 24, 8},
    {"Static", "Forankringsfaktor &1:", IDC_STATIC, kLabel, 7, 89, 80, 8},
    {"Edit", nullptr, IDC_QB_BAR_FACTOR_1, kEdit, 92, 87, 50, 12},
    {"Static", "Forankringsfaktor &2:", IDC_STATIC, kLabel, 7, 105, 80, 8},
    {"Edit", nullptr, IDC_QB_BAR_FACTOR_2, kEdit, 92, 103, 50, 12},
    {"Button", "OK", IDOK, kOk, 180, 7, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 180, 25, 50, 14},
};

const DialogItemTemplate kStirrupItems[] = {
    {"Static", "&Diameter:", IDC_STATIC, kLabel, 7, 9, 70, 8},
    {"Edit", nullptr, IDC_QB_ZONE_DIAMETER, kEdit, 82, 7, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 136, 9, 24, 8},
    {"Static", "Antall snitt:", IDC_STATIC, kLabel, 7, 25, 70, 8},
    {"Edit", nullptr, IDC_QB_ZONE_LEGS, kEdit, 82, 23, 50, 12},
    {"Static", "&Overdekning", IDC_STATIC, kLabel, 7, 41, 70, 8},
    {"Edit", nullptr, IDC_QB_ZONE_COVER, kEdit, 82, 39, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 136, 41, 24, 8},
    {"Static", "&Senteravstand:", IDC_STATIC, kLabel, 7, 57, 70, 8},
    {"Edit", nullptr, IDC_QB_ZONE_SPACING, kEdit, 82, 55, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 136, 57, 24, 8},
    {"Static", "Start&punkt:", IDC_STATIC, kLabel, 7, 73, 70, 8},
    {"Edit", nullptr, IDC_QB_ZONE_START, kEdit, 82, 71, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 136, 73, 24, 8},
    {"Static", "&Sluttpunkt:", IDC_STATIC, kLabel, 7, 89, 70, 8},
    {"Edit", nullptr, IDC_QB_ZONE_END, kEdit, 82, 87, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 136, 89, 24, 8},
    {"Button", "OK", IDOK, kOk, 170, 7, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 170, 25, 50, 14},
};

constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kSpin = WS_VISIBLE | UDS_ARROWKEYS;

const DialogItemTemplate kSectionItems[] = {
    {"Static", "&Snitt", IDC_STATIC, kLabel, 7, 9, 40, 8},
    {"Edit", nullptr, IDC_QB_SECTION_NAME_EDIT, kEdit, 52, 7, 40, 12},
    {"Static", "Felt", IDC_STATIC, kLabel, 7, 25, 40, 8},
    {"Edit", nullptr, IDC_QB_SECTION_SPAN, kEdit, 52, 23, 40, 12},
    {"Static", "&Nr:", IDC_STATIC, kLabel, 7, 41, 40, 8},
    {"Edit", nullptr, IDC_QB_SECTION_STATION, kEdit, 52, 39, 31, 12},
    {"msctls_updown32", nullptr, IDC_QB_SECTION_SPIN, kSpin, 83, 39, 9, 12},
    {"Static", "&Avstand", IDC_STATIC, kLabel, 7, 57, 40, 8},
    {"Edit", nullptr, IDC_QB_SECTION_DISTANCE, kEdit | ES_READONLY, 52, 55, 40, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 96, 57, 20, 8},
    {"Button", "Skal dette snitt med på tegningen?", IDC_QB_SECTION_DRAWN, kCheck, 7, 73, 150, 10},
    {"AfxWnd", nullptr, IDC_QB_SECTION_PREVIEW, WS_VISIBLE | WS_BORDER, 160, 7, 110, 140},
    {"Static", kDataMissing, IDC_QB_SECTION_MISSING, kLabel, 7, 90, 150, 40},
    {"Button", "OK", IDOK, kOk, 280, 7, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 280, 25, 50, 14},
};

const DialogTemplate kBarDialog{kDialog, 0, 0, 237, 124, "Hovedarmering egenskaper", "MS Sans Serif", 8, kBarItems,
                                std::size(kBarItems)};
const DialogTemplate kSectionDialog{kDialog, 0, 0, 337, 154, "Armeringssnitt", "MS Sans Serif", 8, kSectionItems,
                                    std::size(kSectionItems)};
const DialogTemplate kStirrupDialog{kDialog, 0, 0, 227, 108, "Bøylearmering egenskaper", "MS Sans Serif", 8,
                                    kStirrupItems, std::size(kStirrupItems)};

} // namespace

void RegisterArmGrafTexts()
{
    CStringTableRegistry::RegisterProgram(kTexts);
}

void RegisterArmGrafResources()
{
    static const bool registered = [] {
        RegisterDialogResource(IDD_QB_BAR_PROPERTIES, kBarDialog);
        RegisterDialogResource(IDD_QB_STIRRUP_PROPERTIES, kStirrupDialog);
        RegisterDialogResource(IDD_QB_SECTION_PROPERTIES, kSectionDialog);
        RegisterCursorResource(IDC_QB_BAR_TOOL, IDC_CROSS);
        RegisterCursorResource(IDC_QB_SECTION_TOOL, IDC_CROSS);
        return true;
    }();
    (void)registered;
}
