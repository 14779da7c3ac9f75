/*
 * Computes the self weight of spans and keeps one uniform load per span in step with it. The
 * specific weight comes from the run's first material and is cached; the area comes from the
 * section at the span's start. GetBarLoad joins the two, and SetBarLoad and UpdateBarLoad write
 * the result into the case's load list. UpdateForSection repeats the update for the spans that a
 * changed section touches.
 */
#include "statics/model/CEgenLastKBRec.h"

#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"

IMPLEMENT_SERIAL(CEgenLastKBRec, CLastKBRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// kg/m3 times mm2 gives kN/m with this factor (gravity 10 m/s2).
constexpr double kWeightFactor = 1e-8;

CTGeomQvRec* SectionAtStart(CQvRecord* span)
{
    auto* bar = dynamic_cast<CStavQvElem*>(span);
    return bar ? bar->FindSectionAt(0.0f, true) : nullptr;
}

} // namespace

int CEgenLastKBRec::RefreshWeight()
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    CQvRecord* material = run ? run->GetFirstMaterial() : nullptr;
    m_weight = material ? material->GetFloat(GM_WEIGHT) : 0.0f;
    // A weight of 0 counts as not read, so GetWeight tries again at its next call.
    m_valid = m_weight > 0.0f ? 1 : 0;
    return m_valid;
}

int CEgenLastKBRec::GetWeight(float& weight)
{
    // A valid weight is not read again here; after a change of material RefreshWeight must run
    // first, or the loads keep the old weight.
    if (!m_valid)
        RefreshWeight();
    weight = m_weight;
    return m_valid;
}

int CEgenLastKBRec::GetBarLoad(CQvRecord* span, float& q)
{
    q = 0.0f;
    CTGeomQvRec* section = SectionAtStart(span);
    float weight = 0.0f;
    if (!section || !GetWeight(weight))
        return 0;
    // With 2500 kg/m3 and 90000 mm2: 2500 * 90000 * 1e-8 = 2.25 kN/m. The product is formed in
    // double and narrowed last.
    q = static_cast<float>(static_cast<double>(weight) * section->GetArea() * kWeightFactor);
    return 1;
}

CQvRecord* CEgenLastKBRec::FindBarLoad(CQvRecord* span) const
{
    if (!m_loads || !span)
        return nullptr;
    POSITION pos = m_loads->GetHeadPosition();
    return m_loads->FindNextByRecordPtr(EL_SPAN, span, pos);
}

int CEgenLastKBRec::SetBarLoad(CQvRecord* span, int add)
{
    if (!m_loads || !span)
        return 0;
    if (!add) {
        const POSITION pos = m_loads->FindPosByRecordPtr(EL_SPAN, span, nullptr);
        if (!pos)
            return 0;
        m_loads->Remove(pos);
        return 1;
    }
    // Worked out before a record is made, so a span without a section or weight leaves the list
    // unchanged.
    float q = 0.0f;
    if (!GetBarLoad(span, q))
        return 0;
    // The values go in after the load is in the list, which gives a new
    // record its declared initial values.
    CQvRecord* load = m_loads->CreateRecord(LT_UNIFORM, EL_TYPE);
    if (!load)
        return 0;
    if (!m_loads->AddTail(load))
        return 0;
    load->PutRecordPtr(span, EL_SPAN);
    load->PutFloat(q, EL_Q1);
    return 1;
}

int CEgenLastKBRec::UpdateBarLoad(CQvRecord* span)
{
    CQvRecord* load = FindBarLoad(span);
    float q = 0.0f;
    // A span without a load in this case is not given one here; the answer is 0.
    if (!load || !GetBarLoad(span, q))
        return 0;
    load->SetRecordPtr(span, 0, nullptr, EL_SPAN);
    load->SetFloat(q, 0, nullptr, EL_Q1);
    return 1;
}

int CEgenLastKBRec::UpdateForSection(CTGeomQvRec* geometry)
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    CQvRecordList* spans = run ? run->GetSpans() : nullptr;
    if (!spans)
        return 1;
    int result = 1;
    for (POSITION pos = spans->GetHeadPosition(); pos;) {
        CQvRecord* span = spans->GetNextRecord(pos);
        // A failure does not stop the loop: the remaining spans are still updated and only the
        // answer turns to 0.
        if (SectionAtStart(span) == geometry && !UpdateBarLoad(span))
            result = 0;
    }
    return result;
}
