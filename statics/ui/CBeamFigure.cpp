/*
 * Keeps a row of drawn parts in step with the supports and spans of a run record.
 * AttachToRunRecord binds the layouts and sets the symbol factor, so it has to run before
 * CreateObjects, which hands that factor to the support symbols. The parts lie in one list,
 * support, span, support and so on, linked to their neighbours, and the index of a part among its
 * own kind doubles as its row in the records. Changes in the records arrive through OnDataChanged,
 * OnRecordInserted and OnRecordsRemoved, while the Delete methods work the other way and change
 * the record lists.
 */
#include "statics/ui/CBeamFigure.h"

#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/window/CWnd.h"
#include "statics/model/CGenGeomListInfo.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteOpplVKBInfo.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBInfo.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/ui/CBeamFigureParts.h"
#include "statics/ui/CBjelkeFigure.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/CRectDrawObject.h"
#include "statics/ui/CSupportDrawObject.h"
#include "statics/ui/StaticsGraphicWindows.h"

IMPLEMENT_DYNAMIC(CBeamFigure, CQvFigure)

namespace {

constexpr float kFigureHeight = 185.0f;
// Vertically ten model units go to one view unit: 1850 / 185.
constexpr float kModelHeight = 1850.0f;
constexpr float kOriginY = 1450.0f;
// The symbols grow by this much per mm of beam when they scale.
constexpr float kFactorPerLength = 0.0001f;

} // namespace

CBeamFigure::CBeamFigure(float figureWidth, float modelWidth, float originX, int scaleByLength)
    : m_bScaleByLength(scaleByLength)
{
    SetSize(CQvSize(figureWidth, kFigureHeight));
    SetModelExtent(CQvSize(modelWidth, kModelHeight));
    SetModelOrigin(CQvPoint(originX, kOriginY));
}

CBeamFigure::~CBeamFigure()
{
    // The parts go first, then the layouts; the base must not meet them.
    DeleteParts();
    // Cleared before the layouts are destroyed, so that this raw pointer cannot be left pointing
    // at one of them.
    m_pLayout = nullptr;
    m_pSupportLayout.reset();
    m_pSpanLayout.reset();
    m_pGeometryLayout.reset();
}

CStatBjelkQvRec* CBeamFigure::FindRunRecord() const
{
    CQvRecordDocument* document = GetRecordDocument();
    return document ? CStatBjelkQvRec::AsStatBjelkRec(document->GetRootRecord()) : nullptr;
}

BOOL CBeamFigure::CanDraw()
{
    return !m_pView || (EditStyleOf(m_pView) & BJ_STYLE_EDIT_BEAM) != 0;
}

// Binding.

void CBeamFigure::AttachToRunRecord()
{
    CStatBjelkQvRec* run = FindRunRecord();
    m_pSupportLayout = std::make_unique<CKnuteOpplVKBInfo>();
    m_pSpanLayout = std::make_unique<CStavKBInfo>();
    m_pGeometryLayout = std::make_unique<CGenGeomListInfo>();
    m_pSupportLayout->SetMainSource(run);
    m_pSpanLayout->SetMainSource(run);
    m_pGeometryLayout->SetMainSource(run);
    // The binders are virtual and run only when all three layouts exist and have their source, so
    // an override may rely on both.
    BindSupportLayout();
    BindSpanLayout();
    BindGeometryListLayout();
    // The spans are summed even when the factor is fixed at 1. When symbols scale, a beam of 10000
    // mm gives 10000 * 0.0001 = 1.0 and one of 25000 mm gives 2.5. Parts take the factor when they
    // are built, so a new value shows only after CreateObjects.
    float length = 0.0f;
    CStavKBList* spans = run ? run->GetSpans() : nullptr;
    for (int i = 0; spans && i < spans->GetCount(); ++i)
        length += spans->GetAt(i)->GetFloat(SB_LENGTH);
    m_factor = m_bScaleByLength ? length * kFactorPerLength : 1.0f;
}

