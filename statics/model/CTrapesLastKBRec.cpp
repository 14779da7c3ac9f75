#include "statics/model/CTrapesLastKBRec.h"

#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/LoadFormulas.h"
#include "statics/model/RecordCast.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsStrings.h"

IMPLEMENT_SERIAL(CTrapesLastKBRec, CEnkLastQvRec, 510 | VERSIONABLE_SCHEMA)

void CTrapesLastKBRec::CopyFrom(CQvRecord* other)
{
    CEnkLastQvRec::CopyFrom(other);
    TakeOverLoad(other, {}); // a trapezoid uses every field
}

namespace {

Trapezoid ShapeOf(double a, double c, double q1, double q2)
{
    Trapezoid shape;
    shape.a = a;
    shape.c = c;
    shape.q1 = q1;
    shape.q2 = q2;
    return shape;
}

} // namespace

int CTrapesLastKBRec::FixedEndForces(int endCodes, float L, CQvEndKreftRec* endForces)
{
    const Trapezoid shape = ShapeOf(A(), C(), Q1(), Q2());
    if (!shape.IsEmpty())
        AddEndForces(endForces, TrapezoidEndForces(shape, L, SpanEndsOf(endCodes)));
    return 1;
}

SectionLoad CTrapesLastKBRec::SectionLoadOf() const
{
    SectionLoad load;
    load.shape = ShapeOf(A(), C(), Q1(), Q2());
    if (!load.shape.IsEmpty())
        load.kind = SectionLoad::Kind::Trapezoid;
    return load;
}

int CTrapesLastKBRec::SectionForcesAt(int, float, float x, CTLastSnittRec* record)
{
    // An empty trapezoid adds nothing, not even a row of zeros.
    const SectionLoad load = SectionLoadOf();
    if (load.kind != SectionLoad::Kind::None)
        AddSectionForces(record, load.At(x));
    return 1;
}

int CTrapesLastKBRec::ShearReductionAt(int endCodes, float L, float x, CTLastSnittRec* record)
{
    const Trapezoid shape = ShapeOf(A(), C(), Q1(), Q2());
    if (!shape.IsEmpty())
        AddDeductibleShear(record, TrapezoidDeductibleShear(shape, x, ZonesAt(record, endCodes, L)));
    return 1;
}

int CTrapesLastKBRec::Check()
{
    CStavQvElem* bar = GetBar();
    if (!bar || !bar->GetStartNode())
        return IDS_ST_LOAD_SPAN_MISSING;
    // A position or a length that its field does not allow (left by a file
    // or a program) puts the load outside its span; a length that ends the
    // load beyond the beam is reported as such.
    if (!StartsOnSpan(bar->GetLength()) || !(m_length >= 0.0f))
        return IDS_ST_LOAD_OUTSIDE_SPAN;
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    CQvRecordList* nodes = run ? *run->GetChildList(ST_LIST_NODES) : nullptr;
    auto* last = nodes && nodes->GetCount() ? dynamic_cast<CKnuteQvElem*>(nodes->GetAt(nodes->GetCount() - 1)) : nullptr;
    if (last && bar->GetStartNode()->GetX() + m_x1 + m_length > last->GetX())
        return IDS_ST_TRAPEZOID_BEYOND_BEAM;
    if (!HoldsValidNumber(*this, EL_LENGTH))
        return IDS_ST_LOAD_OUTSIDE_SPAN;
    return CheckIntensities({EL_Q1, EL_Q2});
}

namespace {

// A new trapezoid in the list with the other values of the load, on the
// span from a with the length c and the intensities q1 and q2 (stored
// without change hooks, after it was put into the list).
CTrapesLastKBRec* NewPiece(CQvRecordList* parts, CQvRecord* load, CQvRecord* span, float a, float c, float q1,
                           float q2)
{
    CQvRecord* record = parts ? parts->CreateRecord(LT_TRAPEZOID, EL_TYPE) : nullptr;
    auto* piece = dynamic_cast<CTrapesLastKBRec*>(record);
    if (!piece) {
        delete record;
        return nullptr;
    }
    if (!parts->AddTail(piece))
        return nullptr;
    piece->CopyFieldsFrom(load, -1, false);
    piece->PutRecordPtr(span, EL_SPAN);
    piece->PutFloat(a, EL_X1);
    piece->PutFloat(c, EL_LENGTH);
    piece->PutFloat(q1, EL_Q1);
    piece->PutFloat(q2, EL_Q2);
    return piece;
}

} // namespace

void CTrapesLastKBRec::SplitAtSpanEnd(float L, CEnkLastQvRec*& first, int copy)
{
    first = nullptr;
    if (!(m_length >= Trapezoid::kShortest))
        return;
    auto* loadCase = RecordCast<CLastQvRec>(GetParentRecord());
    CQvRecordList* parts = loadCase ? loadCase->GetSplitLoads() : nullptr;
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    if (!parts || !run)
        return;

    // A load that starts beyond its span lies on a later span; a load that
    // starts beyond the beam has no part on it (the load check reports it).
    CQvRecord* span = GetSpan();
    float a = m_x1;
    float length = L;
    while (a > length) {
        a -= length;
        span = run->GetNextSpan(span);
        if (!span)
            return;
        length = span->GetFloat(SB_LENGTH);
    }
    const bool moved = span != GetSpan();
    if (a + m_length <= length) {
        if (!moved)
            return;
        // The user's load keeps its place; its part on the later span is a
        // piece of its own.
        first = copy ? NewPiece(parts, this, span, a, m_length, m_q1, m_q2) : nullptr;
        if (!copy) {
            PutRecordPtr(span, EL_SPAN);
            PutFloat(a, EL_X1);
        }
        return;
    }

    const float c = m_length;
    const float q1 = m_q1;
    const float q2 = m_q2;
    const float g = length - a;
    const float qs = static_cast<float>(q1 + (static_cast<double>(q2) - q1) * g / c);
    CTrapesLastKBRec* piece = this;
    if (copy) {
        piece = NewPiece(parts, this, span, a, g, q1, qs);
    } else {
        PutRecordPtr(span, EL_SPAN);
        PutFloat(a, EL_X1);
        PutFloat(g, EL_LENGTH);
        PutFloat(qs, EL_Q2);
    }
    first = piece;
    CQvRecord* next = run->GetNextSpan(span);
    CTrapesLastKBRec* rest = next ? NewPiece(parts, this, next, 0.0f, c - g, qs, q2) : nullptr;
    if (rest) {
        CEnkLastQvRec* ignored = nullptr;
        rest->SplitAtSpanEnd(next->GetFloat(SB_LENGTH), ignored, 0);
    }
}
