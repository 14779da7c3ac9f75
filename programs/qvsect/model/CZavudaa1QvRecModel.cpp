// The model of a section document: its set-up for an element kind, the
// reading of older files, the tree entry and the material check.
#include "programs/qvsect/model/CZavudaa1QvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvUndoList.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/SectFormats.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectTypes.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsFileVersions.h"

namespace {

// The last data version whose files are asked list by list, and the first
// with the unmet minimum requirements.
constexpr int kLastListwiseVersion = 616;
constexpr int kVersionWithUnmetMinimum = 617;

// The tree entry: the entry flag and the graphic views.
constexpr DWORD kEntryFlags = 2;
constexpr const char* kDrawingView = "CBDekkTGB1GrafView";
constexpr const char* kArbitraryFrame = "CBVBjeTGB1GrafFrame";
constexpr DWORD kFrameOptions = 0x3F;

const char* GeometryViewOfKind(int kind)
{
    switch (kind) {
    case SK_SLAB:
        return "CBDekkTGB1View";
    case SK_RECT_BEAM:
        return "CBRBjeTGB1View";
    case SK_T_BEAM:
        return "CBTBjeTGB1View";
    case SK_ARBITRARY_BEAM:
        return "CBVBjeTGB1View";
    case SK_RECT_COLUMN:
        return "CBRSoyTGB1View";
    case SK_ROUND_COLUMN:
        return "CBSSoyTGB1View";
    case SK_DOUBLE_WALL:
    case SK_SINGLE_WALL:
        return "CBVeggTGB1View";
    default:
        return nullptr;
    }
}

// Appends the record (nothing for none); answers the list's first record.
CQvRecord* AppendFirst(CQvRecordList* list, CQvRecord* record)
{
    if (!list)
        return nullptr;
    if (record)
        list->AddTail(record);
    return list->GetAt(0);
}

// The record of the kind in the list: the first record changes its kind,
// or the record of the kind is appended.
CQvRecord* SetUpRecordOfKind(CQvRecord& run, CQvRecordList* list, int kind, int kindField)
{
    if (!list)
        return nullptr;
    if (CQvRecord* first = list->GetAt(0))
        return first->ChangeKind(kind, kindField);
    return AppendFirst(list, run.CreateChild(list, kind, kindField));
}

} // namespace

void CZavudaa1QvRec::SetUpModel(int kind)
{
    SetInt(kind, QV_CHANGE_POST_HOOK, nullptr, ZR_KIND);
    ApplyKindDefaults();

    // The options without the steps the kind does not have.
    if (m_options && m_options->GetCount() == 0)
        m_options->AddTail(nullptr);
    if (CBetBerRec* options = GetOptions()) {
        CQvUndoSuspend direct(GetDocument() ? GetDocument()->GetUndoList() : nullptr);
        if (!IsBeamKind(kind))
            options->PutBool(0, BB_TORSION);
        if (!IsColumnKind(kind)) {
            options->PutBool(0, BB_NM);
            options->PutBool(0, BB_STIFFNESS);
        }
    }
    if (m_printContents && m_printContents->GetCount() == 0)
        m_printContents->AddTail(nullptr);

    auto* geometry = dynamic_cast<CBetTGQvRec*>(SetUpRecordOfKind(*this, m_geometries, kind, TG_KIND));
    if (geometry && geometry->ComputeProperties(0))
        geometry->ComputeStripTable();

    if (m_materials && m_materials->GetCount() == 0) {
        if (auto* material = dynamic_cast<CBMatQvRec*>(AppendFirst(m_materials, CreateChild(m_materials, -1, -1))))
            material->DeriveFromStrengthClass(true);
    }
    if (CKGenArmQvRec* data = GetGeneralReinforcement())
        data->SetCoverFlag(CountsBySpacing(kind) ? 1 : 0);

    auto* member = dynamic_cast<CStavQvElem*>(SetUpRecordOfKind(*this, m_members, kind, SB_KIND));
    if (!member)
        return;
    const bool newSection = !member->GetStation(0);
    if (newSection)
        member->InsertSectionAt(0.0f, geometry);
    member->PutRecordPtr(GetMaterial(), SB_MATERIAL);
    // The new section's stirrup was made before its member had the
    // material that holds the general reinforcement data.
    CBTArmBoyleRec* stirrups = newSection ? GetStirrupList() : nullptr;
    if (CBTArmBQvRec* stirrup = stirrups ? stirrups->GetFirstStirrup() : nullptr)
        stirrup->TakeSectionDefaults();
}

// Files.

int CZavudaa1QvRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kLastListwiseVersion, QS_FILE_ASK_LISTS, flags,
                                [this](int& f) { return CTekKjoringRec::GetFileFormatFlags(f); });
}

bool CZavudaa1QvRec::IsMemberInFile(CObject* member) const
{
    if (member && member == m_unmetMinimum && GetFileDataVersion() < kVersionWithUnmetMinimum)
        return false;
    return CTekKjoringRec::IsMemberInFile(member);
}

void CZavudaa1QvRec::ResolveLinks(LPCTSTR path)
{
    CTekKjoringRec::ResolveLinks(path);
    ApplyKindDefaults();
    if (CBTArmBoyleRec* stirrups = GetStirrupList()) {
        if (CBTArmBQvRec* first = stirrups->GetFirstStirrup())
            first->PassToReinforcementData();
    }
    for (const int face : {0, 1}) {
        CBTArmStrekk* groups = GetMainReinforcementList(face);
        if (auto* first = groups ? dynamic_cast<CBTArmSQvRec*>(groups->GetAt(0)) : nullptr)
            first->PassToReinforcementData();
        if (m_kind == SK_ROUND_COLUMN)
            break; // both faces are the one ring of bars
    }
}

void CZavudaa1QvRec::ApplyKindDefaults()
{
    void* found = nullptr;
    if (!CQvRecordInfoMap::Instance().Lookup(RUNTIME_CLASS(CBTArmSQvRec), found) || !found)
        return; // the groups declare the kind's defaults when they first are
    ApplyGroupKindDefaults(*static_cast<CQvRecordInfo*>(found), m_kind);
}

// The tree entry and the material check.

CQvChangeView* CZavudaa1QvRec::GetChangeView(int index, bool lookupOnly)
{
    if (index != 0)
        return nullptr;
    return QvChangeViewSetUpOnce(
        *this, index, lookupOnly, [this](int i, bool only) { return CTekKjoringRec::GetChangeView(i, only); },
        [this](CQvChangeView& view) {
            view.SetViewClass(QvViewClass(GeometryViewOfKind(m_kind)), kEntryFlags);
            if (m_kind == SK_ARBITRARY_BEAM)
                view.SetGraphicView(QvViewClass(kArbitraryFrame), kFrameOptions);
            else
                view.SetGraphicView(QvViewClass(kDrawingView), 0);
        });
}

bool CZavudaa1QvRec::CheckMaterials(CCalcMessages& messages)
{
    if (!m_materials)
        return true;
    for (POSITION pos = m_materials->GetHeadPosition(); pos;) {
        auto* material = dynamic_cast<CBMatQvRec*>(m_materials->GetNextRecord(pos));
        if (const int message = material ? material->CheckValues() : 0) {
            messages.Add(static_cast<UINT>(message), MB_OK | MB_ICONSTOP);
            return false;
        }
    }
    return true;
}

bool CZavudaa1QvRec::GetMaterialFactors(float& longTermShare, float& crackLoad) const
{
    const CBMatQvRec* material = GetMaterial();
    return material && material->GetFactorPair(longTermShare, crackLoad) != 0;
}
