#include "programs/qvbeam/model/CBVBjeTGKBRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchive.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBVBjeTGKBInfo.h"
#include "programs/qvbeam/model/CBTGPunkterKBInfo.h"
#include "programs/qvbeam/model/CMinArBjeKBRec.h"
#include "programs/qvbeam/model/CMinArBoyKBRec.h"

IMPLEMENT_SERIAL(CBVBjeTGKBRec, CBVBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The fields copied from a section of another kind, in declaration order.
constexpr int kCopiedFields = 10;

} // namespace

void CBVBjeTGKBRec::WriteClipboard(CArchive& ar)
{
    CBVBjeTGKBInfo layout;
    layout.BindSection(this, true);
    layout.CopyRows(ar);
    layout.SetSource(nullptr);
    CBTGPunkterKBInfo points;
    points.BindSection(this);
    points.CopyRows(ar);
    points.SetSource(nullptr);
}

void CBVBjeTGKBRec::ReadClipboard(CArchive& ar)
{
    CBVBjeTGKBInfo layout;
    layout.BindSection(this, true);
    try {
        layout.PasteRowsOver(ar);
    } catch (...) {
        layout.SetSource(nullptr);
        throw;
    }
    layout.SetSource(nullptr);
    CBTGPunkterKBInfo points;
    points.BindSection(this);
    try {
        points.PasteRows(ar);
    } catch (...) {
        points.SetSource(nullptr);
        throw;
    }
    points.SetSource(nullptr);
}

void CBVBjeTGKBRec::Print(CVrkPrintFile& file)
{
    PrintSection(*this, file, IDS_QB_ARBITRARY_SECTION, [&] {
        CBTGPunkterKBInfo corners;
        corners.BindSection(this);
        const int table = file.AddTable(&corners, 0, 0, IDS_QB_CORNER, 0, 0, TABLE_ROW_NUMBERS | TABLE_NO_EXPLANATIONS);
        file.AddTableColumn(table, 0, IDS_QB_CORNER_Z, IDS_QB_CORNER_Z_HEADING, 0, 0, 0, 0, 0);
        file.AddTableColumn(table, 1, IDS_QB_CORNER_Y, IDS_QB_CORNER_Y_HEADING, 0, 0, 0, 0, 0);
        file.WriteTables();
        corners.SetSource(nullptr);
        CBVBjeTGKBInfo layout;
        layout.BindSection(this, false);
        const int group = file.AddGroup(&layout, 0, 0, 0, 0, 0, 0, GROUP_NUMBERED_TITLE);
        file.AddGroupField(group, 9, IDS_QB_NOTIONAL_SIZE, IDS_QB_SYMBOL_H0, IDS_QB_UNIT_MM, 0);
        file.AddGroupField(group, 10, IDS_QB_WEB_WIDTH, IDS_QB_SYMBOL_BW, IDS_QB_UNIT_MM, 0);
        file.WriteGroups();
        layout.SetSource(nullptr);
    });
}

CQvChangeView* CBVBjeTGKBRec::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CBVBjeTGQvRec::GetChangeView(index, lookupOnly);
    if (view && !lookupOnly)
        SetupSectionView(view, "CBVilkAlfaView", BeamFormat::kArbitrarySection, "CBVBjeTGB1GrafFrame", QB_LOWER_FLAGS, 59);
    return view;
}

CObject* CBVBjeTGKBRec::CreateTreeNode(CQvChangeView*)
{
    return CreateBeamTreeNode("CVrkListItemNode");
}

COleDataSource* CBVBjeTGKBRec::CopyToClipboard()
{
    return CopySectionToClipboard(*this, *this, BeamFormat::kArbitrarySection);
}

QvPasteResult CBVBjeTGKBRec::Paste(const COleDataObject& data)
{
    return PasteSectionIntoList(GetOwnerList(), data, BeamFormat::kArbitrarySection);
}

void CBVBjeTGKBRec::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

CQvRecord* CBVBjeTGKBRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    switch (GetChildListType(list)) {
    case CM_LIST_STIRRUP_MINIMUM:
        return new CMinArBoyKBRec;
    case CM_LIST_BEAM_MINIMUM:
        return new CMinArBjeKBRec;
    default:
        return CBVBjeTGQvRec::CreateChild(list, kind, fieldId);
    }
}

bool CBVBjeTGKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    bool handled = false;
    const bool answer = HandleSectionChange(*this, value, flags, fieldId, handled);
    return handled ? answer : CBVBjeTGQvRec::OnChanged(value, flags, sender, fieldId);
}

void CBVBjeTGKBRec::CopyFrom(CQvRecord* other)
{
    CopySectionFields(*this, other, kCopiedFields);
    CopyMinimumLists(*this, other, {CM_LIST_STIRRUP_MINIMUM, CM_LIST_BEAM_MINIMUM});
    CBVBjeTGQvRec::CopyFrom(other);
    RaiseSectionChange(*this);
}
