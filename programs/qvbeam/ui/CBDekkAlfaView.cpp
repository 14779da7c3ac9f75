#include "programs/qvbeam/ui/CBDekkAlfaView.h"

#include "programs/qvbeam/model/CBDekkTGKBRec.h"
#include "programs/qvbeam/ui/BeamSectionSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNCREATE(CBDekkAlfaView, CBasGeomView)

CBDekkAlfaView::CBDekkAlfaView() : CBasGeomView(IDD_QB_SLAB_SECTION)
{
    RegisterBeamUiResources();
    SetHelpId(HID_QB_SLAB_SECTION);
    SetDrawingInfo(new CTrelkTegneInfoDekGeom);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_SECTION));
}

void CBDekkAlfaView::UpdateForm()
{
    if (!m_layout.GetSource())
        m_layout.SetMainSource(ViewRun(this));
    BindControls();
}

int CBDekkAlfaView::SetChangeView(CQvDataSource* source)
{
    auto* section = dynamic_cast<CBDekkTGKBRec*>(source);
    if (!section)
        return 0;
    if (!m_layout.GetMainSource())
        m_layout.SetMainSource(ViewRun(this));
    m_layout.BindSection(section, false);
    BindControls();
    m_formData.BroadcastUpdate();
    return 1;
}

void CBDekkAlfaView::BindControls()
{
    // Once, when the layout has its section; afterwards the layout only
    // changes its record.
    if (m_bBound || !m_layout.GetSource())
        return;
    m_bBound = true;
    m_formData.BindSpreadInfo(IDC_QB_SECTION_NAME, &m_layout, 0);
    m_formData.BindSpreadInfo(IDC_QB_SLAB_THICKNESS, &m_layout, 9);
    m_formData.BindSpreadInfo(IDC_QB_NOTIONAL_SIZE, &m_layout, 10);
    m_formData.BindSpreadInfo(IDC_QB_SECTION_STANDARD, &m_layout, 8);
}
