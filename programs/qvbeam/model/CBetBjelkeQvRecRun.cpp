// The steps of a calculation run of the root record, in the order the
// calculation options run them.
#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/CBetStavQvElem.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ReinforcementBars.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/MessageBox.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamReinforcement.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKFlensKBRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/RecordsOf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

CStatikkBetStavKB* MemberOfSpan(CStavQvElem* span)
{
    return span ? dynamic_cast<CStatikkBetStavKB*>(span->GetStaticsBar()) : nullptr;
}

// Every span's member in turn while the visit answers true.
template <class Visit>
bool ForEachMember(const std::vector<CStavQvElem*>& spans, Visit visit)
{
    for (CStavQvElem* span : spans) {
        CStatikkBetStavKB* member = MemberOfSpan(span);
        if (member && !visit(*member))
            return false;
    }
    return true;
}

template <class Visit>
bool ForEachConcreteSpan(const std::vector<CStavQvElem*>& spans, Visit visit)
{
    for (CStavQvElem* span : spans) {
        auto* bar = dynamic_cast<CBetStavQvElem*>(span);
        if (bar && !visit(*bar))
            return false;
    }
    return true;
}

// A shear utilisation the capacity check reports as above 1.
constexpr float kShearOverLimit = 1.0f + 1.19e-7f;
// The bar and stirrup lists a section designs in and those it checks.
constexpr int kRequiredLists = 1;
constexpr int kGivenLists = 4;

// The stirrup area per length a section needs where the stirrups in place
// fail its shear check (mm2 per mm; 0 where they pass): the largest
// requirement of its failing capacity results.
double ShortStirrupRequirement(CQvTverrElem& section)
{
    double required = 0.0;
    for (const CQvRecord* result : RecordsOf<CQvRecord>(section.GetList(CM_LIST_CAPACITY_RESULTS))) {
        if (result->GetFloat(KR_SHEAR_UTIL) > kShearOverLimit)
            required = std::max(required, result->GetFloat(KR_REQUIRED_STIRRUPS) / 1000.0);
    }
    return required;
}

// The spacing, in whole 10 mm, at which stirrups of the area give at least
// the area per length; 0 when none does.
float SpacingForArea(double stirrupArea, double perLength)
{
    float spacing = static_cast<float>(10.0 * std::floor(stirrupArea / perLength / 10.0));
    if (spacing > 0.0f && stirrupArea / spacing < perLength)
        spacing -= 10.0f;
    return std::max(spacing, 0.0f);
}

// The stirrup records whose stirrups fail the shear check at a section
// they are placed in (each section takes the last record of its span that
// covers it) take the spacing that passes there; whether one changed.
bool TightenShortStirrups(const std::vector<CKLArmBKBRec*>& records, const std::vector<CStavQvElem*>& spans)
{
    std::vector<double> required(records.size(), 0.0);
    for (CStavQvElem* span : spans) {
        for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(span->GetStations())) {
            const float x = section->GetPosition();
            const auto covering = std::find_if(records.rbegin(), records.rend(), [&](const CKLArmBKBRec* r) {
                return r->GetSpan() == span && r->GetStart() <= x && x <= r->GetEnd();
            });
            if (covering == records.rend())
                continue;
            double& need = required[static_cast<size_t>(records.rend() - covering - 1)];
            need = std::max(need, ShortStirrupRequirement(*section));
        }
    }
    bool changed = false;
    for (size_t i = 0; i < records.size(); ++i) {
        CKLArmBKBRec* record = records[i];
        if (required[i] <= 0.0)
            continue;
        const double area = BarArea(record->GetFloat(BO_DIAMETER)) * record->GetInt(BO_LEGS);
        const float spacing = SpacingForArea(area, required[i]);
        if (spacing > 0.0f && spacing < record->GetFloat(BO_SPACING)) {
            record->PutFloat(spacing, BO_SPACING);
            changed = true;
        }
    }
    return changed;
}

} // namespace

CKGenArmKBRec* CBetBjelkeQvRec::GetGenerationOptions() const
{
    return dynamic_cast<CKGenArmKBRec*>(GetGeneralReinforcement());
}

