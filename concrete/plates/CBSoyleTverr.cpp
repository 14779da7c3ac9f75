// The column section's lists and records, its two sets of reinforcement,
// its minimum and starting reinforcement and its drawing.
#include "concrete/plates/CBSoyleTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/ReinforcementDrawing.h"
#include "concrete/plates/CBNMResult.h"
#include "concrete/plates/CBStiResult.h"
#include "concrete/plates/CBTKapSResult.h"
#include "concrete/plates/CBTMinArmSoyleRec.h"
#include "concrete/plates/CBTRisSResult.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/CTRisSSnittRec.h"
#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvProgram.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CBSoyleTverr, CZavudaTverr, 510 | VERSIONABLE_SCHEMA)

namespace {

// The spacing a stirrup record starts the design with, mm.
constexpr float kStartSpacing = 1000.0f;

} // namespace

// Lists.

std::vector<std::pair<int, int>> CBSoyleTverr::GetColumnLists() const
{
    // Each pair holds the id GetChildList answers to, then the id the run record makes the list
    // as; the two differ for the capacity and crack results. Every first id needs a slot in
    // GetChildList, because GetChildListType and CopyFrom dereference that slot unchecked.
    return {{CM_LIST_REQUIRED_STIRRUPS, CM_LIST_REQUIRED_STIRRUPS},
            {CM_LIST_GIVEN_STIRRUPS, CM_LIST_GIVEN_STIRRUPS},
            {CP_LIST_CAPACITY_RESULTS, CP_MAKE_CAPACITY_RESULTS},
            {CP_LIST_CRACK_RESULTS, CP_MAKE_CRACK_RESULTS},
            {CP_LIST_INTERACTION, CP_LIST_INTERACTION},
            {CP_LIST_STIFFNESS, CP_LIST_STIFFNESS}};
}

// Runs over GetColumnLists through the virtual slots, so a derived section gets its bar lists made
// here as well once it overrides GetColumnLists and GetChildList together.
void CBSoyleTverr::Initialize()
{
    CZavudaTverr::Initialize();
    CTekKjoringRec* run = GetRunRecord();
    for (const auto& [slotId, madeAs] : GetColumnLists()) {
        CQvRecordList** slot = GetChildList(slotId);
        CQvRecordList* list = run && slot ? run->CreateList(madeAs) : nullptr;
        if (!list)
            continue; // the program keeps no such list
        // The section owns the list and registers it as a child before the slot points to it; a
        // skipped list leaves its slot as it was.
        list->SetOwned(true);
        AddChildList(list);
        *slot = list;
    }
}

CQvRecordList** CBSoyleTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_STIRRUPS:
        return &m_requiredStirrups;
    case CM_LIST_GIVEN_STIRRUPS:
        return &m_givenStirrups;
    case CP_LIST_CAPACITY_RESULTS:
        return &m_capacityResults;
    case CP_LIST_CRACK_RESULTS:
        return &m_crackResults;
    case CP_LIST_INTERACTION:
        return &m_interaction;
    case CP_LIST_STIFFNESS:
        return &m_stiffness;
    default:
        return CZavudaTverr::GetChildList(typeId);
    }
}

int CBSoyleTverr::GetChildListType(CQvRecordList* list) const
{
    // Lists that were not made leave null slots, so a null argument would otherwise match the
    // first absent list.
    if (!list)
        return 0;
    for (const auto& ids : GetColumnLists()) {
        // GetChildList is not const because it hands out the slot's address; here the slot is only
        // read, so the cast changes nothing.
        if (*const_cast<CBSoyleTverr*>(this)->GetChildList(ids.first) == list)
            return ids.first;
    }
    return CZavudaTverr::GetChildListType(list);
}

// The base class has the first say, and only lists it makes no record for reach the switch. The
// capacity and crack combinations are in the switch too, although their lists belong to the base,
// so that they get the column's own record classes.
CQvRecord* CBSoyleTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (CQvRecord* record = CZavudaTverr::CreateChild(list, kind, fieldId))
        return record;
    switch (GetChildListType(list)) {
    case CM_LIST_REQUIRED_STIRRUPS:
    case CM_LIST_GIVEN_STIRRUPS:
        return new CBTArmBQvRec;
    case CP_LIST_CAPACITY_RESULTS:
        return new CBTKapSResult;
    case CP_LIST_CRACK_RESULTS:
        return new CBTRisSResult;
    case CP_LIST_INTERACTION:
        return new CBNMResult;
    case CP_LIST_STIFFNESS:
        return new CBStiResult;
    case ST_LIST_CAPACITY_SECTIONS:
        return new CTKapSSnittRec;
    case ST_LIST_CRACK_SECTIONS:
        return new CTRisSSnittRec;
    default:
        return nullptr;
    }
}

