// The edits of the beam figure: spans appended, split and stretched,
// supports dragged and given a type, all written through the layouts of
// the support and span tables as the figure's own change.
#include "statics/ui/CBeamFigure.h"

#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/IQvFigureView.h"
#include "platform/base/MessageBox.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteOpplVKBInfo.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBInfo.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/StaticsStrings.h"
#include "statics/ui/CBeamFigureParts.h"

namespace {

// Beyond the beam's end a support has no limit to the right.
constexpr float kNoLimit = 9999999.0f;

// A support of these types cannot have a span on both sides. CanAddSpan and SetSupportType share
// the test.
bool IsEndType(int type)
{
    return type == ST_CANTILEVER_END || type == ST_FIXED;
}

} // namespace

// More than a test, since a refusal shows a message box. Callers chain two calls with && so that
// the user sees one message at most. An end left of the start is refused as well.
bool CBeamFigure::IsValidSpan(float a, float b)
{
    if (b - a >= kShortestSpan)
        return true;
    AfxMessageBox(IDS_BJ_INVALID_SPAN_LENGTH, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

int CBeamFigure::LocateOnBeam(POINT client, float& x, float& local) const
{
    CQvPoint model = ClientToModel(client);
    if (m_pView)
        model = m_pView->SnapPoint(model);
    // With spans of 4000 and 3000, x = 5000 answers 1 with local 1000, and x = 7500 answers 0 with
    // local 500. Both ends of a span count as inside, so x = 4000 belongs to the first span, with
    // local 4000.
    x = model.x;
    local = x;
    if (x < 0.0f || m_parts.empty())
        return 0;
    float total = 0.0f;
    for (const CQvFigureObject* part : m_parts) {
        const auto* span = dynamic_cast<const CBeamFigObj*>(part);
        if (!span)
            continue;
        if (span->GetLeft() <= x && x <= span->GetRight()) {
            local = x - span->GetLeft();
            return 1;
        }
        total += span->GetLength();
    }
    local = x - total;
    return 0;
}

int CBeamFigure::CanAddSpan(float x, int type)
{
    const int supports = GetSupportPartCount();
    // With fewer than two supports there is no span yet, and so no inner support that could get a
    // forbidden type.
    if (supports < 2)
        return 1;
    const CSupportFigObj* last = GetSupportPart(supports - 1);
    const bool beyondEnd = x > last->GetX();
    // Past the end, the present last support would become an inner one, so its type decides.
    // Within the beam the new support is the inner one, so the new type decides. A click exactly
    // on the last support counts as within.
    if ((beyondEnd && IsEndType(last->GetType())) || (!beyondEnd && IsEndType(type))) {
        AfxMessageBox(IDS_BJ_NO_SPAN_BEYOND_END, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

void CBeamFigure::AddSpan(float x, int type)
{
    CStatBjelkQvRec* run = FindRunRecord();
    if (!run || !m_pSupportLayout || !m_pSpanLayout)
        return;
    BeginViewUpdate();
    CQvFigDestination originator(this, -1);
    float a = 0.0f;
    bool append = true;
    // There are three cases: an empty figure first gets a support, a lone support goes straight on
    // to the new span, and a longer beam is either split or extended.
    if (m_parts.empty()) {
        // The beam's first support comes with its first span.
        append = IsValidSpan(0.0f, x) &&
                 m_pSupportLayout->InsertRow(QV_FIGURE_ROW_CHANGE, 0, nullptr, &originator) != 0;
    } else if (m_parts.size() > 1) {
        float local = 0.0f;
        const int index = run->GetSpans()->FindSpanAt(x, local);
        if (index >= 0 && GetSpanPart(index)) {
            // Both parts must be spans: a click on a support splits nothing.
            const float length = GetSpanPart(index)->GetLength();
            if (IsValidSpan(0.0f, local) && IsValidSpan(local, length))
                InsertSupportInSpan(type, local, index);
            append = false;
        } else if (index >= 0 && !GetSupportPart(index)) {
            append = false;
        }
        // The new span starts where the position within the beam is counted from: x = 9000 with
        // local 2000 gives a start of 7000.
        a = x - local;
    }
    if (append && IsValidSpan(a, x) &&
        m_pSpanLayout->InsertRow(QV_FIGURE_ROW_CHANGE, m_pSpanLayout->GetSource()->GetCount(), nullptr,
                                 &originator)) {
        // The last span and the last support are looked up after the insertion, since a new row
        // can rebuild the parts.
        if (CBeamFigObj* span = GetSpanPart(GetSpanPartCount() - 1))
            MoveSpanEnd(span, x, TRUE);
        if (CSupportFigObj* end = GetSupportPart(GetSupportPartCount() - 1))
            SetSupportType(end, type, TRUE);
    }
    EndViewUpdate();
}

void CBeamFigure::InsertSupportInSpan(int type, float local, int spanIndex)
{
    CBeamFigObj* span = GetSpanPart(spanIndex);
    if (!span || !m_pSupportLayout)
        return;
    BeginViewUpdate();
    // Copied now, because the rebuild that follows the insertion deletes this span and the pointer
    // must not be used after it.
    const float left = span->GetLeft();
    const float right = span->GetRight();
    const int kind = span->GetSectionKind();
    CQvFigDestination originator(this, -1);
    // The model splits the span; the figure is rebuilt as the row comes.
    if (m_pSupportLayout->InsertRow(QV_FIGURE_ROW_CHANGE, spanIndex + 1, nullptr, &originator)) {
        // Support i stands at the left of span i, so a support put into span i becomes number i +
        // 1, and the cut-off half becomes span i + 1.
        if (CSupportFigObj* support = GetSupportPart(spanIndex + 1))
            SetSupportType(support, type, TRUE);
        if (CBeamFigObj* before = GetSpanPart(spanIndex)) {
            // Splitting a span from 4000 to 7000 at local 1000 ends the first half at 5000. This
            // move shifts everything to the right along with it, so the second half must come
            // afterwards, to bring its end, and all beyond it, back to 7000.
            MoveSpanEnd(before, left + local, TRUE);
            before->SetSectionKind(kind);
        }
        ApplyStandardSection(spanIndex);
        if (CBeamFigObj* after = GetSpanPart(spanIndex + 1))
            MoveSpanEnd(after, right, TRUE);
    }
    EndViewUpdate();
}

void CBeamFigure::SetSupportType(CSupportFigObj* support, int type, BOOL commit)
{
    const int index = IndexOfSupportObject(support);
    if (index < 0)
        return;
    // Of three supports, 0 and 2 may have an end type and 1 may not. The check comes before the
    // symbol changes, so a refusal leaves the figure as it was.
    if (commit && IsEndType(type) && index != 0 && index != GetSupportPartCount() - 1) {
        AfxMessageBox(IDS_ST_END_TYPE_INSIDE, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (support->GetType() != type) {
        support->SetType(type);
        Invalidate();
    }
    // Written even if the symbol already had the type, as the record may still hold another.
    if (commit && m_pSupportLayout)
        SetChoiceValue(m_pSupportLayout.get(), type, KOV_TYPE, index, 0);
}

void CBeamFigure::MoveSpanEnd(CBeamFigObj* span, float x, BOOL commit)
{
    const int index = IndexOfBeamObject(span);
    // An end left of the span's start is ignored, and so is a span that is not in the figure.
    if (index < 0 || x < span->GetLeft())
        return;
    const float dx = x - span->GetRight();
    span->MoveRightEnd(dx);
    if (CSupportFigObj* right = span->GetRightSupport())
        right->MoveBy(dx);
    // The list holds this span, its right support and then the next span, hence + 2. Later
    // supports are moved through the span on their left, so each moves once. With spans of 4000
    // and 3000, moving the first end to 4500 puts the supports at 4500 and 7500.
    for (int p = IndexOfPart(span) + 2; p < GetPartCount(); ++p) {
        CQvFigureObject* later = m_parts[static_cast<std::size_t>(p)];
        if (auto* laterSpan = dynamic_cast<CBeamFigObj*>(later)) {
            laterSpan->MoveBy(dx);
            if (CSupportFigObj* end = laterSpan->GetRightSupport())
                end->MoveBy(dx);
        }
    }
    Invalidate();
    if (commit)
        WriteSpanLength(span);
    else if (!m_bReacting)
        m_pPendingSpan = span;
}

void CBeamFigure::DragSupport(CSupportFigObj* support, float x)
{
    CBeamFigObj* left = support->GetLeftSpan();
    CBeamFigObj* right = support->GetRightSpan();
    const float from = left ? left->GetLeft() : 0.0f;
    const float to = right ? right->GetRight() : kNoLimit;
    // The limits themselves are excluded, so neither span can shrink to nothing. Between supports
    // at 0 and 7000, one dragged from 4000 to 4500 leaves 4500 and 2500, and the rest of the beam
    // stays put.
    if (!(from < x && x < to))
        return;
    const float dx = x - support->GetX();
    support->MoveBy(dx);
    if (left)
        left->MoveRightEnd(dx);
    if (right)
        right->MoveLeftEnd(dx);
    Invalidate();
    if (!m_bReacting)
        m_pPendingSupport = support;
}

void CBeamFigure::CommitPending()
{
    if (m_pPendingSpan) {
        CBeamFigObj* span = m_pPendingSpan;
        // Cleared before the write, so that a call arriving during it finds nothing pending and
        // cannot write the same length again.
        m_pPendingSpan = nullptr;
        WriteSpanLength(span);
    } else if (m_pPendingSupport) {
        CSupportFigObj* support = m_pPendingSupport;
        m_pPendingSupport = nullptr;
        // Both neighbours are fetched before the first write, which can set off changes in the
        // figure.
        CBeamFigObj* left = support->GetLeftSpan();
        CBeamFigObj* right = support->GetRightSpan();
        if (left)
            WriteSpanLength(left);
        if (right)
            WriteSpanLength(right);
    }
}

void CBeamFigure::WriteSpanLength(CBeamFigObj* span)
{
    const int index = IndexOfBeamObject(span);
    if (index >= 0 && m_pSpanLayout)
        SetFloatValue(m_pSpanLayout.get(), span->GetLength(), SKI_LENGTH, index, 0);
}

void CBeamFigure::ApplyStandardSection(int spanIndex)
{
    // Goes straight to the run record instead of through a layout.
    if (CStatBjelkQvRec* run = FindRunRecord())
        run->ApplyStandardSection(spanIndex);
}
