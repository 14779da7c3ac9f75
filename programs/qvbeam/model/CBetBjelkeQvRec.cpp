/*
 * Acts as the root record of the beam program: it adds the program's own lists to those of the
 * statics model and picks the record classes that fill them. Initialize makes the lists through
 * CreateList and stores them in the slots that GetChildList hands out; CreateChild later finds a
 * list's type from those same slots. ResetForKind converts spans and section geometries when the
 * model kind changes. Once the document's state says the statics are valid, AutoRecalc distributes
 * the reinforcement and then checks it span by span. Quantities, bar proposals and clipboard
 * formats are worked out from the same lists.
 */
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"

#include "concrete/members/CBDekStav.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBRBjeStav.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmNodvBoyle.h"
#include "concrete/members/CBTArmNodvStrekk.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTBjeStav.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBVBjeStav.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CEnkMinRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "framework/model/CQvChangeView.h"
#include "platform/base/CArchive.h"
#include "concrete/members/CKLArmSQvListe.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamErrorDetails.h"
#include "programs/qvbeam/model/BeamFieldTable.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamReinforcement.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CAppAdmKBetStav.h"
#include "programs/qvbeam/model/CAppAdmKBetTverr.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBDekkTGKBRec.h"
#include "programs/qvbeam/model/CBMatKBRec.h"
#include "programs/qvbeam/model/CBRBjeTGKBRec.h"
#include "programs/qvbeam/model/CBTBjeTGKBRec.h"
#include "programs/qvbeam/model/CBVBjeTGKBRec.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjeUtsRec.h"
#include "programs/qvbeam/model/CBetStavKBList.h"
#include "programs/qvbeam/model/CBetTverrKBList.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/StaticsClipboard.h"
#include "statics/model/StaticsStrings.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CBetBjelkeQvRec, CStatBjelkQvRec)

namespace {

// The lists of the root record in the order it makes them (and a file
// holds them, after the statics lists).
constexpr int kBeamLists[] = {QB_LIST_TBEAM_DATA,   QB_LIST_BOTTOM_BARS, QB_LIST_TOP_BARS,
                              QB_LIST_FLANGE_BARS,  QB_LIST_STIRRUPS,    CM_LIST_SIMPLE_MINIMUM,
                              QB_LIST_QUANTITIES,   QB_LIST_BENDING_OPTIONS, QB_LIST_DRAWN_SECTIONS};

// The data version up to which files are read with the older rules, and
// those from which the lists first appear.
constexpr int kLastOlderVersion = 612;
constexpr int kVersionWithBendingOptions = 612;
constexpr int kVersionWithFlangeBars = 613;
// Further file-format bits of files of the older versions.
constexpr int kOlderFileBits = 0x08 | 0x10;

// The hint the views get after a distribution of the reinforcement.
constexpr LPARAM kReinforcementDistributed = 32872;
// The change kinds of the bulk changes: draw views, and tree views.
constexpr LPARAM kDrawViewChanges = 4;
constexpr LPARAM kTreeViewChanges = 8;

// The data group of the summaries.
constexpr int kSummaryGroup = 5;

// Upper bound of the bar spacing proposed for a slab. Twice the height is used below it, so it
// takes over from a height of 150.
constexpr float kSlabSpacingLimit = 300.0f;

// Gives null for a missing list or a failed append, so a caller may pass a list that was never
// made.
CQvRecord* AppendNew(CQvRecordList* list)
{
    const POSITION pos = list ? list->AddTail(nullptr) : nullptr;
    return pos ? list->GetRecordAt(pos) : nullptr;
}

} // namespace

CBetBjelkeQvRec* CBetBjelkeQvRec::AsBeamRecord(CObject* object)
{
    return dynamic_cast<CBetBjelkeQvRec*>(object);
}

CBetBjelkeQvRec* CBetBjelkeQvRec::Of(const CQvDataSource* source)
{
    return source ? dynamic_cast<CBetBjelkeQvRec*>(source->GetRootRecord()) : nullptr;
}

// The lists.

void CBetBjelkeQvRec::Initialize()
{
    // The statics lists are made first, which keeps them ahead of the beam lists in the child
    // order.
    CStatBjelkQvRec::Initialize();
    for (const int typeId : kBeamLists) {
        CQvRecordList* list = CreateList(typeId);
        // A list the factory does not make leaves its slot null, so the accessors below can return
        // null and their callers test for it.
        if (!list)
            continue;
        list->SetOwned(true);
        AddChildList(list);
        *GetChildList(typeId) = list;
    }
    // The lists can be reached through their accessors only now that the loop has filled the
    // slots. Bottom and top bars share one class, and this flag is what tells them apart.
    if (CKLArmSKBListe* bottom = GetBottomBars())
        bottom->SetBottom(1);
    if (CKLArmSKBListe* top = GetTopBars())
        top->SetBottom(0);
    // Flange bars count as bars of the top face, with a second flag that marks their own way of
    // distribution.
    if (CKLArmSKBListe* flange = GetFlangeBars()) {
        flange->SetBottom(0);
        flange->SetFlangeDistribution(1);
    }
}

