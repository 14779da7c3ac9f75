/*
 * Builds the model of a section document under its root record and finds its parts again.
 * Initialize makes the record's own lists through CreateList and puts each in the slot that
 * GetChildList points to; CreateChild then tells from the slot which record class a list takes.
 * The kind decides the classes of the capacity, crack and given-bar lists, so it must be right
 * before those are created. The getters go from the first record of a list onwards, the section
 * results through station 0 of the first member, and give null where a part is absent.
 */
#include "programs/qvsect/model/CZavudaa1QvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmNodvBoyle.h"
#include "concrete/members/CBTArmNodvStrekk.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CEnkMinRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "programs/qvsect/model/CBTArmBB1List.h"
#include "programs/qvsect/model/CBNMB1ResultList.h"
#include "programs/qvsect/model/CBTArmSB1List.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/CBetUtsRec.h"
#include "programs/qvsect/model/CBMatB1Rec.h"
#include "programs/qvsect/model/CMinMangelB1Liste.h"
#include "programs/qvsect/model/SectCheckLists.h"
#include "programs/qvsect/model/SectKindRecords.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/model/SectTypes.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_DYNCREATE(CZavudaa1QvRec, CTekKjoringRec)
IMPLEMENT_FIELD_MAP(CZavudaa1QvRec)

namespace {

// The lists of the run record, in the order it makes them (and the file
// holds them, after those of the base).
constexpr int kRunLists[] = {QS_LIST_OPTIONS, QS_LIST_PRINT, ST_LIST_MATERIALS, ST_LIST_SECTION_GEOMETRIES,
                             ST_LIST_SPANS, QS_LIST_UNMET_MINIMUM};

// The list ids that are plain lists.
constexpr int kPlainLists[] = {ST_LIST_SPANS,
                               ST_LIST_SECTION_GEOMETRIES,
                               ST_LIST_STATIONS,
                               ST_LIST_MATERIALS,
                               CM_LIST_POLYGON_POINTS,
                               CM_LIST_MATERIAL_SECTIONS,
                               CP_LIST_CAPACITY_RESULTS,
                               CP_LIST_CRACK_RESULTS,
                               CM_LIST_CAPACITY_RESULTS,
                               CM_LIST_CRACK_RESULTS,
                               CM_LIST_TORSION_RESULTS,
                               CM_LIST_BEAM_MINIMUM,
                               CM_LIST_STIRRUP_MINIMUM,
                               CM_LIST_SLAB_MINIMUM,
                               CP_LIST_COLUMN_MINIMUM,
                               CM_LIST_REINFORCEMENT_DATA,
                               CM_LIST_CRACK_DATA,
                               QS_LIST_OPTIONS,
                               QS_LIST_PRINT};

bool IsPlainList(int typeId)
{
    for (const int plain : kPlainLists) {
        if (plain == typeId)
            return true;
    }
    return false;
}

// The given groups of the kind.
CQvRecordList* CreateGroupList(int kind)
{
    // The class follows the element kind, not the face: bottom, top and ring lists of one kind are
    // of the same class.
    switch (kind) {
    case SK_SLAB:
        return new CBTArmDekkeList;
    case SK_RECT_BEAM:
    case SK_T_BEAM:
    case SK_ARBITRARY_BEAM:
        return new CBTArmBjelkeList;
    case SK_RECT_COLUMN:
        return new CBTArmRSoylList;
    case SK_ROUND_COLUMN:
        return new CBTArmSSoylList;
    case SK_DOUBLE_WALL:
        return new CBTArmDVeggList;
    case SK_SINGLE_WALL:
        return new CBTArmEVeggList;
    // A kind not listed gets the flange class, so the caller always receives a list.
    default:
        return new CBTArmFlensList;
    }
}

CQvRecordList* CreateCapacityList(int kind)
{
    if (IsColumnKind(kind))
        return new CTKapSB1SnittList;
    if (IsWallKind(kind))
        return new CTKapVB1SnittList;
    // What is left after columns and walls is the slab and the beams, which share one class.
    return new CTKapBDB1SnittList;
}

CQvRecordList* CreateCrackList(int kind)
{
    // Unlike the capacity lists, the crack lists of columns and walls are of one class.
    if (IsColumnKind(kind) || IsWallKind(kind))
        return new CTRisSB1SnittList;
    return new CTRisBDB1SnittList;
}

CQvRecord* FirstOf(const CQvRecordList* list)
{
    // Takes a null list, so the getters below can chain lookups without testing each step.
    return list ? list->GetAt(0) : nullptr;
}

} // namespace