CBTMinArmQvRec* CBSoyleTverr::CreateMinimumRecord()
{
    return new CBTMinArmSoyleRec;
}

void CBSoyleTverr::ResetState(bool loading)
{
    CZavudaTverr::ResetState(loading);
    // Only a section that is not being loaded is given a first stirrup record per set; SetStirrups
    // can do nothing without one.
    if (!loading) {
        FillConcreteList(m_requiredStirrups, 1);
        FillConcreteList(m_givenStirrups, 1);
    }
    // Set 2 is the default, chosen only while no stirrup list is active, so a later reset keeps
    // the set a run has selected.
    if (!m_activeStirrups)
        SelectReinforcementSet(2);
}

void CBSoyleTverr::CopyFrom(CQvRecord* other)
{
    // Another kind of section has no column lists to offer, so only the base part is copied from
    // it.
    if (dynamic_cast<CBSoyleTverr*>(other)) {
        // The two combination lists are named here because GetColumnLists leaves them out.
        for (const int typeId : {static_cast<int>(ST_LIST_CAPACITY_SECTIONS), static_cast<int>(ST_LIST_CRACK_SECTIONS)})
            CopyListFrom(other, *GetChildList(typeId));
        for (const auto& ids : GetColumnLists())
            CopyListFrom(other, *GetChildList(ids.first));
    }
    CZavudaTverr::CopyFrom(other);
}

// The two sets.

int CBSoyleTverr::CopySetTwoToOne()
{
    // Gives 0 when set 1 has no stirrup list of the expected class; otherwise the list's own copy
    // decides the answer.
    auto* target = dynamic_cast<CBTArmBoyleRec*>(m_requiredStirrups);
    return target ? target->CopyFromList(dynamic_cast<CBTArmBoyleRec*>(m_givenStirrups)) : 0;
}

int CBSoyleTverr::CopySetOneToTwo()
{
    auto* target = dynamic_cast<CBTArmBoyleRec*>(m_givenStirrups);
    return target ? target->CopyFromList(dynamic_cast<CBTArmBoyleRec*>(m_requiredStirrups)) : 0;
}

// No bar lists exist at this level, so there is nothing to empty; the shapes that own bars
// override this.
int CBSoyleTverr::ClearSetOne()
{
    return 1;
}

// Any kind other than 1 means set 2. Besides switching the pointers it refreshes the values
// derived from the member and the material, so after a change to either the set must be selected
// again before m_le and m_creep are used.
bool CBSoyleTverr::SelectReinforcementSet(int kind)
{
    const bool required = kind == 1;
    m_activeStirrups = dynamic_cast<CBTArmBoyleRec*>(required ? m_requiredStirrups : m_givenStirrups);
    // Must come before the loop below, which asks for the bar lists of the newly active set.
    SelectBars(required);
    const CStavQvElem* member = GetParent();
    // A length of 3000 mm with a factor of 0.7 gives 2100 mm; a section without a parent gets 0.
    m_le = member ? static_cast<double>(member->GetFloat(SB_LENGTH)) * member->GetFloat(SB_FACTOR_3) : 0.0;
    CBetTGQvRec* geometry = GetGeometry();
    const CBMatSniRec* longTerm = geometry ? geometry->FindMaterialSection(GetMaterial()) : nullptr;
    m_creep = longTerm ? longTerm->GetCreep() : 0.0;
    m_warnedSigns = false;
    for (CBTArmStrekk* list : {GetEngineBottomList(), GetEngineTopList()}) {
        if (list && list->GetCount() > 0)
            return true;
    }
    return false;
}

// The answer is true even when the set holds no bars; call SelectReinforcementSet directly to
// learn that.
bool CBSoyleTverr::SelectBarLists(int kind)
{
    SelectReinforcementSet(kind);
    return true;
}

