// The steps of a calculation run of the root record, in the order the
// calculation options run them.
#include "concrete/members/CBetStavQvElem.h"
#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/MessageBox.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKFlensKBRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/RecordsOf.h"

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
        if (message == 0) {
            for (CQvRecordList* list : {static_cast<CQvRecordList*>(GetBottomBars()),
                                        static_cast<CQvRecordList*>(GetTopBars()),
                                        static_cast<CQvRecordList*>(GetFlangeBars()),
                                        static_cast<CQvRecordList*>(GetStirrups())})
                if (list)
                    list->RemoveAll();
        }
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
        RegisterBeamStrings();
        AfxMessageBox(message, MB_OK | MB_ICONHAND);
    }
    return CheckState(0, -1) && message == 0;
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

bool CBetBjelkeQvRec::GenerateReinforcement()
{
    CKGenArmKBRec* options = GetGenerationOptions();
    return options && options->GenerateMainReinforcement();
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

bool CBetBjelkeQvRec::CheckCracks()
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
    if (m_unmetCount > 0) {
        RegisterBeamStrings();
        AfxMessageBox(IDS_QB_CRACK_PROBLEMS, MB_OK | MB_ICONEXCLAMATION);
    }
    return all;
}

bool CBetBjelkeQvRec::CalcDeflections()
{
    m_unmetCount = 0;
    const bool done = ComputeDisplacements() != 0;
    if (m_unmetCount > 0) {
        RegisterBeamStrings();
        AfxMessageBox(IDS_QB_DEFLECTION_PROBLEMS, MB_OK | MB_ICONEXCLAMATION);
    }
    return done;
}

bool CBetBjelkeQvRec::MakeSummary()
{
    return ForEachMember(SpanRecords(), [](CStatikkBetStavKB& m) { return m.BuildSpanSummary() != 0; });
}