CZavudaa1QvRec* CZavudaa1QvRec::Of(const CQvDataSource* source)
{
    // Works from any data source in the document. A root record of another class gives null
    // through the cast, so callers have to test the result.
    return source ? dynamic_cast<CZavudaa1QvRec*>(source->GetRootRecord()) : nullptr;
}

int CZavudaa1QvRec::KindOf(const CQvDataSource* source)
{
    const CZavudaa1QvRec* run = Of(source);
    return run ? run->GetKind() : 0;
}

// Fields and lists.

void CZavudaa1QvRec::DefineFields(CQvDataExchange& dx)
{
    CTekKjoringRec::DefineFields(dx);
    SetRecordInfoFlags(dx, 0);
    DefineIntField(dx, m_kind, ZR_KIND, {.flags = QV_FIELD_KIND});
}

void CZavudaa1QvRec::Initialize()
{
    CTekKjoringRec::Initialize();
    // Each id in kRunLists needs a case in both CreateList and GetChildList: without the first the
    // list is skipped, without the second the slot comes from the base class. The order of the ids
    // is the order in the file, so changing it changes the format.
    for (const int typeId : kRunLists) {
        CQvRecordList* list = CreateList(typeId);
        if (!list)
            continue;
        list->SetOwned(true);
        AddChildList(list);
        *GetChildList(typeId) = list;
    }
}

CQvRecordList** CZavudaa1QvRec::GetChildList(int typeId)
{
    // Returns the address of the member, not the list, so that callers such as Initialize can fill
    // the slot as well as read it.
    switch (typeId) {
    case QS_LIST_OPTIONS:
        return &m_options;
    case QS_LIST_PRINT:
        return &m_printContents;
    case ST_LIST_MATERIALS:
        return &m_materials;
    case ST_LIST_SECTION_GEOMETRIES:
        return &m_geometries;
    case ST_LIST_SPANS:
        return &m_members;
    case QS_LIST_UNMET_MINIMUM:
        return &m_unmetMinimum;
    default:
        return CTekKjoringRec::GetChildList(typeId);
    }
}