void CBeamFigure::BindSupportLayout()
{
    SetSpreadInfo(m_pSupportLayout.get());
    // The number given to each destination is what OnDataChanged reads back as the kind of the
    // change. For a support row, 1 stands for the type.
    for (const int column : {1, 4, 5, 6, 7, 8})
        m_pSupportLayout->SetColumnDestination(column, new CQvFigDestination(this, column));
}

void CBeamFigure::BindSpanLayout()
{
    // The row handler carries -1, which matches no kind that OnDataChanged acts on. Among the
    // columns below, 0 is the length and 1 and 2 concern the section.
    m_pSpanLayout->SetRowHandler(new CQvFigDestination(this, -1));
    for (int column = 0; column <= 5; ++column)
        m_pSpanLayout->SetColumnDestination(column, new CQvFigDestination(this, column));
}

void CBeamFigure::BindGeometryListLayout()
{
    m_pGeometryLayout->SetRowHandler(new CQvFigDestination(this, -1));
    m_pGeometryLayout->SetColumnDestination(0, new CQvFigDestination(this, 0));
}

// Parts.

int CBeamFigure::GetSpanPartCount() const
{
    int count = 0;
    // Supports and spans share the list, so the type of each part decides whether it counts.
    for (const CQvFigureObject* part : m_parts)
        count += dynamic_cast<const CBeamFigObj*>(part) ? 1 : 0;
    return count;
}

int CBeamFigure::GetSupportPartCount() const
{
    int count = 0;
    for (const CQvFigureObject* part : m_parts)
        count += dynamic_cast<const CSupportFigObj*>(part) ? 1 : 0;
    return count;
}

CBeamFigObj* CBeamFigure::GetSpanPart(int index) const
{
    for (CQvFigureObject* part : m_parts) {
        // The index is counted down only when the cast succeeds, so supports are passed over
        // without being counted. In support, span, support, span, support, index 1 gives the
        // fourth part. A negative index or one past the end gives null.
        if (auto* span = dynamic_cast<CBeamFigObj*>(part); span && index-- == 0)
            return span;
    }
    return nullptr;
}

CSupportFigObj* CBeamFigure::GetSupportPart(int index) const
{
    for (CQvFigureObject* part : m_parts) {
        if (auto* support = dynamic_cast<CSupportFigObj*>(part); support && index-- == 0)
            return support;
    }
    return nullptr;
}

int CBeamFigure::IndexOfBeamObject(const CBeamFigObj* span) const
{
    int index = 0;
    for (const CQvFigureObject* part : m_parts) {
        // Only addresses are compared here. The result counts spans, not list positions: the span
        // at list position 3 has index 1. A span that is not in the list gives -1.
        if (part == span)
            return index;
        index += dynamic_cast<const CBeamFigObj*>(part) ? 1 : 0;
    }
    return -1;
}

int CBeamFigure::IndexOfSupportObject(const CSupportFigObj* support) const
{
    int index = 0;
    for (const CQvFigureObject* part : m_parts) {
        if (part == support)
            return index;
        index += dynamic_cast<const CSupportFigObj*>(part) ? 1 : 0;
    }
    return -1;
}

CQvRecord* CBeamFigure::GetSpanRecordOf(const CQvDrawObject* piece) const
{
    const auto* span = piece ? dynamic_cast<const CBeamFigObj*>(piece->GetPart()) : nullptr;
    const int index = span ? IndexOfBeamObject(span) : -1;
    // The part's index serves as the record's row, which holds as long as the parts stand in the
    // order of the records.
    return index >= 0 && m_pSpanLayout ? m_pSpanLayout->RecordAt(0, index) : nullptr;
}

CQvRecord* CBeamFigure::GetSupportRecordOf(const CQvDrawObject* piece) const
{
    const auto* support = piece ? dynamic_cast<const CSupportFigObj*>(piece->GetPart()) : nullptr;
    const int index = support ? IndexOfSupportObject(support) : -1;
    return index >= 0 && m_pSupportLayout ? m_pSupportLayout->RecordAt(0, index) : nullptr;
}

