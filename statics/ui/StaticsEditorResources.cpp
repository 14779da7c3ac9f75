#include "statics/ui/StaticsEditorResources.h"

#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/base/MessageBox.h"
#include "platform/window/Cursors.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CLoadFigure.h"

#include <iterator>

namespace {

const StringTableEntry kEditorStrings[] = {
    {IDS_BJ_ULS_MOMENT_CURVES, "Moment fra bruddgrensekombinasjoner"},
    {IDS_BJ_ULS_SHEAR_CURVES, "Skjær fra bruddgrensekombinasjoner"},
    {IDS_BJ_SLS_DISPLACEMENT_CURVES, "Forskyvning fra bruksgrensekombinasjoner"},
    {IDS_BJ_SLS_MOMENT_CURVES, "Moment fra bruksgrensekombinasjoner"},
    {IDS_BJ_SLS_SHEAR_CURVES, "Skjær fra bruksgrensekombinasjoner"},
    {IDS_BJ_MOMENT_CURVES, "Kurver for momenter"},
    {IDS_BJ_SHEAR_CURVES, "Kurver for skjærkrefter"},
    {IDS_BJ_DISPLACEMENT_CURVES, "Kurver for forskyvninger"},
    {IDS_BJ_LOAD_TYPE_TEXT + 0, "Jevn last"},
    {IDS_BJ_LOAD_TYPE_TEXT + 1, "Punktlast"},
    {IDS_BJ_LOAD_TYPE_TEXT + 2, "Momentlast"},
    {IDS_BJ_LOAD_TYPE_TEXT + 3, "Trapeslast"},
    {ID_BJ_PANE_SPAN_LABEL, "Feltplassering:"},
    {ID_BJ_PANE_SPAN_X, "000000"},
    {ID_BJ_PANE_BEAM_LABEL, "Bjelkeplassering:"},
    {ID_BJ_PANE_BEAM_X, "000000"},
    {ID_BJ_PANE_EXTENT_LABEL, "Utbredelse:"},
    {ID_BJ_PANE_EXTENT, "000000"},
    {IDS_BJ_INVALID_SPAN_LENGTH, "Ugyldig feltlengde."},
    {IDS_BJ_SPAN_ON_NEGATIVE_AXIS, "Feltet må være på positiv akse"},
    {IDS_BJ_NO_SPAN_BEYOND_END, "Kan ikke legge til nytt felt bak utkraget eller fast innspent opplegg."},
    {IDS_BJ_NO_LOAD_CASE_SHOWN, "Har ikke noe lasttilfelle å legge lasten i."},
    // The tools' prompts and tool tips.
    {ID_BJ_TOOL_SELECT, "Velg, flytt og strekk felt, opplegg og laster\nVelg"},
    {ID_BJ_TOOL_CANTILEVER, "Sett ut opplegg av type utkrager\nUtkrager"},
    {ID_BJ_TOOL_SIMPLE, "Sett ut opplegg av type fritt opplagt\nFritt opplagt"},
    {ID_BJ_TOOL_FIXED, "Sett ut opplegg av type fast innspent\nFast innspent"},
    {ID_BJ_TOOL_COLUMN_BELOW, "Sett ut opplegg av type søyle under\nSøyle under"},
    {ID_BJ_TOOL_COLUMN_ABOVE, "Sett ut opplegg av type søyle over\nSøyle over"},
    {ID_BJ_TOOL_COLUMN_BOTH, "Sett ut opplegg av type søyle under og over\nSøyle under/over"},
    {ID_BJ_TOOL_SECTION, "Gi feltet standard tverrsnitt\nStandard tverrsnitt"},
    {ID_BJ_TOOL_POINT_LOAD, "Sett ut punkt-last\nPunkt-last"},
    {ID_BJ_TOOL_MOMENT_LOAD, "Sett ut moment-last\nMoment-last"},
    {ID_BJ_TOOL_UNIFORM_LOAD, "Sett ut jevnt fordelt last\nJevn last"},
    {ID_BJ_TOOL_TRAPEZOID_LOAD, "Sett ut trapes-last\nTrapes-last"},
};

// The editor's own texts: the label of the intensity by load type.
const StringTableEntry kEditorOwnStrings[] = {
    {IDS_BJ_LOAD_SIZE_LABEL + 0, "Intensitet (kN/m)"},
    {IDS_BJ_LOAD_SIZE_LABEL + 1, "Lastens størrelse (kN)"},
    {IDS_BJ_LOAD_SIZE_LABEL + 2, "Lastens størrelse (kNm)"},
    {IDS_BJ_LOAD_SIZE_LABEL + 3, "Intensitet venstre lastkant (kN/m)"},
};

constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT;
constexpr DWORD kReadOnly = kEdit | ES_READONLY;
constexpr DWORD kList = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kOk = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kCancel = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;

const DialogItemTemplate kStationItems[] = {
    {"Static", "Felt&nr:", IDC_STATIC, kLabel, 7, 9, 60, 8},
    {"Edit", nullptr, IDC_BJ_STATION_SPAN, kReadOnly, 72, 7, 40, 12},
    {"Static", "Snitt&avstand:", IDC_STATIC, kLabel, 7, 25, 60, 8},
    {"Edit", nullptr, IDC_BJ_STATION_DISTANCE, kReadOnly, 72, 23, 40, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 116, 25, 24, 8},
    {"Button", "Snittkrefter", IDC_STATIC, kGroup, 7, 42, 178, 74},
    {"Static", "Max. &moment:", IDC_STATIC, kLabel, 14, 56, 64, 8},
    {"Edit", nullptr, IDC_BJ_STATION_MAX_MOMENT, kReadOnly, 82, 54, 60, 12},
    {"Static", "kNm", IDC_STATIC, kLabel, 146, 56, 30, 8},
    {"Static", "Min. m&oment:", IDC_STATIC, kLabel, 14, 71, 64, 8},
    {"Edit", nullptr, IDC_BJ_STATION_MIN_MOMENT, kReadOnly, 82, 69, 60, 12},
    {"Static", "kNm", IDC_STATIC, kLabel, 146, 71, 30, 8},
    {"Static", "Max. &skjær:", IDC_STATIC, kLabel, 14, 86, 64, 8},
    {"Edit", nullptr, IDC_BJ_STATION_MAX_SHEAR, kReadOnly, 82, 84, 60, 12},
    {"Static", "kN", IDC_STATIC, kLabel, 146, 86, 30, 8},
    {"Static", "Min. s&kjær:", IDC_STATIC, kLabel, 14, 101, 64, 8},
    {"Edit", nullptr, IDC_BJ_STATION_MIN_SHEAR, kReadOnly, 82, 99, 60, 12},
    {"Static", "kN", IDC_STATIC, kLabel, 146, 101, 30, 8},
    {"Button", "Forskyvninger", IDC_STATIC, kGroup, 7, 122, 178, 44},
    {"Static", "Max. &forskyvning:", IDC_STATIC, kLabel, 14, 136, 64, 8},
    {"Edit", nullptr, IDC_BJ_STATION_MAX_DISPLACEMENT, kReadOnly, 82, 134, 60, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 146, 136, 30, 8},
    {"Static", "Min. fo&rskyvning:", IDC_STATIC, kLabel, 14, 151, 64, 8},
    {"Edit", nullptr, IDC_BJ_STATION_MIN_DISPLACEMENT, kReadOnly, 82, 149, 60, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 146, 151, 30, 8},
    {"Button", "OK", IDOK, kOk, 135, 7, 50, 14},
};

const DialogItemTemplate kLoadItems[] = {
    {"Static", "&Lasttype:", IDC_STATIC, kLabel, 7, 9, 64, 8},
    {"ComboBox", nullptr, IDC_BJ_LOAD_TYPE, kList, 76, 7, 80, 80},
    {"Static", "&Felt:", IDC_STATIC, kLabel, 7, 26, 64, 8},
    {"Edit", nullptr, IDC_BJ_LOAD_SPAN, kEdit, 76, 24, 30, 12},
    {"Static", "&Avstand:", IDC_STATIC, kLabel, 7, 42, 64, 8},
    {"Edit", nullptr, IDC_BJ_LOAD_X1, kEdit, 76, 40, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 130, 42, 40, 8},
    {"Static", "&Intensitet 1:", IDC_STATIC, kLabel, 7, 58, 64, 8},
    {"Edit", nullptr, IDC_BJ_LOAD_Q1, kEdit, 76, 56, 50, 12},
    {"Static", "kN, kN/m", IDC_STATIC, kLabel, 130, 58, 40, 8},
    {"Static", "&Utbredelse:", IDC_STATIC, kLabel, 7, 74, 64, 8},
    {"Edit", nullptr, IDC_BJ_LOAD_EXTENT, kEdit, 76, 72, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 130, 74, 40, 8},
    {"Static", "Intensitet &2:", IDC_STATIC, kLabel, 7, 90, 64, 8},
    {"Edit", nullptr, IDC_BJ_LOAD_Q2, kEdit, 76, 88, 50, 12},
    {"Static", "kN/m", IDC_STATIC, kLabel, 130, 90, 40, 8},
    {"Button", "OK", IDOK, kOk, 176, 7, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 176, 25, 50, 14},
};

const DialogItemTemplate kSpanItems[] = {
    {"Static", "&Spennvidde:", IDC_STATIC, kLabel, 7, 9, 70, 8},
    {"Edit", nullptr, IDC_BJ_SPAN_LENGTH, kEdit, 82, 7, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 136, 9, 24, 8},
    {"Static", "Avstand til akse:", IDC_STATIC, kLabel, 7, 25, 70, 8},
    {"Edit", nullptr, IDC_BJ_SPAN_AXIS_DISTANCE, kEdit, 82, 23, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 136, 25, 24, 8},
    {"Static", "&Tverrsnitt ID:", IDC_STATIC, kLabel, 7, 41, 70, 8},
    {"ComboBox", nullptr, IDC_BJ_SPAN_SECTION, kList, 82, 39, 78, 80},
    {"Button", "OK", IDOK, kOk, 170, 7, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 170, 25, 50, 14},
};

const DialogItemTemplate kSupportItems[] = {
    {"Static", "Oppleggs&type:", IDC_STATIC, kLabel, 7, 9, 92, 8},
    {"ComboBox", nullptr, IDC_BJ_SUPPORT_TYPE, kList, 104, 7, 84, 80},
    {"Static", "Søyle-ID &under:", IDC_STATIC, kLabel, 7, 26, 92, 8},
    {"ComboBox", nullptr, IDC_BJ_SUPPORT_COLUMN_BELOW, kList, 104, 24, 84, 80},
    {"Static", "Søyle-ID &over:", IDC_STATIC, kLabel, 7, 43, 92, 8},
    {"ComboBox", nullptr, IDC_BJ_SUPPORT_COLUMN_ABOVE, kList, 104, 41, 84, 80},
    {"Static", "Oppleggs&bredde:", IDC_STATIC, kLabel, 7, 60, 92, 8},
    {"Edit", nullptr, IDC_BJ_SUPPORT_WIDTH, kEdit, 104, 58, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 158, 60, 24, 8},
    {"Static", "&Avvik fra senter opplegg:", IDC_STATIC, kLabel, 7, 76, 92, 8},
    {"Edit", nullptr, IDC_BJ_SUPPORT_OFFSET, kEdit, 104, 74, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 158, 76, 24, 8},
    {"Button", "OK", IDOK, kOk, 198, 7, 50, 14},
    {"Button", "Avbryt", IDCANCEL, kCancel, 198, 25, 50, 14},
};

const DialogTemplate kStationDialog{kDialog, 0, 0, 192, 173, "Snittkrefter", "MS Sans Serif", 8, kStationItems,
                                    std::size(kStationItems)};
const DialogTemplate kLoadDialog{kDialog, 0, 0, 233, 108, "Last egenskaper", "MS Sans Serif", 8, kLoadItems,
                                 std::size(kLoadItems)};
const DialogTemplate kSpanDialog{kDialog, 0, 0, 227, 60, "Felt egenskaper", "MS Sans Serif", 8, kSpanItems,
                                 std::size(kSpanItems)};
const DialogTemplate kSupportDialog{kDialog, 0, 0, 255, 94, "Opplegg egenskaper", "MS Sans Serif", 8,
                                    kSupportItems, std::size(kSupportItems)};

} // namespace

