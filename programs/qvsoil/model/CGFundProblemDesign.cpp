// The rectangular footing's concrete design: the bars of both directions
// from the governing sections of their strips, the column's bars, the
// checks of strips, column and punching with their summaries, and the
// minimum reinforcement.
#include "programs/qvsoil/model/CGFundProblem.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetStavQvElem.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBSoyleTverr.h"
#include "concrete/plates/PlateListTypes.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CGeoPlateStatikk.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/ReinforcementLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/RecordsOf.h"

namespace {

// A direction of the footing: its strips, the bar length less the cover,
// the extent across the bars, the column's place across them and the
// column's width across them.
struct Direction {
    // The strip that starts at coordinate 0 of the bar direction, left or front. CheckCapacity
    // relies on this order when it places second after the length of first.
    int first;
    int second;
    // The full footing extent along the bars, B for X and L for Z. The cover is taken off where
    // the bars are generated, not here.
    float along;
    float across;
    // Distance of the column centre from the edge where across starts: bz for X bars, which are
    // spread along Z, and bx for Z bars.
    float column;
    float columnWidth;
};

// A list type other than the two Z lists counts as X, so DirectionOf gives an answer for whatever
// number it is handed.
bool IsDirectionZ(int listType)
{
    return listType == GT_LIST_BOTTOM_Z || listType == GT_LIST_TOP_Z;
}

Direction DirectionOf(const FootingGeometry& g, int listType)
{
    if (IsDirectionZ(listType))
        return {FD_MEMBER_FRONT, FD_MEMBER_BACK, g.L, g.B, g.bx, g.b1()};
    return {FD_MEMBER_LEFT, FD_MEMBER_RIGHT, g.B, g.L, g.bz, g.l1()};
}

bool IsBottom(int listType)
{
    return listType == GT_LIST_BOTTOM_X || listType == GT_LIST_BOTTOM_Z;
}

// A null member is passed on as a null list instead of being dereferenced, so callers hand over
// GetColumn or GetMember results without testing them first.
std::vector<CQvTverrElem*> SectionsOf(const CStavQvElem* member)
{
    return RecordsOf<CQvTverrElem>(member ? member->GetStations() : nullptr);
}

} // namespace

// Without a run or its options the column counts as not chosen, so the design and the
// section-force step leave its bars alone. CheckCapacity reads the same option but also demands a
// capacity combination.
bool CGFundProblem::IsColumnChosen() const
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    const CGeotekBerRec* options = run ? run->GetOptions() : nullptr;
    return options && options->GetInt(GB_COLUMN) != 0;
}

// The limit itself is not long: for X bars with l1 = 300 the limit is 1500, so L = 1500 gives
// false and L = 2000 gives true.
bool CGFundProblem::IsLong(int listType) const
{
    const Direction d = DirectionOf(GetGeometry(), listType);
    return d.across > 5.0f * d.columnWidth;
}