CQvRecordList** CBetBjelkeQvRec::GetChildList(int typeId)
{
    // The address of the member is returned so that Initialize can store through it. A type added
    // to kBeamLists needs a case here as well, because Initialize and GetChildListType dereference
    // the result without testing it.
    switch (typeId) {
    case QB_LIST_TBEAM_DATA:
        return &m_tbeamData;
    case QB_LIST_BOTTOM_BARS:
        return &m_bottomBars;
    case QB_LIST_TOP_BARS:
        return &m_topBars;
    case QB_LIST_FLANGE_BARS:
        return &m_flangeBars;
    case QB_LIST_STIRRUPS:
        return &m_stirrups;
    case CM_LIST_SIMPLE_MINIMUM:
        return &m_unmet;
    case QB_LIST_QUANTITIES:
        return &m_quantities;
    case QB_LIST_BENDING_OPTIONS:
        return &m_bendingOptions;
    case QB_LIST_DRAWN_SECTIONS:
        return &m_drawnSections;
    default:
        return CStatBjelkQvRec::GetChildList(typeId);
    }
}

int CBetBjelkeQvRec::GetChildListType(CQvRecordList* list) const
{
    // Without this test a null argument would match the first slot that is still unset and be
    // given that slot's type.
    if (!list)
        return 0;
    for (const int typeId : kBeamLists) {
        // The list is recognised by identity, not by content or class. The const_cast is needed
        // because GetChildList is not const; the slot is just read here.
        if (*const_cast<CBetBjelkeQvRec*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CStatBjelkQvRec::GetChildListType(list);
}

CKLArmSKBListe* CBetBjelkeQvRec::GetBottomBars() const
{
    // A dynamic_cast of a null pointer gives null, so this and the similar accessors also hold for
    // a list that was not made.
    return dynamic_cast<CKLArmSKBListe*>(m_bottomBars);
}

CKLArmSKBListe* CBetBjelkeQvRec::GetTopBars() const
{
    return dynamic_cast<CKLArmSKBListe*>(m_topBars);
}

CKLArmSKBListe* CBetBjelkeQvRec::GetFlangeBars() const
{
    return dynamic_cast<CKLArmSKBListe*>(m_flangeBars);
}

CKLArmBKBListe* CBetBjelkeQvRec::GetStirrups() const
{
    return dynamic_cast<CKLArmBKBListe*>(m_stirrups);
}

CMinMangelKBListe* CBetBjelkeQvRec::GetUnmetRequirements() const
{
    return dynamic_cast<CMinMangelKBListe*>(m_unmet);
}

CArmSnittList* CBetBjelkeQvRec::GetDrawnSections() const
{
    return dynamic_cast<CArmSnittList*>(m_drawnSections);
}

CKMengdeKBRec* CBetBjelkeQvRec::GetQuantities() const
{
    // The quantities live in the first record of their list. Serialize, ResetForKind and
    // CalculateQuantities append that record when the list is empty.
    return m_quantities ? dynamic_cast<CKMengdeKBRec*>(m_quantities->GetAt(0)) : nullptr;
}

CBoyeListeKonvRec* CBetBjelkeQvRec::GetBendingOptions() const
{
    return m_bendingOptions ? dynamic_cast<CBoyeListeKonvRec*>(m_bendingOptions->GetAt(0)) : nullptr;
}

CBMatKBRec* CBetBjelkeQvRec::GetConcreteMaterial() const
{
    return dynamic_cast<CBMatKBRec*>(GetFirstMaterial());
}

CKGenArmQvRec* CBetBjelkeQvRec::GetGeneralReinforcement() const
{
    const auto* material = dynamic_cast<CBMatQvRec*>(GetFirstMaterial());
    return material ? material->GetGeneralReinforcement() : nullptr;
}

// The factories.

CQvRecordList* CBetBjelkeQvRec::CreateList(int typeId)
{
    // A type gets a class of its own here where the list itself has work to do, such as
    // distributing bars; the accessors cast to these classes, so a plain list in their place would
    // make them return null.
    switch (typeId) {
    case ST_LIST_SPANS:
        return new CBetStavKBList;
    case ST_LIST_STATIONS:
        return new CBetTverrKBList;
    case CM_LIST_REQUIRED_BOTTOM:
    case CM_LIST_REQUIRED_TOP:
    case 253:
    case CM_LIST_REQUIRED_FLANGE:
        return new CBTArmNodvStrekk;
    case CM_LIST_GIVEN_BOTTOM:
    case CM_LIST_GIVEN_TOP:
    case 256:
    case CM_LIST_GIVEN_FLANGE:
        return new CBTArmStrekk;
    case CM_LIST_REQUIRED_STIRRUPS:
        return new CBTArmNodvBoyle;
    case CM_LIST_GIVEN_STIRRUPS:
        return new CBTArmBoyleRec;
    case CM_LIST_BOTTOM_BAR_DATA:
    case CM_LIST_TOP_BAR_DATA:
    case CM_LIST_FLANGE_BAR_DATA:
        return new CKLArmSQvListe;
    case CM_LIST_SIMPLE_MINIMUM:
        return new CMinMangelKBListe;
    case QB_LIST_DRAWN_SECTIONS:
        return new CArmSnittList;
    case QB_LIST_BOTTOM_BARS:
    case QB_LIST_TOP_BARS:
    case QB_LIST_FLANGE_BARS:
        return new CKLArmSKBListe;
    case QB_LIST_STIRRUPS:
        return new CKLArmBKBListe;
    // These types need nothing beyond the plain list. They are named so that they do not fall
    // through to the statics factory in the default branch.
    case ST_LIST_CAPACITY_SECTIONS:
    case ST_LIST_CRACK_SECTIONS:
    case CM_LIST_POLYGON_POINTS:
    case QB_LIST_TBEAM_DATA:
    case CM_LIST_MATERIAL_SECTIONS:
    case CM_LIST_SECTION_MINIMUM:
    case CM_LIST_CAPACITY_RESULTS:
    case CM_LIST_CRACK_RESULTS:
    case CM_LIST_TORSION_RESULTS:
    case CM_LIST_BEAM_MINIMUM:
    case CM_LIST_STIRRUP_MINIMUM:
    case CM_LIST_SLAB_MINIMUM:
    case CM_LIST_STIRRUP_DATA:
    case CM_LIST_FLANGES:
    case CM_LIST_REINFORCEMENT_DATA:
    case CM_LIST_CRACK_DATA:
    case QB_LIST_QUANTITIES:
    case QB_LIST_PRINT_SPANS:
    case QB_LIST_BENDING_OPTIONS:
    case QB_LIST_GENERATION_OPTIONS:
    case QB_LIST_SPAN_REINFORCEMENT:
    case QB_LIST_REQUIRED:
    case QB_LIST_SPAN_SUMMARY:
    case QB_LIST_SECTION_SUMMARY:
    case QB_LIST_MOMENT_RESULTS:
    case QB_LIST_SHEAR_RESULTS:
    case QB_LIST_CRACK_RESULTS:
        return new CQvRecordList;
    default:
        return CStatBjelkQvRec::CreateList(typeId);
    }
}

CAppAdministrator* CBetBjelkeQvRec::CreateAdministrator(int typeId)
{
    switch (typeId) {
    case ST_LIST_STATIONS:
        return new CAppAdmKBetTverr;
    case ST_LIST_SPANS:
        return new CAppAdmKBetStav;
    default:
        return CStatBjelkQvRec::CreateAdministrator(typeId);
    }
}

CQvRecord* CBetBjelkeQvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // Any model kind other than statics counts as concrete here, for the calculation options, the
    // print options and the materials alike.
    const bool concrete = GetModelKind() != QB_MODEL_STATICS;
    // The type comes from the slot that holds the list, so a list must be stored in its slot
    // before records of the right class can be made for it.
    switch (GetChildListType(list)) {
    case QB_LIST_TBEAM_DATA:
        return new CBTBjeTGQvRec;
    case ST_LIST_CALC_OPTIONS:
        if (concrete)
            return new CBetBjeBerRec;
        break;
    case ST_LIST_PRINT_OPTIONS:
        if (concrete)
            return new CBetBjeUtsRec;
        break;
    case ST_LIST_MATERIALS:
        if (concrete)
            return new CBMatKBRec;
        break;
    case ST_LIST_SPANS:
        // A null from CreateSpan, or from CreateGeometry below, is no failure yet: the break leads
        // on to the statics factory at the end.
        if (CQvRecord* span = CreateSpan(kind))
            return span;
        break;
    case ST_LIST_SECTION_GEOMETRIES:
        if (CQvRecord* geometry = CreateGeometry(kind, fieldId))
            return geometry;
        break;
    case QB_LIST_BOTTOM_BARS:
    case QB_LIST_TOP_BARS:
    case QB_LIST_FLANGE_BARS:
        return new CKLArmSKBRec;
    case QB_LIST_STIRRUPS:
        return new CKLArmBKBRec;
    case CM_LIST_SIMPLE_MINIMUM:
        return new CEnkMinRec;
    case QB_LIST_QUANTITIES:
        return new CKMengdeKBRec;
    case QB_LIST_BENDING_OPTIONS:
        return new CBoyeListeKonvRec;
    case QB_LIST_DRAWN_SECTIONS:
        return new CArmSnittRec;
    default:
        break;
    }
    return CStatBjelkQvRec::CreateChild(list, kind, fieldId);
}

CQvRecord* CBetBjelkeQvRec::CreateSpan(int kind)
{
    // A kind that names one of the four concrete sections is used as it stands, whatever the model
    // kind. Any other value, QB_KIND_STATICS included, is replaced by a kind derived from the
    // model.
    if (kind != QB_KIND_SLAB && kind != QB_KIND_RECTANGLE && kind != QB_KIND_TBEAM && kind != QB_KIND_ARBITRARY) {
        switch (GetModelKind()) {
        case QB_MODEL_BEAM:
            // The kind of the standard section, else of the first span.
            if (CTGeomQvRec* standard = FindStandardSection())
                kind = standard->GetInt(TG_KIND);
            else if (const CQvRecord* first = m_spans ? m_spans->GetAt(0) : nullptr)
                kind = first->GetInt(SB_KIND);
            else
                kind = QB_KIND_RECTANGLE;
            break;
        case QB_MODEL_SLAB:
            kind = QB_KIND_SLAB;
            break;
        case QB_MODEL_STATICS:
            // A statics span has no section kind to choose by, so it is returned before the second
            // switch.
            return new CStavQvElem;
        default:
            return nullptr;
        }
    }
    switch (kind) {
    case QB_KIND_SLAB:
        return new CBDekStav;
    case QB_KIND_RECTANGLE:
        return new CBRBjeStav;
    case QB_KIND_TBEAM:
        return new CBTBjeStav;
    case QB_KIND_ARBITRARY:
        return new CBVBjeStav;
    // Reached when the standard section or the first span itself holds a kind outside the four,
    // since that value is taken over unchecked above.
    default:
        return nullptr;
    }
}

CQvRecord* CBetBjelkeQvRec::CreateGeometry(int kind, int fieldId)
{
    // The kind is a section kind only when it comes with the TG_KIND field; for another field the
    // number would mean something else, and the statics factory decides.
    if (fieldId != TG_KIND)
        return nullptr;
    switch (kind) {
    case QB_KIND_STATICS:
        return new CTGeomKBRec;
    case QB_KIND_SLAB:
        return new CBDekkTGKBRec;
    case QB_KIND_RECTANGLE:
        return new CBRBjeTGKBRec;
    case QB_KIND_TBEAM:
        return new CBTBjeTGKBRec;
    case QB_KIND_ARBITRARY:
        return new CBVBjeTGKBRec;
    default:
        return nullptr;
    }
}

void CBetBjelkeQvRec::DefineChildFields(CQvDataExchange& dx, CQvRecord* record, int typeId)
{
    // The statics rows are defined before the beam program adds its own for the same type.
    CStatBjelkQvRec::DefineChildFields(dx, record, typeId);
    ApplyBeamFieldRows(dx, typeId);
}

// The document file.

void CBetBjelkeQvRec::Serialize(CArchive& ar)
{
    CStatBjelkQvRec::Serialize(ar);
    // This has to follow the base call: when loading, the list is known to be empty only after the
    // file has been read. It runs when storing too, but by then the base has finished its writing.
    if (m_quantities && m_quantities->GetCount() == 0)
        AppendNew(m_quantities);
    // A file below version 612 holds no bending options, so its list comes out empty and is given
    // one new record here.
    if (ar.IsLoading() && m_bendingOptions && m_bendingOptions->GetCount() == 0)
        AppendNew(m_bendingOptions);
}

int CBetBjelkeQvRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kLastOlderVersion, kOlderFileBits, flags,
                                [this](int& f) { return CStatBjelkQvRec::GetFileFormatFlags(f); });
}

