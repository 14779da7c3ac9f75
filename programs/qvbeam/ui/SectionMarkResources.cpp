// The templates of the reinforcement sections' views, in dialog units of
// "MS Sans Serif" 8.
#include "programs/qvbeam/ui/SectionMarkResources.h"

#include "platform/base/StringTable.h"
#include "platform/dialog/CommonControls.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

constexpr DWORD kLabel = DialogItems::kLabelStyle;
constexpr DWORD kEdit = DialogItems::kTextStyle;
constexpr DWORD kNumber = DialogItems::kEditStyle;
constexpr DWORD kShown = DialogItems::kShownStyle;
constexpr DWORD kSpin = WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kGrid = DialogItems::kGridStyle;
constexpr DWORD kArea = WS_VISIBLE | WS_BORDER | SS_LEFT;
constexpr DWORD kMessage = WS_VISIBLE | SS_LEFT;

constexpr const char* kNoData = "Data for snittegning mangler. Velg først beregning av nødvendig armering eller "
                                "visning av inndekningskurver.";

const DialogItemTemplate kListItems[] = {
    {SPREADSHEET_CLASS, "MaxCols=3 MaxRows=1", IDC_QB_MARK_GRID, kGrid, 4, 4, 180, 150},
};

const DialogItemTemplate kDrawnListItems[] = {
    {SPREADSHEET_CLASS, "MaxCols=5 MaxRows=1", IDC_QB_MARK_GRID, kGrid, 4, 4, 196, 168},
    {"Static", "", IDC_QB_MARK_DRAWING, kArea, 206, 4, 200, 168},
    {"Static", kNoData, IDC_QB_MARK_NO_DATA, kMessage, 214, 70, 184, 36},
};

const DialogItemTemplate kFormItems[] = {
    {"Static", "&Snitt", 0, kLabel, 7, 9, 40, 8},
    {"Edit", "", IDC_QB_MARK_NAME, kEdit, 50, 7, 60, 12},
    {"Static", "Felt", 0, kLabel, 7, 27, 40, 8},
    {"Edit", "", IDC_QB_MARK_SPAN, kNumber, 50, 25, 40, 12},
    {"Static", "&Nr:", 0, kLabel, 7, 45, 40, 8},
    {"Edit", "", IDC_QB_MARK_STATION, kNumber, 50, 43, 40, 12},
    {"msctls_updown32", "", IDC_QB_MARK_STATION_SPIN, kSpin, 90, 43, 10, 12},
    {"Static", "&Avstand", 0, kLabel, 7, 63, 40, 8},
    {"Edit", "", IDC_QB_MARK_DISTANCE, kShown, 50, 61, 50, 12},
    {"Static", "mm", 0, kLabel, 104, 63, 20, 8},
    {"Button", "Skal dette snitt med på tegningen?", IDC_QB_MARK_DRAWN, kCheck, 7, 81, 160, 10},
    {"Static", kNoData, IDC_QB_MARK_NO_DATA, kMessage, 7, 99, 200, 28},
};

using DialogItems::Form;

// The headings of the name and span and the span's help text are the
// model's (the report shows them too).
const StringTableEntry kTexts[] = {
    {IDS_QB_HELP_SECTION_MARKS, "\tArmeringssnitt\n\nListe over alle armeringssnitt."},
    {IDS_QB_HELP_SECTION_MARK, "\tEt snitt med armering\n\nHer kan du gi navn til og plassere denne snittegningen."},
    {IDC_QB_MARK_NAME, "Navn på snittet"},
    {IDC_QB_MARK_STATION, "Nummeret på beregningssnittet i feltet"},
    {IDS_QB_MARK_STATION, "Nr"},
    {IDC_QB_MARK_DRAWN, "Skal dette snitt med på tegningen?"},
    {IDS_QB_MARK_DRAWN, "Tegnes?"},
    {IDS_QB_YES, "Ja"},
    {IDS_QB_NO, "Nei"},
    {IDC_QB_MARK_NO_DATA, kNoData},
};

} // namespace

void RegisterSectionMarkTexts()
{
    CStringTableRegistry::RegisterProgram(kTexts);
}

void RegisterSectionMarkResources()
{
    static const bool registered = [] {
        static const DialogTemplate forms[] = {Form(212, 132, kFormItems), Form(188, 158, kListItems),
                                               Form(412, 176, kDrawnListItems)};
        const UINT ids[] = {IDD_QB_SECTION_MARK, IDD_QB_SECTION_MARKS, IDD_QB_SECTION_MARKS_DRAWN};
        static_assert(std::size(ids) == std::size(forms));
        for (std::size_t i = 0; i < std::size(ids); ++i)
            RegisterDialogResource(ids[i], forms[i]);
        return true;
    }();
    (void)registered;
}
