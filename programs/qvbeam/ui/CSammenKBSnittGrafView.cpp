/*
 * Draws the utilisation diagrams of a concrete beam or slab and rebuilds them when the calculation
 * state changes. BuildFigures picks diagrams from the state bits and the load combinations of the
 * run. OnCalcStateChanged remembers the two bits that matter in m_ultimateBit and m_crackBit, so
 * that other state changes cause no redraw.
 */
#include "programs/qvbeam/ui/CSammenKBSnittGrafView.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvFormView.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/ui/CBetMinMaxDialog.h"
#include "programs/qvbeam/ui/CUtilisationFigures.h"

#include <vector>

IMPLEMENT_DYNCREATE(CSammenKBSnittGrafView, CTKombKBSnittGrafView)
IMPLEMENT_DYNCREATE(CSammenKBSnittGrafFrame, CTKombKBSnittGrafFrame)

BEGIN_MESSAGE_MAP(CSammenKBSnittGrafView, CTKombKBSnittGrafView)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnCalcStateChanged)
END_MESSAGE_MAP()

namespace {

// The placement every diagram is made with: figure width, model width and
// x origin; the grid step of the view.
constexpr float kFigureWidth = 5000.0f;
constexpr float kModelWidth = 50000.0f;
constexpr float kOriginX = 500.0f;
constexpr float kGridStep = 50.0f;

} // namespace

void CSammenKBSnittGrafView::OnInitialUpdate()
{
    // -1 equals neither 0 nor 1, so the first state message always leads to a rebuild.
    m_ultimateBit = m_crackBit = -1;
    CTKombKBSnittGrafView::OnInitialUpdate();
}

void CSammenKBSnittGrafView::BuildFigures()
{
    ++m_builds;
    SetGridStep(kGridStep);
    SetSnap(TRUE);
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(GetViewDocumentRoot(this));
    // Other model kinds leave the view without diagrams, with just the grid set.
    if (!run || (run->GetModelKind() != QB_MODEL_BEAM && run->GetModelKind() != QB_MODEL_SLAB))
        return;
    const CQvRecordDocument* document = run->GetDocument();
    // A run without a document counts as not calculated, so no diagram is made.
    const int state = document ? document->GetCalcState() : 0;
    std::vector<CMinMaxFigure*> figures;
    // The bit alone is not enough: the run must also have ultimate combinations for the three
    // diagrams to be made.
    if ((state & QB_CALC_ULS_CHECK) && run->HasUlsCombinations()) {
        figures.push_back(new CMaxUKUtnyttFigure(kFigureWidth, kModelWidth, kOriginX));
        figures.push_back(new CMaxOKUtnyttFigure(kFigureWidth, kModelWidth, kOriginX));
        figures.push_back(new CMaxSkjarUtnyttFigure(kFigureWidth, kModelWidth, kOriginX));
    }
    if ((state & QB_CALC_CRACKS) && run->HasSlsCombinations())
        figures.push_back(new CMaxRissUtnyttFigure(kFigureWidth, kModelWidth, kOriginX));
    for (CMinMaxFigure* figure : figures) {
        // Each figure is added to the view before it is attached to the run record.
        AddFigure(figure);
        figure->AttachToRunRecord();
    }
}

CMinMaxDialog* CSammenKBSnittGrafView::CreateSectionDialog(CQvRecord* station, int spanIndex)
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(GetViewDocumentRoot(this));
    // Ultimate takes precedence when the run has such combinations; without them, or without a
    // run, the dialog opens for serviceability.
    const int kind = run && run->HasUlsCombinations() ? CMinMaxDialog::kUltimate : CMinMaxDialog::kServiceability;
    auto* dialog = new CBetMinMaxDialog(station, spanIndex, kind, this);
    dialog->SetDocument(dynamic_cast<CVrkDocument*>(GetDocument()));
    return dialog;
}

LRESULT CSammenKBSnittGrafView::OnCalcStateChanged(WPARAM wParam, LPARAM)
{
    const int bits = static_cast<int>(wParam);
    const int ultimate = bits & QB_CALC_ULS_CHECK ? 1 : 0;
    const int crack = bits & QB_CALC_CRACKS ? 1 : 0;
    // From 1 and 0, a state with just the capacity check returns here, while one that adds cracks
    // gives 1 and 1 and rebuilds.
    if (ultimate == m_ultimateBit && crack == m_crackBit)
        return 0;
    m_ultimateBit = ultimate;
    m_crackBit = crack;
    // The new bits are stored first, so a repeated message with the same state does no work.
    Rebuild();
    Invalidate(TRUE);
    return 0;
}