bool CGFundProblem::GenerateFootingBars(int listType)
{
    CQvRecordList* list = *GetChildList(listType);
    if (!list)
        return false;
    // Emptied before the section is looked up, so a direction that no longer needs bars loses its
    // old groups and a repeated design does not pile up new ones.
    list->RemoveAll();
    const float cover = GetCoverForListType(listType);
    const Direction d = DirectionOf(GetGeometry(), listType);
    const int requiredType = IsBottom(listType) ? CM_LIST_REQUIRED_BOTTOM : CM_LIST_REQUIRED_TOP;
    // One section is picked from both strips together, because the bars run through under the
    // column and the same groups serve both sides.
    CQvTverrElem* section = FindGoverningSection({d.first, d.second}, requiredType);
    // No governing section is a valid outcome, not a failure: the list stays empty and the design
    // goes on with the other lists.
    if (!section)
        return true;
    const bool wide = IsLong(listType);
    const auto add = [&](const CBTArmSQvRec& required, float spacing, float from, float to) {
        // The record is read back at the position AddTail returns. If it is not of the expected
        // type the generation stops with false, and groups added before it remain in the list.
        auto* group = dynamic_cast<CLArmFGeoRec*>(list->GetRecordAt(list->AddTail(nullptr)));
        // The bar starts at the cover and ends the cover short of the far edge: along = 1000 with
        // cover 50 runs from 50 to 950. The last two values bound the spread across the bars.
        if (group)
            group->SetValues(required.GetFloat(BA_DIAMETER), required.GetInt(BA_BARS), cover, spacing, cover,
                             d.along - cover, 0, 0.3f, 0.3f, from, to);
        return group != nullptr;
    };
    for (const CBTArmSQvRec* required : RecordsOf<CBTArmSQvRec>(*section->GetChildList(requiredType))) {
        const float spacing = required->GetFloat(BA_SPACING);
        // A long footing spreads the bars at 1.5 times the spacing over its
        // whole extent and adds the spacing's band under the column.
        if (!add(*required, wide ? 1.5f * spacing : spacing, 0.0f, d.across))
            return false;
        // The band reaches from halfway between the near edge and the column centre to halfway
        // between the centre and the far edge, which is half of across wherever the column stands.
        // With across = 3000 and column = 1000 it runs from 500 to 2000. At a spacing of 150 the
        // overall group gets 225, and both groups overlap inside the band.
        if (wide && !add(*required, spacing, d.column / 2.0f, d.across - (d.across - d.column) / 2.0f))
            return false;
    }
    return true;
}

bool CGFundProblem::DesignReinforcement()
{
    // The strips design through their bar elements; the column designs
    // with its own engine below, and only when it is to be calculated.
    if (!DesignMemberSections(FD_MEMBER_COLUMN))
        return false;
    bool ok = true;
    // Needs the strip sections designed above, whose required bars it reads. The call stands
    // before ok in the expression so that a failing list does not keep the remaining ones from
    // being generated.
    for (const int listType : {GT_LIST_BOTTOM_X, GT_LIST_TOP_X, GT_LIST_BOTTOM_Z, GT_LIST_TOP_Z})
        ok = GenerateFootingBars(listType) && ok;
    if (!ok || !IsColumnChosen())
        return ok;
    const FootingGeometry g = GetGeometry();
    const std::vector<CQvTverrElem*> sections = SectionsOf(GetColumn());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        auto* section = dynamic_cast<CBSoyleTverr*>(sections[i]);
        if (!section)
            continue;
        // The design is called before ok is tested, so the remaining column sections are designed
        // even after one has failed.
        ok = section->DesignReinforcement(nullptr, 0) != 0 && ok;
        // The required bars become the chosen ones, which the column's bar
        // lists take over.
        section->CopySetOneToTwo();
        // In a rectangular column the last section supplies list kind 3 and the earlier ones kind
        // 1; a circular column uses kind 1 throughout. With three sections, 0 and 1 go to kind 1
        // and 2 to kind 3. CalculateSectionForces copies back by the same rule, so the two must
        // change together.
        const bool otherSides = !g.Circular() && i + 1 == sections.size();
        if (auto* bars = dynamic_cast<CSArmSGeoListe*>(GetColumnBarList(otherSides ? 3 : 1)))
            bars->ReadFromSection(g.Circular(), section);
    }
    return ok;
}