bool CBetBjelkeQvRec::IsMemberInFile(CObject* member) const
{
    // The limits differ by list. A file of version 612 holds the bending options but neither the
    // flange bars nor the drawn sections, which begin at 613. The null tests keep a null member
    // from matching a list that was not made.
    const int version = GetFileDataVersion();
    if (member && member == m_bendingOptions && version < kVersionWithBendingOptions)
        return false;
    if (member && (member == m_flangeBars || member == m_drawnSections) && version < kVersionWithFlangeBars)
        return false;
    return CStatBjelkQvRec::IsMemberInFile(member);
}

CQvChangeView* CBetBjelkeQvRec::GetChangeView(int index, bool lookupOnly)
{
    if (index != kSummaryGroup)
        return CStatBjelkQvRec::GetChangeView(index, lookupOnly);
    // The design results' place is the program's own: the statics has no
    // place of this index.
    CQvChangeView* existing = CQvDataSource::GetChangeView(index, true);
    // The views are set just once, when the place is made; a plain lookup makes nothing and may
    // return null.
    if (existing || lookupOnly)
        return existing;
    CQvChangeView* view = CQvDataSource::GetChangeView(index, false);
    SetBeamViews(view, "CSammenFeltKBResultView", QV_VIEW_PASS_THROUGH, "CSammenKBSnittGrafFrame", QB_LOWER_FLAGS);
    return view;
}

