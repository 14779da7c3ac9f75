/*
 * Shows the section's corners as one figure and keeps its selection in step with the corner grid.
 * The initial update makes the figure, gives it to the view's figures and binds it to the
 * document; until then m_pCorners is null, which the other methods allow for. Activation is passed
 * to the frame, which may start its edit mode, and a record message from the corner grid selects
 * the matching mark.
 */
#include "concrete/ui/corners/CCornerEditView.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/ui/corners/CCornerEditFrame.h"
#include "framework/app/CVrkDocument.h"
#include "framework/graphics/CCoorFigure.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"

namespace {

// Grid lines and snapping in both directions, both crosshair lines.
constexpr DWORD kOptions = 0x3F;
constexpr float kGridStep = 100.0f;
constexpr float kRulerMajor = 500.0f;
// Equal to the grid step, so the short ticks line up with the grid lines; every fifth one is a
// major tick (500 / 100).
constexpr float kRulerMinor = 100.0f;
// The program messages 0x8066 and 0x8067 mean nothing to the editor.
constexpr UINT kProgramMessage = 0x8066;

} // namespace

IMPLEMENT_DYNAMIC(CCornerEditView, CBGeomGrafB1View)

BEGIN_MESSAGE_MAP(CCornerEditView, CBGeomGrafB1View)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
    ON_MESSAGE(kProgramMessage, OnProgramMessage)
    ON_MESSAGE(kProgramMessage + 1, OnProgramMessage)
END_MESSAGE_MAP()

CCornerEditView::CCornerEditView(int cornerGrid) : m_nCornerGrid(cornerGrid)
{
    SetViewFlags(kOptions);
    SetGridStep(kGridStep);
    SetSnap(TRUE);
    ShowGrid(TRUE);
    SetRulerSize(CQvSize(kRulerMajor, kRulerMinor));
}

CCornerEditView::~CCornerEditView()
{
    DeleteFigures(); // while their layout still exists
}

void CCornerEditView::OnInitialUpdate()
{
    m_pCorners = MakeCornerFigure();
    AddFigure(m_pCorners);
    // Null for a document of another class, and passed on as such, so BindCorners must cope with
    // null.
    auto* document = dynamic_cast<CVrkDocument*>(GetDocument());
    m_pCorners->SetDocument(document);
    BindCorners(document);
    // Runs after the binding, so the base class's update already finds the figure with its marks.
    CBGeomGrafB1View::OnInitialUpdate();
    OnCornersMade();
}

bool CCornerEditView::IsBound() const
{
    // False in three cases: no figure yet, a figure without a layout, or a layout without a
    // source. The frame enables the new point command by this.
    const CQvSpreadInfo* layout = m_pCorners ? m_pCorners->GetSpreadInfo() : nullptr;
    return layout && layout->GetSource();
}

CCornerEditFrame* CCornerEditView::GetCornerFrame() const
{
    return dynamic_cast<CCornerEditFrame*>(GetParentFrame());
}

void CCornerEditView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CBGeomGrafB1View::OnActivateView(bActivate, pActivateView, pDeactiveView);
    // The base class also calls this with another view as the one activated, so the frame is told
    // true only when this view itself becomes active.
    if (CCornerEditFrame* frame = GetCornerFrame())
        frame->OnViewActivated(bActivate != FALSE && pActivateView == this);
}

LRESULT CCornerEditView::OnShowRecord(WPARAM wParam, LPARAM lParam)
{
    // The sender is checked before wParam is read as a record, since the cast below cannot verify
    // what another sender put there.
    if (static_cast<int>(lParam) != m_nCornerGrid)
        return 1;
    auto* record = reinterpret_cast<CQvRecord*>(wParam);
    // A null record passes this test on purpose, as it means an empty choice and is handled next;
    // a record of another class stops here.
    if (!m_pCorners || (record && !dynamic_cast<CBTGPunktQvRec*>(record)))
        return 0;
    if (!record) {
        // The grid chose no corner: nothing is told back to it.
        m_pCorners->SelectPiece(nullptr, FALSE, FALSE);
        return 0;
    }
    return m_pCorners->SelectByRecord(record);
}

LRESULT CCornerEditView::OnProgramMessage(WPARAM, LPARAM)
{
    // Answering here keeps both messages from the base class's handlers.
    return 0;
}
