/*
 * Turns two cells of one row in a figure's layout into two bound edit controls. SetPoint aims the
 * dialog's own layout at the record behind the cells, OnInitDialog binds its columns 0 and 1 to
 * the x and y controls, and OnOK validates inside an undo action. SetPoint is meant to run before
 * the dialog is shown, as it fills the layout that the binding uses.
 */
#include "framework/ui/CCoorPropDlg.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/ui/DrawResources.h"

IMPLEMENT_DYNCREATE(CCoorPropDlg, CQvDialog)

namespace {

// The undo action of the dialog: "Egenskaper...".
constexpr int kPropertiesAction = 27443;

} // namespace

CCoorPropDlg::CCoorPropDlg() : CQvDialog(IDD_QV_POINT, TRUE, nullptr)
{
    RegisterDrawUiResources();
    m_formData.SetFlag(QV_FORM_STORE_SUSPENDED, TRUE);
}

CCoorPropDlg::CCoorPropDlg(CQvSpreadInfo* figureLayout, int xColumn, int yColumn, int row, CWnd* parent)
    : CCoorPropDlg()
{
    SetPoint(figureLayout, xColumn, yColumn, row, parent);
}

CCoorPropDlg::~CCoorPropDlg()
{
    if (m_hWnd)
        DestroyWindow();
}

void CCoorPropDlg::SetPoint(CQvSpreadInfo* figureLayout, int xColumn, int yColumn, int row, CWnd* parent)
{
    m_pParentWnd = parent;
    // The parent is taken even without a layout; the point set before then stays.
    if (!figureLayout)
        return;
    CQvRecordDocument* document = figureLayout->GetDocument();
    SetDocument(dynamic_cast<CVrkDocument*>(document));
    int xField = -1;
    int yField = -1;
    CQvRecord* record = figureLayout->GetRecordForCell(xColumn, row, xField);
    // Only the field number is used here. The record comes from the x lookup, so both columns must
    // lead to the same record in this row.
    figureLayout->GetRecordForCell(yColumn, row, yField);
    if (document)
        m_layout.SetMainSource(document->GetRootRecord());
    m_layout.SetSource(record);
    m_layout.SetColumn(0, xField);
    m_layout.SetColumn(1, yField);
}

BOOL CCoorPropDlg::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    m_formData.BindSpreadInfo(IDC_QV_POINT_X, &m_layout, 0);
    m_formData.BindSpreadInfo(IDC_QV_POINT_Y, &m_layout, 1);
    m_formData.BroadcastUpdate();
    return TRUE;
}

void CCoorPropDlg::OnOK()
{
    CQvRecordDocument* document = m_layout.GetDocument();
    CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    if (undo) {
        undo->BeginAction(kPropertiesAction);
        undo->RaiseNesting();
    }
    const BOOL stored = m_formData.ValidateControls(TRUE);
    if (stored)
        CQvDialog::OnOK();
    // Runs after a refused value too, so that the action begun above is closed on either path, in
    // reverse order.
    if (undo) {
        undo->LowerNesting();
        undo->EndAction();
    }
}
