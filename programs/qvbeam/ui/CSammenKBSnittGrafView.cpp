#include "programs/qvbeam/ui/CSammenKBSnittGrafView.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvFormView.h"
#include "platform/gdi/CDC.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/ui/CUtilisationFigures.h"

IMPLEMENT_DYNCREATE(CSammenKBSnittGrafView, CTKombKBSnittGrafView)
IMPLEMENT_DYNCREATE(CSammenKBSnittGrafFrame, CTKombKBSnittGrafFrame)

BEGIN_MESSAGE_MAP(CSammenKBSnittGrafView, CTKombKBSnittGrafView)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnCalcStateChanged)
    ON_MESSAGE(WM_QV_RESUMEUPDATES, OnCalculationEnded)
END_MESSAGE_MAP()

namespace {

// The placement every diagram is made with: view width, model width and x
// offset.
constexpr int kViewWidth = 5000;
constexpr int kModelWidth = 50000;
constexpr int kXOffset = 500;

} // namespace

CSammenKBSnittGrafView::CSammenKBSnittGrafView() = default;
CSammenKBSnittGrafView::~CSammenKBSnittGrafView() = default;

void CSammenKBSnittGrafView::OnInitialUpdate()
{
    m_ultimateBit = m_crackBit = -1;
    CreateFigures();
    CTKombKBSnittGrafView::OnInitialUpdate();
}

void CSammenKBSnittGrafView::DeleteFigures()
{
    m_figures.clear();
}

void CSammenKBSnittGrafView::CreateFigures()
{
    ++m_builds;
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(GetViewDocumentRoot(this));
    if (!run || (run->GetModelKind() != QB_MODEL_BEAM && run->GetModelKind() != QB_MODEL_SLAB))
        return;
    const CQvRecordDocument* document = run->GetDocument();
    const int state = document ? document->GetCalcState() : 0;
    if ((state & QB_CALC_ULS_CHECK) && run->HasUlsCombinations()) {
        m_figures.push_back(std::make_unique<CMaxUKUtnyttFigure>(kViewWidth, kModelWidth, kXOffset));
        m_figures.push_back(std::make_unique<CMaxOKUtnyttFigure>(kViewWidth, kModelWidth, kXOffset));
        m_figures.push_back(std::make_unique<CMaxSkjarUtnyttFigure>(kViewWidth, kModelWidth, kXOffset));
    }
    if ((state & QB_CALC_CRACKS) && run->HasSlsCombinations())
        m_figures.push_back(std::make_unique<CMaxRissUtnyttFigure>(kViewWidth, kModelWidth, kXOffset));
}

void CSammenKBSnittGrafView::OnDraw(CDC* pDC)
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(GetViewDocumentRoot(this));
    if (!pDC || !run || m_figures.empty())
        return;
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
    const int height = client.Height() / static_cast<int>(m_figures.size());
    for (size_t i = 0; i < m_figures.size(); ++i) {
        const int top = client.top + static_cast<int>(i) * height;
        m_figures[i]->Draw(*pDC, CRect(client.left, top, client.right, top + height), *run);
    }
}

LRESULT CSammenKBSnittGrafView::OnCalcStateChanged(WPARAM wParam, LPARAM)
{
    const int bits = static_cast<int>(wParam);
    const int ultimate = bits & QB_CALC_ULS_CHECK ? 1 : 0;
    const int crack = bits & QB_CALC_CRACKS ? 1 : 0;
    if (ultimate == m_ultimateBit && crack == m_crackBit)
        return 0;
    m_ultimateBit = ultimate;
    m_crackBit = crack;
    DeleteFigures();
    CreateFigures();
    Invalidate(TRUE);
    return 0;
}

LRESULT CSammenKBSnittGrafView::OnCalculationEnded(WPARAM, LPARAM)
{
    DeleteFigures();
    CreateFigures();
    Invalidate(TRUE);
    return 0;
}
