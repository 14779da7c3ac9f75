/*
 * Decides which table view and graphic window belong to each numbered place of the beam statics
 * records and lists, and which tree node stands for it. A GetChangeView override picks a constant
 * description by index and passes it to GetStaticsPlace, which finds the change view or makes it
 * and fills it in once. CreateTreeNode goes the other way: it reads the index back from the change
 * view to choose the node class. The section and column lists get their clipboard formats from the
 * run record afterwards.
 */
#include "statics/model/StaticsPlaces.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDataSource.h"
#include "platform/base/CObject.h"
#include "statics/model/CAppAdmKBStav.h"
#include "statics/model/CFeltKreftKBRec.h"
#include "statics/model/CGenMatKBRec.h"
#include "statics/model/CKnuteOpplKBList.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CSoyleGeomKBList.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsListTypes.h"

// Looks a view class up by name. A null name means the place has no such view and is answered
// quietly; a name that is not registered is reported, and the caller gets null as well.
CRuntimeClass* StaticsViewClass(LPCSTR className)
{
    if (!className)
        return nullptr;
    CRuntimeClass* found = CRuntimeClass::FromName(className);
    if (!found)
        CRuntimeClass::ReportUnregisteredClass(className);
    return found;
}

// Copies a description into a change view. Class names and clipboard formats are resolved here, so
// the view keeps no pointer to the description and a caller may pass one from its stack.
void SetupStaticsPlace(CQvChangeView* view, const StaticsPlace& place)
{
    view->SetViewClass(StaticsViewClass(place.tableView), place.firstWord);
    view->SetGraphicView(StaticsViewClass(place.graphicWindow), place.viewFlags);
    view->SetExtraFlags(place.thirdWord, FALSE);
    // The limit of 2 keeps the loop inside the formats a description can hold, whatever its count
    // says. A count of 0 adds none.
    for (int i = 0; i < place.formatCount && i < 2; ++i)
        view->AddClipboardFormat(StaticsClipboardFormat(place.formats[i]));
}

// The shared body of the GetChangeView overrides. A null place means the source shows nothing at
// this index, and no change view is made or looked up for it.
CQvChangeView* GetStaticsPlace(CQvDataSource* source, int index, bool lookupOnly, const StaticsPlace* place)
{
    if (!place)
        return nullptr;
    // The call names the base class on purpose: a virtual call would come back to the override
    // that called this function and never end. The lookup comes first so that an existing view is
    // returned as it is; setting it up again would add its clipboard formats twice.
    CQvChangeView* existing = source->CQvDataSource::GetChangeView(index, true);
    if (existing || lookupOnly)
        return existing;
    CQvChangeView* view = source->CQvDataSource::GetChangeView(index, false);
    if (view)
        SetupStaticsPlace(view, *place);
    return view;
}

CObject* CreateStaticsTreeNode(LPCSTR nodeClass)
{
    return CRuntimeClass::CreateObject(nodeClass);
}

// What each record and list of the beam statics shows at each of its places.