double CBSoyleTverr::ActiveBarArea() const
{
    CBTArmStrekk* bottom = GetEngineBottomList();
    CBTArmStrekk* top = GetEngineTopList();
    // The comparison keeps a list that serves as both bottom and top from being counted twice.
    return (bottom ? bottom->TotalArea() : 0.0) + (top && top != bottom ? top->TotalArea() : 0.0);
}

CBTMinArmSoyleRec* CBSoyleTverr::GetColumnMinimum() const
{
    return dynamic_cast<CBTMinArmSoyleRec*>(GetMinReinforcement());
}

CKGenArmQvRec* CBSoyleTverr::GetReinforcementData() const
{
    const CBTMinArmSoyleRec* minimum = GetColumnMinimum();
    CKGenArmQvRec* columnData = minimum ? minimum->GetReinforcementData() : nullptr;
    return columnData ? columnData : CZavudaTverr::GetReinforcementData();
}

double CBSoyleTverr::GetMinBarDiameter(int) const
{
    return 0.0;
}

// All three results are written in every case, and are 0 without a geometry, so a caller that
// divides by the area must check it.
void CBSoyleTverr::TransformedProperties(double& inertia, double& centroid, double& area)
{
    CBetTGQvRec* geometry = GetGeometry();
    inertia = geometry ? geometry->GetInertia() : 0.0;
    centroid = geometry ? geometry->GetCentroidHeight() : 0.0;
    area = geometry ? geometry->GetArea() : 0.0;
}

double CBSoyleTverr::GetEffectiveDepth(int flag)
{
    return CZavudaTverr::GetEffectiveDepth(flag);
}

double CBSoyleTverr::DepthForTension(int side)
{
    // The sides and the flag run opposite ways: side 0, the bottom, asks for flag 1, and any other
    // side asks for flag 0.
    return GetEffectiveDepth(side == 0 ? 1 : 0);
}

// Stirrups.

double CBSoyleTverr::GetStirrupArea() const
{
    return m_activeStirrups ? m_activeStirrups->StirrupAreaPerLength() : 0.0;
}

double CBSoyleTverr::GetStirrupDiameter() const
{
    // The first record speaks for the whole list; further stirrup records may have other
    // diameters.
    const CBTArmBQvRec* first = m_activeStirrups ? m_activeStirrups->GetFirstStirrup() : nullptr;
    return first ? first->GetFloat(BQ_DIAMETER) : 0.0;
}

// Stirrups are only ever tightened here through the spacing cap, and the area step is skipped when
// the active area already suffices. A maxSpacing of 0 or less means no cap.
int CBSoyleTverr::SetStirrups(double area, double maxSpacing)
{
    CBTArmBQvRec* first = m_activeStirrups ? m_activeStirrups->GetFirstStirrup() : nullptr;
    if (!first)
        return 0;
    int status = 0;
    if (GetStirrupArea() < area)
        first->SpacingForArea(area, status);
    // The cap follows the area step so that it has the last word: a spacing of 300 mm with a
    // maximum of 200 becomes 200. It is applied even if the area step left a message in status.
    if (maxSpacing > 0.0 && first->GetFloat(BQ_SPACING) > maxSpacing)
        first->SetFloat(static_cast<float>(maxSpacing), 0, nullptr, BQ_SPACING);
    return status;
}

// The minimum and the starting reinforcement.

bool CBSoyleTverr::ComputeMinReinforcement(int faces)
{
    // The kind code tells the minimum record which column shape it computes for. A section without
    // a minimum record still answers true.
    if (CBTMinArmQvRec* minimum = GetMinReinforcement())
        minimum->Compute(GetGeometry(), GetMaterial(), m_nKindCode, faces);
    return true;
}

