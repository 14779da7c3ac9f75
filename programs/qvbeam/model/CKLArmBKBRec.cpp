/*
 * Keeps one range of stirrups on a span and makes the beam follow when the range is edited. A new
 * record takes its starting values from the general reinforcement data, and the generator can
 * overwrite them. An edit passes OnChanged in two phases: validation saves the old range, and the
 * phase after the change redistributes the stirrups and checks the sections over the old and new
 * range together. The root record is reached through CBetBjelkeQvRec::Of; without it the follow-up
 * is skipped.
 */
#include "programs/qvbeam/model/CKLArmBKBRec.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ReinforcementBars.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoItem.h"
#include "framework/model/CQvUndoList.h"
#include "platform/base/ScopeGuard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamReinforcement.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <utility>

IMPLEMENT_SERIAL(CKLArmBKBRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKLArmBKBRec)

bool CKLArmBKBRec::s_guard = false;

namespace {

constexpr int kKeptByStirrups = 0x0C12;
constexpr int kKeepsAll = 0xffff;

// The share of the web width in the length of one leg pair of a stirrup
// set of the leg count.
double WidthFactor(int legs)
{
    // GetWeight multiplies by all legs, so two legs give 2 * (height + width), one full closed
    // stirrup. The other factors are the mean widths of the stirrups laid side by side: for 6 legs
    // 0.4, 0.4 and 0.6 average 0.47.
    switch (legs) {
    case 4:
        return 0.67;
    case 6:
        return 0.47;
    case 8:
        return 0.36;
    default:
        return 1.0;
    }
}

} // namespace

void CKLArmBKBRec::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefinePtrField(dx, m_span, BO_SPAN);
    DefineFloatField(dx, m_diameter, BO_DIAMETER);
    DefineIntField(dx, m_legs, BO_LEGS);
    DefineFloatField(dx, m_cover, BO_COVER);
    DefineFloatField(dx, m_spacing, BO_SPACING);
    DefineFloatField(dx, m_start, BO_START);
    DefineFloatField(dx, m_end, BO_END);
    DefinePtrField(dx, m_link, BO_LINK, {.flags = QV_FIELD_OPTIONAL_PTR});
    AdjustFieldsForType(dx, *this, QB_LIST_STIRRUPS);
}

CStavQvElem* CKLArmBKBRec::GetSpan() const
{
    return dynamic_cast<CStavQvElem*>(GetRecordPtr(BO_SPAN));
}

void CKLArmBKBRec::ResetState(bool loading)
{
    CQvElemData::ResetState(loading);
    if (loading)
        return;
    CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    const CQvRecord* data = run ? run->GetGeneralReinforcement() : nullptr;
    if (!data)
        return;
    const float diameter = data->GetFloat(GA_STIRRUP_DIAMETER);
    PutFloat(diameter, BO_DIAMETER);
    // The stored cover is the one to the stirrup, so its diameter comes off the general cover: 35
    // mm with a 10 mm stirrup gives 25 mm.
    PutFloat(data->GetFloat(GA_BOTTOM_COVER) - diameter, BO_COVER);
    PutInt(2, BO_LEGS);
}

void CKLArmBKBRec::SetFromGenerator(CStavQvElem* span, float diameter, int legs, float cover, float spacing,
                                    float start, float end)
{
    PutRecordPtr(span, BO_SPAN);
    PutFloat(diameter, BO_DIAMETER);
    PutInt(legs, BO_LEGS);
    PutFloat(cover, BO_COVER);
    PutFloat(RoundGeneratedSpacing(spacing), BO_SPACING);
    PutFloat(start, BO_START);
    PutFloat(end, BO_END);
}

double CKLArmBKBRec::GetWeight(int) const
{
    CStavQvElem* span = GetSpan();
    auto* geometry = span ? dynamic_cast<CBetTGQvRec*>(span->FindSectionAt(m_start, false)) : nullptr;
    // The spacing test also keeps zero out of the division below.
    if (!geometry || m_spacing <= 0.0f)
        return 0.0;
    // Counts gaps and keeps fractions: 3000 mm at cc 200 is 15 sets, without the extra end stirrup
    // that the bending schedule counts.
    const double sets = (static_cast<double>(m_end) - m_start) / m_spacing;
    const double length = geometry->GetHeight() + WidthFactor(m_legs) * geometry->GetWidth();
    return sets * m_legs * BarArea(m_diameter) * length * QB_STEEL_DENSITY;
}

void CKLArmBKBRec::OnRelatedChanged(CQvUndoItem* item, int kind)
{
    CQvElemData::OnRelatedChanged(item, kind);
    // Pointer changes count here because the span is itself a pointer field.
    if (kind != QV_UNDO_FLOAT && kind != QV_UNDO_INT && kind != QV_UNDO_PTR)
        return;
    if (CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this))
        run->SetRecalcPending(1);
}

int CKLArmBKBRec::GetKeptCalcState(int fieldId) const
{
    return fieldId == BO_LINK ? kKeepsAll : kKeptByStirrups;
}

CQvRecord* CKLArmBKBRec::GetRelatedRecord(int kind, int index)
{
    if (kind == BO_SPAN)
        return RunListRecordAt(this, ST_LIST_SPANS, index);
    return CQvElemData::GetRelatedRecord(kind, index);
}

bool CKLArmBKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (flags & QV_CHANGE_VALIDATE) {
        if (!PassesFieldLimits(*this, flags, fieldId, value))
            return false;
        // Saved while the members still hold the old values. For other fields zeros are saved, so
        // the later check runs from the span's left end, or from an earlier start, to the end of
        // the range.
        const bool range = fieldId == BO_START || fieldId == BO_END;
        m_savedStart = range ? m_start : 0.0f;
        m_savedEnd = range ? m_end : 0.0f;
        return CQvElemData::OnChanged(value, flags, sender, fieldId);
    }
    // With several changes in a row only the last one recalculates, and changes made during a
    // running recalculation start no new one.
    if (!(flags & QV_CHANGE_POST_HOOK) || (flags & QV_CHANGE_MORE_FOLLOW) || s_guard)
        return true;
    CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    CStavQvElem* span = GetSpan();
    if (!run || !span || !run->GetAutoRecalc())
        return true;
    const auto* member = dynamic_cast<CStatikkStavKB*>(span->GetStaticsBar());
    // The range is measured from the span's left node but the check works along the whole beam.
    // With the span starting at 6000 and the start moved from 1000 to 500, the end staying at
    // 3000, sections from 6500 to 9000 are checked.
    const float left = member ? member->StartPosition(SK_ALONG_BEAM) : 0.0f;
    CQvRecordDocument* document = GetDocument();
    CQvUndoSuspend suspend(document ? document->GetUndoList() : nullptr);
    const bool guarded = std::exchange(s_guard, true);
    // Puts the former guard value back on every way out; a guard left set would silence the
    // recalculation of all stirrup records.
    const ScopeExit unguard([guarded] { s_guard = guarded; });
    // The distribution comes first, so that the check sees the sections with the changed stirrups
    // in them.
    run->DistributeReinforcement(1, QB_REINFORCE_STIRRUPS);
    run->CheckSectionReinforcementInRange(left + std::min(m_start, m_savedStart), left + std::max(m_end, m_savedEnd),
                                          QB_REINFORCE_STIRRUPS);
    return true;
}