namespace {

constexpr DWORD kPassOn = 0x02;   // first word: the item passes the selection on
constexpr DWORD kTellView = 0x02; // third word: the table view is told its place

// The places of the run record. The values are positional: view names, view flags, first word,
// third word, number of formats, formats. A later value therefore needs the zeros before it
// written out.
constexpr StaticsPlace kRunRoot{"CKnuteOpplKBAlfaView", ST_WINDOW_MAIN_GEOMETRY, ST_VIEW_STANDARD, kPassOn};
constexpr StaticsPlace kRunLoads{"CLasterKBListView", ST_WINDOW_MAIN_GEOMETRY, ST_VIEW_STANDARD, kPassOn};
constexpr StaticsPlace kRunResults{"CFeltKreftKBAlfaView", ST_WINDOW_SECTION_FORCES, ST_VIEW_STANDARD, kPassOn};

constexpr StaticsPlace kMaterial{"CGenMatKBAlfaView", ST_WINDOW_MAIN_GEOMETRY, ST_VIEW_STANDARD, 0, 0, 1,
                                 {StaticsFormat::kMaterial}};

constexpr StaticsPlace kSpansGeometry{"CKnuteOpplKBAlfaView", ST_WINDOW_MAIN_GEOMETRY, ST_VIEW_STANDARD, kPassOn};
constexpr StaticsPlace kSpansForces{"CFeltKreftKBAlfaView", ST_WINDOW_SECTION_FORCES, ST_VIEW_STANDARD, 0,
                                    kTellView};
constexpr StaticsPlace kSpansDisplacements{"CForskyFeltKBAlfaView", ST_WINDOW_SECTION_FORCES, ST_VIEW_STANDARD, 0,
                                           kTellView};
// Goes with the element administrator, which fills in a change view the element has made. The
// equal description kSpanForces serves the span force records.
constexpr StaticsPlace kSpanSections{"CTKombKBSnittAlfaView", ST_WINDOW_SECTION_FORCES};

constexpr StaticsPlace kNodesGeometry{"CKnuteOpplKBAlfaView", ST_WINDOW_MAIN_GEOMETRY,
                                      ST_VIEW_STANDARD | ST_VIEW_EDIT_BEAM, 0, 0, 1, {StaticsFormat::kMainGeometry}};
constexpr StaticsPlace kNodesSupportForces{"COpplKKreftKBAlfaView", ST_WINDOW_SECTION_FORCES, ST_VIEW_STANDARD, 0,
                                           kTellView};

// The list places for sections and columns name no clipboard formats here; AddListFormats supplies
// them once the view exists.
constexpr StaticsPlace kSections{"CGenGeomListView", ST_WINDOW_MAIN_GEOMETRY};
constexpr StaticsPlace kSection{"CGenGeomView", ST_WINDOW_MAIN_GEOMETRY, ST_VIEW_STANDARD, 0, 0, 1,
                                {StaticsFormat::kOneSectionGeometry}};
constexpr StaticsPlace kColumns{"CSoylGeomListView", ST_WINDOW_MAIN_GEOMETRY};
constexpr StaticsPlace kColumn{"CSoylOpplQvView", ST_WINDOW_MAIN_GEOMETRY, ST_VIEW_STANDARD, 0, 0, 1,
                               {StaticsFormat::kOneColumnGeometry}};

// The count must match the formats listed: 2 here, for the whole list and for a single load case.
constexpr StaticsPlace kLoadCases{"CLasterKBListView", ST_WINDOW_MAIN_GEOMETRY, ST_VIEW_STANDARD, 0, 0, 2,
                                  {StaticsFormat::kAllLoadCases, StaticsFormat::kOneLoadCase}};

constexpr StaticsPlace kCombinations{"CKombinasjonerKBListView", ST_WINDOW_MAIN_GEOMETRY, ST_VIEW_STANDARD, 0, 0, 2,
                                     {StaticsFormat::kAllCombinations, StaticsFormat::kOneCombination}};
constexpr StaticsPlace kCombinationResults{"CKombResultKBListView", ST_WINDOW_MAIN_GEOMETRY};
constexpr StaticsPlace kCombination{"CKombKBAlfaView", ST_WINDOW_MAIN_GEOMETRY, ST_VIEW_STANDARD, 0, 0, 1,
                                    {StaticsFormat::kOneCombination}};
// Differs from kCombinationForces only in the first word: the overview passes the selection on,
// the force table does not.
constexpr StaticsPlace kCombinationOverview{"CFeltKreftKBAlfaView", ST_WINDOW_SECTION_FORCES, ST_VIEW_STANDARD,
                                            kPassOn, kTellView};
constexpr StaticsPlace kCombinationForces{"CFeltKreftKBAlfaView", ST_WINDOW_SECTION_FORCES, ST_VIEW_STANDARD, 0,
                                          kTellView};
constexpr StaticsPlace kCombinationSupportForces{"COpplKKreftKBAlfaView", ST_WINDOW_SECTION_FORCES,
                                                 ST_VIEW_STANDARD, 0, kTellView};

constexpr StaticsPlace kSpanForces{"CTKombKBSnittAlfaView", ST_WINDOW_SECTION_FORCES};

// The index of a new change view of a source (to tell which place a node is
// made for).
int PlaceIndex(const CQvChangeView* view)
{
    // Without a view the answer is -1, which matches no place, so callers fall through to their
    // default.
    return view ? view->GetIndexInSource() : -1;
}

// Whether the source has no change view at the index yet, so that one is
// about to be made.
bool IsNewPlace(CQvDataSource* source, int index, bool lookupOnly)
{
    // Has to be asked before GetStaticsPlace, which makes the view and so turns the answer to
    // false. It does not check that the index has a place; callers also test the view they get.
    return !lookupOnly && index >= 0 && !source->CQvDataSource::GetChangeView(index, true);
}

CStatBjelkQvRec* RunOf(const CQvDataSource* source)
{
    return source ? CStatBjelkQvRec::AsStatBjelkRec(source->GetRootRecord()) : nullptr;
}

} // namespace

