#include "programs/qvbeam/model/CBDekkTGKBRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchive.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBDekkTGKBInfo.h"
#include "programs/qvbeam/model/CMinArDekKBRec.h"

IMPLEMENT_SERIAL(CBDekkTGKBRec, CBDekkTGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The fields copied from a section of another kind, in declaration order.
constexpr int kCopiedFields = 10;

} // namespace

int CBDekkTGKBRec::Recompute()
{
    if (!ComputeProperties(0))
        return 0;
    return ComputeStripTable();
}

void CBDekkTGKBRec::WriteClipboard(CArchive& ar)
{
    CBDekkTGKBInfo layout;
    layout.BindSection(this, true);
    layout.CopyRows(ar);
    layout.SetSource(nullptr);
}

void CBDekkTGKBRec::ReadClipboard(CArchive& ar)
{
    CBDekkTGKBInfo layout;
    layout.BindSection(this, true);
    try {
        layout.PasteRowsOver(ar);
    } catch (...) {
        layout.SetSource(nullptr);
        throw;
    }
    layout.SetSource(nullptr);
}

void CBDekkTGKBRec::Print(CVrkPrintFile& file)
{
    PrintSection(*this, file, IDS_QB_SLAB_SECTION, [&] {
        CBDekkTGKBInfo layout;
        layout.BindSection(this, false);
        const int group = file.AddGroup(&layout, 0, 0, 0, 0, 0, 0, GROUP_NUMBERED_TITLE);
        file.AddGroupField(group, 9, IDS_QB_SLAB_THICKNESS, IDS_QB_SYMBOL_T, IDS_QB_UNIT_MM, 0);
        file.AddGroupField(group, 10, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0, IDS_QB_UNIT_MM, 0);
        file.WriteGroups();
        layout.SetSource(nullptr);
    });
}

CQvChangeView* CBDekkTGKBRec::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CBDekkTGQvRec::GetChangeView(index, lookupOnly);
    if (view && !lookupOnly)
        SetupSectionView(view, "CBDekkAlfaView", BeamFormat::kSlabSection, "CGeomGraphView", 0, 50);
    return view;
}

CObject* CBDekkTGKBRec::CreateTreeNode(CQvChangeView*)
{
    return CreateBeamTreeNode("CVrkListItemNode");
}

COleDataSource* CBDekkTGKBRec::CopyToClipboard()
{
    return CopySectionToClipboard(*this, *this, BeamFormat::kSlabSection);
}

QvPasteResult CBDekkTGKBRec::Paste(const COleDataObject& data)
{
    return PasteSectionIntoList(GetOwnerList(), data, BeamFormat::kSlabSection);
}

void CBDekkTGKBRec::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

CQvRecord* CBDekkTGKBRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    switch (GetChildListType(list)) {
    case CM_LIST_SLAB_MINIMUM:
        return new CMinArDekKBRec;
    default:
        return CBDekkTGQvRec::CreateChild(list, kind, fieldId);
    }
}

bool CBDekkTGKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    bool handled = false;
    const bool answer = HandleSectionChange(*this, value, flags, fieldId, handled);
    return handled ? answer : CBDekkTGQvRec::OnChanged(value, flags, sender, fieldId);
}

void CBDekkTGKBRec::CopyFrom(CQvRecord* other)
{
    // A rectangular beam's width and height are not a slab's thickness.
    CopySectionFields(*this, other, kCopiedFields);
    CopyMinimumLists(*this, other, {CM_LIST_SLAB_MINIMUM});
    CBDekkTGQvRec::CopyFrom(other);
    RaiseSectionChange(*this);
}