// The model kind.

void CBetBjelkeQvRec::ChangeKinds(CQvRecordList* list, int fieldId, std::initializer_list<int> kept, int newKind)
{
    // Records whose kind is in the kept set are left alone. On a change to a beam model a T-beam
    // section stays a T-beam, while a slab section becomes a rectangle.
    for (CQvRecord* record : RecordsOf<CQvRecord>(list)) {
        const int kind = record->GetInt(fieldId);
        if (std::find(kept.begin(), kept.end(), kind) == kept.end())
            record->ChangeKind(newKind, fieldId);
    }
}

void CBetBjelkeQvRec::ResetForKind(int kind)
{
    // The statics part is reset first, so what follows works on the model as the base leaves it.
    CStatBjelkQvRec::ResetForKind(kind);
    if (kind == QB_MODEL_BEAM || kind == QB_MODEL_SLAB) {
        // The cover flag is on for slabs and off for beams; a statics model leaves it as it was.
        if (CKGenArmQvRec* data = GetGeneralReinforcement())
            data->SetCoverFlag(kind == QB_MODEL_SLAB ? 1 : 0);
    }
    {
        // The scope covers just the conversions: the closing brace ends it before the quantities
        // and bending options below are touched.
        ConversionScope converting(this);
        switch (kind) {
        case QB_MODEL_STATICS:
            ChangeKinds(m_spans, SB_KIND, {QB_KIND_STATICS}, QB_KIND_STATICS);
            break;
        case QB_MODEL_SLAB:
            // Spans and geometries use the same kind numbers but keep them in different fields, so
            // each list is converted through its own field id.
            ChangeKinds(m_spans, SB_KIND, {QB_KIND_SLAB}, QB_KIND_SLAB);
            ChangeKinds(m_geometries, TG_KIND, {QB_KIND_SLAB}, QB_KIND_SLAB);
            break;
        case QB_MODEL_BEAM:
            ChangeKinds(m_spans, SB_KIND, {QB_KIND_RECTANGLE, QB_KIND_TBEAM, QB_KIND_ARBITRARY}, QB_KIND_RECTANGLE);
            ChangeKinds(m_geometries, TG_KIND, {QB_KIND_RECTANGLE, QB_KIND_TBEAM, QB_KIND_ARBITRARY},
                        QB_KIND_RECTANGLE);
            break;
        default:
            break;
        }
    }
    if (m_quantities && m_quantities->GetCount() == 0)
        AppendNew(m_quantities);
    // Weights and volumes of the former kind no longer hold, so they are emptied. The bending
    // options are kept, and a record is added only where there is none.
    if (CKMengdeKBRec* quantities = GetQuantities())
        quantities->Clear();
    if (m_bendingOptions && m_bendingOptions->GetCount() == 0)
        AppendNew(m_bendingOptions);
}

