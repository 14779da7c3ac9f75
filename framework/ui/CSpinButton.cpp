/*
 * Steps the number in a CQvEdit when an arrow is clicked. OnDeltaPos passes on only the direction;
 * Step reads the number in the field's own type, calculates in double, checks the limit and writes
 * it back in the same type. The options decide whether it first aligns to a multiple of the step,
 * wraps at a limit and commits at once.
 */
#include "framework/ui/CSpinButton.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvEdit.h"
#include "platform/base/MessageBox.h"
#include "platform/dialog/CommonControls.h"

#include <cfloat>
#include <climits>
#include <cmath>

IMPLEMENT_DYNAMIC(CSpinButton, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CSpinButton, CSpinButtonCtrl)
    ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

namespace {

constexpr DWORD kWrapExStyle = 0x00000001;

} // namespace

BOOL CSpinButton::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!CSpinButtonCtrl::SubclassDlgItem(nID, pParent))
        return FALSE;
    // Options set before the window existed were only remembered; now the style can follow them.
    SetOptions(m_bOptions);
    return TRUE;
}

void CSpinButton::SetOptions(BYTE options)
{
    m_bOptions = options;
    if (GetSafeHwnd())
        ModifyStyleEx((options & QV_SPIN_WRAP) ? 0 : kWrapExStyle, (options & QV_SPIN_WRAP) ? kWrapExStyle : 0);
}

void CSpinButton::AttachBuddy(int id)
{
    CWnd* parent = GetParent();
    m_pBuddy = parent ? dynamic_cast<CQvEdit*>(parent->GetDlgItem(id)) : nullptr;
}

CQvEdit* CSpinButton::GetBuddyEdit() const
{
    // An edit found by AttachBuddy goes first while it has a window; otherwise the control is
    // asked for its own buddy.
    if (m_pBuddy && m_pBuddy->GetSafeHwnd())
        return m_pBuddy;
    return dynamic_cast<CQvEdit*>(CWnd::FromHandlePermanent(
        reinterpret_cast<HWND>(::SendMessage(m_hWnd, UDM_GETBUDDY, 0, 0))));
}

bool CSpinButton::Step(bool up)
{
    CQvEdit* buddy = GetBuddyEdit();
    if (!buddy)
        return false;
    buddy->SetFocus();
    CQvEditData& data = buddy->GetEditData();
    double value = 0.0;
    double lower = 0.0;
    double upper = 0.0;
    switch (data.GetType()) {
    case QV_EDIT_INT: {
        int number = 0;
        // A field that yields no number ends the step with its text unchanged, as for the other
        // types.
        if (!buddy->GetInt(number))
            return false;
        value = number;
        // Without a limit the type's own range applies, which keeps the conversion back to int
        // from overflowing.
        lower = data.HasLowerLimit() ? data.GetIntLower() : INT_MIN;
        upper = data.HasUpperLimit() ? data.GetIntUpper() : INT_MAX;
        break;
    }
    case QV_EDIT_LONG: {
        LONG number = 0;
        if (!buddy->GetLong(number))
            return false;
        value = number;
        lower = data.HasLowerLimit() ? data.GetLongLower() : INT_MIN;
        upper = data.HasUpperLimit() ? data.GetLongUpper() : INT_MAX;
        break;
    }
    case QV_EDIT_FLOAT: {
        float number = 0.0f;
        if (!buddy->GetFloat(number))
            return false;
        value = number;
        lower = data.HasLowerLimit() ? data.GetFloatLower() : -FLT_MAX;
        upper = data.HasUpperLimit() ? data.GetFloatUpper() : FLT_MAX;
        break;
    }
    case QV_EDIT_DOUBLE:
        if (!buddy->GetDouble(value))
            return false;
        lower = data.HasLowerLimit() ? data.GetDoubleLower() : -DBL_MAX;
        upper = data.HasUpperLimit() ? data.GetDoubleUpper() : DBL_MAX;
        break;
    default:
        return false;
    }
    // A step of zero or less counts as 1, which also rules out a division by zero.
    const double step = m_dStep > 0.0 ? m_dStep : 1.0;
    // Aligns downward before stepping: with a step of 5, going up from 12 gives 10 and then 15,
    // and from -12 gives -15 and then -10. Plain steps turn 12 into 17.
    if (!(m_bOptions & QV_SPIN_PLAIN_STEPS))
        value = std::floor(value / step) * step;
    value += up ? step : -step;
    // Only the limit ahead is tested, so a number already past the other one can be stepped back
    // into range.
    const bool beyond = up ? value > upper : value < lower;
    if (beyond) {
        if (!(m_bOptions & QV_SPIN_WRAP)) {
            CWnd* owner = buddy->GetOwnerWnd();
            // The owner may handle the signal itself; an answer of 0, or no owner, leaves it to
            // the system beep.
            if (!owner || !owner->SendMessage(WM_QV_BEEP))
                MessageBeep(0xFFFFFFFF);
            return false;
        }
        // Goes to the opposite limit: in a range of 1 to 12 with a step of 1, up from 12 gives 1.
        value = up ? lower : upper;
    }
    switch (data.GetType()) {
    case QV_EDIT_INT:
        // Rounds to the nearest, so a double just under 3 becomes 3 and not 2.
        buddy->SetInt(static_cast<int>(std::lround(value)));
        break;
    case QV_EDIT_LONG:
        buddy->SetLong(static_cast<LONG>(std::lround(value)));
        break;
    case QV_EDIT_FLOAT:
        buddy->SetFloat(static_cast<float>(value));
        break;
    default:
        buddy->SetDouble(value);
        break;
    }
    buddy->Invalidate();
    buddy->SetTextChanged(true);
    if (m_bOptions & QV_SPIN_COMMIT)
        buddy->Commit();
    return true;
}

BOOL CSpinButton::OnDeltaPos(NMHDR* header, LRESULT* result)
{
    // The size of iDelta is ignored, so an accelerated arrow still moves one step for each notice.
    const auto* change = reinterpret_cast<const NMUPDOWN*>(header);
    // The arrows run toward the control's upper bound, which by default
    // lies below its lower one: the up arrow gives a negative change.
    Step(change->iDelta < 0);
    *result = 0;
    // TRUE ends the handling here, so the parent does not get the notice.
    return TRUE;
}
