/*
 * Keeps bar groups consistent from input to calculation. A new record takes its defaults from the
 * reinforcement data of its list, found through the parent record, the run and the material. Edits
 * pass through OnChanged, which keeps start, end and length in step, while the generator stores
 * matching values through SetRoundedFields. Both transfers end in CopyToMember, which turns
 * positions along the part into positions along one member. The face flag chooses the defaults and
 * the member's bar list, so ResetState sets it first.
 */
#include "programs/qvsoil/model/CLArmSGeoRec.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CKLArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/QvChangeFlags.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/ReinforcementLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"

#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CLArmSGeoRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CLArmFGeoRec, CLArmSGeoRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CSArmSGeoRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CLArmSGeoRec)
IMPLEMENT_FIELD_MAP(CLArmFGeoRec)
IMPLEMENT_FIELD_MAP(CSArmSGeoRec)

namespace {

// A record that stands in no run keeps the formats given in its own DefineFields.
void AdjustForType(CQvDataExchange& dx, CQvRecord& record, int typeId)
{
    if (CTekKjoringRec* run = CTekKjoringRec::Of(&record))
        run->DefineChildFields(dx, &record, typeId);
}

} // namespace

void CLArmSGeoRec::DefineGroupFields(CQvDataExchange& dx, int typeId)
{
    CQvElemData::DefineFields(dx);
    DefineFloatField(dx, m_diameter, LA_DIAMETER, {.format = "%.1f"});
    DefineIntField(dx, m_count, LA_COUNT);
    DefineFloatField(dx, m_cover, LA_COVER, {.format = "%.0f"});
    DefineFloatField(dx, m_spacing, LA_SPACING, {.format = "%.0f"});
    DefineFloatField(dx, m_start, LA_START, {.format = "%.0f"});
    DefineFloatField(dx, m_end, LA_END, {.format = "%.0f"});
    DefineFloatField(dx, m_length, LA_LENGTH, {.format = "%.0f"});
    DefineFloatField(dx, m_startFactor, LA_START_FACTOR, {.format = "%.2f"});
    DefineFloatField(dx, m_endFactor, LA_END_FACTOR, {.format = "%.2f"});
    DefineIntField(dx, m_marker, LA_MARKER);
    DefinePtrField(dx, m_reference, LA_REFERENCE);
    AdjustForType(dx, *this, typeId);
}

void CLArmSGeoRec::DefineFields(CQvDataExchange& dx)
{
    DefineGroupFields(dx, GT_LIST_BASE_BOTTOM);
}

void CLArmFGeoRec::DefineFields(CQvDataExchange& dx)
{
    DefineGroupFields(dx, GT_LIST_BASE_BOTTOM);
    DefineFloatField(dx, m_lateralStart, LA_LATERAL_START, {.format = "%.0f"});
    DefineFloatField(dx, m_lateralEnd, LA_LATERAL_END, {.format = "%.0f"});
    // A second pass, after the lateral fields are defined, so that the run can reach them too; the
    // pass in DefineGroupFields comes before they exist.
    AdjustForType(dx, *this, GT_LIST_BOTTOM_X);
}

void CSArmSGeoRec::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefineFloatField(dx, m_diameter, SA_DIAMETER, {.format = "%.1f"});
    DefineIntField(dx, m_count, SA_COUNT);
    DefineFloatField(dx, m_cover, SA_COVER, {.format = "%.0f"});
    AdjustForType(dx, *this, GT_LIST_COLUMN_BARS);
}

// The list's data.

namespace {

// The general reinforcement data of the list that holds the record.
CKGenArmQvRec* DataOfList(const CQvRecord& record)
{
    const CQvRecord* owner = record.GetParentRecord();
    // A record without parent gives list type 0, which ends the search with null before the run is
    // asked.
    const int listType = owner ? owner->GetChildListType(record.GetOwnerList()) : 0;
    const CQvGeotekKjor* run = listType ? CQvGeotekKjor::Of(&record) : nullptr;
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    const CBMatGeotRec* material = problem ? problem->GetMaterial() : nullptr;
    return material ? material->GetReinforcementDataForList(listType) : nullptr;
}

// The whole tens below, times ten: the roundings of the generator, in
// single precision. (Below zero too: a start of -500 stays -500, and a
// start moves down and an end up on either side of zero.)
float Tens(float value, float add)
{
    // A spacing of 157 gives 15.7 + 0.08 and so 150; a start of 158.5 gives 15.85 + 0.2 and so
    // 160; an end of 153 gives 15.3 + 0.8 and so 160, but 151 gives 150.
    return std::floor(value * 0.1f + add) * 10.0f;
}

} // namespace

