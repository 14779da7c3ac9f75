/*
 * Keeps one group of longitudinal bars consistent while it is edited, and starts the recalculation
 * of the beam. Validation saves the old range and diameter, and the phase after the change
 * corrects the depth, brings start, end and length into step and redistributes the bars of the
 * face. The corrections run through the same OnChanged, and m_guard stops them from starting the
 * follow-up again. The face and flange marks come from the owning list in ResetState and decide
 * the direction of the depth and the kind of recalculation.
 */
#include "programs/qvbeam/model/CKLArmSKBRec.h"

#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ReinforcementBars.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoItem.h"
#include "framework/model/CQvUndoList.h"
#include "platform/base/ScopeGuard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamReinforcement.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "statics/model/CTGeomQvRec.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CKLArmSKBRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKLArmSKBRec)

namespace {

// A group shorter than this takes no layer and starts no recalculation, mm.
constexpr float kShortGroup = 100.0f;
// The calculation state that most changes of a bar group leave.
constexpr int kKeptByBars = 0x0C12;
constexpr int kKeepsAll = 0xffff;

} // namespace

void CKLArmSKBRec::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefineFloatField(dx, m_diameter, LA_DIAMETER);
    DefineIntField(dx, m_bars, LA_BARS);
    DefineFloatField(dx, m_depth, LA_DEPTH);
    DefineFloatField(dx, m_spacing, LA_SPACING);
    DefineFloatField(dx, m_start, LA_START);
    DefineFloatField(dx, m_end, LA_END);
    DefineFloatField(dx, m_length, LA_LENGTH);
    DefineFloatField(dx, m_startFactor, LA_START_FACTOR);
    DefineFloatField(dx, m_endFactor, LA_END_FACTOR);
    DefineIntField(dx, m_layer, LA_LAYER);
    DefinePtrField(dx, m_span, LA_SPAN, {.flags = QV_FIELD_OPTIONAL_PTR});
    AdjustFieldsForType(dx, *this, QB_LIST_BOTTOM_BARS);
}

CKLArmSKBListe* CKLArmSKBRec::GetList() const
{
    return dynamic_cast<CKLArmSKBListe*>(GetOwnerList());
}

void CKLArmSKBRec::ResetState(bool loading)
{
    CQvElemData::ResetState(loading);
    // Taken before the return for loading, because the marks are not among the stored fields and a
    // loaded record needs them too.
    if (const CKLArmSKBListe* list = GetList()) {
        m_face = list->IsBottom();
        m_flange = list->IsFlangeDistribution();
    }
    if (loading)
        return;
    CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    const CQvRecord* data = run ? run->GetGeneralReinforcement() : nullptr;
    if (!data)
        return;
    float diameter = 0.0f;
    float depth = 0.0f;
    if (m_flange) {
        diameter = data->GetFloat(GA_FLANGE_DIAMETER);
        depth = data->GetFloat(GA_FLANGE_COVER) + diameter / 2.0f;
    } else if (m_face) {
        diameter = data->GetFloat(GA_BOTTOM_DIAMETER);
        CTGeomQvRec* standard = run->FindStandardSection();
        // The depth is measured from the top to the bar centre. Height 500, cover 35 and a 20 mm
        // bar give 500 - 35 - 10 = 455. Without a standard section there is no height to measure
        // from, and the top cover is used.
        depth = standard ? static_cast<float>(standard->GetHeight()) - data->GetFloat(GA_BOTTOM_COVER) - diameter / 2.0f
                         : data->GetFloat(GA_TOP_COVER) + diameter / 2.0f;
    } else {
        diameter = data->GetFloat(GA_TOP_DIAMETER);
        depth = data->GetFloat(GA_TOP_COVER) + diameter / 2.0f;
    }
    PutFloat(diameter, LA_DIAMETER);
    PutFloat(depth, LA_DEPTH);
}

void CKLArmSKBRec::SetFromGenerator(float diameter, int bars, float depth, float spacing, float start, float end,
                                    int layer, float startFactor, float endFactor)
{
    const float x1 = RoundGeneratedStart(start);
    const float x2 = RoundGeneratedEnd(end);
    PutFloat(diameter, LA_DIAMETER);
    PutInt(bars, LA_BARS);
    PutFloat(depth, LA_DEPTH);
    PutFloat(RoundGeneratedSpacing(spacing), LA_SPACING);
    PutFloat(x1, LA_START);
    PutFloat(x2, LA_END);
    // Taken from the rounded ends so that the three values agree. It is stored here because the
    // Put calls do not start the follow-up that otherwise derives it.
    PutFloat(x2 - x1, LA_LENGTH);
    PutInt(layer, LA_LAYER);
    PutFloat(startFactor, LA_START_FACTOR);
    PutFloat(endFactor, LA_END_FACTOR);
}

double CKLArmSKBRec::GetWeight(int modelKind) const
{
    double count = m_bars;
    // A slab is weighed per metre of width: cc 200 gives 1000 / 200 = 5 bars. No spacing gives no
    // weight.
    if (modelKind == QB_MODEL_SLAB)
        count = m_spacing > 0.0f ? 1000.0 / m_spacing : 0.0;
    return count * BarArea(m_diameter) * m_length * QB_STEEL_DENSITY;
}

void CKLArmSKBRec::OnRelatedChanged(CQvUndoItem* item, int kind)
{
    CQvElemData::OnRelatedChanged(item, kind);
    if (kind != QV_UNDO_FLOAT && kind != QV_UNDO_INT)
        return;
    if (CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this))
        run->SetRecalcPending(1);
}

