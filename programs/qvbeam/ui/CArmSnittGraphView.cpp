/*
 * Shows the first of the run's drawn sections as a reinforcement drawing that fills the window.
 * The section is picked when the view is set up, and the layout made for it there lets the window
 * follow its data. Without a section the window stays empty.
 */
#include "programs/qvbeam/ui/CArmSnittGraphView.h"

#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CQvWndDestination.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/ui/ArmSnittDrawing.h"

IMPLEMENT_DYNCREATE(CArmSnittGraphView, CQvOutputView)

namespace {

constexpr int kSectionColumn = 0;

} // namespace

void CArmSnittGraphView::OnInitialUpdate()
{
    CQvOutputView::OnInitialUpdate();
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(GetViewDocumentRoot(this));
    CArmSnittList* sections = run ? run->GetDrawnSections() : nullptr;
    m_section = sections && sections->GetCount() > 0 ? sections->GetAt(0) : nullptr;
    CreateLayout(GetViewDocumentRoot(this), m_section);
    // One column stands for all fields of the section, so a change in any of them reaches this
    // window through the destination.
    BindColumn(QV_ALL_FIELDS, kSectionColumn);
    m_pLayout->SetColumnDestination(kSectionColumn, new CQvWndDestination(this, QV_ALL_FIELDS));
}

void CArmSnittGraphView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // New reinforcement changes the whole drawing, so the window is redrawn with its background
    // and the base class is not asked.
    if (lHint == QB_HINT_SECTIONS_REINFORCED) {
        Invalidate(TRUE);
        return;
    }
    CQvOutputView::OnUpdate(pSender, lHint, pHint);
}

void CArmSnittGraphView::OnDraw(CDC* pDC)
{
    if (!m_section || !pDC)
        return;
    CRect client;
    GetClientRect(&client);
    CClientDCDrawing surface(pDC, FALSE, client.Width(), client.Height());
    DrawReinforcementSectionInPane(*m_section, surface);
}
