/*
 * Ties a control to one layout cell and passes typed reads and stores on to the layout. The free
 * functions find the window that answers for a control, stepping over a combo box when the control
 * is the edit inside it, and put their questions to that window by message. Register links the
 * column to the control, and the destructor undoes the link if it was made. The typed calls need a
 * layout, while GetCell, GetListCell and FormatCell also answer without one.
 */
#include "framework/ui/CQvControlSource.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/CList.h"
#include "framework/ui/CQvLayoutWindow.h"
#include "framework/ui/CQvWndDestination.h"
#include "platform/dialog/CDialog.h"
#include "platform/window/CFormView.h"
#include "platform/window/CWnd.h"

IMPLEMENT_DYNAMIC(CQvControlSource, CObject)

namespace {

bool IsComboBox(const CWnd* window)
{
    // Window class names do not depend on case, so the comparison ignores it.
    return window && window->GetClassName().CompareNoCase("ComboBox") == 0;
}

} // namespace

CWnd* QvOuterControl(CWnd* control)
{
    CWnd* parent = control ? control->GetParent() : nullptr;
    return IsComboBox(parent) ? parent : control;
}

CWnd* QvControlOwner(CWnd* control)
{
    // For the edit of a combo box on a dialog, the outer control is the combo box and the owner is
    // the dialog. For a plain edit on the dialog, the outer control is the edit itself and the
    // owner is again the dialog.
    CWnd* outer = QvOuterControl(control);
    return outer ? outer->GetParent() : nullptr;
}

bool QvNoticesSuspended(CWnd* control)
{
    CWnd* owner = QvControlOwner(control);
    // An unhandled message is answered with 0 by default, so a container that does not know the
    // question counts as not suspended.
    return owner && owner->SendMessage(WM_QV_ISNOTIFYSUSPENDED) != 0;
}

bool QvStoresSuspended(CWnd* control)
{
    CWnd* owner = QvControlOwner(control);
    return owner && owner->SendMessage(WM_QV_ISSTORESUSPENDED) != 0;
}

void QvNoteControlFocus(CWnd* control)
{
    CWnd* owner = QvControlOwner(control);
    if (owner && !owner->SendMessage(WM_QV_ISCOMMITTING))
        owner->SendMessage(WM_QV_CONTROLFOCUS, static_cast<WPARAM>(control->GetDlgCtrlID()), 1);
}

CQvControlSource::CQvControlSource(CQvSpreadInfo* layout, int column, int row, CWnd* control)
    : CQvControlSource(layout, column, row, control, DeferRegistration{})
{
    // A virtual call from a constructor runs this class's version, not an override. A subclass
    // with its own Register therefore uses the deferring constructor below and calls Register once
    // it is built itself.
    Register();
}

CQvControlSource::CQvControlSource(CQvSpreadInfo* layout, int column, int row, CWnd* control, DeferRegistration)
    : m_pLayout(layout), m_nColumn(column), m_nRow(row), m_pControl(control)
{
    // Only a layout without a window gets one here, so a control bound later does not replace a
    // window that is already set.
    if (m_pLayout && !m_pLayout->GetWindow() && control)
        m_pLayout->SetWindow(CQvLayoutWindow::OfWindow(CQvLayoutWindow::WindowOfControl(QvOuterControl(control))));
}

CQvControlSource::~CQvControlSource()
{
    // A layout that went first (a member of a dialog that is being
    // destroyed) has let its columns go already.
    if (m_bRegistered && m_pLayout && CQvSpreadInfo::GetAllLayouts().Find(m_pLayout))
        m_pLayout->UnbindColumn(m_nColumn);
}

LRESULT CQvControlSource::Register()
{
    if (!m_pLayout || !m_pLayout->GetSource())
        return 0;
    // A column that shows a record through a pointer skips the registration but still goes on to
    // report its calculation mask.
    if (!m_pLayout->IsLinkedPtrColumn(m_nColumn, m_nRow)) {
        // When this source is already registered and the column still has its destination,
        // registering again is enough. Otherwise a new destination is made and handed to the
        // layout; no pointer to it is kept here.
        if (m_bRegistered && m_pLayout->FindColumn(m_nColumn) && m_pLayout->FindColumn(m_nColumn)->m_pDestination)
            m_pLayout->RegisterColumn(m_nColumn);
        else
            m_pLayout->SetColumnDestination(m_nColumn, new CQvWndDestination(m_pControl, m_nColumn));
        // The flag is set from what the layout really holds afterwards, since the destructor
        // relies on it to decide whether there is a column to unbind.
        m_bRegistered = m_pLayout->FindColumn(m_nColumn) != nullptr;
    }
    CQvDataCell cell = GetCell();
    // The result is the container's answer, not a sign of success: without a record it is 0 even
    // though the column may just have been registered.
    if (!cell.GetRecord())
        return 0;
    CWnd* owner = QvControlOwner(m_pControl);
    return owner ? owner->SendMessage(WM_QV_REGISTERCALCMASK, cell.GetCalcMask(), 0) : 0;
}

bool CQvControlSource::GetByte(BYTE& value) { return m_pLayout->GetByteCell(value, m_nColumn, m_nRow); }
bool CQvControlSource::GetInt(int& value) { return m_pLayout->GetIntCell(value, m_nColumn, m_nRow); }
// The value comes as the int cell gives it; it is not reduced to 0 or 1 here.
bool CQvControlSource::GetBool(int& value) { return m_pLayout->GetIntCell(value, m_nColumn, m_nRow); }

