/*
 * Binds the form's two edits to the run's first material: UpdateForm points m_layout at that
 * record, then ties the edits to its columns 0 and 1.
 */
#include "statics/ui/CGenMatKBAlfaView.h"

#include "framework/ui/CTegneInfo.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNAMIC(CMatKBAlfaView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CGenMatKBAlfaView, CMatKBAlfaView)

CGenMatKBAlfaView::CGenMatKBAlfaView() : CMatKBAlfaView(IDD_BJ_MATERIAL)
{
    SetHelpId(HID_BJ_MATERIAL);
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(IDS_BJ_HELP_MATERIAL);
}

void CGenMatKBAlfaView::UpdateForm()
{
    CStatBjelkQvRec* run = ViewRun(this);
    // With no run the layout is handed null in place of a material.
    m_layout.BindRecord(run ? run->GetFirstMaterial() : nullptr);
    m_formData.BindSpreadInfo(IDC_BJ_MATERIAL_E, &m_layout, 0);
    m_formData.BindSpreadInfo(IDC_BJ_MATERIAL_RHO, &m_layout, 1);
}