bool CBetBjelkeQvRec::CheckCanCalculate(bool needCheck, bool generate)
{
    int message = 0;
    if (generate) {
        CKGenArmKBRec* options = GetGenerationOptions();
        message = options ? options->CheckOptions() : 0;
    } else if (needCheck) {
        for (CKLArmSKBListe* list : {GetBottomBars(), GetTopBars()}) {
            if (!list || list->GetCount() == 0)
                message = IDS_QB_NO_LONGITUDINAL_BARS;
        }
        if (GetModelKind() == QB_MODEL_BEAM) {
            CKLArmBKBListe* stirrups = GetStirrups();
            if (!stirrups || stirrups->GetCount() == 0)
                message = IDS_QB_SPAN_WITHOUT_STIRRUPS;
            else if (!stirrups->CheckCoverage())
                message = IDS_QB_SECTION_FAILED;
        }
    }
    if (message != 0) {
        TellUser(message, MB_OK | MB_ICONHAND);
    }
    // Nothing changes before every check has passed: a refused run leaves
    // the reinforcement as it was.
    if (!CheckState(0, -1) || message != 0)
        return false;
    if (generate) {
        for (CQvRecordList* list : {static_cast<CQvRecordList*>(GetBottomBars()),
                                    static_cast<CQvRecordList*>(GetTopBars()),
                                    static_cast<CQvRecordList*>(GetFlangeBars()),
                                    static_cast<CQvRecordList*>(GetStirrups())})
            if (list)
                list->RemoveAll();
    }
    return true;
}

void CBetBjelkeQvRec::GetCalcInput(CQvCalcInput& input) const
{
    CStatBjelkQvRec::GetCalcInput(input);
    input.AddList(m_tbeamData);
    // A design makes the bars and stirrups anew (with ultimate combinations
    // to design for): the ones there are are not read.
    const CQvRecordList* options = GetCalcOptionsList();
    const CQvRecord* choices = options ? options->GetAt(0) : nullptr;
    const bool designed = choices && choices->GetInt(BB_MODE) == BB_MODE_DESIGN && HasUlsCombinations();
    if (!designed) {
        for (const CQvRecordList* list : {m_bottomBars, m_topBars, m_flangeBars, m_stirrups})
            input.AddList(list);
    }
    const CKGenArmQvRec* data = GetGeneralReinforcement();
    input.AddRecord(data);
    if (const auto* generation = dynamic_cast<const CKGenArmKBRec*>(data))
        input.AddList(generation->GetOptions());
    for (const CBVBjeTGQvRec* polygon : RecordsOf<CBVBjeTGQvRec>(GetSectionGeometries()))
        input.AddList(polygon->GetPoints());
}

bool CBetBjelkeQvRec::CalcFlangeWidths()
{
    bool all = true;
    for (CStavQvElem* span : SpanRecords()) {
        auto* bar = dynamic_cast<CBetStavQvElem*>(span);
        CQvRecordList* flanges = bar ? bar->GetFlanges() : nullptr;
        auto* flange = flanges ? dynamic_cast<CKFlensKBRec*>(flanges->GetAt(0)) : nullptr;
        if (flange && !flange->Calculate())
            all = false;
    }
    return all;
}

bool CBetBjelkeQvRec::MakeUlsSectionForces()
{
    return ForEachMember(SpanRecords(),
                         [](CStatikkBetStavKB& m) { return m.BuildCapacitySectionForces(nullptr, 1, 0) != 0; });
}

bool CBetBjelkeQvRec::MakeSlsSectionForces()
{
    return ForEachMember(SpanRecords(),
                         [](CStatikkBetStavKB& m) { return m.BuildServiceabilitySectionForces(nullptr, 1) != 0; });
}

bool CBetBjelkeQvRec::CalcRequiredReinforcement()
{
    for (CStavQvElem* span : SpanRecords()) {
        auto* bar = dynamic_cast<CBetStavQvElem*>(span);
        if (bar && !bar->DesignSections(nullptr, 0))
            return false;
        CStatikkBetStavKB* member = MemberOfSpan(span);
        if (member && !member->UpdateRequiredReinforcement())
            return false;
    }
    return true;
}