CQvDrawObject* CBeamFigure::GetDrawObjectFor(CQvRecord* record)
{
    if (!record)
        return nullptr;
    CQvDrawObject* piece = nullptr;
    if (dynamic_cast<CKnuteOpplKBElem*>(record)) {
        CSupportFigObj* support = GetSupportPart(record->GetIndexInList());
        piece = support ? support->GetPiece(0) : nullptr;
    } else if (dynamic_cast<CStavQvElem*>(record)) {
        CBeamFigObj* span = GetSpanPart(record->GetIndexInList());
        piece = span ? span->GetPiece(0) : nullptr;
    }
    // The parts can lag behind the records, as when CreateObjects has kept the old ones. The piece
    // is therefore returned only if it leads back to the same record, not to another one now at
    // that index.
    return piece && piece->GetSourceRecord() == record ? piece : nullptr;
}

int CBeamFigure::SectionKindOf(CQvRecord* span)
{
    auto* bar = dynamic_cast<CStavQvElem*>(span);
    // The section at the start of the span stands for the whole span.
    CTGeomQvRec* geometry = bar ? bar->FindSectionAt(0.0f, false) : nullptr;
    return geometry ? geometry->GetInt(TG_KIND) : 0;
}

void CBeamFigure::CreateObjects()
{
    CStatBjelkQvRec* run = FindRunRecord();
    CQvRecordList* supports = run ? run->GetNodes() : nullptr;
    CStavKBList* spans = run ? run->GetSpans() : nullptr;
    // Three supports and two spans pass, as does a single support without spans. Three and three
    // return before anything is touched, so a model caught between two steps does not empty the
    // figure.
    if (!supports || !spans || supports->GetCount() == 0 || supports->GetCount() != spans->GetCount() + 1)
        return;
    // Both pointers refer to parts that are about to be deleted, and CommitPending would otherwise
    // follow them afterwards.
    m_pPendingSpan = nullptr;
    m_pPendingSupport = nullptr;
    DeleteParts();
    auto* previous = new CSupportFigObj(supports->GetAt(0)->GetInt(KO_TYPE), 0.0f, m_factor);
    AddPart(previous);
    // Positions are running sums of the lengths: spans of 4000 and 3000 put the supports at 0,
    // 4000 and 7000.
    float x = 0.0f;
    for (int i = 0; i < spans->GetCount(); ++i) {
        CQvRecord* span = spans->GetAt(i);
        const float length = span->GetFloat(SB_LENGTH);
        auto* part = new CBeamFigObj(x, length, SectionKindOf(span));
        // The span is added between its two supports, and MoveSpanEnd counts on that alternation
        // when it steps through the list.
        AddPart(part);
        part->SetLeftSupport(previous);
        previous->SetRightSpan(part);
        x += length;
        auto* support = new CSupportFigObj(supports->GetAt(i + 1)->GetInt(KO_TYPE), x, m_factor);
        AddPart(support);
        part->SetRightSupport(support);
        support->SetLeftSpan(part);
        previous = support;
        SetExtents(0.0f, x, 0.0f, 0.0f, FALSE);
    }
    if (CQvRecordDocument* document = GetRecordDocument())
        document->BroadcastHint(WM_QV_VALUESTORED, nullptr);
}

void CBeamFigure::RebuildWithLoads()
{
    CreateObjects();
    if (m_pLoadFigure)
        m_pLoadFigure->CreateObjects();
}

void CBeamFigure::Invalidate()
{
    CWnd* window = m_pView ? m_pView->GetViewWnd() : nullptr;
    // A figure without a view or a created window has nothing to repaint. FALSE leaves the
    // background unerased.
    if (window && window->GetSafeHwnd())
        window->Invalidate(FALSE);
}

void CBeamFigure::OnZoomed(const CQvRect& oldVisibleArea)
{
    ScrollToArea(*this, oldVisibleArea);
}

