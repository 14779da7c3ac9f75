// How a section's companion fills its result records from the section's
// reinforcement lists and its capacity and crack results.
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"

#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTArmeringRec.h"
#include "concrete/members/CBTRisBDResult.h"
#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAreaTolerance = 0.001f;
// Stirrup areas are multiplied by this before they are stored: 0.5 becomes 500.
constexpr float kPerMetre = 1000.0f;

// Fields of a capacity result (list 275).
constexpr int kUtilisation = 1, kTensileStrain = 2, kCompressiveStrain = 3, kRequiredStirrups = 4,
              kShearUtilisation = 5, kStrutUtilisation = 6, kConcreteShear = 7, kCapacity = 8;

} // namespace

CQvTverrElem* CStatikkBetTverrKB::GetSection() const
{
    CQvRecordList* owner = GetOwnerList();
    return owner ? dynamic_cast<CQvTverrElem*>(owner->GetOwnerRecord()) : nullptr;
}

bool CStatikkBetTverrKB::ListArea(int listType, bool effective, float& area) const
{
    CQvTverrElem* section = GetSection();
    // A missing list and one of another class both give null here. The area is then left
    // untouched, so callers must test the answer before using it.
    auto* list = section ? dynamic_cast<CBTArmeringRec*>(section->GetList(listType)) : nullptr;
    if (!list)
        return false;
    area = static_cast<float>(effective ? list->AnchoredAreaSum() : list->TotalArea());
    return true;
}

int CStatikkBetTverrKB::UpdateRequiredReinforcement()
{
    // Kind 7 is left out because its field 5 is written below, with a fallback that
    // UpdateReinforcementKind does not have.
    for (const int kind : {4, 5, 1, 2, 8})
        UpdateReinforcementKind(kind);
    CQvRecord* record = GetResult(QB_LIST_REQUIRED);
    float area = 0.0f;
    // The list of required stirrups comes first, and the largest value of the capacity results is
    // used only without it. That value is stored as it is, not multiplied by kPerMetre. The test
    // against 0 also keeps out the -1e19 of a section without results; field 5 then keeps its old
    // value.
    if (record && ListArea(CM_LIST_REQUIRED_STIRRUPS, false, area))
        record->PutFloat(area * kPerMetre, 5);
    else if (const float most = GetMaxRequiredShearReinforcement(); record && most > 0.0f)
        record->PutFloat(most, 5);
    return 1;
}

int CStatikkBetTverrKB::UpdateReinforcementKind(int kind)
{
    struct Source {
        int kind, list, field;
        bool effective;
        float factor;
    };
    // Each row gives the kind, the list to sum, the field to write, whether the anchored area is
    // used, and the factor. Only the given bars (4 and 5) use the anchored area. A stirrup area of
    // 0.8 under kind 8 is written to field 4 as 800. A kind without a row writes nothing.
    static constexpr Source kSources[] = {
        {1, CM_LIST_REQUIRED_BOTTOM, 2, false, 1.0f},  {2, CM_LIST_REQUIRED_TOP, 3, false, 1.0f},
        {4, CM_LIST_GIVEN_BOTTOM, 0, true, 1.0f},      {5, CM_LIST_GIVEN_TOP, 1, true, 1.0f},
        {7, CM_LIST_REQUIRED_STIRRUPS, 5, false, kPerMetre}, {8, CM_LIST_GIVEN_STIRRUPS, 4, false, kPerMetre}};
    CQvRecord* record = GetResult(QB_LIST_REQUIRED);
    for (const Source& source : kSources) {
        float area = 0.0f;
        if (record && source.kind == kind && ListArea(source.list, source.effective, area))
            record->PutFloat(area * source.factor, source.field);
    }
    return 1;
}

float CStatikkBetTverrKB::GetMaxRequiredShearReinforcement() const
{
    CQvTverrElem* section = GetSection();
    float most = -1e19f;
    for (CQvRecord* result : RecordsOf<CQvRecord>(section ? section->GetList(CM_LIST_CAPACITY_RESULTS) : nullptr))
        most = std::max(most, result->GetFloat(kRequiredStirrups));
    return most;
}

