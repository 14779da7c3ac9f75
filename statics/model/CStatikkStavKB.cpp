#include "statics/model/CStatikkStavKB.h"

#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CQvStivhetRec.h"
#include "statics/model/CStavAvsnittRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsStrings.h"

IMPLEMENT_SERIAL(CStatikkStavKB, CStatikkStav, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CStatikkStavKB)

void CStatikkStavKB::DefineFields(CQvDataExchange& dx)
{
    CStatikkStav::DefineFields(dx);
    DefineFloatField(dx, m_offset, SK_OFFSET, {.flags = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER,
                                               .format = "%.0f", .lower = -10000.0f, .upper = 10000.0f});
}

int CStatikkStavKB::ComputeStiffness(CStavQvElem* bar, CQvRecordList* stiffnessList, int)
{
    auto* record = stiffnessList ? dynamic_cast<CQvStivhetRec*>(stiffnessList->GetAt(0)) : nullptr;
    if (!bar || !record)
        return 0;
    CTGeomQvRec* section = bar->FindSectionAt(0.0f, true);
    auto* material = dynamic_cast<CGenMatQvRec*>(bar->GetRecordPtr(SB_MATERIAL));
    if (!section || !material)
        return 0;
    return record->Compute(bar->GetLength(), section->GetInertia(), material->GetEModulus());
}

namespace {

// Whether the area and the second moment of area of the section of every
// segment of the span lie within their fields.
bool SectionsAreValid(CStavQvElem* bar)
{
    CQvRecordList* segments = bar->GetSegments();
    for (POSITION pos = segments ? segments->GetHeadPosition() : nullptr; pos;) {
        auto* segment = dynamic_cast<CStavAvsnittRec*>(segments->GetNextRecord(pos));
        CTGeomQvRec* section = segment ? segment->GetSection(0.0f) : nullptr;
        if (section && !HoldValidNumbers(*section, {TG_AREA, TG_INERTIA}))
            return false;
    }
    return true;
}

} // namespace

int CStatikkStavKB::CheckBarData(CStavQvElem* bar)
{
    if (!bar->GetStartNode() || !bar->GetEndNode())
        return IDS_ST_MISSING_NODE;
    // A span needs a stiffness: a material with a modulus, a section with a
    // second moment of area, and a length. Without them its flexibility has
    // no inverse, and a span of length 0 has no stations either. A section
    // or a length that its field does not allow (left by a file or a
    // program) counts as missing.
    auto* material = dynamic_cast<CGenMatQvRec*>(bar->GetRecordPtr(SB_MATERIAL));
    if (!material || !(material->GetEModulus() > 0.0f))
        return IDS_ST_MISSING_MATERIAL;
    CTGeomQvRec* section = bar->FindSectionAt(0.0f, false);
    if (!section || !(section->GetInertia() > 0.0f) || !SectionsAreValid(bar))
        return IDS_ST_MISSING_GEOMETRY;
    if (bar->GetLength() == 0.0f)
        return IDS_ST_ZERO_LENGTH;
    if (!HoldsValidNumber(*bar, SB_LENGTH))
        return IDS_ST_MISSING_GEOMETRY;
    return 0;
}

namespace {

struct Support {
    float x = 0.0f;
    float offset = 0.0f;
    float width = 0.0f;
};

Support SupportOf(CKnuteQvElem* node)
{
    Support support;
    if (!node)
        return support;
    support.x = node->GetX();
    if (auto* supported = dynamic_cast<CKnuteOpplKBElem*>(node)) {
        support.offset = supported->GetFloat(KO_OFFSET);
        support.width = supported->GetFloat(KO_WIDTH);
    }
    return support;
}

} // namespace

float CStatikkStavKB::StartPosition(int flags) const
{
    CStavQvElem* bar = GetBar();
    const Support start = SupportOf(bar ? bar->GetStartNode() : nullptr);
    float d = 0.0f;
    if (flags & SK_WITH_OFFSET)
        d = start.offset;
    else if (flags & SK_OUTER_FACE)
        d = -start.width / 2.0f;
    else if (flags & SK_INNER_FACE)
        d = start.width / 2.0f;
    return (flags & SK_ALONG_BEAM) ? start.x + d : d;
}

float CStatikkStavKB::EndPosition(int flags) const
{
    CStavQvElem* bar = GetBar();
    const Support end = SupportOf(bar ? bar->GetEndNode() : nullptr);
    const Support start = SupportOf(bar ? bar->GetStartNode() : nullptr);
    float d = 0.0f;
    if (flags & SK_WITH_OFFSET)
        d = end.offset;
    else if (flags & SK_OUTER_FACE)
        d = end.width / 2.0f;
    else if (flags & SK_INNER_FACE)
        d = -end.width / 2.0f;
    return (flags & SK_ALONG_BEAM) ? end.x + d : end.x - start.x + d;
}
