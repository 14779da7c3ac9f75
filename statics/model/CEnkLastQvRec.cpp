/*
 * Provides what the load types share: fields, checks, and the adding of their results to end-force
 * and section records. The calculation hooks do nothing here, so a derived load overrides those
 * that apply to it and passes its results to AddEndForces, AddSectionForces or AddDeductibleShear.
 * These add to what other loads have left, so the target must be cleared before a new calculation.
 * The span pointer ties the load to its bar, on which the position checks depend.
 */
#include "statics/model/CEnkLastQvRec.h"

#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CQvKEndKreftRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTLastSnittRec.h"
#include "statics/model/LoadFormulas.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsStrings.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CEnkLastQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CEnkLastQvRec)

void CEnkLastQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineIntField(dx, m_type, EL_TYPE, {.flags = QV_FIELD_KIND});
    DefinePtrField(dx, m_span, EL_SPAN);
    DefineIntField(dx, m_value2, EL_VALUE_2);
    DefineIntField(dx, m_value3, EL_VALUE_3);
    DefineFloatField(dx, m_x1, EL_X1);
    DefineFloatField(dx, m_length, EL_LENGTH);
    DefineFloatField(dx, m_q1, EL_Q1);
    DefineFloatField(dx, m_q2, EL_Q2);
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->DefineChildFields(dx, this, ST_LIST_LOADS);
}

CQvRecord* CEnkLastQvRec::GetRelatedRecord(int kind, int index)
{
    if (kind == EL_SPAN)
        return RunListRecordAt(this, ST_LIST_SPANS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

// Answers 1 without adding anything, so a load type with no override contributes no end forces and
// does not stop the calculation.
int CEnkLastQvRec::FixedEndForces(int, float, CQvEndKreftRec*)
{
    return 1;
}

int CEnkLastQvRec::SectionForcesAt(int, float, float, CTLastSnittRec*)
{
    return 1;
}

SectionLoad CEnkLastQvRec::SectionLoadOf() const
{
    return {};
}

int CEnkLastQvRec::ShearReductionAt(int, float, float, CTLastSnittRec*)
{
    return 1;
}

void CEnkLastQvRec::SplitAtSpanEnd(float, CEnkLastQvRec*& first, int)
{
    // Null tells the caller that nothing was split, and ClearSplitLoads then has nothing to do.
    first = nullptr;
}

void CEnkLastQvRec::ClearSplitLoads(CEnkLastQvRec* first)
{
    if (!first)
        return;
    // The parts lie in a list of the load case, not of this load. The whole list is emptied, so
    // parts needed from another split must be used before this call.
    if (auto* loadCase = dynamic_cast<CLastQvRec*>(GetParentRecord())) {
        if (CQvRecordList* parts = loadCase->GetSplitLoads())
            parts->RemoveAll();
    }
}

void CEnkLastQvRec::ResetState(bool loading)
{
    CQvRecord::ResetState(loading);
    // The stored type follows the record's own type code; a negative code means none is set and
    // leaves the field alone.
    if (m_nTypeCode >= 0 && m_type != m_nTypeCode)
        PutInt(m_nTypeCode, EL_TYPE);
}

void CEnkLastQvRec::TakeOverLoad(CQvRecord* other, std::initializer_list<int> unusedFields)
{
    // Undo and redo restore the fields themselves, and copying here would overwrite them.
    if (!other || GetDocumentOperation() == QV_DOCOP_UNDO_REDO)
        return;
    CopyFieldsFrom(other, -1, false);
    // Cleared after the copy, since values the other load type used would otherwise stay behind in
    // fields this one ignores.
    for (const int fieldId : unusedFields)
        SetFloat(0.0f, 0, nullptr, fieldId);
}

CStavQvElem* CEnkLastQvRec::GetBar()
{
    return dynamic_cast<CStavQvElem*>(GetSpan());
}

void CEnkLastQvRec::AddEndForces(CQvEndKreftRec* endForces, const SpanEndForces& forces)
{
    if (!endForces)
        return;
    // Row 0 is the left end and row 1 the right, with the moment in column 0 and the shear in
    // column 1.
    CQvMatrise matrix(2, 3);
    matrix.At(0, 0) = forces.ML;
    matrix.At(0, 1) = forces.VL;
    matrix.At(1, 0) = forces.MR;
    matrix.At(1, 1) = forces.VR;
    endForces->Add(EK_MATRIX_END_FORCES, matrix);
}

void CEnkLastQvRec::AddSectionForces(CTLastSnittRec* record, const SectionContribution& contribution)
{
    if (!record)
        return;
    // The third place belongs to the deductible shear, which AddDeductibleShear fills with zeros
    // in the first two, so neither call disturbs the other's sums.
    const double row[3] = {contribution.M, contribution.V, 0.0};
    record->Accumulate(row);
}

void CEnkLastQvRec::AddDeductibleShear(CTLastSnittRec* record, double w)
{
    if (!record)
        return;
    const double row[3] = {0.0, 0.0, w};
    record->Accumulate(row);
}

namespace {

float SupportWidth(CKnuteQvElem* node)
{
    // Other kinds of node, or no node, count as a support of width 0.
    auto* support = dynamic_cast<CKnuteOpplKBElem*>(node);
    return support ? support->GetFloat(KO_WIDTH) : 0.0f;
}

} // namespace

ShearZones CEnkLastQvRec::ZonesAt(CTLastSnittRec* record, int endCodes, float L)
{
    // The record must already lie in its station, as depth and bar are found through its parent.
    auto* station = record ? dynamic_cast<CQvTverrElem*>(record->GetParentRecord()) : nullptr;
    CStavQvElem* bar = station ? station->GetParent() : nullptr;
    const double depth = station ? station->GetEffectiveDepth(1) : 0.0;
    const double leftFace = bar ? SupportWidth(bar->GetStartNode()) / 2.0 : 0.0;
    // The faces lie half a support width in from the ends: with L 6000 and both widths 300 they
    // are at 150 and 5850. Without a bar they are at 0 and L.
    const double rightFace = static_cast<double>(L) - (bar ? SupportWidth(bar->GetEndNode()) / 2.0 : 0.0);
    return ShearZones(depth, leftFace, rightFace, endCodes);
}

int CEnkLastQvRec::CheckSpanAndPosition(bool placed, std::initializer_list<int> intensities)
{
    CStavQvElem* bar = GetBar();
    if (!bar)
        return IDS_ST_LOAD_SPAN_MISSING;
    // Loads that cover the whole span pass placed as false and skip the position check. The first
    // failing check gives the message id; 0 means that all passed.
    if (placed && !StartsOnSpan(bar->GetLength()))
        return IDS_ST_LOAD_OUTSIDE_SPAN;
    return CheckIntensities(intensities);
}

bool CEnkLastQvRec::StartsOnSpan(float length) const
{
    // Both ends of the span are included, so a load at exactly x1 = length is accepted.
    return m_x1 >= 0.0f && m_x1 <= length && HoldsValidNumber(*this, EL_X1);
}

int CEnkLastQvRec::CheckIntensities(std::initializer_list<int> intensities) const
{
    return HoldValidNumbers(*this, intensities) ? 0 : static_cast<int>(IDS_ST_LOAD_SIZE);
}
