/*
 * Edits the limits and the default value of one numeric field, found through a data cell's record.
 * The value edits are filled one by one as they are subclassed, and OnInitDialog then sets the
 * check boxes and enables the edits to match. OnOK picks the accessors for the field's type and
 * StoreLimits does the work: it reads all five values, tests them against each other and only then
 * writes, so refused input leaves the column info as it was. The row numbers 0 to 4 tie the
 * control table, the accessors and the value array together.
 */
#include "framework/ui/CEndreGrenserDialog.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/UiResources.h"
#include "platform/base/MessageBox.h"

IMPLEMENT_DYNAMIC(CEndreGrenserDialog, CQvDialog)

BEGIN_MESSAGE_MAP(CEndreGrenserDialog, CQvDialog)
    ON_MESSAGE(WM_QV_SUBCLASSCONTROL, OnSubclassControl)
    ON_BN_CLICKED(IDC_QV_USER_LOWER_BOX, OnUserLowerBox)
    ON_BN_CLICKED(IDC_QV_USER_UPPER_BOX, OnUserUpperBox)
    ON_BN_CLICKED(IDC_QV_DEFAULT_BOX, OnDefaultBox)
END_MESSAGE_MAP()

namespace {

// The five limits in the order of the dialog: box, edit and flag bit.
struct LimitRow {
    int box;
    int edit;
    WORD flag;
};

// The position in this table carries meaning: Get answers by the same index, and StoreLimits
// unpacks its array in this order. A moved row must be moved in both. Rows 0 and 1 are for display
// and checking only, as SetUser writes just rows 2 to 4.
constexpr LimitRow kRows[] = {
    {IDC_QV_FIXED_LOWER_BOX, IDC_QV_FIXED_LOWER, QV_FIELD_HAS_LOWER},
    {IDC_QV_FIXED_UPPER_BOX, IDC_QV_FIXED_UPPER, QV_FIELD_HAS_UPPER},
    {IDC_QV_USER_LOWER_BOX, IDC_QV_USER_LOWER, QV_FIELD_HAS_USER_LOWER},
    {IDC_QV_USER_UPPER_BOX, IDC_QV_USER_UPPER, QV_FIELD_HAS_USER_UPPER},
    {IDC_QV_DEFAULT_BOX, IDC_QV_DEFAULT, QV_FIELD_HAS_DEFAULT},
};

// The bits that OK may replace. A flag used in the table but left out here could be set by its box
// and never cleared again.
constexpr WORD kLimitBits = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER |
                            QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;

// The five values of a column info of one type, in the order of the rows,
// and back; a kind of number per struct (a long and an int are the same
// type here, but their column infos answer different groups).
#define QV_LIMIT_VALUES(Name, T, Group, Edit)                                                                    \
    struct Name {                                                                                                \
        using Type = T;                                                                                          \
        static T Get(const CQvColInfo& info, int row)                                                            \
        {                                                                                                        \
            switch (row) {                                                                                       \
            case 0: return info.Get##Group##LowerLimit();                                                        \
            case 1: return info.Get##Group##UpperLimit();                                                        \
            case 2: return info.Get##Group##UserLowerLimit();                                                    \
            case 3: return info.Get##Group##UserUpperLimit();                                                    \
            default: return info.Get##Group##StoredDefault();                                                    \
            }                                                                                                    \
        }                                                                                                        \
        static void SetUser(CQvColInfo& info, T lower, T upper, T value)                                         \
        {                                                                                                        \
            info.Set##Group##UserLowerLimit(lower);                                                              \
            info.Set##Group##UserUpperLimit(upper);                                                              \
            info.Set##Group##Default(value);                                                                     \
        }                                                                                                        \
        static void Show(CQvEdit& edit, T value) { edit.Set##Edit(value); }                                      \
        static bool Read(CQvEdit& edit, T& value) { return edit.Get##Edit(value) != FALSE; }                     \
    };

// The third argument picks the column info's accessors, the fourth the edit's Set and Get pair.
QV_LIMIT_VALUES(IntLimits, int, Int, Int)
QV_LIMIT_VALUES(LongLimits, LONG, Long, Long)
QV_LIMIT_VALUES(FloatLimits, float, Float, Float)
QV_LIMIT_VALUES(DoubleLimits, double, Double, Double)

#undef QV_LIMIT_VALUES

int RowOfEdit(int id)
{
    for (int row = 0; row < 5; ++row) {
        if (kRows[row].edit == id)
            return row;
    }
    // Tells OnSubclassControl that the control is not one of the limit edits.
    return -1;
}

int EditTypeOfField(int fieldType)
{
    switch (fieldType) {
    case QV_TYPE_LONG:
        return QV_EDIT_LONG;
    case QV_TYPE_FLOAT:
        return QV_EDIT_FLOAT;
    case QV_TYPE_DOUBLE:
        return QV_EDIT_DOUBLE;
    // Any other field type is treated as int, as in the switches of OnSubclassControl and OnOK. A
    // further number type needs a case in all three.
    default:
        return QV_EDIT_INT;
    }
}

} // namespace

CEndreGrenserDialog::CEndreGrenserDialog(const CQvDataCell& cell, CWnd* pParentWnd)
    : CQvDialog(IDD_QV_LIMITS_DIALOG, pParentWnd), m_cell(cell)
{
}

CQvColInfo* CEndreGrenserDialog::GetColInfo() const
{
    CQvRecord* record = m_cell.GetRecord();
    return record ? record->GetRecordInfo()->GetColInfo(m_cell.GetFieldId()) : nullptr;
}

LRESULT CEndreGrenserDialog::OnSubclassControl(WPARAM wParam, LPARAM lParam)
{
    const LRESULT object = CQvDialog::OnSubclassControl(wParam, lParam);
    // The base class's answer is the control object passed as a number. The dynamic_cast gives
    // null for 0 and for controls of another class, and these go back to the caller untouched.
    auto* edit = dynamic_cast<CQvEdit*>(reinterpret_cast<CObject*>(object));
    const CQvColInfo* info = GetColInfo();
    const int row = RowOfEdit(static_cast<int>(wParam));
    if (!edit || !info || row < 0)
        return object;
    // The edit formats as the field does and shows its value of the row.
    edit->GetEditData().SetFormat(info->GetDisplayFormat());
    edit->GetEditData().SetType(EditTypeOfField(info->GetType()));
    // The value is shown last, when the edit already has its format and type.
    switch (info->GetType()) {
    case QV_TYPE_LONG:
        LongLimits::Show(*edit, LongLimits::Get(*info, row));
        break;
    case QV_TYPE_FLOAT:
        FloatLimits::Show(*edit, FloatLimits::Get(*info, row));
        break;
    case QV_TYPE_DOUBLE:
        DoubleLimits::Show(*edit, DoubleLimits::Get(*info, row));
        break;
    default:
        IntLimits::Show(*edit, IntLimits::Get(*info, row));
        break;
    }
    return object;
}

BOOL CEndreGrenserDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    const CQvColInfo* info = GetColInfo();
    // Without a column info the flags are 0, so all boxes are clear and the three user edits end
    // up disabled.
    const WORD flags = info ? info->GetFlags() : 0;
    for (const LimitRow& row : kRows)
        CheckDlgButton(row.box, (flags & row.flag) ? BST_CHECKED : BST_UNCHECKED);
    // The fixed limits can be seen here but not changed.
    for (const int id : {IDC_QV_FIXED_LOWER_BOX, IDC_QV_FIXED_LOWER, IDC_QV_FIXED_UPPER_BOX, IDC_QV_FIXED_UPPER}) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(FALSE);
    }
    // Has to follow the loop that checks the boxes, because the enabling reads their state.
    EnableEditOfBox(IDC_QV_USER_LOWER_BOX, IDC_QV_USER_LOWER);
    EnableEditOfBox(IDC_QV_USER_UPPER_BOX, IDC_QV_USER_UPPER);
    EnableEditOfBox(IDC_QV_DEFAULT_BOX, IDC_QV_DEFAULT);
    return TRUE;
}