// One pass over the capacity results keeps four separate maxima: the moment utilisation with
// tension at the bottom, the same at the top, the required stirrups and the strut utilisation. The
// values of the shear record can therefore come from different results. The crack record is only
// read, so UpdateCrackResult has to run first for summary field 10 to be current.
int CStatikkBetTverrKB::BuildCapacitySummary()
{
    CQvTverrElem* section = GetSection();
    CQvRecord* moment = GetResult(QB_LIST_MOMENT_RESULTS);
    CQvRecord* shear = GetResult(QB_LIST_SHEAR_RESULTS);
    CQvRecord* summary = GetResult(QB_LIST_SECTION_SUMMARY);
    if (!section || !moment || !shear || !summary)
        return 1;
    // The starting values lie below real results, so a utilisation of 0 still counts. If no result
    // is counted, the moment and shear records keep what they held.
    float bottom = -1.0f, top = -1.0f, required = -1e19f, shearUse = -1.0f, strutUse = -1.0f;
    for (CQvRecord* u : RecordsOf<CQvRecord>(section->GetList(CM_LIST_CAPACITY_RESULTS))) {
        // The section force record tells which side is in tension, so a result without one cannot
        // be placed.
        const CQvRecord* s = u->GetRecordPtr(0);
        if (!s)
            continue;
        const float use = u->GetFloat(kUtilisation);
        const bool tensionAtBottom = s->GetInt(1) == 1;
        // A reference, so that the assignment below raises the maximum of the right side. Bottom
        // tension fills fields 0 to 3 and top tension 4 to 7. With bottom utilisations 0.6 and
        // then 0.8, the second result overwrites all four fields and field 1 ends as 0.8.
        float& best = tensionAtBottom ? bottom : top;
        if (use > best) {
            best = use;
            const int first = tensionAtBottom ? 0 : 4;
            moment->PutFloat(u->GetFloat(kCapacity), first);
            moment->PutFloat(use, first + 1);
            moment->PutFloat(u->GetFloat(kTensileStrain), first + 2);
            moment->PutFloat(u->GetFloat(kCompressiveStrain), first + 3);
        }
        const float stirrups = u->GetFloat(kRequiredStirrups);
        const float stirrupUse = u->GetFloat(kShearUtilisation);
        // Requirements closer than 0.001 count as equal, and the higher shear utilisation then
        // decides. This matters where no stirrups are needed: after a result with 0 and 0.4, one
        // with 0 and 0.7 takes over.
        if (stirrups > required ||
            (std::fabs(stirrups - required) < kAreaTolerance && stirrupUse > shearUse)) {
            required = stirrups;
            shearUse = stirrupUse;
            shear->PutFloat(s->GetFloat(8), 1);
            shear->PutFloat(u->GetFloat(kConcreteShear), 5);
            shear->PutFloat(stirrups, 2);
            shear->PutFloat(stirrupUse, 3);
        }
        // Followed apart from the stirrups, since the result with the largest strut utilisation
        // need not be the one that needs the most stirrups.
        if (u->GetFloat(kStrutUtilisation) > strutUse) {
            strutUse = u->GetFloat(kStrutUtilisation);
            shear->PutFloat(s->GetFloat(6), 0);
            shear->PutFloat(strutUse, 4);
        }
    }
    const CQvRecord* crack = GetResult(QB_LIST_CRACK_RESULTS);
    for (int id = 0; id < 8; ++id)
        summary->PutFloat(moment->GetFloat(id), id);
    summary->PutFloat(shearUse, 8);
    summary->PutFloat(LongTermDeflection(), 9);
    summary->PutFloat(crack ? crack->GetFloat(4) : 0.0f, 10);
    return 1;
}

float CStatikkBetTverrKB::LongTermDeflection() const
{
    CQvTverrElem* section = GetSection();
    const std::vector<CQvRecord*> records = RecordsOf<CQvRecord>(section ? section->GetDisplacements() : nullptr);
    if (records.empty())
        return 0.0f;
    // The signed minimum is taken, not the largest size: values 2 and -7 give -7.
    float least = 1e19f;
    for (const CQvRecord* record : records)
        least = std::min({least, record->GetFloat(1), record->GetFloat(2)});
    return least;
}

