#include "programs/qvbeam/model/CBRBjeTGKBRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchive.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBRBjeTGKBInfo.h"
#include "programs/qvbeam/model/CMinArBjeKBRec.h"
#include "programs/qvbeam/model/CMinArBoyKBRec.h"

IMPLEMENT_SERIAL(CBRBjeTGKBRec, CBRBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The fields copied from a section of another kind, in declaration order.
constexpr int kCopiedFields = 10;
constexpr int kCopiedBeamFields = 12;

} // namespace

void CBRBjeTGKBRec::WriteClipboard(CArchive& ar)
{
    CBRBjeTGKBInfo layout;
    layout.BindSection(this, true);
    layout.CopyRows(ar);
    layout.SetSource(nullptr);
}

void CBRBjeTGKBRec::ReadClipboard(CArchive& ar)
{
    CBRBjeTGKBInfo layout;
    layout.BindSection(this, true);
    try {
        layout.PasteRowsOver(ar);
    } catch (...) {
        layout.SetSource(nullptr);
        throw;
    }
    layout.SetSource(nullptr);
}

void CBRBjeTGKBRec::Print(CVrkPrintFile& file)
{
    PrintSection(*this, file, IDS_QB_RECTANGLE_SECTION, [&] {
        CBRBjeTGKBInfo layout;
        layout.BindSection(this, false);
        const int group = file.AddGroup(&layout, 0, 0, 0, 0, 0, 0, GROUP_NUMBERED_TITLE);
        file.AddGroupField(group, 10, IDS_QB_BEAM_HEIGHT, IDS_QB_SYMBOL_H, IDS_QB_UNIT_MM, 0);
        file.AddGroupField(group, 9, IDS_QB_BEAM_WIDTH, IDS_QB_SYMBOL_B, IDS_QB_UNIT_MM, 0);
        file.AddGroupField(group, 11, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0, IDS_QB_UNIT_MM, 0);
        file.WriteGroups();
        layout.SetSource(nullptr);
    });
}

CQvChangeView* CBRBjeTGKBRec::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CBRBjeTGQvRec::GetChangeView(index, lookupOnly);
    if (view && !lookupOnly)
        SetupSectionView(view, "CBRBjeAlfaView", BeamFormat::kRectangleSection, "CGeomGraphView", 0, 53);
    return view;
}

CObject* CBRBjeTGKBRec::CreateTreeNode(CQvChangeView*)
{
    return CreateBeamTreeNode("CVrkListItemNode");
}

COleDataSource* CBRBjeTGKBRec::CopyToClipboard()
{
    return CopySectionToClipboard(*this, *this, BeamFormat::kRectangleSection);
}

QvPasteResult CBRBjeTGKBRec::Paste(const COleDataObject& data)
{
    return PasteSectionIntoList(GetOwnerList(), data, BeamFormat::kRectangleSection);
}

void CBRBjeTGKBRec::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

CQvRecord* CBRBjeTGKBRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    switch (GetChildListType(list)) {
    case CM_LIST_STIRRUP_MINIMUM:
        return new CMinArBoyKBRec;
    case CM_LIST_BEAM_MINIMUM:
        return new CMinArBjeKBRec;
    default:
        return CBRBjeTGQvRec::CreateChild(list, kind, fieldId);
    }
}

bool CBRBjeTGKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    bool handled = false;
    const bool answer = HandleSectionChange(*this, value, flags, fieldId, handled);
    return handled ? answer : CBRBjeTGQvRec::OnChanged(value, flags, sender, fieldId);
}

void CBRBjeTGKBRec::CopyFrom(CQvRecord* other)
{
    // A T-beam's fields 10 and 11 are its width and height too.
    const bool tbeam = other && other->GetInt(TG_KIND) == QB_KIND_TBEAM;
    CopySectionFields(*this, other, tbeam ? kCopiedBeamFields : kCopiedFields);
    CopyMinimumLists(*this, other, {CM_LIST_STIRRUP_MINIMUM, CM_LIST_BEAM_MINIMUM});
    CBRBjeTGQvRec::CopyFrom(other);
    RaiseSectionChange(*this);
}