void CBeamFigure::DrawAll(CQvDrawing* surface)
{
    if (!m_parts.empty()) {
        surface->PushMapMode(MM_TEXT, TRUE);
        surface->PushViewportOrg(0, 0, TRUE);
        for (CQvFigureObject* part : m_parts)
            part->Draw(surface);
        surface->PopMapMode();
        surface->PopViewportOrg();
    }
    m_pSurface = nullptr;
}

// Record edits made elsewhere.

void CBeamFigure::OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination)
{
    CStatBjelkQvRec* run = FindRunRecord();
    // While the run itself is updating node positions, the cell changes that result are ignored.
    if (run && run->IsUpdatingNodePositions())
        return;
    CQvRecord* record = cell.GetRecord();
    const int kind = destination ? destination->GetValue() : -1;
    const int row = cell.GetRow();
    // Tells MoveSpanEnd and DragSupport not to mark a part as pending: the value is already in the
    // record, and CommitPending would write it once more.
    m_bReacting = 1;
    BeginViewUpdate();
    if (dynamic_cast<CStavQvElem*>(record)) {
        CBeamFigObj* span = GetSpanPart(row);
        if (kind == 0 && span) {
            // The cell holds a length, while MoveSpanEnd wants a position. For a span that starts
            // at 4000, a new length of 3500 puts its end at 7500, and all that lies to the right
            // follows.
            MoveSpanEnd(span, span->GetLeft() + cell.GetFloat(), FALSE);
            if (m_pLoadFigure)
                m_pLoadFigure->CreateObjects();
            if (CQvRecordDocument* document = GetRecordDocument())
                document->BroadcastHint(WM_QV_VALUESTORED, nullptr);
        } else if ((kind == 1 || kind == 2) && span && cell.GetFieldType() == QV_TYPE_INT) {
            span->SetSectionKind(cell.GetInt());
        }
    } else if (kind == 1 && dynamic_cast<CKnuteOpplKBElem*>(record)) {
        // Without commit only the symbol changes. The type is already stored, so it is neither
        // checked against the support's place nor written back.
        if (CSupportFigObj* support = GetSupportPart(row))
            SetSupportType(support, cell.GetInt(), FALSE);
    }
    Invalidate();
    EndViewUpdate();
    m_bReacting = 0;
}

void CBeamFigure::OnRecordInserted(CQvRecordRow&)
{
    BeginViewUpdate();
    RebuildWithLoads();
    EndViewUpdate();
}

void CBeamFigure::OnRecordsRemoved(CQvRecordRange& range)
{
    CStatBjelkQvRec* run = FindRunRecord();
    BeginViewUpdate();
    // The address of the list tells whether supports or spans were removed.
    if (run && range.m_pList == run->GetNodes())
        RemoveSupportParts(range.m_nFirst, range.m_nCount);
    else if (run && range.m_pList == run->GetSpans())
        RemoveSpanParts(range.m_nFirst, range.m_nCount);
    // A rebuild deletes every part, selected ones too. With a selection the parts are therefore
    // only patched by the calls above.
    if (m_selection.empty())
        RebuildWithLoads();
    Invalidate();
    EndViewUpdate();
}

void CBeamFigure::RemoveSupportParts(int index, int count)
{
    for (int i = 0; i < count; ++i) {
        // The same index is asked for each time, because the next support moves into the place of
        // the one removed. Removing two from index 1 takes the old supports 1 and 2. The
        // neighbouring spans lose their link but keep their position.
        CSupportFigObj* support = GetSupportPart(index);
        if (!support)
            return;
        if (CBeamFigObj* left = support->GetLeftSpan())
            left->SetRightSupport(nullptr);
        if (CBeamFigObj* right = support->GetRightSpan())
            right->SetLeftSupport(nullptr);
        if (m_pPendingSupport == support)
            m_pPendingSupport = nullptr;
        RemovePart(support);
    }
}

