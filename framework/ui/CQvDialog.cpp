/*
 * Runs a dialog whose controls are bound through its form data. OnInitDialog binds the controls
 * and OnDestroy releases them; in between, a message goes to the message maps first and to the
 * form data only if they leave it. A control's focus message updates both the help drawing and the
 * status line. The exchange functions at the end move numbers between variables and framework
 * edits, and leave the variable alone when the text is refused.
 */
#include "framework/ui/CQvDialog.h"

#include "framework/app/CQvWinApp.h"
#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvControlSource.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/CTegneInfo.h"
#include "framework/ui/UiResources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/CommonControls.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CQvDialog, CDialog)

BEGIN_MESSAGE_MAP(CQvDialog, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFFFFFF, OnToolTipText)
    ON_MESSAGE(WM_QV_SUBCLASSCONTROL, OnSubclassControl)
    ON_MESSAGE(WM_QV_CONTROLFOCUS, OnControlFocus)
END_MESSAGE_MAP()

BOOL CQvDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The message maps first: a form of its own may answer these itself.
    if (CDialog::OnWndMsg(message, wParam, lParam, pResult))
        return TRUE;
    // The form notices are tried only when the control messages gave no answer.
    return m_formData.AnswerControlMessage(message, wParam, lParam, pResult) ||
           m_formData.AnswerFormNotice(message, wParam, lParam, pResult);
}

namespace {

// The standard buttons IDOK (1) to IDNO (7) show the prompts of their kind.
constexpr WPARAM kLastButtonKind = 7;

} // namespace

CQvDialog::CQvDialog()
{
    // Done in each constructor, so the resources are registered before a window is made from the
    // template.
    RegisterFrameworkUiResources();
}

CQvDialog::CQvDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd)
{
    RegisterFrameworkUiResources();
}

CQvDialog::CQvDialog(UINT nIDTemplate, BOOL gridOption, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_formData(gridOption)
{
    RegisterFrameworkUiResources();
}

CQvDialog::~CQvDialog()
{
    // The controls go while the dialog still answers them.
    if (m_hWnd)
        DestroyWindow();
    // Deleted after the window is gone, because OnControlFocus reads the description and could
    // still be called while the window is being destroyed.
    delete m_pDrawingInfo;
}

void CQvDialog::SetDrawingInfo(CTegneInfo* info)
{
    // Passing the description already held keeps it; passing null deletes the old one and leaves
    // none.
    if (info != m_pDrawingInfo)
        delete m_pDrawingInfo;
    m_pDrawingInfo = info;
}

CQvRecord* CQvDialog::GetRootRecord() const
{
    return m_pDocument ? m_pDocument->GetRootRecord() : nullptr;
}

int CQvDialog::FocusedControlId(int otherwise) const
{
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return otherwise;
    CWnd* owner = focus->GetOwner();
    if (!owner)
        owner = focus->GetParent();
    // When the focus is in the edit inside a combo box, the parent is the combo box and not this
    // dialog, so unless another owner was set the fallback id is returned.
    return owner == this ? focus->GetDlgCtrlID() : otherwise;
}

BOOL CQvDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_formData.BindControls(this);
    CenterDialogOnOwner(this);
    EnableToolTips(TRUE);
    if (m_pDrawingInfo) {
        // No focus message has named a control yet, so -1 takes the place of the id that
        // OnControlFocus passes.
        ShowDrawingInfo(m_pDrawingInfo, m_nIDTemplate, m_nDrawingTitleId, FocusedControlId(0), -1);
        m_pDrawingInfo->SetDocument(m_pDocument);
    }
    // TRUE leaves it to Windows to set the first focus.
    return TRUE;
}

