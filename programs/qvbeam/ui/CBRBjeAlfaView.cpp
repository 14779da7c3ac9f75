#include "programs/qvbeam/ui/CBRBjeAlfaView.h"

#include "programs/qvbeam/model/CBRBjeTGKBRec.h"
#include "programs/qvbeam/ui/BeamSectionSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNCREATE(CBRBjeAlfaView, CBasGeomView)

CBRBjeAlfaView::CBRBjeAlfaView() : CBasGeomView(IDD_QB_RECTANGLE_SECTION)
{
    RegisterBeamUiResources();
    SetHelpId(HID_QB_RECTANGLE_SECTION);
    SetDrawingInfo(new CTrelkTegneInfoRBGeom);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_SECTION));
}

void CBRBjeAlfaView::UpdateForm()
{
    if (!m_layout.GetSource())
        m_layout.SetMainSource(ViewRun(this));
    BindControls();
}

int CBRBjeAlfaView::SetChangeView(CQvDataSource* source)
{
    auto* section = dynamic_cast<CBRBjeTGKBRec*>(source);
    if (!section)
        return 0;
    if (!m_layout.GetMainSource())
        m_layout.SetMainSource(ViewRun(this));
    m_layout.BindSection(section, false);
    BindControls();
    m_formData.BroadcastUpdate();
    return 1;
}

void CBRBjeAlfaView::BindControls()
{
    // Once, when the layout has its section; afterwards the layout only
    // changes its record.
    if (m_bBound || !m_layout.GetSource())
        return;
    m_bBound = true;
    m_formData.BindSpreadInfo(IDC_QB_SECTION_NAME, &m_layout, 0);
    m_formData.BindSpreadInfo(IDC_QB_BEAM_HEIGHT, &m_layout, 10);
    m_formData.BindSpreadInfo(IDC_QB_BEAM_WIDTH, &m_layout, 9);
    m_formData.BindSpreadInfo(IDC_QB_NOTIONAL_SIZE, &m_layout, 11);
    m_formData.BindSpreadInfo(IDC_QB_SECTION_STANDARD, &m_layout, 8);
}
