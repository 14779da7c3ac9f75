#include "programs/qvbeam/model/CBTBjeTGKBRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchive.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBTBjeTGKBInfo.h"
#include "programs/qvbeam/model/CMinArBoyKBRec.h"
#include "programs/qvbeam/model/CMinArTBjeKBRec.h"

IMPLEMENT_SERIAL(CBTBjeTGKBRec, CBTBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The fields copied from a section of another kind, in declaration order.
constexpr int kCopiedFields = 10;
constexpr int kCopiedBeamFields = 12;

} // namespace

void CBTBjeTGKBRec::WriteClipboard(CArchive& ar)
{
    CBTBjeTGKBInfo layout;
    layout.BindSection(this, true);
    layout.CopyRows(ar);
    layout.SetSource(nullptr);
}

void CBTBjeTGKBRec::ReadClipboard(CArchive& ar)
{
    CBTBjeTGKBInfo layout;
    layout.BindSection(this, true);
    try {
        layout.PasteRowsOver(ar);
    } catch (...) {
        layout.SetSource(nullptr);
        throw;
    }
    layout.SetSource(nullptr);
}

void CBTBjeTGKBRec::Print(CVrkPrintFile& file)
{
    PrintSection(*this, file, IDS_QB_TBEAM_SECTION, [&] {
        CBTBjeTGKBInfo layout;
        layout.BindSection(this, false);
        const int group = file.AddGroup(&layout, 0, 0, 0, 0, 0, 0, GROUP_NUMBERED_TITLE);
        file.AddGroupField(group, 10, IDS_QB_BEAM_HEIGHT, IDS_QB_SYMBOL_H, IDS_QB_UNIT_MM, 0);
        file.AddGroupField(group, 11, IDS_QB_SLAB_THICKNESS, IDS_QB_SYMBOL_T, IDS_QB_UNIT_MM, 0);
        file.AddGroupField(group, 9, IDS_QB_BEAM_WIDTH, IDS_QB_SYMBOL_B, IDS_QB_UNIT_MM, 0);
        file.AddGroupField(group, 12, IDS_QB_LEFT_FLANGE, IDS_QB_SYMBOL_BFV, IDS_QB_UNIT_MM, 0);
        file.AddGroupField(group, 13, IDS_QB_RIGHT_FLANGE, IDS_QB_SYMBOL_BFH, IDS_QB_UNIT_MM, 0);
        file.AddGroupField(group, 14, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0, IDS_QB_UNIT_MM, 0);
        file.WriteGroups();
        layout.SetSource(nullptr);
    });
}

CQvChangeView* CBTBjeTGKBRec::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CBTBjeTGQvRec::GetChangeView(index, lookupOnly);
    if (view && !lookupOnly)
        SetupSectionView(view, "CBTBjeAlfaView", BeamFormat::kTBeamSection, "CGeomGraphView", 0, 56);
    return view;
}

CObject* CBTBjeTGKBRec::CreateTreeNode(CQvChangeView*)
{
    return CreateBeamTreeNode("CVrkListItemNode");
}

COleDataSource* CBTBjeTGKBRec::CopyToClipboard()
{
    return CopySectionToClipboard(*this, *this, BeamFormat::kTBeamSection);
}

QvPasteResult CBTBjeTGKBRec::Paste(const COleDataObject& data)
{
    return PasteSectionIntoList(GetOwnerList(), data, BeamFormat::kTBeamSection);
}

void CBTBjeTGKBRec::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

CQvRecord* CBTBjeTGKBRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    switch (GetChildListType(list)) {
    case CM_LIST_STIRRUP_MINIMUM:
        return new CMinArBoyKBRec;
    case CM_LIST_BEAM_MINIMUM:
        return new CMinArTBjeKBRec;
    default:
        return CBTBjeTGQvRec::CreateChild(list, kind, fieldId);
    }
}

bool CBTBjeTGKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    bool handled = false;
    const bool answer = HandleSectionChange(*this, value, flags, fieldId, handled);
    return handled ? answer : CBTBjeTGQvRec::OnChanged(value, flags, sender, fieldId);
}

void CBTBjeTGKBRec::CopyFrom(CQvRecord* other)
{
    // A rectangular beam's fields 10 and 11 are its width and height too.
    const bool rectangle = other && other->GetInt(TG_KIND) == QB_KIND_RECTANGLE;
    CopySectionFields(*this, other, rectangle ? kCopiedBeamFields : kCopiedFields);
    CopyMinimumLists(*this, other, {CM_LIST_STIRRUP_MINIMUM, CM_LIST_BEAM_MINIMUM});
    CBTBjeTGQvRec::CopyFrom(other);
    RaiseSectionChange(*this);
}