// The run record.

CQvChangeView* CStatBjelkQvRec::GetChangeView(int index, bool lookupOnly)
{
    // Index 0 is the main geometry and 1 the load cases, while 2, 3 and 4 share the result
    // description, each with a change view of its own. Index 5 or -1 has no place.
    const StaticsPlace* place = index == 0   ? &kRunRoot
                                : index == 1 ? &kRunLoads
                                : index >= 2 && index <= 4 ? &kRunResults
                                                           : nullptr;
    return GetStaticsPlace(this, index, lookupOnly, place);
}

// Adds the formats for the whole list and for one record of it. Other list types add nothing.
void CStatBjelkQvRec::AddListFormats(CQvChangeView* view, int listType)
{
    if (listType == ST_LIST_SECTION_GEOMETRIES) {
        view->AddClipboardFormat(StaticsClipboardFormat(StaticsFormat::kAllSectionGeometries));
        view->AddClipboardFormat(StaticsClipboardFormat(StaticsFormat::kOneSectionGeometry));
    } else if (listType == ST_LIST_COLUMNS) {
        view->AddClipboardFormat(StaticsClipboardFormat(StaticsFormat::kAllColumnGeometries));
        view->AddClipboardFormat(StaticsClipboardFormat(StaticsFormat::kOneColumnGeometry));
    }
}

// Records.

CQvChangeView* CGenMatKBRec::GetChangeView(int index, bool lookupOnly)
{
    return GetStaticsPlace(this, index, lookupOnly, index == 0 ? &kMaterial : nullptr);
}

CQvChangeView* CTGeomKBRec::GetChangeView(int index, bool lookupOnly)
{
    return GetStaticsPlace(this, index, lookupOnly, index == 0 ? &kSection : nullptr);
}

CObject* CTGeomKBRec::CreateTreeNode(CQvChangeView*)
{
    return CreateStaticsTreeNode(ST_NODE_LIST_ITEM);
}

CQvChangeView* CSoylOpplQvElem::GetChangeView(int index, bool lookupOnly)
{
    return GetStaticsPlace(this, index, lookupOnly, index == 0 ? &kColumn : nullptr);
}

CObject* CSoylOpplQvElem::CreateTreeNode(CQvChangeView*)
{
    return CreateStaticsTreeNode(ST_NODE_LIST_ITEM);
}

