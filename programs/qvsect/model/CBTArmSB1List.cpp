/*
 * Copies, pastes, shows and prints the reinforcement groups of the element kinds. The shared work
 * lies in CBTArmSB1List, while each derived list supplies its kind, format name, view name and the
 * list types of its set. SetLayouts makes one bound layout for each of those types, so copying
 * from one list takes the whole set, for a beam the bottom, the top and the stirrups. Printing
 * takes the list type and kind from its caller instead; tables are added list by list, and the
 * last list of a block writes them.
 */
#include "programs/qvsect/model/CBTArmSB1List.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/model/QvPrintHelpers.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvsect/model/CBTArmBB1Info.h"
#include "programs/qvsect/model/CBTArmSB1Info.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"

#include <memory>

// An archive stores the class name to create the right object again, so each kind has a serial
// class of its own, and renaming one would cut it off from stored files.
IMPLEMENT_SERIAL(CBTArmSB1List, CBTArmStrekk, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTArmDekkeList, CBTArmSB1List, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTArmBjelkeList, CBTArmSB1List, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTArmRSoylList, CBTArmSB1List, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTArmSSoylList, CBTArmSB1List, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTArmFlensList, CBTArmSB1List, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTArmDVeggList, CBTArmSB1List, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTArmEVeggList, CBTArmSB1List, 510 | VERSIONABLE_SCHEMA)

namespace {

// The graphic view of every reinforcement list.
constexpr const char* kDrawingView = "CBArmTGB1GrafView";
// The entry flag that passes the selection on.
constexpr DWORD kPassThrough = 2;

// The layouts of a set, each bound to its list of the section.
class SetLayouts {
public:
    // The lists are looked up here, once, from the given root; a SetLayouts is made anew for each
    // copy or paste.
    SetLayouts(const CBTArmSB1List& list, CQvDataSource* root)
    {
        for (const int typeId : list.GetSetTypes()) {
            // The stirrups have a layout class of their own because they show one record, not one
            // row for each group.
            if (typeId == CM_LIST_GIVEN_STIRRUPS) {
                auto layout = std::make_unique<CBTArmBB1Info>();
                layout->SetMainSource(root);
                m_layouts.push_back(std::move(layout));
            } else {
                auto layout = std::make_unique<CBTArmSB1Info>();
                // The list's kind, not that of the run record, settles whether the layout shows
                // spacing or number of bars.
                layout->SetSource(typeId, list.GetLayoutKind(), root);
                m_layouts.push_back(std::move(layout));
            }
        }
    }
    // The pointers are borrowed: m_layouts keeps the ownership, so the SetLayouts object must
    // outlive their use. Copying and pasting therefore hold it in a local variable.
    std::vector<CQvSpreadInfo*> Pointers() const
    {
        std::vector<CQvSpreadInfo*> pointers;
        for (const auto& layout : m_layouts)
            pointers.push_back(layout.get());
        return pointers;
    }

private:
    // The layouts stand in the order of GetSetTypes, which is the same for copying and pasting.
    std::vector<std::unique_ptr<CQvSpreadInfo>> m_layouts;
};

} // namespace

COleDataSource* CBTArmSB1List::CopyToClipboard()
{
    // Without a format name there is nothing to offer the data under, so no data source is made.
    if (!GetFormatName())
        return nullptr;
    const SetLayouts layouts(*this, CZavudaa1QvRec::Of(this));
    return QvCopyLayoutRows(GetFormatName(), layouts.Pointers());
}

void CBTArmSB1List::PasteFromClipboard(COleDataObject* data)
{
    // A null data object is passed over, and the result of the paste is dropped.
    if (data)
        Paste(*data);
}

QvPasteResult CBTArmSB1List::Paste(const COleDataObject& data)
{
    // Mirrors the test in CopyToClipboard: a list without a format name can neither give nor take
    // data.
    if (!GetFormatName())
        return QvPasteResult::kNoData;
    const SetLayouts layouts(*this, CZavudaa1QvRec::Of(this));
    return QvPasteLayoutRows(*this, data, GetFormatName(), layouts.Pointers());
}