int CBetBjelkeQvRec::HasCrackCombinations()
{
    for (CKombQvRec* combination : RecordsOf<CKombQvRec>(m_combinations)) {
        const int kind = combination->GetKind();
        // One combination of either kind is enough, so the search stops at the first.
        if (kind == KB_KIND_SLS || kind == KB_KIND_CRACKS_ONLY)
            return 1;
    }
    return 0;
}

int CBetBjelkeQvRec::GetSpanSectionKind(int spanIndex)
{
    const auto* span = m_spans ? dynamic_cast<CStavQvElem*>(m_spans->GetAt(spanIndex)) : nullptr;
    CQvRecordList* segments = span ? span->GetSegments() : nullptr;
    // The first segment stands for the whole span; sections further along it do not affect the
    // answer.
    const CQvRecord* segment = segments ? segments->GetAt(0) : nullptr;
    const CQvRecord* geometry = segment ? segment->GetRecordPtr(0) : nullptr;
    if (!geometry)
        return 0;
    // The kind is told from the class of the geometry, not from its stored kind field. IsKindOf
    // also accepts derived classes. A missing span, segment or geometry, or a class outside these
    // four, gives 0.
    if (geometry->IsKindOf(RUNTIME_CLASS(CBRBjeTGQvRec)))
        return QB_KIND_RECTANGLE;
    if (geometry->IsKindOf(RUNTIME_CLASS(CBTBjeTGQvRec)))
        return QB_KIND_TBEAM;
    if (geometry->IsKindOf(RUNTIME_CLASS(CBVBjeTGQvRec)))
        return QB_KIND_ARBITRARY;
    if (geometry->IsKindOf(RUNTIME_CLASS(CBDekkTGQvRec)))
        return QB_KIND_SLAB;
    return 0;
}

int CBetBjelkeQvRec::SolveLoadCase(CLastQvRec* loadCase, int spanCount, int dofCount, const CQvTridiagonalSystem& nodes)
{
    // A load case that could not be solved ends the run with the statics'
    // own message: it has no rotations to reduce the shear of.
    if (!CStatBjelkQvRec::SolveLoadCase(loadCase, spanCount, dofCount, nodes))
        return 0;
    // Solved with the others, the load case's section forces come later.
    if (loadCase && !m_bSectionsBySpan)
        loadCase->AddShearReductions();
    // Success is reported also when the shear reductions were put off, since
    // OnLoadCaseSectionsComputed adds them later.
    return 1;
}

bool CBetBjelkeQvRec::OnLoadCaseSectionsComputed(CLastQvRec* loadCase)
{
    if (!loadCase)
        return false;
    // SolveLoadCase leaves this step out when m_bSectionsBySpan is set; adding the reductions in
    // both places for one load case would run the step twice.
    loadCase->AddShearReductions();
    return true;
}

int CBetBjelkeQvRec::GetMaterialFactors(float& first, float& second)
{
    const int model = GetModelKind();
    const CQvRecord* material = GetFirstMaterial();
    // On a 0 both arguments keep their old values, so the caller must test the result before using
    // them.
    if ((model != QB_MODEL_BEAM && model != QB_MODEL_SLAB) || !material)
        return 0;
    first = material->GetFloat(BM_LONG_TERM_SHARE);
    second = material->GetFloat(BM_CRACK_LOAD);
    return 1;
}

bool CBetBjelkeQvRec::GetEntryServiceValues(float& longTermShare, float& crackLoadFactor)
{
    if (!IsConcreteModel())
        return false;
    const CQvRecord* material = GetFirstMaterial();
    if (!material)
        return false;
    longTermShare = material->GetFloat(BM_LONG_TERM_SHARE);
    crackLoadFactor = material->GetFloat(BM_CRACK_LOAD);
    return true;
}

// The services to the concrete sections.

int CBetBjelkeQvRec::ShowCalcError(UINT messageId, UINT, int valueCount, const double* values, int barNumber,
                                   double position)
{
    // The messages of the section checks go to the plain box.
    if (messageId > kLastDetailedCalcError) {
        // These messages have no details to offer, so neither the question nor the values are
        // used.
        ShowMessage(messageId, MB_ICONERROR);
        return 1;
    }
    const CString text = LoadStringText(messageId) + LoadStringText(IDS_QB_MORE_INFO);
    // Anything but Yes ends here with 1, the same result as after a plain message.
    if (AskUser(text, MB_ICONERROR | MB_YESNO) != IDYES)
        return 1;
    BeamErrorDetails details;
    details.span = barNumber;
    details.position = position;
    // The order of the incoming values is fixed: bottom area, bottom cover, top area, top cover.
    // With a valueCount of 2 just the bottom pair is filled, and values past the fourth are
    // ignored.
    double* const fields[] = {&details.bottomArea, &details.bottomCover, &details.topArea, &details.topCover};
    for (int i = 0; i < 4 && values && i < valueCount; ++i)
        *fields[i] = values[i];
    IBeamErrorDetailsPresenter* presenter = GetBeamErrorDetailsPresenter();
    if (!presenter) {
        CRuntimeClass::ReportUnregisteredClass("CFeilDialogTrelk");
        return 1;
    }
    // Here the presenter's own answer is the result, unlike the fixed 1 of the other ways out.
    return presenter->Show(details);
}