CQvChangeView* CLastKBRec::GetChangeView(int index, bool lookupOnly)
{
    // Tested first because the description below is built from the load case and its list on each
    // call.
    if (index != 0)
        return nullptr;
    // The load-case list names the table; the loads of the self-weight case
    // are shown, not edited.
    const auto* list = dynamic_cast<const CLasterKBList*>(GetOwnerList());
    // The choice between showing and editing is made when the change view is made. Later calls
    // return the existing view with the flags it got then, even if the load case has changed
    // since.
    StaticsPlace place{list ? list->GetLoadCaseViewName() : "CLastKBAlfaView", ST_WINDOW_MAIN_GEOMETRY,
                       ST_VIEW_STANDARD | (IsSelfWeightCase() ? ST_VIEW_SHOW_LOADS : ST_VIEW_EDIT_LOADS), 0, 0, 1,
                       {StaticsFormat::kOneLoadCase}};
    return GetStaticsPlace(this, index, lookupOnly, &place);
}

CObject* CLastKBRec::CreateTreeNode(CQvChangeView*)
{
    return CreateStaticsTreeNode(ST_NODE_LIST_ITEM);
}

// Places of a combination: 0 its own table, 1 the result overview, 3 span forces, 4 displacements,
// 5 support forces. Index 2 has none and answers null.
CQvChangeView* CKombKBRec::GetChangeView(int index, bool lookupOnly)
{
    // Declared outside the switch because place may point to it until GetStaticsPlace is called.
    // Its table name stays null until case 4 fills it in.
    StaticsPlace displacements{nullptr, ST_WINDOW_SECTION_FORCES, ST_VIEW_STANDARD, 0, kTellView};
    const StaticsPlace* place = nullptr;
    switch (index) {
    case 0: place = &kCombination; break;
    case 1: place = &kCombinationOverview; break;
    case 3: place = &kCombinationForces; break;
    case 4: {
        const CStatBjelkQvRec* run = RunOf(this);
        // The run record names the displacement table; a combination outside a beam statics run
        // takes the standard one.
        displacements.tableView = run ? run->GetDisplacementViewName() : "CForskyFeltKBAlfaView";
        place = &displacements;
        break;
    }
    case 5: place = &kCombinationSupportForces; break;
    default: break;
    }
    return GetStaticsPlace(this, index, lookupOnly, place);
}

// Copying is offered at the combination's own place only, the one whose description carries the
// combination format. The result places and a null view answer false.
bool CKombKBRec::IsCopyEnabled(CQvChangeView* view)
{
    return PlaceIndex(view) == 0;
}

// Places 0, 1 and 3 have nodes of their own; the others, and a call without a view, are left to
// the base class.
CObject* CKombKBRec::CreateTreeNode(CQvChangeView* view)
{
    switch (PlaceIndex(view)) {
    case 0: return CreateStaticsTreeNode(ST_NODE_LIST_ITEM);
    case 1: return CreateStaticsTreeNode(ST_NODE_COMBINATION_RESULTS);
    case 3: return CreateStaticsTreeNode(ST_NODE_SPANS);
    default: return CKombQvRec::CreateTreeNode(view);
    }
}

CQvChangeView* CFeltKreftKBRec::GetChangeView(int index, bool lookupOnly)
{
    return GetStaticsPlace(this, index, lookupOnly, index == 0 ? &kSpanForces : nullptr);
}

void CAppAdmKBStav::SetupChangeView(CQvRecord*, CQvChangeView* view, int index, bool lookupOnly)
{
    // The element made the change view; a new one of index 0 has no table yet.
    if (index == 0 && !lookupOnly && view && !view->GetViewClass())
        SetupStaticsPlace(view, kSpanSections);
}

CObject* CAppAdmKBStav::CreateTreeNode(CQvRecord*, CQvChangeView* view)
{
    // Null for any other place: this administrator makes no node for it.
    return PlaceIndex(view) == 0 ? CreateStaticsTreeNode(ST_NODE_LIST_ITEM) : nullptr;
}

// Lists.