CQvChangeView* CBTArmSB1List::GetChangeView(int index, bool lookupOnly)
{
    // CBTArmStrekk is named explicitly so that fetching the entry does not call this override
    // again. The index is captured by value for the set-up, which treats entry 1 differently.
    return QvChangeViewSetUpOnce(
        *this, index, lookupOnly, [this](int i, bool only) { return CBTArmStrekk::GetChangeView(i, only); },
        [this, index](CQvChangeView& view) {
            view.SetViewClass(QvViewClass(GetViewName()), 0);
            view.SetGraphicView(QvViewClass(kDrawingView), 0);
            view.SetViewFlags(0, FALSE);
            // The entry announces the same format name that Paste looks for; a list without a name
            // announces none.
            if (GetFormatName())
                view.AddClipboardFormat(QvClipboardFormat(GetFormatName()));
            if (index == 1)
                view.SetFlags(kPassThrough, TRUE);
        });
}

// The printed table.

UINT CBTArmSB1List::GetGroupTableTitle(int typeId, int kind)
{
    const bool bottom = typeId == CM_LIST_GIVEN_BOTTOM;
    const bool top = typeId == CM_LIST_GIVEN_TOP;
    // The bars of list 256 and the flange have one title each, whatever the kind, so they are
    // answered before the kind is looked at.
    if (typeId == CP_LIST_GIVEN_BARS)
        return IDS_QS_ROUND_COLUMN;
    if (typeId == CM_LIST_GIVEN_FLANGE)
        return IDS_QS_FLANGE;
    if (!bottom && !top)
        return 0;
    // The bottom and top lists stand for other faces in upright members: in a rectangular column
    // or a double wall the bottom list is the left side and the top list the right.
    switch (kind) {
    case SK_SLAB:
        return bottom ? IDS_QS_SLAB_BOTTOM : IDS_QS_SLAB_TOP;
    case SK_RECT_BEAM:
    case SK_T_BEAM:
    case SK_ARBITRARY_BEAM:
        return bottom ? IDS_QS_BEAM_BOTTOM : IDS_QS_BEAM_TOP;
    case SK_RECT_COLUMN:
        return bottom ? IDS_QS_COLUMN_LEFT : IDS_QS_COLUMN_RIGHT;
    case SK_DOUBLE_WALL:
        return bottom ? IDS_QS_WALL_LEFT : IDS_QS_WALL_RIGHT;
    case SK_SINGLE_WALL:
        // A single wall has one layer, kept in the bottom list. Its top list gets 0, the same
        // answer as an unknown kind or list.
        return bottom ? IDS_QS_WALL_CENTRE : 0;
    default:
        return 0;
    }
}

void CBTArmSB1List::PrintReinforcementGroups(int typeId, int kind, CVrkPrintFile& file, CBTArmSB1Info& layout)
{
    // The caller's layout is bound anew for each list, so one object can serve a whole block.
    layout.SetSource(typeId, kind, file.GetRunRecord());
    // The columns are printed in the order diameter, spacing or number, bundle, cover, though the
    // cover is field 1 and the bundle field 4.
    std::vector<QvPrintTableColumn> columns = {{BA_DIAMETER, 1216, 1218}};
    // The same question by which SetSource picks the count column; the printed column has to be
    // one that the layout has bound.
    if (CountsBySpacing(kind))
        columns.push_back({BA_SPACING, 1220, 1222});
    else
        columns.push_back({BA_BARS, 1224, 1226});
    columns.push_back({BA_BUNDLE, 1212, 1214});
    columns.push_back({BA_COVER, 1228, 1230});
    QvAddRecordTable(file, layout, GetGroupTableTitle(typeId, kind), IDS_QS_GROUP_ROW, columns);
    // Example: for a slab the bottom list just adds its table, and the call for the top list
    // writes both together. A single wall has no second list to wait for, so its bottom list ends
    // the block at once.
    const bool lastOfBlock = typeId == CM_LIST_GIVEN_TOP || typeId == CP_LIST_GIVEN_BARS ||
                             typeId == CM_LIST_GIVEN_FLANGE ||
                             (typeId == CM_LIST_GIVEN_BOTTOM && kind == SK_SINGLE_WALL);
    // Callers must pass the bottom list before the top one; otherwise the bottom table is still
    // waiting when the block has been written.
    if (lastOfBlock)
        file.WriteTables();
}