bool CBetBjelkeQvRec::CalcMinimumReinforcement()
{
    for (CBetTGQvRec* geometry : RecordsOf<CBetTGQvRec>(GetSectionGeometries()))
        if (!geometry->ComputeMinimumReinforcement(0))
            return false;
    return true;
}

bool CBetBjelkeQvRec::IsGenerationBlocked() const
{
    const CKGenArmKBRec* options = GetGenerationOptions();
    return options && options->GetInt(GA_PROPOSAL_MODE) != 0;
}

bool CBetBjelkeQvRec::GenerateReinforcement(UINT* message)
{
    if (message)
        *message = 0;
    CKGenArmKBRec* options = GetGenerationOptions();
    return options && options->GenerateMainReinforcement(message);
}

bool CBetBjelkeQvRec::MakeEndAnchorages()
{
    CKGenArmKBRec* options = GetGenerationOptions();
    return options && options->GenerateEndAnchorages();
}

bool CBetBjelkeQvRec::CheckUltimateCapacity()
{
    return ForEachConcreteSpan(SpanRecords(),
                               [](CBetStavQvElem& bar) { return bar.CheckSectionCapacities(nullptr, 0); });
}

bool CBetBjelkeQvRec::FitStirrupsToGivenBars()
{
    CKLArmBKBListe* stirrups = GetStirrups();
    CKGenArmKBRec* options = GetGenerationOptions();
    if (GetModelKind() != QB_MODEL_BEAM || !stirrups || !options)
        return true;
    if (!CheckUltimateCapacity())
        return false;
    // Where the stirrups in place fail the check, the section's required
    // stirrups are designed again for what the bars laid in require, and
    // the stirrups are proposed again from the requirements.
    bool raised = false;
    for (CStavQvElem* span : SpanRecords()) {
        for (CZavudaTverr* section : RecordsOf<CZavudaTverr>(span->GetStations())) {
            const double need = ShortStirrupRequirement(*section);
            if (need <= 0.0)
                continue;
            section->SelectBarLists(kRequiredLists);
            const int status = section->DesignStirrups(need, 0.0);
            section->SelectBarLists(kGivenLists);
            if (status != 0)
                return false;
            raised = true;
        }
    }
    if (!raised)
        return true;
    stirrups->RemoveAll();
    if (!options->GenerateStirrups() || !DistributeReinforcement(1, QB_REINFORCE_STIRRUPS) || !CheckUltimateCapacity())
        return false;
    // A proposed spacing rounded up to whole 10 mm may leave a record a
    // little short: it takes the widest spacing of whole 10 mm that gives
    // the area the check requires.
    return !TightenShortStirrups(RecordsOf<CKLArmBKBRec>(stirrups), SpanRecords()) ||
           DistributeReinforcement(1, QB_REINFORCE_STIRRUPS) != 0;
}

bool CBetBjelkeQvRec::CheckCracks(UINT& message)
{
    m_unmetCount = 0;
    bool all = true;
    for (CStavQvElem* span : SpanRecords()) {
        auto* bar = dynamic_cast<CBetStavQvElem*>(span);
        if (bar && !bar->CheckSectionCracks(nullptr, 1)) {
            all = false;
            break;
        }
        CStatikkBetStavKB* member = MemberOfSpan(span);
        if (member && !member->UpdateCrackResults()) {
            all = false;
            break;
        }
    }
    message = m_unmetCount > 0 ? IDS_QB_CRACK_PROBLEMS : 0;
    return all;
}

bool CBetBjelkeQvRec::CalcDeflections(UINT& message)
{
    m_unmetCount = 0;
    const bool done = ComputeDisplacements() != 0;
    message = m_unmetCount > 0 ? IDS_QB_DEFLECTION_PROBLEMS : 0;
    return done;
}

bool CBetBjelkeQvRec::MakeSummary()
{
    return ForEachMember(SpanRecords(), [](CStatikkBetStavKB& m) { return m.BuildSpanSummary() != 0; });
}