CQvChangeView* CStavKBList::GetChangeView(int index, bool lookupOnly)
{
    // Index 0 shows the main geometry, 1 the span forces and 2 the displacements of the same list
    // of spans.
    const StaticsPlace* place = index == 0   ? &kSpansGeometry
                                : index == 1 ? &kSpansForces
                                : index == 2 ? &kSpansDisplacements
                                             : nullptr;
    return GetStaticsPlace(this, index, lookupOnly, place);
}

CObject* CStavKBList::CreateTreeNode(CQvChangeView* view)
{
    // Only the force place gets the node for spans. Geometry, displacements and a null view get
    // the plain list node.
    return CreateStaticsTreeNode(PlaceIndex(view) == 1 ? ST_NODE_SPANS : ST_NODE_LIST);
}

CQvChangeView* CKnuteOpplKBList::GetChangeView(int index, bool lookupOnly)
{
    // Indices 1 and 2 share the support force description but remain two change views, since each
    // index is looked up and made separately.
    const StaticsPlace* place = index == 0 ? &kNodesGeometry
                                : index == 1 || index == 2 ? &kNodesSupportForces
                                                           : nullptr;
    return GetStaticsPlace(this, index, lookupOnly, place);
}

CObject* CKnuteOpplKBList::CreateTreeNode(CQvChangeView*)
{
    return CreateStaticsTreeNode(ST_NODE_LIST);
}

CQvChangeView* CTverrGeomKBList::GetChangeView(int index, bool lookupOnly)
{
    // Taken before the next call, which would make the view and hide that it is new.
    const bool made = IsNewPlace(this, index, lookupOnly);
    CQvChangeView* view = GetStaticsPlace(this, index, lookupOnly, index == 0 ? &kSections : nullptr);
    // Formats are added to a new view only, so repeated calls do not add them again. At index 1
    // made can be true, but there is no place and view is null. Without a beam statics run at the
    // root the view stays without formats.
    if (made && view) {
        if (CStatBjelkQvRec* run = RunOf(this))
            run->AddListFormats(view, ST_LIST_SECTION_GEOMETRIES);
    }
    return view;
}

CObject* CTverrGeomKBList::CreateTreeNode(CQvChangeView*)
{
    return CreateStaticsTreeNode(ST_NODE_LIST);
}

CQvChangeView* CSoyleGeomKBList::GetChangeView(int index, bool lookupOnly)
{
    // Same order as in the section list: ask whether the place is new, make it, then let the run
    // record add the column formats.
    const bool made = IsNewPlace(this, index, lookupOnly);
    CQvChangeView* view = GetStaticsPlace(this, index, lookupOnly, index == 0 ? &kColumns : nullptr);
    if (made && view) {
        if (CStatBjelkQvRec* run = RunOf(this))
            run->AddListFormats(view, ST_LIST_COLUMNS);
    }
    return view;
}

CObject* CSoyleGeomKBList::CreateTreeNode(CQvChangeView*)
{
    return CreateStaticsTreeNode(ST_NODE_LIST);
}

CQvChangeView* CLasterKBList::GetChangeView(int index, bool lookupOnly)
{
    return GetStaticsPlace(this, index, lookupOnly, index == 0 ? &kLoadCases : nullptr);
}

CObject* CLasterKBList::CreateTreeNode(CQvChangeView*)
{
    return CreateStaticsTreeNode(ST_NODE_LIST);
}

CQvChangeView* CKombinasjonerKBList::GetChangeView(int index, bool lookupOnly)
{
    // Index 0 lists the combinations for input, with their clipboard formats; index 1 lists their
    // results and has none.
    const StaticsPlace* place = index == 0 ? &kCombinations : index == 1 ? &kCombinationResults : nullptr;
    return GetStaticsPlace(this, index, lookupOnly, place);
}

CObject* CKombinasjonerKBList::CreateTreeNode(CQvChangeView*)
{
    return CreateStaticsTreeNode(ST_NODE_LIST);
}