std::span<const StringTableEntry> StaticsEditorOwnStrings()
{
    return kEditorOwnStrings;
}

void RegisterStaticsEditorResources()
{
    static const bool registered = [] {
        CStringTableRegistry::Register(kEditorStrings);
        CStringTableRegistry::Register(kEditorOwnStrings);
        RegisterDialogResource(IDD_BJ_STATION, kStationDialog);
        RegisterDialogResource(IDD_BJ_LOAD_PROPERTIES, kLoadDialog);
        RegisterDialogResource(IDD_BJ_SPAN_PROPERTIES, kSpanDialog);
        RegisterDialogResource(IDD_BJ_SUPPORT_PROPERTIES, kSupportDialog);
        for (const UINT cursor : {IDC_BJ_CANTILEVER, IDC_BJ_SIMPLE, IDC_BJ_FIXED, IDC_BJ_COLUMN_BELOW,
                                  IDC_BJ_COLUMN_ABOVE, IDC_BJ_COLUMN_BOTH, IDC_BJ_POINT_LOAD, IDC_BJ_MOMENT_LOAD,
                                  IDC_BJ_UNIFORM_LOAD, IDC_BJ_TRAPEZOID_LOAD, IDC_BJ_STANDARD_SECTION})
            RegisterCursorResource(cursor, IDC_CROSS);
        return true;
    }();
    (void)registered;
}
