#include "programs/qvbeam/ui/CBTBjeAlfaView.h"

#include "programs/qvbeam/model/CBTBjeTGKBRec.h"
#include "programs/qvbeam/ui/BeamSectionSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNCREATE(CBTBjeAlfaView, CBasGeomView)

CBTBjeAlfaView::CBTBjeAlfaView() : CBTBjeAlfaView("") {}

CBTBjeAlfaView::CBTBjeAlfaView(LPCTSTR text) : CBasGeomView(IDD_QB_TSECTION), m_text(text ? text : "")
{
    RegisterBeamUiResources();
    SetHelpId(HID_QB_TSECTION);
    SetDrawingInfo(new CTrelkTegneInfoTBGeom);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_SECTION));
}

void CBTBjeAlfaView::UpdateForm()
{
    if (!m_layout.GetSource())
        m_layout.SetMainSource(ViewRun(this));
    BindControls();
}

int CBTBjeAlfaView::SetChangeView(CQvDataSource* source)
{
    auto* section = dynamic_cast<CBTBjeTGKBRec*>(source);
    if (!section)
        return 0;
    if (!m_layout.GetMainSource())
        m_layout.SetMainSource(ViewRun(this));
    m_layout.BindSection(section, false);
    BindControls();
    m_formData.BroadcastUpdate();
    return 1;
}

void CBTBjeAlfaView::BindControls()
{
    // Once, when the layout has its section; afterwards the layout only
    // changes its record.
    if (m_bBound || !m_layout.GetSource())
        return;
    m_bBound = true;
    m_formData.BindSpreadInfo(IDC_QB_SECTION_NAME, &m_layout, 0);
    m_formData.BindSpreadInfo(IDC_QB_BEAM_HEIGHT, &m_layout, 10);
    m_formData.BindSpreadInfo(IDC_QB_FLANGE_THICKNESS, &m_layout, 11);
    m_formData.BindSpreadInfo(IDC_QB_BEAM_WIDTH, &m_layout, 9);
    m_formData.BindSpreadInfo(IDC_QB_FLANGE_LEFT, &m_layout, 12);
    m_formData.BindSpreadInfo(IDC_QB_FLANGE_RIGHT, &m_layout, 13);
    m_formData.BindSpreadInfo(IDC_QB_NOTIONAL_SIZE, &m_layout, 14);
    m_formData.BindSpreadInfo(IDC_QB_SECTION_STANDARD, &m_layout, 8);
}