// The kinds.

int CBTArmDekkeList::GetLayoutKind() const
{
    return SK_SLAB;
}
const char* CBTArmDekkeList::GetFormatName() const
{
    // The names differ from kind to kind, which keeps the data of a slab apart from those of a
    // beam on the clipboard.
    return "VRKS2 Ruvoze StrekkArmering Dekke";
}
const char* CBTArmDekkeList::GetViewName() const
{
    return "CBTArmDekkOB1View";
}
std::vector<int> CBTArmDekkeList::GetSetTypes() const
{
    return {CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP};
}

int CBTArmBjelkeList::GetLayoutKind() const
{
    return SK_RECT_BEAM;
}
const char* CBTArmBjelkeList::GetFormatName() const
{
    return "VRKS2 Ruvoze StrekkArmering Bjelke";
}
const char* CBTArmBjelkeList::GetViewName() const
{
    return "CBTArmBjeOB1View";
}
std::vector<int> CBTArmBjelkeList::GetSetTypes() const
{
    // The stirrups go with the bars: copying from either bar list of a beam takes them along.
    return {CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP, CM_LIST_GIVEN_STIRRUPS};
}

int CBTArmRSoylList::GetLayoutKind() const
{
    return SK_RECT_COLUMN;
}
const char* CBTArmRSoylList::GetFormatName() const
{
    return "VRKS2 Ruvoze StrekkArmering Rekt Soyle";
}
const char* CBTArmRSoylList::GetViewName() const
{
    return "CBTArmRSoyOB1View";
}
std::vector<int> CBTArmRSoylList::GetSetTypes() const
{
    return {CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP, CM_LIST_GIVEN_STIRRUPS};
}

int CBTArmSSoylList::GetLayoutKind() const
{
    return SK_ROUND_COLUMN;
}
const char* CBTArmSSoylList::GetFormatName() const
{
    return "VRKS2 Ruvoze StrekkArmering Sirk Soyle";
}
const char* CBTArmSSoylList::GetViewName() const
{
    return "CBTArmSSoyLB1View";
}
std::vector<int> CBTArmSSoylList::GetSetTypes() const
{
    // One list of bars takes the place of the pair of bottom and top lists that the rectangular
    // column has.
    return {CP_LIST_GIVEN_BARS, CM_LIST_GIVEN_STIRRUPS};
}

int CBTArmFlensList::GetLayoutKind() const
{
    return SK_T_BEAM;
}
const char* CBTArmFlensList::GetFormatName() const
{
    return "VRKS2 Ruvoze StrekkArmering Flens";
}
const char* CBTArmFlensList::GetViewName() const
{
    return "CBTArmBjeFB1View";
}
std::vector<int> CBTArmFlensList::GetSetTypes() const
{
    // The flange is a set by itself; its copy leaves out the bars and the stirrups of the web.
    return {CM_LIST_GIVEN_FLANGE};
}

int CBTArmDVeggList::GetLayoutKind() const
{
    return SK_DOUBLE_WALL;
}
const char* CBTArmDVeggList::GetFormatName() const
{
    // The spelling differs from that of the slab and beam names. It is part of the key, so evening
    // it out would part new copies from data already on a clipboard.
    return "VRKS Ruvoze Strekkarmering Dobbel Vegg";
}
const char* CBTArmDVeggList::GetViewName() const
{
    return "CBTArmDobbVeggView";
}
std::vector<int> CBTArmDVeggList::GetSetTypes() const
{
    return {CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP};
}

int CBTArmEVeggList::GetLayoutKind() const
{
    return SK_SINGLE_WALL;
}
const char* CBTArmEVeggList::GetFormatName() const
{
    return "VRKS Ruvoze Strekkarmering Enkel Vegg";
}
const char* CBTArmEVeggList::GetViewName() const
{
    return "CBTArmEnkVeggView";
}
std::vector<int> CBTArmEVeggList::GetSetTypes() const
{
    // The bottom list alone, in keeping with GetGroupTableTitle, which has no title for the top
    // list of this kind.
    return {CM_LIST_GIVEN_BOTTOM};
}