BOOL CQvDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // An event of a grid control (notification code -2) goes to the grid.
    if (nCode == -2) {
        // If no target is found, it is no command target, or it does not handle the event, the
        // normal routing below still gets its turn.
        if (auto* grid = dynamic_cast<CCmdTarget*>(m_formData.FindEventTarget(static_cast<int>(nID)))) {
            if (grid->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
                return TRUE;
        }
    }
    return CDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CQvDialog::ShowStatusMessage(WPARAM kind, LPARAM lParam)
{
    CQvWinApp* app = QvGetApp();
    if (!app || !(app->GetProgramFlags() & QV_APP_STATUS_TEXTS))
        return;
    if (kind == 0) {
        app->ShowStatusMessage(0, lParam, false);
        return;
    }
    // Kind 1 gives IDS_QV_BUTTON_PROMPT itself, kind 2 the id after it and kind 7 the id six
    // further on; from 8 upwards the kind is already the string id.
    const UINT id = kind <= kLastButtonKind ? IDS_QV_BUTTON_PROMPT + static_cast<UINT>(kind) - 1
                                            : static_cast<UINT>(kind);
    CString text;
    if (AfxLoadString(id, text))
        app->ShowStatusMessage(id, lParam, false);
    else
        app->ShowStatusMessage(AFX_IDS_IDLEMESSAGE, 0, false);
}

HBRUSH CQvDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Windows sends the static colour request for read-only and disabled edits too, which is why
    // an edit is looked for here. A null brush from it falls back to the default colours.
    if (nCtlColor == CTLCOLOR_STATIC) {
        if (auto* edit = dynamic_cast<CQvEdit*>(pWnd)) {
            if (HBRUSH brush = edit->CtlColor(pDC))
                return brush;
        }
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CQvDialog::OnDestroy()
{
    // At WM_DESTROY the child windows still exist, so the controls are let go while their handles
    // are valid.
    m_formData.ReleaseControls();
    CDialog::OnDestroy();
}

BOOL CQvDialog::OnToolTipText(UINT, NMHDR* header, LRESULT* result)
{
    auto* tip = reinterpret_cast<TOOLTIPTEXT*>(header);
    // Only with this flag does idFrom hold a window handle; without it the cast below would treat
    // a plain id as a window.
    if (!(tip->uFlags & TTF_IDISHWND))
        return FALSE;
    const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom));
    if (id == 0)
        return FALSE;
    const CString text = LoadStringText(static_cast<UINT>(id));
    // strncpy writes no terminator when the text fills the space, so the next line adds it. The
    // buffer holds 80 characters, so a text of 100 is cut to 79.
    std::strncpy(tip->szText, text, sizeof tip->szText - 1);
    tip->szText[sizeof tip->szText - 1] = '\0';
    tip->lpszText = tip->szText;
    *result = 0;
    return TRUE;
}

LRESULT CQvDialog::OnSubclassControl(WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(
        m_formData.CreateControlObject(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), static_cast<int>(wParam)));
}

LRESULT CQvDialog::OnControlFocus(WPARAM wParam, LPARAM lParam)
{
    if (m_pDrawingInfo)
        ShowDrawingInfo(m_pDrawingInfo, m_nIDTemplate, m_nDrawingTitleId, FocusedControlId(-1),
                        static_cast<int>(wParam));
    // The control's id doubles as the status kind: the OK button (1) and Cancel (2) show button
    // prompts, and a control with id 8 or more shows the string of its own id.
    ShowStatusMessage(wParam, lParam);
    return 0;
}

void CenterDialogOnOwner(CWnd* dialog)
{
    if (dialog && dialog->GetSafeHwnd())
        dialog->CenterWindow();
}

namespace {

CQvEdit* PreparedEdit(CDataExchange* pDX, int nIDC)
{
    // PrepareEditCtrl also notes the control as the one to return to if the exchange fails.
    // FromHandlePermanent gives null for a window without a lasting object, and the cast then
    // passes that null on.
    HWND control = pDX->PrepareEditCtrl(nIDC);
    return dynamic_cast<CQvEdit*>(CWnd::FromHandlePermanent(control));
}

} // namespace

void DDX_QvEditInt(CDataExchange* pDX, int nIDC, int& value)
{
    CQvEdit* edit = PreparedEdit(pDX, nIDC);
    if (!edit)
        return;
    if (!pDX->m_bSaveAndValidate) {
        edit->SetInt(value);
        return;
    }
    int parsed = 0;
    // Fail throws, so nothing after it runs and the caller's value stays as it was.
    if (!edit->GetInt(parsed))
        pDX->Fail();
    CQvDataCell cell = edit->GetBoundSource() ? edit->GetBoundSource()->GetCell() : CQvDataCell();
    CQvEditData& data = edit->GetEditData();
    // CheckInt is asked only about a number that IsIntValid refuses, and its answer 0 still lets
    // the number through. An edit without a source is checked with an empty cell.
    if (!data.IsIntValid(parsed) && data.CheckInt(parsed, cell) != 0)
        pDX->Fail();
    value = parsed;
}

// Follows the same steps as DDX_QvEditInt: the variable is written only after the text has been
// parsed and the number accepted.
void DDX_QvEditFloat(CDataExchange* pDX, int nIDC, float& value)
{
    CQvEdit* edit = PreparedEdit(pDX, nIDC);
    if (!edit)
        return;
    if (!pDX->m_bSaveAndValidate) {
        edit->SetFloat(value);
        return;
    }
    float parsed = 0.0f;
    if (!edit->GetFloat(parsed))
        pDX->Fail();
    CQvDataCell cell = edit->GetBoundSource() ? edit->GetBoundSource()->GetCell() : CQvDataCell();
    CQvEditData& data = edit->GetEditData();
    if (!data.IsFloatValid(parsed) && data.CheckFloat(parsed, cell) != 0)
        pDX->Fail();
    value = parsed;
}