int CBetBjelkeQvRec::ReportShortfall(UINT code, int barNumber, double position, double value)
{
    CMinMangelKBListe* unmet = GetUnmetRequirements();
    if (!unmet)
        return 0;
    // Positions and values are stored as float, so the digits a double has beyond that are lost.
    unmet->AddShortfall(code, barNumber, static_cast<float>(position), static_cast<float>(value));
    // Counted after the list has taken the shortfall; the early return above leaves the count
    // alone.
    ++m_unmetCount;
    return 1;
}

bool CBetBjelkeQvRec::GetCrackLoadFactors(float& longTermShare, float& crackLoad)
{
    float first = 0.0f;
    float second = 0.0f;
    // The values pass through local variables so that the caller's arguments stay unchanged on
    // failure. An unset model kind fails before the material is looked at.
    if (!GetModelKind() || !GetMaterialFactors(first, second))
        return false;
    longTermShare = first;
    crackLoad = second;
    return true;
}

// The state of the results and the automatic recalculation.

bool CBetBjelkeQvRec::IsStaticsValid() const
{
    const CQvRecordDocument* document = GetDocument();
    return document && (document->GetCalcState() & QB_CALC_STATICS) != 0;
}

bool CBetBjelkeQvRec::IsSectionStateValid() const
{
    const CQvRecordDocument* document = GetDocument();
    constexpr int bits = QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT;
    // Comparing with the whole mask demands both bits; a test for nonzero would already pass with
    // valid statics alone.
    return document && (document->GetCalcState() & bits) == bits;
}

void CBetBjelkeQvRec::SetAutoRecalc(int on)
{
    // Without valid statics the switch goes to 0 whatever was asked for. Otherwise the new value
    // is stored first, because AutoRecalc reads it back through GetAutoRecalc.
    if (!IsStaticsValid()) {
        m_autoRecalc = 0;
        return;
    }
    m_autoRecalc = on;
    AutoRecalc();
}

int CBetBjelkeQvRec::GetAutoRecalc()
{
    // Reading has a lasting effect: once the statics are found invalid the switch is off, and it
    // stays off when they become valid again until SetAutoRecalc turns it on.
    if (!IsStaticsValid())
        m_autoRecalc = 0;
    return m_autoRecalc;
}

void CBetBjelkeQvRec::AutoRecalc()
{
    // Just the value 1 starts a run; another nonzero value is stored by SetAutoRecalc but does
    // nothing here.
    if (GetAutoRecalc() != 1)
        return;
    CQvRecordDocument* document = GetDocument();
    CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    if (document)
        document->SendToViews(WM_QV_BEGINCHANGE, 0, kDrawViewChanges, nullptr);
    // Declared in the outer block, so it lasts until the method returns and still holds while the
    // end of the change is sent to the views.
    CQvUndoSuspend suspend(undo);
    {
        if (undo)
            undo->RaiseNesting();
        // The guard lowers the nesting again however the block is left, by an exception too, so
        // that it cannot stay raised.
        const ScopeExit lower([undo] {
            if (undo)
                undo->LowerNesting();
        });
        // The bars are distributed to the spans before the check, which goes through the members
        // of those spans.
        DistributeReinforcement(1, QB_REINFORCE_ALL);
        CheckSectionReinforcement();
    }
    if (document)
        document->SendToViews(WM_QV_ENDCHANGE, 0, kDrawViewChanges, nullptr);
}

void CBetBjelkeQvRec::RecalcPendingNow()
{
    if (!m_recalcPending)
        return;
    AutoRecalc();
    // The mark is cleared after the run, and also when AutoRecalc returned at once because the
    // switch is off, so the request is not kept for later.
    m_recalcPending = 0;
}

int CBetBjelkeQvRec::DistributeReinforcement(int place, int kind)
{
    CQvRecordDocument* document = GetDocument();
    if (document)
        document->SendToViews(WM_QV_BEGINCHANGE, 0, kTreeViewChanges, nullptr);
    // The steps share this flag and stop at the first failure. If the top bars cannot be
    // distributed, the flange bars and stirrups are not tried, but what the bottom bars did stays.
    bool placed = true;
    const auto covers = [kind](int listKind) { return kind == QB_REINFORCE_ALL || kind == listKind; };
    if (placed && covers(QB_REINFORCE_BOTTOM) && GetBottomBars())
        placed = GetBottomBars()->DistributeToSpans(place != 0);
    if (placed && covers(QB_REINFORCE_TOP) && GetTopBars())
        placed = GetTopBars()->DistributeToSpans(place != 0);
    if (placed && covers(QB_REINFORCE_FLANGE) && GetFlangeBars())
        placed = GetFlangeBars()->DistributeToSpans(place != 0);
    // Stirrups are distributed in a beam model only, even when all kinds are asked for; a slab
    // passes this step without failing.
    if (placed && covers(QB_REINFORCE_STIRRUPS) && GetModelKind() == QB_MODEL_BEAM && GetStirrups())
        placed = GetStirrups()->DistributeToSpans(place != 0);
    // Sent after a failure as well: the views were told that a change began and need the matching
    // end.
    if (document) {
        document->SendToViews(WM_QV_ENDCHANGE, 0, kTreeViewChanges, nullptr);
        document->BroadcastHint(kReinforcementDistributed, nullptr);
    }
    return placed ? 1 : 0;
}