int CGFundProblem::CheckCapacity()
{
    // The combination kind must be both needed and present. Column and punching below ask just for
    // its presence, besides their own option.
    const bool capacity = IsCombinationKindNeeded(GT_COMBINATION_CAPACITY) && HasCombinationOfKind(GT_COMBINATION_CAPACITY);
    const bool cracks = IsCombinationKindNeeded(GT_COMBINATION_CRACKS) && HasCombinationOfKind(GT_COMBINATION_CRACKS);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    const CGeotekBerRec* options = run ? run->GetOptions() : nullptr;
    const bool kindZero = HasCombinationOfKind(GT_COMBINATION_CAPACITY);
    bool column = options && options->GetInt(GB_COLUMN) != 0 && kindZero;
    bool punching = options && options->GetInt(GB_PUNCHING) != 0 && kindZero;

    // The given bars onto the strips of their direction.
    const FootingGeometry g = GetGeometry();
    // The two strips of a direction form one continuous axis for the bars: with strips of 500 and
    // 700 the first takes 0 to 500 and the second 500 to 1200. A failure here returns 0 before the
    // checks begin.
    for (const int listType : {GT_LIST_BOTTOM_X, GT_LIST_TOP_X, GT_LIST_BOTTOM_Z, GT_LIST_TOP_Z}) {
        auto* list = dynamic_cast<CLArmFGeoListe*>(*GetChildList(listType));
        const Direction d = DirectionOf(g, listType);
        CStavQvElem* first = GetMember(d.first);
        CStavQvElem* second = GetMember(d.second);
        if (!list || !first || !second)
            return 0;
        const float a0 = first->GetLength();
        if (!list->TransferToMember(true, first, 0.0f, a0, d.across) ||
            !list->TransferToMember(true, second, a0, a0 + second->GetLength(), d.across))
            return 0;
    }

    bool capacityOk = capacity;
    bool cracksOk = cracks;
    CBPlate* plate = GetPunchingPlate();
    // Punching stays true below only when this cast succeeded, which is why FillPunchingResults is
    // later called without another null test.
    auto* plateStatics = plate ? dynamic_cast<CGeoPlateStatikk*>(plate->GetStaticsBar()) : nullptr;
    if (punching) {
        // The plate's sections take the strips' bars, then the punching
        // engine lays the control perimeters around the column and checks
        // each side of them.
        punching = plateStatics &&
                   plateStatics->SyncSectionRecords(GetMember(FD_MEMBER_LEFT), GetMember(FD_MEMBER_FRONT)) != 0 &&
                   plate->DesignSections(nullptr, 0) && plate->CalculatePunching() != 0;
    }
    if (column) {
        auto* bar = dynamic_cast<CBetStavQvElem*>(GetColumn());
        column = bar && bar->CheckSectionCapacities(nullptr, 0);
    }
    // Relies on the four strips being numbered consecutively from left to back. Capacity and
    // cracks fail independently: the first strip that fails one of them ends that check for the
    // strips after it, while the other continues.
    for (int member = FD_MEMBER_LEFT; member <= FD_MEMBER_BACK; ++member) {
        auto* bar = dynamic_cast<CBetStavQvElem*>(GetMember(member));
        if (!bar)
            continue;
        if (capacityOk)
            capacityOk = bar->CheckSectionCapacities(nullptr, 0);
        if (cracksOk)
            cracksOk = bar->CheckSectionCracks(nullptr, 1);
    }

    CQvRecordList* columnResults = *GetChildList(GT_LIST_COLUMN_CAPACITY);
    CQvRecordList* punchingResults = *GetChildList(GT_LIST_PUNCHING);
    // The summaries are appended further down, so a list must be emptied first or a second run
    // would double its rows. A check that failed or was not asked for leaves its list as it was.
    const std::pair<bool, CQvRecordList*> emptied[] = {
        {capacityOk, m_capacity}, {cracksOk, m_cracks}, {column, columnResults}, {punching, punchingResults}};
    for (const auto& [holds, list] : emptied) {
        if (holds && list)
            list->RemoveAll();
    }

    // The summaries, the position running along X and again from 0 along Z.
    if (punching)
        plateStatics->FillPunchingResults();
    if (column && columnResults) {
        for (CQvTverrElem* section : SectionsOf(GetColumn())) {
            if (auto* result = dynamic_cast<CGeoKapSResult*>(columnResults->GetRecordAt(columnResults->AddTail(nullptr))))
                result->CollectSectionForces(*section, 0.0f);
        }
    }
    float position = 0.0f;
    for (int member = FD_MEMBER_LEFT; member <= FD_MEMBER_BACK; ++member) {
        if (member == FD_MEMBER_FRONT)
            position = 0.0f;
        const CStavQvElem* strip = GetMember(member);
        for (CQvTverrElem* section : SectionsOf(strip)) {
            if (capacityOk) {
                if (auto* result = dynamic_cast<CGeoKapBDResult*>(m_capacity->GetRecordAt(m_capacity->AddTail(nullptr))))
                    result->CollectSectionForces(*section, position);
            }
            if (cracksOk) {
                if (auto* result = dynamic_cast<CGeoRissBDResult*>(m_cracks->GetRecordAt(m_cracks->AddTail(nullptr))))
                    result->CollectSectionForces(*section, position);
            }
        }
        // Added after the strip's sections, so those of the right strip are offset by the left
        // strip's length. A missing strip adds nothing.
        position += strip ? strip->GetLength() : 0.0f;
    }
    // A cleared bit can mean a failed check or one that was not asked for; the return value does
    // not tell them apart.
    return (capacityOk ? GT_STATE_CAPACITY : 0) | (cracksOk ? GT_STATE_CRACKS : 0) | (column ? GT_STATE_COLUMN : 0) |
           (punching ? GT_STATE_PUNCHING : 0);
}