CKGenArmQvRec* CLArmSGeoRec::GetReinforcementData() const
{
    return DataOfList(*this);
}

void CLArmSGeoRec::ResetState(bool loading)
{
    // The flag is not stored, so it is taken from the list on loading too, and before the
    // defaults, which depend on it.
    if (const auto* list = dynamic_cast<const CLArmSGeoListe*>(GetOwnerList()))
        m_faceFlag = list->GetFaceFlag();
    if (!loading) {
        if (const CKGenArmQvRec* data = GetReinforcementData()) {
            const bool bottom = m_faceFlag != 0;
            PutFloat(data->GetFloat(bottom ? GA_BOTTOM_DIAMETER : GA_TOP_DIAMETER), LA_DIAMETER);
            PutFloat(data->GetFloat(bottom ? GA_BOTTOM_COVER : GA_TOP_COVER), LA_COVER);
        }
    }
    CQvElemData::ResetState(loading);
}

// Start, end and length.

bool CLArmSGeoRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // Acts once, after the last change of a series. The SetFloat calls below can come back into
    // this method, and m_bAdjusting keeps them from adjusting again.
    const bool follow = (flags & QV_CHANGE_POST_HOOK) && !(flags & QV_CHANGE_MORE_FOLLOW) && !m_bAdjusting;
    if (follow && (fieldId == LA_START || fieldId == LA_END || fieldId == LA_LENGTH)) {
        m_bAdjusting = true;
        if (fieldId == LA_LENGTH) {
            // The length moves the end, not the start: start 200 and length 1500 give end 1700.
            SetFloat(m_start + m_length, 0, nullptr, LA_END);
        } else {
            // The edited bound wins and pulls the other along: a start of 800 against an end of
            // 500 sets the end to 800, and the length becomes 0.
            if (m_start > m_end)
                SetFloat(fieldId == LA_START ? m_start : m_end, 0, nullptr, fieldId == LA_START ? LA_END : LA_START);
            SetFloat(m_end - m_start, 0, nullptr, LA_LENGTH);
        }
        m_bAdjusting = false;
    }
    CQvElemData::OnChanged(value, flags, sender, fieldId);
    return true;
}

// The generator.

float CLArmSGeoRec::RoundSpacing(float spacing)
{
    return Tens(spacing, 0.08f);
}

float CLArmSGeoRec::RoundStart(float start)
{
    return Tens(start, 0.2f);
}

float CLArmSGeoRec::RoundEnd(float end)
{
    return Tens(end, 0.8f);
}

void CLArmSGeoRec::SetRoundedFields(float diameter, int count, float cover, float spacing, float start, float end,
                                    int marker, float startFactor, float endFactor)
{
    PutFloat(diameter, LA_DIAMETER);
    PutFloat(cover, LA_COVER);
    PutInt(count, LA_COUNT);
    PutFloat(RoundSpacing(spacing), LA_SPACING);
    const float x1 = RoundStart(start);
    const float x2 = RoundEnd(end);
    PutFloat(x1, LA_START);
    PutFloat(x2, LA_END);
    // Taken from the rounded ends, so that the three stored values agree: 203 to 1498 is stored as
    // 200 to 1500 with length 1300.
    PutFloat(x2 - x1, LA_LENGTH);
    PutFloat(startFactor, LA_START_FACTOR);
    PutFloat(endFactor, LA_END_FACTOR);
    PutInt(marker, LA_MARKER);
}