void CBeamFigure::RemoveSpanParts(int index, int count)
{
    for (int i = 0; i < count; ++i) {
        CBeamFigObj* span = GetSpanPart(index);
        if (!span)
            return;
        // What lies right of the span closes the gap.
        const float length = span->GetLength();
        const int at = IndexOfPart(span);
        for (int p = at + 1; p < GetPartCount(); ++p) {
            if (auto* later = dynamic_cast<CBeamFigObj*>(m_parts[static_cast<std::size_t>(p)]))
                later->MoveBy(-length);
            else if (auto* support = dynamic_cast<CSupportFigObj*>(m_parts[static_cast<std::size_t>(p)]))
                support->MoveBy(-length);
        }
        CBeamFigObj* previous = index > 0 ? GetSpanPart(index - 1) : nullptr;
        if (CSupportFigObj* right = span->GetRightSupport())
            right->SetLeftSpan(previous);
        if (CSupportFigObj* left = span->GetLeftSupport())
            left->SetRightSpan(nullptr);
        if (m_pPendingSpan == span)
            m_pPendingSpan = nullptr;
        RemovePart(span);
    }
}

// Deleting.

BOOL CBeamFigure::CanDelete(int row)
{
    if (!CQvFigure::CanDelete(row))
        return FALSE;
    // Several pieces are accepted without a look at each, since DeletePiece applies the rules
    // again piece by piece.
    if (m_selection.size() > 1)
        return TRUE;
    const CQvDrawObject* piece = m_selection.front();
    if (auto* support = dynamic_cast<CSupportFigObj*>(piece->GetPart()))
        return IndexOfSupportObject(support) > 0 && GetSupportPartCount() > 1;
    return dynamic_cast<CBeamFigObj*>(piece->GetPart()) != nullptr;
}

void CBeamFigure::DeletePiece(CQvDrawObject* piece)
{
    if (auto* support = dynamic_cast<CSupportFigObj*>(piece->GetPart())) {
        // Index 0 is the support at the beam's origin, from which the other positions are summed.
        if (IndexOfSupportObject(support) > 0 && GetSupportPartCount() > 1)
            DeleteSupport(support);
    } else if (auto* span = dynamic_cast<CBeamFigObj*>(piece->GetPart())) {
        CStatBjelkQvRec* run = FindRunRecord();
        const int index = IndexOfBeamObject(span);
        if (run && run->GetSpans()->CanRemoveAt(index))
            DeleteSpan(span);
    }
}

void CBeamFigure::DeleteSupport(CSupportFigObj* support)
{
    CStatBjelkQvRec* run = FindRunRecord();
    const int index = IndexOfSupportObject(support);
    if (!run || index < 0)
        return;
    BeginViewUpdate();
    const CBeamFigObj* right = support->GetRightSpan();
    // The joined length is worked out before the deletion, because OnRecordsRemoved may delete
    // these parts. Afterwards the pointer to the right span may only be tested for null, not
    // followed.
    const float length = (support->GetLeftSpan() ? support->GetLeftSpan()->GetLength() : 0.0f) +
                         (right ? right->GetLength() : 0.0f);
    CQvFigDestination originator(this, -1);
    run->GetNodes()->DeleteAtIndex(index, QV_FIGURE_ROW_CHANGE, &originator);
    // The span to the left takes over both lengths: removing the support between 4000 and 3000
    // writes 7000 to row index - 1. At the last support there is no right span, so nothing is
    // joined and nothing written.
    if (index > 0 && right)
        SetFloatValue(m_pSpanLayout.get(), length, SKI_LENGTH, index - 1, 0);
    EndViewUpdate();
}

void CBeamFigure::DeleteSpan(CBeamFigObj* span)
{
    CStatBjelkQvRec* run = FindRunRecord();
    const int index = IndexOfBeamObject(span);
    if (!run || index < 0)
        return;
    BeginViewUpdate();
    CQvFigDestination originator(this, -1);
    run->GetSpans()->DeleteAtIndex(index, QV_FIGURE_ROW_CHANGE, &originator);
    EndViewUpdate();
}