int CStatikkBetTverrKB::UpdateCrackResult()
{
    CQvTverrElem* section = GetSection();
    CQvRecord* crack = GetResult(QB_LIST_CRACK_RESULTS);
    if (!section || !crack)
        return 1;
    float best = -1.0f;
    for (CQvRecord* c : RecordsOf<CQvRecord>(section->GetList(CM_LIST_CRACK_RESULTS))) {
        // The combination is reached through two links. If either is missing the kind becomes -1,
        // which the test below rejects, so r is not null where its fields are read.
        const CQvRecord* r = c->GetRecordPtr(0);
        const CQvRecord* combination = r ? r->GetRecordPtr(0) : nullptr;
        const int kind = combination ? combination->GetInt(0) : -1;
        // Written as "not greater" so that a utilisation that is not a number is passed over too.
        // Of two equal ones the first stays.
        if ((kind != 1 && kind != 7) || !(c->GetFloat(3) > best))
            continue;
        // Each better result overwrites all the fields, so the record ends with values of a single
        // crack result. If none qualifies, it keeps its old values.
        best = c->GetFloat(3);
        crack->PutFloat(r->GetFloat(3), 0);
        crack->PutFloat(r->GetFloat(4), 1);
        crack->PutFloat(c->GetFloat(1), 2);
        crack->PutFloat(c->GetFloat(2), 3);
        // w1k, wd, the shrinkage strain (7) and the cover ratio (8).
        crack->PutFloat(c->GetFloat(RR_WIDTH_W1K), 5);
        crack->PutFloat(c->GetFloat(RR_ALLOWED_WIDTH), 6);
        crack->PutFloat(c->GetFloat(RR_SHRINKAGE), 7);
        crack->PutFloat(c->GetFloat(RR_COVER_RATIO), 8);
        crack->PutFloat(best, 4);
    }
    return 1;
}

int CStatikkBetTverrKB::IsBeamEnd() const
{
    CQvTverrElem* section = GetSection();
    CStavQvElem* bar = section ? section->GetParent() : nullptr;
    const auto* run = dynamic_cast<CStatBjelkQvRec*>(CTekKjoringRec::Of(this));
    if (!bar || !run || !bar->GetStations())
        return 0;
    // The ends of the two lists, without walking them: the question is
    // asked of every section of every span.
    const CQvRecordList* bars = run->GetSpans();
    const CQvRecordList* sections = bar->GetStations();
    if (!bars || !bars->GetHeadPosition() || !sections->GetHeadPosition())
        return 0;
    // Both the span and the section must be at the same end of their lists. In a beam of three
    // spans the last section of the first span is no beam end, while a single span has one at each
    // side.
    const bool first = bar == bars->GetRecordAt(bars->GetHeadPosition()) &&
                       section == sections->GetRecordAt(sections->GetHeadPosition());
    const bool last = bar == bars->GetRecordAt(bars->GetTailPosition()) &&
                      section == sections->GetRecordAt(sections->GetTailPosition());
    return first || last ? 1 : 0;
}

float CStatikkBetTverrKB::GetOuterBarLevel(int face, CQvTverrElem* section) const
{
    auto* concrete = dynamic_cast<CBDekBjeTverr*>(section ? section : GetSection());
    // The argument is true for the bottom bars, which face 0 asks for. A section of another class
    // gives no bars and returns 0 below, before concrete is used.
    CBTArmStrekk* bars = concrete ? concrete->GetBarList(face == 0) : nullptr;
    const std::vector<CQvRecord*> groups = RecordsOf<CQvRecord>(bars);
    if (groups.empty())
        return 0.0f;
    float level = 1e19f;
    for (const CQvRecord* group : groups)
        level = std::min(level, group->GetFloat(1));
    // With groups at levels 50 and 80 and stirrups of 10 the answer is 40.
    return level - static_cast<float>(concrete->StirrupDiameter());
}