int CKLArmSKBRec::GetKeptCalcState(int fieldId) const
{
    // The layer and the span pointer leave the whole calculation state standing.
    return fieldId == LA_LAYER || fieldId == LA_SPAN ? kKeepsAll : kKeptByBars;
}

bool CKLArmSKBRec::IsDerivedField(int fieldId) const
{
    // The length follows from the two ends, yet an edit of it is accepted and moves the end.
    return fieldId == LA_LENGTH || CQvElemData::IsDerivedField(fieldId);
}

bool CKLArmSKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // The early return under the guard also skips SaveBeforeChange, so a derived value cannot
    // overwrite the range and diameter saved for the user's own change.
    if (flags & QV_CHANGE_VALIDATE) {
        // Derived values are calculated: the user's limits do not refuse them.
        if (m_guard)
            return true;
        if (!PassesFieldLimits(*this, flags, fieldId, value))
            return false;
        SaveBeforeChange(fieldId);
        return CQvElemData::OnChanged(value, flags, sender, fieldId);
    }
    if (!(flags & QV_CHANGE_POST_HOOK))
        return true;
    // A pasted row brings every field as it was copied: nothing follows.
    if (flags & QV_CHANGE_PASTED) {
        // Forgets the diameter saved in validation, so that no later change shifts the pasted
        // depth.
        m_savedDiameter = -1.0f;
        return true;
    }
    // A negative saved diameter means that no correction is waiting. This step stands before the
    // test for further changes, so the depth is corrected even when more fields follow.
    if (fieldId == LA_DIAMETER && m_savedDiameter >= 0.0f) {
        // The bars keep their cover: the centre line moves by half the
        // change of the diameter, up in the bottom face, down in the top.
        const float shift = (m_diameter - m_savedDiameter) / 2.0f;
        m_savedDiameter = -1.0f;
        const bool guarded = std::exchange(m_guard, true);
        // From 16 to 20 mm the shift is 2: a bottom depth of 455 becomes 453, a top depth of 43
        // becomes 45.
        StoreDerived(m_face ? m_depth - shift : m_depth + shift, LA_DEPTH);
        m_guard = guarded;
    }
    if ((flags & QV_CHANGE_MORE_FOLLOW) || m_guard)
        return true;
    m_guard = true;
    const ScopeExit unguard([this] { m_guard = false; });
    // Goes first because the recalculation reads the final ends and length.
    KeepRangeInStep(fieldId);
    if (fieldId != LA_LAYER && !m_flange)
        RecalculateRange(fieldId);
    return true;
}

void CKLArmSKBRec::SaveBeforeChange(int fieldId)
{
    // Zeros for the other fields make any range with a non-zero end count as moved, so a new
    // diameter or spacing recalculates too. For a group from 1000 to 4000 the check then covers 0
    // to 4000.
    switch (fieldId) {
    case LA_START:
    case LA_END:
        m_savedStart = m_start;
        m_savedEnd = m_end;
        break;
    case LA_LENGTH:
        m_savedStart = m_start;
        m_savedEnd = m_start + m_length;
        break;
    case LA_LAYER:
        break;
    default:
        m_savedStart = 0.0f;
        m_savedEnd = 0.0f;
        break;
    }
    if (fieldId == LA_DIAMETER)
        m_savedDiameter = m_diameter;
}

void CKLArmSKBRec::StoreDerived(float value, int fieldId)
{
    // Goes through both phases of OnChanged. The caller must have set m_guard, or the stored value
    // would start the follow-up for its own field.
    SetFloat(value, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, fieldId);
}

void CKLArmSKBRec::KeepRangeInStep(int fieldId)
{
    // The edited end wins: a start moved to 5000 past an end at 4000 pulls the end to 5000 and
    // leaves length 0. An edited length keeps the start and moves the end.
    switch (fieldId) {
    case LA_START:
        if (m_start > m_end)
            StoreDerived(m_start, LA_END);
        StoreDerived(m_end - m_start, LA_LENGTH);
        break;
    case LA_END:
        if (m_start > m_end)
            StoreDerived(m_end, LA_START);
        StoreDerived(m_end - m_start, LA_LENGTH);
        break;
    case LA_LENGTH:
        StoreDerived(m_start + m_length, LA_END);
        break;
    default:
        return;
    }
    // Only a group with a negative layer gets one, so later moves keep the layer. A length of
    // exactly 100 is still too short.
    if (m_length > kShortGroup && m_layer < 0) {
        if (CKLArmSKBListe* list = GetList())
            SetInt(list->AssignLayer(this), QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, LA_LAYER);
    }
}

void CKLArmSKBRec::RecalculateRange(int fieldId)
{
    (void)fieldId;
    CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    if (!run || !run->GetAutoRecalc())
        return;
    // The old length counts as well, so that a long group cut down to a short one still has its
    // former sections updated.
    const bool long_ = m_length > kShortGroup || m_savedEnd - m_savedStart > kShortGroup;
    const bool moved = m_start != m_savedStart || m_end != m_savedEnd;
    if (!long_ || !moved)
        return;
    const int kind = m_face ? QB_REINFORCE_BOTTOM : QB_REINFORCE_TOP;
    CQvRecordDocument* document = GetDocument();
    // Keeps the recalculated results out of the undo list while this scope lasts.
    CQvUndoSuspend suspend(document ? document->GetUndoList() : nullptr);
    run->DistributeReinforcement(1, kind);
    // Covers the old and new range in one stretch: moving 1000 to 3000 into 2000 to 5000 checks
    // 1000 to 5000. The positions already run along the beam, so no span offset is added.
    run->CheckSectionReinforcementInRange(std::min(m_start, m_savedStart), std::max(m_end, m_savedEnd), kind);
}