namespace {

CStatikkBetStavKB* MemberOf(CStavQvElem* span)
{
    // Gives null for a span without a bar or with one of another class, and the checks below pass
    // over such spans.
    return span ? dynamic_cast<CStatikkBetStavKB*>(span->GetStaticsBar()) : nullptr;
}

} // namespace

int CBetBjelkeQvRec::CheckSectionReinforcement()
{
    int result = 1;
    for (CStavQvElem* span : SpanRecords()) {
        // After the first failure the loop runs on without calling the remaining members, so the
        // failing result is what gets returned.
        if (CStatikkBetStavKB* member = MemberOf(span); member && result)
            result = member->UpdateRequiredReinforcement();
    }
    // The state bit that IsSectionStateValid looks for is added only if no member failed. A model
    // without spans counts as a success.
    if (result && GetDocument())
        GetDocument()->AddCalcState(QB_CALC_SECTION_REINFORCEMENT);
    return result;
}

int CBetBjelkeQvRec::CheckSectionReinforcementInRange(float from, float to, int kind)
{
    int result = 1;
    for (CStavQvElem* span : SpanRecords()) {
        if (CStatikkBetStavKB* member = MemberOf(span); member && result)
            result = member->UpdateReinforcementInRange(from, to, kind);
    }
    if (result && GetDocument())
        GetDocument()->AddCalcState(QB_CALC_SECTION_REINFORCEMENT);
    return result;
}

// The reinforcement editor's proposal.

int CBetBjelkeQvRec::ProposeBarLayer(float x, bool bottomFace, BarLayerProposal& proposal, bool alternativeDiameter)
{
    // The span that holds x: that of the last node not beyond x (the first
    // node's for an x before the beam).
    CQvRecord* node = nullptr;
    // The search relies on nodes in rising order of x. With nodes at 0, 5000 and 9000, an x of
    // 6000 stops at 9000 and keeps the node at 5000; an x of exactly 5000 also gives that node,
    // and so the span to its right.
    for (CQvRecord* candidate : RecordsOf<CQvRecord>(m_nodes)) {
        if (node && candidate->GetFloat(KN_X) > x)
            break;
        node = candidate;
    }
    auto* span = node ? dynamic_cast<CStavQvElem*>(node->GetRecordPtr(KO_SPAN_RIGHT)) : nullptr;
    // Also the way out for an x at or past the last node when no span lies to its right. The
    // proposal is not touched on a 0.
    if (!span)
        return 0;
    const CQvRecord* member = span->GetStaticsBar();
    const auto* material = dynamic_cast<const CBMatQvRec*>(span->GetRecordPtr(SB_MATERIAL));
    const CQvRecord* data = material ? material->GetGeneralReinforcement() : nullptr;
    CTGeomQvRec* section = span->FindSectionAt(0.0f, false);
    if (!section || !data)
        return 0;
    const float h = static_cast<float>(section->GetHeight());
    const float top = member ? member->GetFloat(SK_OFFSET) : 0.0f;
    if (bottomFace) {
        proposal.diameter = data->GetFloat(GA_BOTTOM_DIAMETER);
        // Levels run downwards to the centre of the bar. With top 0, height 500, cover 30 and
        // diameter 20 the bottom layer lies at 500 - 30 - 10 = 460 and the top layer at 30 + 10 =
        // 40.
        proposal.level = top + h - data->GetFloat(GA_BOTTOM_COVER) - proposal.diameter / 2.0f;
    } else {
        // The alternative diameter applies to the top face only, and the cover stays that of the
        // top bars in both cases.
        proposal.diameter = data->GetFloat(alternativeDiameter ? static_cast<int>(GA_FLANGE_DIAMETER) : static_cast<int>(GA_TOP_DIAMETER));
        proposal.level = top + data->GetFloat(GA_TOP_COVER) + proposal.diameter / 2.0f;
    }
    if (section->GetInt(TG_KIND) == QB_KIND_SLAB) {
        proposal.count = 0.0f;
        // Slab bars are given by spacing and beam bars by number, with the other value at zero. A
        // slab of height 120 gets 240, one of height 200 gets 300 instead of 400.
        proposal.spacing = std::min(2.0f * h, kSlabSpacingLimit);
    } else {
        proposal.count = 2.0f;
        proposal.spacing = 0.0f;
    }
    return 1;
}

// The quantities.