void CLArmFGeoRec::SetValues(float diameter, int count, float cover, float spacing, float start, float end,
                             int marker, float startFactor, float endFactor, float lateralStart, float lateralEnd)
{
    SetRoundedFields(diameter, count, cover, spacing, start, end, marker, startFactor, endFactor);
    PutFloat(RoundStart(lateralStart), LA_LATERAL_START);
    PutFloat(RoundEnd(lateralEnd), LA_LATERAL_END);
}

// The weight.

double CLArmSGeoRec::BarWeight() const
{
    // With diameter 12 and length 1000 this is 113.1 mm2 x 1000 mm x 7.85e-6 = 0.89 kg.
    return std::numbers::pi / 4.0 * m_diameter * m_diameter * m_length * GT_STEEL_WEIGHT;
}

double CLArmSGeoRec::GetWeight() const
{
    // A group given by its count has no spacing: its bars are weighed.
    if (m_spacing > 0.0f)
        return 1000.0 / m_spacing * BarWeight();
    return m_count * BarWeight();
}

double CLArmFGeoRec::GetWeight() const
{
    // The quotient is not rounded to whole bars: an extent of 1500 at spacing 200 weighs 7.5 bars.
    if (m_spacing > 0.0f)
        return (double(m_lateralEnd) - m_lateralStart) / m_spacing * BarWeight();
    return m_count * BarWeight();
}

// Onto the members.

int CLArmSGeoRec::CopyToMember(bool withSections, CStavQvElem* member, float start, float end, float spacing)
{
    // A group that only touches the member at one end counts as outside, and nothing is added; the
    // answer 1 says that nothing failed.
    if (m_end <= start || m_start >= end)
        return 1;
    CQvRecordList** bars = member ? member->GetChildList(m_faceFlag ? CM_LIST_BOTTOM_BAR_DATA : CM_LIST_TOP_BAR_DATA)
                                  : nullptr;
    const POSITION pos = bars && *bars ? (*bars)->AddTail(nullptr) : nullptr;
    auto* bar = pos ? dynamic_cast<CKLArmSQvRec*>((*bars)->GetRecordAt(pos)) : nullptr;
    if (!bar)
        return 0;
    bar->PutFloat(m_diameter, LS_DIAMETER);
    bar->PutInt(m_count, LS_BARS);
    bar->PutFloat(m_cover, LS_COVER);
    bar->PutFloat(spacing, LS_SPACING);
    // Not clipped to the member: a group from 500 to 3000 on a member from 1000 to 2000 gets start
    // -500 and end 2000.
    bar->PutFloat(m_start - start, LS_START);
    bar->PutFloat(m_end - start, LS_END);
    bar->PutFloat(m_startFactor, LS_START_FACTOR);
    bar->PutFloat(m_endFactor, LS_END_FACTOR);
    return withSections ? bar->PlaceInSections() : 1;
}

int CLArmSGeoRec::TransferToMember(bool withSections, CStavQvElem* member, float start, float end)
{
    return CopyToMember(withSections, member, start, end, m_spacing);
}

int CLArmFGeoRec::TransferToMember(bool withSections, CStavQvElem* member, float start, float end,
                                   float sectionWidth)
{
    float share = 1.0f;
    const float lateral = m_lateralEnd - m_lateralStart;
    // A group given by count keeps share 1. Otherwise the spacing grows so that the number of bars
    // stays: 600 of a width of 1500 is a share of 0.4, and spacing 100 becomes 250, 6 bars either
    // way. The tests also keep the divisor above zero.
    if (m_count == 0 && sectionWidth > 0.0f && lateral > 0.0f)
        share = lateral / sectionWidth;
    return CopyToMember(withSections, member, start, end, RoundSpacing(m_spacing / share));
}

// The splice bars.

void CSArmSGeoRec::ResetState(bool loading)
{
    if (!loading) {
        // There is no face flag here; the values are read from the bottom fields of the list's
        // data.
        if (const CKGenArmQvRec* data = DataOfList(*this)) {
            PutFloat(data->GetFloat(GA_BOTTOM_DIAMETER), SA_DIAMETER);
            PutFloat(data->GetFloat(GA_BOTTOM_COVER), SA_COVER);
        }
    }
    CQvElemData::ResetState(loading);
}