bool CQvControlSource::GetLong(LONG& value)
{
    // Read through an int, which on Windows has the same 32 bits as LONG, so nothing is cut off.
    int whole = 0;
    if (!m_pLayout->GetIntCell(whole, m_nColumn, m_nRow))
        return false;
    value = whole;
    return true;
}

bool CQvControlSource::GetFloat(float& value) { return m_pLayout->GetFloatCell(value, m_nColumn, m_nRow); }
bool CQvControlSource::GetDouble(double& value) { return m_pLayout->GetDoubleCell(value, m_nColumn, m_nRow); }
bool CQvControlSource::GetString(CString& value) { return m_pLayout->GetStringCell(value, m_nColumn, m_nRow); }
bool CQvControlSource::GetTime(CTime& value) { return m_pLayout->GetTimeCell(value, m_nColumn, m_nRow); }

bool CQvControlSource::GetRecordPtr(CQvRecord*& value)
{
    return m_pLayout->GetRecordPtrCell(value, m_nColumn, m_nRow);
}

bool CQvControlSource::GetAboveOne(int& value) { return m_pLayout->GetAboveOneCell(value, m_nColumn, m_nRow); }

int CQvControlSource::SetByte(BYTE value, UINT flags, CObject* sender)
{
    return m_pLayout->SetByteCell(value, flags, sender, m_nColumn, m_nRow);
}

int CQvControlSource::SetInt(int value, UINT flags, CObject* sender)
{
    return m_pLayout->SetIntCell(value, flags, sender, m_nColumn, m_nRow);
}

int CQvControlSource::SetChoice(int value, UINT flags, CObject* sender)
{
    return m_pLayout->SetChoiceCell(value, flags, sender, m_nColumn, m_nRow);
}

int CQvControlSource::SetLong(LONG value, UINT flags, CObject* sender)
{
    return m_pLayout->SetLongCell(value, flags, sender, m_nColumn, m_nRow);
}

int CQvControlSource::SetFloat(float value, UINT flags, CObject* sender)
{
    return m_pLayout->SetFloatCell(value, flags, sender, m_nColumn, m_nRow);
}

int CQvControlSource::SetDouble(double value, UINT flags, CObject* sender)
{
    return m_pLayout->SetDoubleCell(value, flags, sender, m_nColumn, m_nRow);
}

int CQvControlSource::SetString(LPCTSTR value, UINT flags, CObject* sender)
{
    return m_pLayout->SetStringCell(value, flags, sender, m_nColumn, m_nRow);
}

int CQvControlSource::SetTime(const CTime& value, UINT flags, CObject* sender)
{
    return m_pLayout->SetTimeCell(value, flags, sender, m_nColumn, m_nRow);
}

int CQvControlSource::SetRecordPtr(CQvRecord* value, UINT flags, CObject* sender)
{
    return m_pLayout->SetRecordPtrCell(value, flags, sender, m_nColumn, m_nRow);
}

CQvDataCell CQvControlSource::GetCell()
{
    return m_pLayout ? m_pLayout->GetCell(m_nColumn, m_nRow) : CQvDataCell();
}

CQvDataCell CQvControlSource::GetListCell()
{
    return m_pLayout ? m_pLayout->GetCellInBoundList(m_nColumn, m_nRow) : CQvDataCell();
}

bool CQvControlSource::IsShownCell(const CQvDataCell& changed)
{
    // Two lookups are needed because the layout may reach the cell by its usual way or through the
    // bound list, and a change to either field concerns this control.
    return changed.IsSameField(GetCell()) || changed.IsSameField(GetListCell());
}

int CQvControlSource::GetFieldType()
{
    CQvDataCell cell = GetCell();
    return cell.GetRecord() ? cell.GetFieldType() : -1;
}

bool CQvControlSource::FormatCell(CString& text)
{
    if (!m_pLayout) {
        text.Empty();
        return false;
    }
    return m_pLayout->FormatCell(text, m_nColumn, m_nRow, 0, 0);
}

int CQvControlSource::Refresh()
{
    CQvRecordDocument* document = m_pLayout ? m_pLayout->GetDocument() : nullptr;
    // The reload goes out before the notice of the stored value. The mark is cleared even when
    // there is no document to tell, so that the next ordinary store does not set off another
    // reload.
    if (m_pLayout && m_pLayout->HasFoundLinkedRecord()) {
        if (document)
            document->BroadcastHint(WM_QV_RELOAD, m_pControl);
        m_pLayout->ClearFoundLinkedRecord();
    }
    if (document)
        document->BroadcastHint(WM_QV_VALUESTORED, m_pControl);
    return 1;
}

void CQvControlSource::SetModified()
{
    // The walk starts at the parent and ends at the first dialog or form view. A dialog placed
    // inside a form view is thus told alone, and the form view hears nothing from here. If no such
    // window is found, no message is sent.
    for (CWnd* window = m_pControl ? m_pControl->GetParent() : nullptr; window; window = window->GetParent()) {
        if (window->IsKindOf(RUNTIME_CLASS(CDialog)) || window->IsKindOf(RUNTIME_CLASS(CFormView))) {
            window->SendMessage(WM_QV_SETMODIFIED, 1, reinterpret_cast<LPARAM>(m_pControl));
            return;
        }
    }
}