void CEndreGrenserDialog::EnableEditOfBox(int boxId, int editId)
{
    if (CWnd* edit = GetDlgItem(editId))
        edit->EnableWindow(IsDlgButtonChecked(boxId) == BST_CHECKED);
}

void CEndreGrenserDialog::OnUserLowerBox()
{
    EnableEditOfBox(IDC_QV_USER_LOWER_BOX, IDC_QV_USER_LOWER);
}

void CEndreGrenserDialog::OnUserUpperBox()
{
    EnableEditOfBox(IDC_QV_USER_UPPER_BOX, IDC_QV_USER_UPPER);
}

void CEndreGrenserDialog::OnDefaultBox()
{
    EnableEditOfBox(IDC_QV_DEFAULT_BOX, IDC_QV_DEFAULT);
}

// Answers true only when the values have been stored. False keeps the dialog open, since OnOK
// closes it on true alone.
template <class Limits>
bool CEndreGrenserDialog::StoreLimits()
{
    using T = typename Limits::Type;
    CQvColInfo* info = GetColInfo();
    if (!info)
        return false;
    // Every value, the disabled ones too; a text that is no number keeps
    // the dialog open on its edit.
    T values[5] = {};
    // Collected from the boxes, the two disabled ones included. Their bits thus come back as
    // OnInitDialog set them and survive the replacement of the flags below.
    WORD bits = 0;
    for (int row = 0; row < 5; ++row) {
        // A control that is missing or of another class ends the attempt without a message.
        auto* edit = dynamic_cast<CQvEdit*>(GetDlgItem(kRows[row].edit));
        if (!edit)
            return false;
        if (!Limits::Read(*edit, values[row])) {
            GotoDlgCtrl(edit);
            return false;
        }
        if (IsDlgButtonChecked(kRows[row].box) == BST_CHECKED)
            bits |= kRows[row].flag;
    }
    const T fixedLower = values[0];
    const T fixedUpper = values[1];
    const T userLower = values[2];
    const T userUpper = values[3];
    const T value = values[4];
    // Copies the bits, so it must stand after the loop that collects them.
    const auto has = [bits](WORD flag) { return (bits & flag) != 0; };
    // Only limits whose box is checked count, and a value equal to a limit is inside. With fixed
    // limits 0 and 100 and user limits 10 and 50, a default of 60 fails because 60 > 50, while 50
    // passes. With the user upper box clear, 60 passes too, as only 100 is left above it.
    const bool defaultOutside =
        has(QV_FIELD_HAS_DEFAULT) &&
        ((has(QV_FIELD_HAS_LOWER) && value < fixedLower) || (has(QV_FIELD_HAS_USER_LOWER) && value < userLower) ||
         (has(QV_FIELD_HAS_UPPER) && value > fixedUpper) || (has(QV_FIELD_HAS_USER_UPPER) && value > userUpper));
    // A failed rule, the message for it and the edit that gets the focus.
    struct Check {
        bool fails;
        UINT message;
        int edit;
    };
    // The order decides what the user is told, since only the first failure is reported. With user
    // limits 80 and 20 and a default of 50, the second rule fails because 20 < 80. The default is
    // outside as well (50 < 80), but that rule comes last and stays unmentioned. Equal lower and
    // upper limits pass.
    const Check checks[] = {
        {has(QV_FIELD_HAS_LOWER) && has(QV_FIELD_HAS_UPPER) && fixedUpper < fixedLower,
         IDS_QV_FIXED_LOWER_ABOVE_UPPER, IDC_QV_FIXED_LOWER},
        {has(QV_FIELD_HAS_USER_LOWER) && has(QV_FIELD_HAS_USER_UPPER) && userUpper < userLower,
         IDS_QV_USER_LOWER_ABOVE_UPPER, IDC_QV_USER_LOWER},
        {has(QV_FIELD_HAS_USER_LOWER) && has(QV_FIELD_HAS_LOWER) && userLower < fixedLower,
         IDS_QV_USER_LOWER_BELOW_FIXED, IDC_QV_USER_LOWER},
        {has(QV_FIELD_HAS_USER_UPPER) && has(QV_FIELD_HAS_UPPER) && userUpper > fixedUpper,
         IDS_QV_USER_UPPER_ABOVE_FIXED, IDC_QV_USER_UPPER},
        {defaultOutside, IDS_QV_DEFAULT_OUTSIDE_LIMITS, IDC_QV_DEFAULT},
    };
    for (const Check& check : checks) {
        if (check.fails) {
            AfxMessageBox(check.message, MB_OK | MB_ICONERROR);
            GotoDlgCtrl(GetDlgItem(check.edit));
            return false;
        }
    }
    // The first write, after every check has passed. Values whose box is clear are stored too; the
    // flag bits set next tell which of them apply.
    Limits::SetUser(*info, userLower, userUpper, value);
    // The limit bits are the dialog's; the field's other flags stay.
    info->SetFlags(static_cast<WORD>((info->GetFlags() & ~kLimitBits) | bits));
    // Comes after the values and flags are in place. The record cannot be null here, because
    // GetColInfo found the column info through it.
    m_cell.GetRecord()->GetRecordInfo()->SaveUserLimits(m_cell.GetFieldId());
    return true;
}

void CEndreGrenserDialog::OnOK()
{
    const CQvColInfo* info = GetColInfo();
    // Without a column info there is nothing to store, and OK leaves the dialog open.
    if (!info)
        return;
    bool stored = false;
    // Must choose as OnSubclassControl does, so that each edit is read as the type it was set up
    // with.
    switch (info->GetType()) {
    case QV_TYPE_LONG:
        stored = StoreLimits<LongLimits>();
        break;
    case QV_TYPE_FLOAT:
        stored = StoreLimits<FloatLimits>();
        break;
    case QV_TYPE_DOUBLE:
        stored = StoreLimits<DoubleLimits>();
        break;
    default:
        stored = StoreLimits<IntLimits>();
        break;
    }
    if (stored)
        EndDialog(IDOK);
}