// CheckCapacity lays bars on the strips alone, so the column's chosen bars have to reach its
// sections here, after the base step has succeeded.
bool CGFundProblem::CalculateSectionForces()
{
    if (!CGeotekProblem::CalculateSectionForces())
        return false;
    if (!IsColumnChosen())
        return true;
    const FootingGeometry g = GetGeometry();
    const std::vector<CQvTverrElem*> sections = SectionsOf(GetColumn());
    bool ok = true;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const bool otherSides = !g.Circular() && i + 1 == sections.size();
        auto* bars = dynamic_cast<CSArmSGeoListe*>(GetColumnBarList(otherSides ? 3 : 1));
        // A missing bar list makes the step fail, yet the remaining sections still receive their
        // bars because ok is tested last.
        ok = bars && bars->CopyToSection(g.Circular(), sections[i]) != 0 && ok;
    }
    return ok;
}

bool CGFundProblem::CalculateMinimumReinforcement()
{
    bool ok = true;
    for (CTGeomQvRec* geometry : RecordsOf<CTGeomQvRec>(m_geometries)) {
        // The column's geometries, rectangular or round, are passed over and do not affect the
        // result.
        const int kind = geometry->GetInt(1);
        if (kind != CP_KIND_RECT_COLUMN && kind != CP_KIND_ROUND_COLUMN)
            ok = geometry->ComputeMinimumReinforcement(0) != 0 && ok;
    }
    return ok;
}

// Both directions need at least one group in their bottom list; bars in the top lists alone do not
// count as given.
bool CGFundProblem::HasGivenReinforcement() const
{
    auto* self = const_cast<CGFundProblem*>(this);
    const CQvRecordList* x = *self->GetChildList(GT_LIST_BOTTOM_X);
    const CQvRecordList* z = *self->GetChildList(GT_LIST_BOTTOM_Z);
    return x && z && x->GetCount() > 0 && z->GetCount() > 0;
}

int CGFundProblem::GetPunchingSectionKind(CQvRecordList* list) const
{
    // The list is recognised by its address, not its contents. Null is ruled out first so that it
    // cannot match an absent list.
    return list && list == *const_cast<CGFundProblem*>(this)->GetChildList(GT_LIST_PUNCHING_1054) ? 3 : 0;
}

double CGFundProblem::GetReinforcementMaterialValue(int flag) const
{
    const CBMatGeotRec* material = GetMaterial();
    const CKGenArmQvRec* data =
        material ? material->GetReinforcementDataForList(flag ? GT_LIST_BOTTOM_Z : GT_LIST_BOTTOM_X) : nullptr;
    // Missing material or missing reinforcement data gives 0, the same answer as for shear
    // reinforcement other than stirrups.
    return data && data->GetInt(9) == 0 ? 1.0 : 0.0;
}