int CBetBjelkeQvRec::CalculateQuantities(int modelKind)
{
    if (m_quantities && m_quantities->GetCount() == 0)
        AppendNew(m_quantities);
    CKMengdeKBRec* quantities = GetQuantities();
    if (!quantities)
        return 1;
    // Emptied before anything is added, so that no figure of an earlier run remains. This also
    // clears the stirrup weight, which is not written again for a slab.
    quantities->Clear();
    float mainWeight = 0.0f;
    for (CKLArmSKBListe* list : {GetBottomBars(), GetTopBars()}) {
        for (CKLArmSKBRec* group : RecordsOf<CKLArmSKBRec>(list))
            mainWeight += static_cast<float>(group->GetWeight(modelKind));
    }
    quantities->Add(mainWeight, QM_MAIN_WEIGHT);
    if (modelKind != QB_MODEL_SLAB) {
        float stirrupWeight = 0.0f;
        for (CKLArmBKBRec* stirrups : RecordsOf<CKLArmBKBRec>(GetStirrups()))
            stirrupWeight += static_cast<float>(stirrups->GetWeight(modelKind));
        quantities->Add(stirrupWeight, QM_STIRRUP_WEIGHT);
    }
    float volume = 0.0f;
    float flangeVolume = 0.0f;
    float webVolume = 0.0f;
    for (CStavQvElem* span : SpanRecords()) {
        const float length = span->GetLength();
        // The section found at 0 is used for the full length of the span. A span whose section is
        // not a concrete one adds nothing to the volumes.
        auto* section = dynamic_cast<CBetTGQvRec*>(span->FindSectionAt(0.0f, false));
        if (!section)
            continue;
        const float area = static_cast<float>(section->GetArea());
        const float flange = static_cast<float>(section->GetFlangeMeasure());
        // With measures in millimetres the divisor turns the result into cubic metres: an area of
        // 150000 over a length of 6000 gives 0.9.
        volume += area * length / 1e9f;
        flangeVolume += flange * length / 1e9f;
        // The web is what the flange leaves of the area, so web and flange volumes add up to the
        // total apart from rounding.
        webVolume += (area - flange) * length / 1e9f;
    }
    quantities->Add(volume, QM_VOLUME);
    quantities->Add(webVolume, QM_WEB_VOLUME);
    quantities->Add(flangeVolume, QM_FLANGE_VOLUME);
    return 1;
}

// The clipboard of the section geometries.

UINT CBetBjelkeQvRec::GetSectionClipboardFormat() const
{
    // Must agree with the first entry of SectionPasteFormats for the same model kind, since that
    // entry is the one recognised as a whole list.
    switch (GetModelKind()) {
    case QB_MODEL_BEAM:
        return BeamClipboardFormat(BeamFormat::kAllBeamSections);
    case QB_MODEL_SLAB:
        return BeamClipboardFormat(BeamFormat::kAllSlabSections);
    default:
        return StaticsClipboardFormat(StaticsFormat::kAllSectionGeometries);
    }
}

namespace {

// The formats a section accepts in a model kind, the whole list's first.
std::vector<UINT> SectionPasteFormats(int modelKind)
{
    // The position carries meaning: FindSectionPasteFormat tries the formats in this order and
    // takes the first as the whole list.
    switch (modelKind) {
    case QB_MODEL_BEAM:
        return {BeamClipboardFormat(BeamFormat::kAllBeamSections), BeamClipboardFormat(BeamFormat::kRectangleSection),
                BeamClipboardFormat(BeamFormat::kTBeamSection), BeamClipboardFormat(BeamFormat::kArbitrarySection)};
    case QB_MODEL_SLAB:
        return {BeamClipboardFormat(BeamFormat::kAllSlabSections), BeamClipboardFormat(BeamFormat::kSlabSection)};
    default:
        return {StaticsClipboardFormat(StaticsFormat::kAllSectionGeometries),
                StaticsClipboardFormat(StaticsFormat::kOneSectionGeometry)};
    }
}

} // namespace

void CBetBjelkeQvRec::AddSectionPasteFormats(CQvChangeView* view) const
{
    for (const UINT format : SectionPasteFormats(GetModelKind()))
        AddBeamFormat(view, format);
}

UINT CBetBjelkeQvRec::FindSectionPasteFormat(const COleDataObject& data, int& whole) const
{
    const std::vector<UINT> formats = SectionPasteFormats(GetModelKind());
    for (size_t i = 0; i < formats.size(); ++i) {
        if (data.IsDataAvailable(static_cast<CLIPFORMAT>(formats[i]))) {
            // Data that offers both the whole list and a single section is taken as the whole
            // list, as that is tried first. A lone T-beam section is found at index 2 and gives 0.
            // When nothing matches, the argument keeps its old value.
            whole = i == 0 ? 1 : 0;
            return formats[i];
        }
    }
    return 0;
}

std::vector<std::pair<int, UINT>> CBetBjelkeQvRec::GetSectionKindChoices() const
{
    // For beams and slabs these are the same kinds that ResetForKind keeps, so a section chosen
    // from here is left as it is when the model is reset to its own kind.
    switch (GetModelKind()) {
    case QB_MODEL_BEAM:
        return {{QB_KIND_RECTANGLE, IDS_QB_KIND_RECTANGLE},
                {QB_KIND_TBEAM, IDS_QB_KIND_TBEAM},
                {QB_KIND_ARBITRARY, IDS_QB_KIND_ARBITRARY}};
    case QB_MODEL_SLAB:
        return {{QB_KIND_SLAB, IDS_QB_KIND_SLAB}};
    default:
        return {{QB_KIND_STATICS, IDS_ST_SECTION_KIND_GENERAL}};
    }
}
