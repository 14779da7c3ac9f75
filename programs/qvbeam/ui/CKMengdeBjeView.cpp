/*
 * Binds the read-only quantities of the root record to a form's controls, using a table of control
 * ids and layout columns. The base class does all the work; the beam and slab views only pass
 * their template, help id and table.
 */
#include "programs/qvbeam/ui/CKMengdeBjeView.h"

#include "framework/model/CQvRecord.h"
#include "framework/ui/CTegneInfo.h"
#include "programs/qvbeam/ui/BeamUiResources.h"

IMPLEMENT_DYNAMIC(CKMengdeBasView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CKMengdeBjeView, CKMengdeBasView)
IMPLEMENT_DYNCREATE(CKMengdeDekView, CKMengdeBasView)

namespace {

const std::pair<int, int> kBeamBindings[] = {
    {IDC_QB_WEB_VOLUME, 1}, {IDC_QB_FLANGE_VOLUME, 2}, {IDC_QB_BAR_WEIGHT, 3}, {IDC_QB_STIRRUP_WEIGHT, 4}};
const std::pair<int, int> kSlabBindings[] = {{IDC_QB_VOLUME, 0}, {IDC_QB_BAR_WEIGHT, 3}, {IDC_QB_STIRRUP_WEIGHT, 4}};

} // namespace

// The span does not own its pairs, so the table passed in must outlive the view; the two tables
// here have static storage.
CKMengdeBasView::CKMengdeBasView(UINT nIDTemplate, UINT helpId, std::span<const std::pair<int, int>> bindings)
    : CVrkAlfaFormView(nIDTemplate), m_bindings(bindings)
{
    RegisterBeamUiResources();
    SetHelpId(helpId);
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_QUANTITIES));
}

void CKMengdeBasView::UpdateForm()
{
    // The source is renewed on each call, before the test, while the controls are bound only once.
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    if (m_bBound || !m_layout.GetSource())
        return;
    m_bBound = true;
    for (const auto& [id, column] : m_bindings)
        m_formData.BindSpreadInfo(id, &m_layout, column);
    m_formData.BroadcastUpdate();
}

CKMengdeBjeView::CKMengdeBjeView() : CKMengdeBasView(IDD_QB_QUANTITIES_BEAM, HID_QB_QUANTITIES_BEAM, kBeamBindings) {}

CKMengdeDekView::CKMengdeDekView() : CKMengdeBasView(IDD_QB_QUANTITIES_SLAB, HID_QB_QUANTITIES_SLAB, kSlabBindings) {}
