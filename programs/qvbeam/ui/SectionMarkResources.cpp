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

using namespace DialogItems;

// One text for three uses: in the form, in the list with the drawing and as the string registered
// under the control's id, so that they cannot drift apart.
constexpr const char* kNoData = "Data for snittegning mangler. Velg først beregning av nødvendig armering eller "
                                "visning av inndekningskurver.";

// Both list forms give their grid the same id, so code can reach it in the same way in either of
// them.
const DialogItemTemplate kListItems[] = {
    Grid(IDC_QB_MARK_GRID, "MaxCols=3 MaxRows=1", 4, 4, 180, 150),
};

// The notice lies centred within the drawing's area: 70 to 106 in a height of 4 to 172. The two
// controls overlap, so they are not meant to be seen together.
const DialogItemTemplate kDrawnListItems[] = {
    Grid(IDC_QB_MARK_GRID, "MaxCols=5 MaxRows=1", 4, 4, 196, 168),
    Static(IDC_QB_MARK_DRAWING, "", 206, 4, 200, 168, kLabelStyle | WS_BORDER),
    Static(IDC_QB_MARK_NO_DATA, kNoData, 214, 70, 184, 36),
};

// Each label stands directly before its field, because its underlined letter moves the focus to
// the control after it. The up-down control has neither UDS_AUTOBUDDY nor UDS_SETBUDDYINT, so code
// has to tie it to the station number and write the number there. The distance is read-only and no
// tab stop.
const DialogItemTemplate kFormItems[] = {
    Label(0, "&Snitt", 7, 7, 40),
    Control("Edit", "", IDC_QB_MARK_NAME, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 7, 60, 12),
    Label(0, "Felt", 7, 25, 40),
    Control("Edit", "", IDC_QB_MARK_SPAN, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT, 50, 25, 40,
            12),
    Label(0, "&Nr:", 7, 43, 40),
    Control("Edit", "", IDC_QB_MARK_STATION, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT, 50, 43,
            40, 12),
    Control("msctls_updown32", "", IDC_QB_MARK_STATION_SPIN, WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 90, 43, 10,
            12),
    Label(0, "&Avstand", 7, 61, 40),
    Control("Edit", "", IDC_QB_MARK_DISTANCE, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY | ES_RIGHT, 50, 61,
            50, 12),
    Label(0, "mm", 104, 61, 20),
    Check(IDC_QB_MARK_DRAWN, "Skal dette snitt med på tegningen?", 7, 80, 160),
    Static(IDC_QB_MARK_NO_DATA, kNoData, 7, 99, 200, 28),
};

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
    // Runs on the first call only; the forms are static because dialogs are created from them
    // after this function has returned.
    static const bool registered = [] {
        static const DialogTemplate forms[] = {Form(212, 132, kFormItems), Form(188, 158, kListItems),
                                               Form(412, 176, kDrawnListItems)};
        // In the order of the forms above: the single section, the plain list, the list with the
        // drawing. The assertion checks the count, not the order.
        const UINT ids[] = {IDD_QB_SECTION_MARK, IDD_QB_SECTION_MARKS, IDD_QB_SECTION_MARKS_DRAWN};
        static_assert(std::size(ids) == std::size(forms));
        for (std::size_t i = 0; i < std::size(ids); ++i)
            RegisterDialogResource(ids[i], forms[i]);
        return true;
    }();
    (void)registered;
}
