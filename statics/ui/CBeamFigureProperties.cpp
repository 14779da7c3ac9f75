// The property pages of the beam figure: the page of the support or the
// span under the cursor; with several selected, its values go to all of
// them in the page's one undo action.
#include "statics/ui/CBeamFigure.h"

#include "framework/app/CVrkDocument.h"
#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvRecordList.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteOpplVKBInfo.h"
#include "statics/model/CStavKBInfo.h"
#include "statics/model/CStatikkStav.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/CBeamFigureParts.h"
#include "statics/ui/CKnuteOpplKBProp.h"
#include "statics/ui/CStavQvProp.h"

// Keeps the order of the selection and drops pieces whose part is of another class. The result is
// therefore as long as the selection exactly when all selected pieces are of the asked kind, which
// CanShowProperties relies on.
template <class Part>
std::vector<Part*> CBeamFigure::SelectedParts() const
{
    std::vector<Part*> parts;
    for (const CQvDrawObject* piece : m_selection) {
        if (auto* part = dynamic_cast<Part*>(piece->GetPart()))
            parts.push_back(part);
    }
    return parts;
}

BOOL CBeamFigure::CanShowProperties()
{
    // Several supports, or several spans (the span page copies its values
    // to every selected span).
    if (m_selection.size() <= 1)
        return TRUE;
    // With two supports and one span selected the counts are 2 and 1 against 3, so neither matches
    // and the page is refused.
    return SelectedParts<CSupportFigObj>().size() == m_selection.size() ||
           SelectedParts<CBeamFigObj>().size() == m_selection.size();
}

void CBeamFigure::ShowProperties()
{
    CQvDrawObject* piece = FindPieceAtCursor();
    if (!piece || !CanDraw())
        return;
    // The return for a missing piece stands before this call, so begin and end stay paired; the
    // page runs modally between them.
    BeginViewUpdate();
    if (auto* support = dynamic_cast<CSupportFigObj*>(piece->GetPart()))
        ShowSupportProperties(support);
    else if (auto* span = dynamic_cast<CBeamFigObj*>(piece->GetPart()))
        ShowSpanProperties(span);
    EndViewUpdate();
}

void CBeamFigure::ShowSupportProperties(CSupportFigObj* support)
{
    // The record is found by the part's place in the figure: part i belongs to row i of the
    // layout. Without a layout or a record no page opens.
    CQvRecord* record = m_pSupportLayout ? m_pSupportLayout->RecordAt(0, IndexOfSupportObject(support)) : nullptr;
    if (!record)
        return;
    const BOOL multiEdit = m_selection.size() >= 2;
    CKnuteOpplKBProp page(record, multiEdit, m_pView ? m_pView->GetViewWnd() : nullptr);
    page.SetDocument(dynamic_cast<CVrkDocument*>(GetRecordDocument()));
    if (page.DoModal() == IDOK && multiEdit) {
        CQvFigDestination originator(this, -1);
        const int type = page.GetRecord()->GetInt(KO_TYPE);
        for (CSupportFigObj* other : SelectedParts<CSupportFigObj>()) {
            CQvRecord* otherRecord = m_pSupportLayout->RecordAt(0, IndexOfSupportObject(other));
            // The record the page edited already holds the type and is skipped. A part changes
            // only when its record took the value, and the type is read back from that record, so
            // figure and record agree.
            if (otherRecord && otherRecord != page.GetRecord() &&
                otherRecord->SetInt(type, QV_FROM_FIGURE, &originator, KO_TYPE))
                SetSupportType(other, otherRecord->GetInt(KO_TYPE), FALSE);
        }
    }
    // Also after Cancel: no action of the page stays open.
    page.EndAction();
    Invalidate();
}

void CBeamFigure::ShowSpanProperties(CBeamFigObj* span)
{
    CQvRecord* record = m_pSpanLayout ? m_pSpanLayout->RecordAt(0, IndexOfBeamObject(span)) : nullptr;
    if (!record)
        return;
    const BOOL multiEdit = m_selection.size() >= 2;
    CStavQvProp page(record, multiEdit, m_pView ? m_pView->GetViewWnd() : nullptr);
    page.SetDocument(dynamic_cast<CVrkDocument*>(GetRecordDocument()));
    if (page.DoModal() == IDOK && multiEdit) {
        CQvFigDestination originator(this, -1);
        CQvRecord* edited = page.GetRecord();
        auto* editedBar = dynamic_cast<CStavQvElem*>(edited);
        const float length = edited->GetFloat(SB_LENGTH);
        // Stays null when the edited record is no CStavQvElem; the offset is then left out below,
        // while length and section are still copied.
        CStatikkStav* editedCompanion = editedBar ? editedBar->GetStaticsBar() : nullptr;
        // Each span is found by its index: a new section may replace it.
        std::vector<int> others;
        for (CBeamFigObj* other : SelectedParts<CBeamFigObj>())
            others.push_back(IndexOfBeamObject(other));
        for (const int index : others) {
            auto* bar = dynamic_cast<CStavQvElem*>(m_pSpanLayout->RecordAt(0, index));
            // An index without a bar is passed over, and so is the edited bar, which has its
            // values from the page.
            if (!bar || bar == edited)
                continue;
            bar->SetFloat(length, QV_FROM_FIGURE, &originator, SB_LENGTH);
            if (CStatikkStav* companion = bar->GetStaticsBar(); companion && editedCompanion)
                companion->SetFloat(editedCompanion->GetFloat(SK_OFFSET), QV_FROM_FIGURE, &originator, SK_OFFSET);
            // The section comes last because it may replace the record: length and offset are
            // written while bar is still valid, and bar must not be used after this call.
            CStavQvProp::ApplySection(bar, CStavQvProp::SectionOf(edited));
        }
    }
    page.EndAction();
    // Runs after Cancel as well. The support page has no such call; it brings its parts in line
    // one by one through SetSupportType.
    CreateObjects();
    Invalidate();
}