// The order matters: the minimum is computed first because the bar groups, the placed bars and the
// stirrups all read it. Reset works on whichever set is active, so the caller selects the set
// beforehand.
int CBSoyleTverr::PrepareReinforcement(int faces, bool reset, bool)
{
    ComputeMinReinforcement(faces);
    const CBTMinArmSoyleRec* minimum = GetColumnMinimum();
    if (!minimum)
        return 0;
    if (reset)
        ResetBarGroups(*minimum);
    // A message from placing the bars ends the preparation, leaving the stirrups untouched.
    if (int status = PlaceMinimumBars(*minimum))
        return status;
    if (reset) {
        CBTArmBQvRec* first = m_activeStirrups ? m_activeStirrups->GetFirstStirrup() : nullptr;
        if (const CKGenArmQvRec* data = GetReinforcementData(); first && data) {
            const float diameter = data->GetFloat(GA_STIRRUP_DIAMETER);
            // The stirrup lies outside the bars, so its cover is the bars' cover less its own
            // diameter: 35 mm with 8 mm stirrups leaves 27 mm.
            first->PutFloat(data->GetFloat(GA_BOTTOM_COVER) - diameter, BQ_COVER);
            // A wide start lets SetStirrups below close the spacing to what the minimum asks for,
            // instead of keeping an earlier, tighter one.
            first->PutFloat(kStartSpacing, BQ_SPACING);
            first->PutFloat(diameter, BQ_DIAMETER);
        }
    }
    // The record holds the area per metre and SetStirrups takes it per millimetre: 500 mm2 per m
    // becomes 0.5.
    return SetStirrups(minimum->GetFloat(CM_MIN_STIRRUP_AREA) / 1000.0, minimum->GetFloat(CM_MIN_STIRRUP_SPACING));
}

int CBSoyleTverr::PlaceBars(double area, CBTArmStrekk* list)
{
    // The lists are compared by address, so a bar list of the inactive set is refused like a
    // foreign one.
    if (!list || (list != GetEngineBottomList() && list != GetEngineTopList()))
        return IDS_CM_BARS_DO_NOT_FIT;
    return list->PlaceArea(area, GetGeometry(), GetMaterial(), true);
}

int CBSoyleTverr::AddReinforcementStep()
{
    // With no bar lists there is nowhere to add a step, so the answer is a message and not 0.
    return IDS_CM_BARS_DO_NOT_FIT;
}

bool CBSoyleTverr::HasUnequalFaces() const
{
    return false;
}

void CBSoyleTverr::CheckUnequalFaces(double) {}

CBTArmStrekk* CBSoyleTverr::GetTensionBars(const CQvRecord&, int& side) const
{
    // The side is set even though no bars are returned, so the caller's variable is never left
    // unset.
    side = 1;
    return nullptr;
}

// Drawing.

void CBSoyleTverr::Draw(CQvDrawing& drawing, int mode)
{
    DrawSection(drawing, mode);
}

// Ranges and reports.

std::vector<CTKapSSnittRec*> CBSoyleTverr::CapacityRange(CQvRecord* key, int mode) const
{
    // The pointers stay in list order and belong to the list, so the range must not outlive a
    // change to it.
    std::vector<CTKapSSnittRec*> range;
    CQvRecordList* list = m_capacitySections;
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        auto* record = dynamic_cast<CTKapSSnittRec*>(list->GetNextRecord(pos));
        // Mode -1 keeps the combinations whose first record pointer is the key; with any other
        // mode the key is ignored.
        if (record && (mode != -1 || record->GetRecordPtr(0) == key))
            range.push_back(record);
    }
    return range;
}

std::vector<CTRisSSnittRec*> CBSoyleTverr::CrackRange(CQvRecord* key, int mode) const
{
    std::vector<CTRisSSnittRec*> range;
    CQvRecordList* list = m_crackSections;
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        auto* record = dynamic_cast<CTRisSSnittRec*>(list->GetNextRecord(pos));
        // The same selection rule as in CapacityRange, applied to the crack combinations.
        if (record && (mode != -1 || record->GetRecordPtr(0) == key))
            range.push_back(record);
    }
    return range;
}

// Returning 0 lets a run release its buffers, report and hand back its failure answer in one
// statement.
int CBSoyleTverr::EndRunWith(UINT status)
{
    GetStrainState().FreeBuffers();
    ReportReinforcement(status, 16);
    return 0;
}

void CBSoyleTverr::WarnOnce(int bit)
{
    if (CQvRecordDocument* doc = GetDocument())
        doc->WarnOnce(bit, false, 0);
}

double CBSoyleTverr::ShrinkageStrain() const
{
    CBetTGQvRec* geometry = GetGeometry();
    const CBMatSniRec* longTerm = geometry ? geometry->FindMaterialSection(GetMaterial()) : nullptr;
    // The record's value is in thousandths: 0.3 becomes a strain of 0.0003. Without a long-term
    // record shrinkage counts as 0.
    return longTerm ? longTerm->GetShrinkage() / 1000.0 : 0.0;
}