int CZavudaa1QvRec::GetChildListType(CQvRecordList* list) const
{
    // Must come before the search, as a null list would otherwise match the first slot that is
    // still empty.
    if (!list)
        return 0;
    for (const int typeId : kRunLists) {
        // Finds the type by comparing pointers, so a list is recognised only once it sits in its
        // slot. The const_cast is there because GetChildList hands out writable slots; nothing is
        // written here.
        if (*const_cast<CZavudaa1QvRec*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CTekKjoringRec::GetChildListType(list);
}

CQvRecord* CZavudaa1QvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    switch (GetChildListType(list)) {
    case QS_LIST_OPTIONS:
        return new CBetBerRec;
    case QS_LIST_PRINT:
        return new CBetUtsRec;
    case ST_LIST_MATERIALS:
        return new CBMatB1Rec;
    case QS_LIST_UNMET_MINIMUM:
        return new CEnkMinRec;
    case ST_LIST_SECTION_GEOMETRIES:
        // The kind argument means something only when the field id says it is the geometry's kind;
        // with any other field no record is made. Members follow the same rule with their own kind
        // field.
        return fieldId == TG_KIND ? CreateSectGeometry(kind) : nullptr;
    case ST_LIST_SPANS:
        return fieldId == SB_KIND ? CreateSectMember(kind) : nullptr;
    default:
        return CTekKjoringRec::CreateChild(list, kind, fieldId);
    }
}

CQvRecordList* CZavudaa1QvRec::CreateList(int typeId)
{
    // Checked before the switch, so an id listed in kPlainLists gets the plain class even if a
    // case is added for it below.
    if (IsPlainList(typeId))
        return new CQvRecordList;
    switch (typeId) {
    // The class is chosen from the kind at the moment of the call, here and for the given bars
    // further down.
    case ST_LIST_CAPACITY_SECTIONS:
        return CreateCapacityList(m_kind);
    case ST_LIST_CRACK_SECTIONS:
        return CreateCrackList(m_kind);
    case CM_LIST_REQUIRED_BOTTOM:
    case CM_LIST_REQUIRED_TOP:
    case CP_LIST_REQUIRED_BARS:
    case CM_LIST_REQUIRED_FLANGE:
        return new CBTArmNodvStrekk;
    case CM_LIST_REQUIRED_STIRRUPS:
        return new CBTArmNodvBoyle;
    case CM_LIST_GIVEN_STIRRUPS:
        return new CBTArmBB1List;
    case CM_LIST_GIVEN_FLANGE:
        return new CBTArmFlensList;
    // These three ids differ only in where the list is kept; the flange list above has a fixed
    // class because it does not depend on the kind.
    case CM_LIST_GIVEN_BOTTOM:
    case CM_LIST_GIVEN_TOP:
    case CP_LIST_GIVEN_BARS:
        return CreateGroupList(m_kind);
    case CM_LIST_SECTION_MINIMUM:
        return new CBTMinArmB1List;
    case CP_LIST_INTERACTION:
        return new CBNMB1ResultList;
    case CP_LIST_STIFFNESS:
        return new CBStiB1ResultList;
    case QS_LIST_UNMET_MINIMUM:
        return new CMinMangelB1Liste;
    default:
        // Initialize takes null as a sign to leave the list out.
        return nullptr;
    }
}

// The parts of the model.

CBetBerRec* CZavudaa1QvRec::GetOptions() const
{
    return dynamic_cast<CBetBerRec*>(FirstOf(m_options));
}

CQvRecord* CZavudaa1QvRec::GetPrintContents() const
{
    return FirstOf(m_printContents);
}

CBMatQvRec* CZavudaa1QvRec::GetMaterial() const
{
    return dynamic_cast<CBMatQvRec*>(FirstOf(m_materials));
}

CBetTGQvRec* CZavudaa1QvRec::GetGeometry() const
{
    return dynamic_cast<CBetTGQvRec*>(FirstOf(m_geometries));
}

CStavQvElem* CZavudaa1QvRec::GetMember() const
{
    return dynamic_cast<CStavQvElem*>(FirstOf(m_members));
}

CZavudaTverr* CZavudaa1QvRec::GetCrossSection() const
{
    // The document's one cross section is station 0 of the first member, so without a member there
    // are no section lists either.
    const CStavQvElem* member = GetMember();
    return member ? dynamic_cast<CZavudaTverr*>(member->GetStation(0)) : nullptr;
}

CKGenArmQvRec* CZavudaa1QvRec::GetGeneralReinforcement() const
{
    const CBMatQvRec* material = GetMaterial();
    return material ? material->GetGeneralReinforcement() : nullptr;
}

CQvRecordList* CZavudaa1QvRec::GetSectionList(int typeId) const
{
    CZavudaTverr* section = GetCrossSection();
    // The slot address is read directly, so the type must be one that the cross section has a slot
    // for. The result can still be null when the section is absent.
    return section ? *section->GetChildList(typeId) : nullptr;
}

CBTArmStrekk* CZavudaa1QvRec::GetMainReinforcementList(int face) const
{
    // A round column has no faces: any face number gives the same ring list, so adding up faces 0
    // and 1 would count its bars twice.
    if (m_kind == SK_ROUND_COLUMN)
        return dynamic_cast<CBTArmStrekk*>(GetSectionList(CP_LIST_GIVEN_BARS));
    if (face == 0)
        return dynamic_cast<CBTArmStrekk*>(GetSectionList(CM_LIST_GIVEN_BOTTOM));
    // Face 1 of a single wall gives null even if the section holds a top list, since that wall has
    // one layer.
    if (face == 1 && m_kind != SK_SINGLE_WALL)
        return dynamic_cast<CBTArmStrekk*>(GetSectionList(CM_LIST_GIVEN_TOP));
    return nullptr;
}

CBTArmStrekk* CZavudaa1QvRec::GetFlangeReinforcementList() const
{
    return dynamic_cast<CBTArmStrekk*>(GetSectionList(CM_LIST_GIVEN_FLANGE));
}

CBTArmBoyleRec* CZavudaa1QvRec::GetStirrupList() const
{
    // Decided by the kind before the section is asked, so a list left in a section without
    // stirrups stays hidden.
    if (!HasStirrups(m_kind))
        return nullptr;
    return dynamic_cast<CBTArmBoyleRec*>(GetSectionList(CM_LIST_GIVEN_STIRRUPS));
}

CBTMinArmQvRec* CZavudaa1QvRec::GetMinimumReinforcement() const
{
    return dynamic_cast<CBTMinArmQvRec*>(FirstOf(GetSectionList(CM_LIST_SECTION_MINIMUM)));
}

CMinMangelB1Liste* CZavudaa1QvRec::GetUnmetMinimumList() const
{
    return dynamic_cast<CMinMangelB1Liste*>(m_unmetMinimum);
}

CQvRecordList* CZavudaa1QvRec::GetCapacityList() const
{
    return GetSectionList(ST_LIST_CAPACITY_SECTIONS);
}

CQvRecordList* CZavudaa1QvRec::GetTorsionMemberList() const
{
    // Torsion is reached through the members themselves, not through a list of the cross section;
    // other kinds than beams give null.
    return IsBeamKind(m_kind) ? m_members : nullptr;
}

CQvRecordList* CZavudaa1QvRec::GetCrackList() const
{
    return GetSectionList(ST_LIST_CRACK_SECTIONS);
}

CQvRecordList* CZavudaa1QvRec::GetNMList() const
{
    // The kind is tested first, so for anything but a column the section is not searched.
    return IsColumnKind(m_kind) ? GetSectionList(CP_LIST_INTERACTION) : nullptr;
}

CQvRecordList* CZavudaa1QvRec::GetStiffnessList() const
{
    return IsColumnKind(m_kind) ? GetSectionList(CP_LIST_STIFFNESS) : nullptr;
}

bool CZavudaa1QvRec::HasMainReinforcement() const
{
    const auto holdsGroups = [](const CQvRecordList* list) { return list && list->GetCount() > 0; };
    switch (m_kind) {
    case SK_SLAB:
    case SK_SINGLE_WALL:
        return holdsGroups(GetSectionList(CM_LIST_GIVEN_BOTTOM));
    case SK_ROUND_COLUMN:
        return holdsGroups(GetSectionList(CP_LIST_GIVEN_BARS));
    // Beams, the rectangular column and the double wall need groups on both faces: a beam with
    // bottom bars alone gives false.
    default:
        return holdsGroups(GetSectionList(CM_LIST_GIVEN_BOTTOM)) && holdsGroups(GetSectionList(CM_LIST_GIVEN_TOP));
    }
}

UINT CZavudaa1QvRec::GetMissingReinforcementText() const
{
    // 0 means that nothing is missing, so the result serves as both the test and the message id.
    if (HasMainReinforcement())
        return 0;
    switch (m_kind) {
    case SK_SLAB:
        return IDS_QS_CHECK_NEEDS_BOTTOM;
    case SK_SINGLE_WALL:
        return IDS_QS_CHECK_NEEDS_WALL;
    case SK_ROUND_COLUMN:
        return IDS_QS_CHECK_NEEDS_RING;
    case SK_RECT_COLUMN:
        return IDS_QS_CHECK_NEEDS_EDGES;
    case SK_DOUBLE_WALL:
        return IDS_QS_CHECK_NEEDS_SIDES;
    // The beams share this text; the cases above have to match the demands made in
    // HasMainReinforcement.
    default:
        return IDS_QS_CHECK_NEEDS_FACES;
    }
}

bool CZavudaa1QvRec::HoldsGivenBars() const
{
    const auto holdsGroups = [](const CQvRecordList* list) { return list && list->GetCount() > 0; };
    // One group anywhere is enough, flange included, so a beam with bottom bars alone gives true
    // here but false in HasMainReinforcement. For a round column the first two calls look at the
    // same ring list, which does no harm to a yes-or-no answer.
    return holdsGroups(GetMainReinforcementList(0)) || holdsGroups(GetMainReinforcementList(1)) ||
           holdsGroups(GetFlangeReinforcementList());
}
