/*
 * Shows the forces of a section together with its utilisations, in a dialog whose template is
 * built in memory from a table of rows. The constructor registers the template before the base
 * class uses its id. InitDialogData later lets the base do its part, then binds the four
 * utilisation controls to the section's summary record.
 */
#include "programs/qvbeam/ui/CBetMinMaxDialog.h"

#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/StaticsListTypes.h"

#include <iterator>
#include <span>

IMPLEMENT_DYNAMIC(CBetMinMaxDialog, CMinMaxDialog)

namespace {

using namespace DialogItems;

// In dialog units: a field ends at 114 + 50 = 164, and its unit starts 4 further on, at 168.
constexpr short kLabelX = 7, kLabelWidth = 104, kFieldX = 114, kFieldWidth = 50, kUnitX = 168, kUnitWidth = 20;

// The fields of the section forces and displacements, then the
// utilisations.
struct Row {
    // The id belongs to the value control in the middle. A null unit becomes an empty label, so
    // that a row still takes three items.
    int id;
    const char* label;
    const char* unit;
};
constexpr Row kRows[] = {
    {1480, "Felt&nr:", nullptr},
    {1490, "Snitt&avstand:", "mm"},
    {1498, "Max. &moment:", "kNm"},
    {1506, "Min. m&oment:", "kNm"},
    {1510, "Max. &skjær:", "kN"},
    {1518, "Min. s&kjær:", "kN"},
    {1264, "Max. &forskyvning:", "mm"},
    {1268, "Min. fo&rskyvning:", "mm"},
    {IDC_QB_USE_MAX_MOMENT, "Utnyttelse ved max moment:", nullptr},
    {IDC_QB_USE_MIN_MOMENT, "Utnyttelse ved min moment:", nullptr},
    {IDC_QB_USE_SHEAR, "Største skjærutnyttelse:", nullptr},
    {IDC_QB_USE_CRACK, "Største rissutnyttelse:", nullptr},
};
constexpr int kRowCount = static_cast<int>(std::size(kRows));

std::span<const DialogItemTemplate> Items()
{
    // Three items a row and the OK button: 12 rows give 37. The array is static because the
    // returned span refers to it.
    static DialogItemTemplate items[kRowCount * 3 + 1];
    for (int i = 0; i < kRowCount; ++i) {
        // Rows are 16 apart from 7, so the last of 12 is at 183. The button follows at 203 and the
        // dialog is 223 high, all derived from the row count.
        const short y = static_cast<short>(7 + 16 * i);
        items[3 * i] = Label(IDC_STATIC, kRows[i].label, kLabelX, y, kLabelWidth);
        items[3 * i + 1] = Shown(kRows[i].id, kFieldX, y, kFieldWidth);
        items[3 * i + 2] = Label(IDC_STATIC, kRows[i].unit ? kRows[i].unit : "", kUnitX, y, kUnitWidth);
    }
    items[3 * kRowCount] =
        PushButton(IDOK, "OK", 138, static_cast<short>(7 + 16 * kRowCount + 4), 50, 14, kDefaultStyle | WS_GROUP);
    return items;
}

void RegisterTemplate()
{
    // The static initialiser runs the lambda once, however many dialogs are opened. The template
    // is static too and outlives the call.
    static const bool registered = [] {
        static const DialogTemplate dialog =
            Dialog(196, static_cast<short>(7 + 16 * kRowCount + 24), "Snittkrefter og utnyttelse", Items());
        RegisterDialogResource(IDD_QB_SECTION_VALUES, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

// The comma expression registers the template while the base's arguments are evaluated; the
// constructor body would run after the base constructor.
CBetMinMaxDialog::CBetMinMaxDialog(CQvRecord* section, int spanIndex, int envelope, CWnd* parent)
    : CMinMaxDialog(section, spanIndex, envelope, nullptr, (RegisterTemplate(), IDD_QB_SECTION_VALUES), parent)
{
}

// Members of this class are gone before the base destructor runs, so leaving the window to the
// base would be too late.
CBetMinMaxDialog::~CBetMinMaxDialog()
{
    // The controls let their layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
}

// Goes from the section to its first companion record and on to that one's summary. A wrong type
// or an empty list on the way gives null.
CQvRecord* CBetMinMaxDialog::GetSummary() const
{
    auto* section = dynamic_cast<CQvTverrElem*>(m_pStation);
    CQvRecordList* companions = section ? section->GetList(ST_LIST_COMPANION) : nullptr;
    auto* companion = companions && companions->GetCount() > 0
                          ? dynamic_cast<CStatikkBetTverrKB*>(companions->GetAt(0))
                          : nullptr;
    return companion ? companion->GetResult(QB_LIST_SECTION_SUMMARY) : nullptr;
}

void CBetMinMaxDialog::InitDialogData()
{
    CMinMaxDialog::InitDialogData();
    CQvRecord* summary = GetSummary();
    // Without a summary the four utilisation controls stay unbound, while the base's fields are
    // already set up.
    if (!summary)
        return;
    m_utilisation.SetMainSource(summary);
    m_utilisation.SetSource(summary);
    // The two arrays are parallel and must keep the same order: column 2 takes field 8 of the
    // summary and shows it in the shear control.
    const int fields[] = {1, 5, 8, 10};
    const int controls[] = {IDC_QB_USE_MAX_MOMENT, IDC_QB_USE_MIN_MOMENT, IDC_QB_USE_SHEAR, IDC_QB_USE_CRACK};
    for (int column = 0; column < 4; ++column) {
        m_utilisation.SetColumn(column, fields[column]);
        m_formData.BindSpreadInfo(controls[column], &m_utilisation, column);
    }
}
