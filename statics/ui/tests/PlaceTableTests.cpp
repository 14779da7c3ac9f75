// What each record and list of the statics model shows at each of its
// places: the table view, the graphic window with its view flags, the
// clipboard formats offered, and the flag words; and the places a source
// does not have.
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CSoyleGeomKBList.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsClipboard.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/StaticsUiResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr UINT kTyped = 0x800 | 0x1000 | 0x2000;

// The list is handed no record and makes one itself, which is then fetched by the position
// returned. The cast is unchecked: T must be the class this list makes, or a base of it.
template <class T>
T* Append(CQvRecordList* list)
{
    return static_cast<T*>(list->GetRecordAt(list->AddTail(nullptr)));
}

// A statics model with one of everything, solved, in a document without
// windows.
struct SolvedModel {
    // Must stay declared before run, whose initialiser already calls it. The pointers below lead
    // to records inside the document's model; nothing here deletes them, and they are of no use
    // once the document is gone.
    CBjelkeDocument doc;
    CStatBjelkQvRec* run = doc.GetStatBjelkRec();
    CTGeomKBRec* section = nullptr;
    CQvRecord* column = nullptr;
    CLastKBRec* loadCase = nullptr;
    CQvRecord* selfWeight = nullptr;
    CKombKBRec* combination = nullptr;

    SolvedModel()
    {
        RegisterStaticsUi();
        // Has to come before the rest, which fills the material and the lists of the run.
        run->ResetForKind(0);
        run->GetFirstMaterial()->PutFloat(2500.0f, GM_WEIGHT);
        section = Append<CTGeomKBRec>(run->GetSectionGeometries());
        // The span comes before the loads, because the load below refers to the span at index 0.
        Append<CStavQvElem>(run->GetSpans())->SetFloat(6000.0f, kTyped, nullptr, SB_LENGTH);
        column = Append<CQvRecord>(run->GetColumns());
        loadCase = Append<CLastKBRec>(run->GetLoadCases());
        CQvRecordList* loads = loadCase->GetLoads();
        // The list makes the record for the given load type, but does not yet hold it; AddTail on
        // the next line puts it in.
        auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(LT_UNIFORM, EL_TYPE));
        loads->AddTail(load);
        load->PutRecordPtr(run->GetSpans()->GetAt(0), EL_SPAN);
        load->PutFloat(10.0f, EL_Q1);
        run->GetLoadCaseList()->AddSelfWeightCase();
        // Index 1 holds only because the ordinary load case was appended first and took index 0.
        // Another load case added before this line would make selfWeight point to the wrong
        // record.
        selfWeight = run->GetLoadCases()->GetAt(1);
        combination = Append<CKombKBRec>(run->GetCombinations());
        auto* entry = Append<CEnkKombQvRec>(combination->GetEntries());
        // The combination takes in the ordinary load case alone, with a factor of at most 1.5; the
        // self-weight case exists only to be shown at its own place.
        entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
        entry->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
        entry->PutFloat(1.5f, EK_MAX_FACTOR);
        // Solving comes last, when spans, loads and the combination are complete: SpanForces()
        // looks for a result record that belongs to this combination.
        run->SolveStiffness();
    }
    CStavQvElem* Span() const { return static_cast<CStavQvElem*>(run->GetSpans()->GetAt(0)); }
    // The span's record of the combination.
    CQvRecord* SpanForces() const
    {
        CQvRecordList* forces = Span()->GetSpanForces();
        POSITION pos = forces->GetHeadPosition();
        // Searches from the head of the span's results for the record whose field 0 points to the
        // combination. The test that uses it first asserts that there is one.
        return forces->FindNextByRecordPtr(0, combination, pos);
    }
};

// The formats by their entry in the application's table (26 the material
// to 35 one combination).
std::vector<UINT> Formats(std::initializer_list<int> entries)
{
    // Entry 26 becomes format 0 and entry 35 format 9. The order given is kept, since the
    // comparison with FormatsOf() is of whole vectors.
    std::vector<UINT> ids;
    for (int entry : entries)
        ids.push_back(StaticsClipboardFormat(static_cast<StaticsFormat>(entry - 26)));
    return ids;
}

// Reads the formats in the order the view offers them, so that a test notices a changed order as
// well as a lacking or extra format.
std::vector<UINT> FormatsOf(const CQvChangeView& view)
{
    std::vector<UINT> ids;
    for (int i = 0; i < view.GetClipboardFormatCount(); ++i)
        ids.push_back(view.GetClipboardFormat(i));
    return ids;
}

CString NameOf(const CRuntimeClass* runtimeClass)
{
    // A place without a class gives an empty name, so it fails as a readable mismatch instead of
    // through a null pointer.
    return runtimeClass ? CString(runtimeClass->m_lpszClassName) : CString();
}

} // namespace

TEST(StaticsPlaces, EachSourceGivesItsPlacesTheirViewsWindowsFlagsAndFormats)
{
    SolvedModel model;
    ASSERT_NE(model.SpanForces(), nullptr);
    // The source is a function because the rows' getters return different pointer types, each
    // converted to CQvDataSource* when the loop calls it.
    struct Row {
        const char* name;
        std::function<CQvDataSource*()> source;
        int index;
        const char* tableView;
        const char* graphicWindow;
        DWORD viewFlags;
        std::vector<UINT> formats;
        DWORD firstWord;
        DWORD thirdWord;
    };
    const char* main = "CKnuteOpplKBGrafFrame";
    const char* forces = "CTKombKBSnittGrafFrame";
    // A list offers its own format first and then that of a single item: the sections have 28 and
    // 29, one section only 29. Self weight and an ordinary load case share table, window and
    // format and differ only in their view flags, 0x2003f against 0x4003f. No source and index may
    // occur twice, since the loop expects each place to be still unmade.
    const std::vector<Row> rows = {
        {"run 0", [&] { return model.run; }, 0, "CKnuteOpplKBAlfaView", main, 0x3f, {}, 2, 0},
        {"run 1", [&] { return model.run; }, 1, "CLasterKBListView", main, 0x3f, {}, 2, 0},
        {"run 2", [&] { return model.run; }, 2, "CFeltKreftKBAlfaView", forces, 0x3f, {}, 2, 0},
        {"run 3", [&] { return model.run; }, 3, "CFeltKreftKBAlfaView", forces, 0x3f, {}, 2, 0},
        {"run 4", [&] { return model.run; }, 4, "CFeltKreftKBAlfaView", forces, 0x3f, {}, 2, 0},
        {"material", [&] { return model.run->GetFirstMaterial(); }, 0, "CGenMatKBAlfaView", main, 0x3f,
         Formats({26}), 0, 0},
        {"spans 0", [&] { return model.run->GetSpans(); }, 0, "CKnuteOpplKBAlfaView", main, 0x3f, {}, 2, 0},
        {"spans 1", [&] { return model.run->GetSpans(); }, 1, "CFeltKreftKBAlfaView", forces, 0x3f, {}, 0, 2},
        {"spans 2", [&] { return model.run->GetSpans(); }, 2, "CForskyFeltKBAlfaView", forces, 0x3f, {}, 0, 2},
        {"one span", [&] { return model.Span(); }, 0, "CTKombKBSnittAlfaView", forces, 0x3f, {}, 0, 0},
        {"nodes 0", [&] { return model.run->GetNodes(); }, 0, "CKnuteOpplKBAlfaView", main, 0x8003f, Formats({27}),
         0, 0},
        {"nodes 1", [&] { return model.run->GetNodes(); }, 1, "COpplKKreftKBAlfaView", forces, 0x3f, {}, 0, 2},
        {"nodes 2", [&] { return model.run->GetNodes(); }, 2, "COpplKKreftKBAlfaView", forces, 0x3f, {}, 0, 2},
        {"sections", [&] { return model.run->GetSectionGeometries(); }, 0, "CGenGeomListView", main, 0x3f,
         Formats({28, 29}), 0, 0},
        {"one section", [&] { return model.section; }, 0, "CGenGeomView", main, 0x3f, Formats({29}), 0, 0},
        {"columns", [&] { return model.run->GetColumns(); }, 0, "CSoylGeomListView", main, 0x3f, Formats({30, 31}),
         0, 0},
        {"one column", [&] { return model.column; }, 0, "CSoylOpplQvView", main, 0x3f, Formats({31}), 0, 0},
        {"load cases", [&] { return model.run->GetLoadCases(); }, 0, "CLasterKBListView", main, 0x3f,
         Formats({32, 33}), 0, 0},
        {"one load case", [&] { return model.loadCase; }, 0, "CLastKBAlfaView", main, 0x4003f, Formats({33}), 0, 0},
        {"self weight", [&] { return model.selfWeight; }, 0, "CLastKBAlfaView", main, 0x2003f, Formats({33}), 0, 0},
        {"combinations 0", [&] { return model.run->GetCombinations(); }, 0, "CKombinasjonerKBListView", main, 0x3f,
         Formats({34, 35}), 0, 0},
        {"combinations 1", [&] { return model.run->GetCombinations(); }, 1, "CKombResultKBListView", main, 0x3f, {},
         0, 0},
        {"one combination 0", [&] { return model.combination; }, 0, "CKombKBAlfaView", main, 0x3f, Formats({35}), 0,
         0},
        {"one combination 1", [&] { return model.combination; }, 1, "CFeltKreftKBAlfaView", forces, 0x3f, {}, 2, 2},
        {"one combination 3", [&] { return model.combination; }, 3, "CFeltKreftKBAlfaView", forces, 0x3f, {}, 0, 2},
        {"one combination 4", [&] { return model.combination; }, 4, "CForskyFeltKBAlfaView", forces, 0x3f, {}, 0, 2},
        {"one combination 5", [&] { return model.combination; }, 5, "COpplKKreftKBAlfaView", forces, 0x3f, {}, 0, 2},
        {"span of a combination", [&] { return model.SpanForces(); }, 0, "CTKombKBSnittAlfaView", forces, 0x3f, {},
         0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CQvDataSource* source = row.source();
        ASSERT_NE(source, nullptr);
        // With true the call only looks for a view already made, with false it makes one. This
        // line must therefore stay before the next call, which would otherwise have made the view.
        EXPECT_EQ(source->GetChangeView(row.index, true), nullptr); // made only when asked for
        CQvChangeView* view = source->GetChangeView(row.index, false);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(source->GetChangeView(row.index, false), view); // and then kept
        EXPECT_EQ(NameOf(view->GetViewClass()), row.tableView);
        EXPECT_EQ(NameOf(view->GetGraphicViewClass()), row.graphicWindow);
        EXPECT_EQ(view->GetViewFlags(), row.viewFlags);
        EXPECT_EQ(FormatsOf(*view), row.formats);
        // The two words are checked apart, because places differ in which one is set: the first is
        // 2 for "run 0", the third for "spans 1", and both for "one combination 1".
        EXPECT_EQ(view->GetFlags(), row.firstWord);
        EXPECT_EQ(view->GetExtraFlags(), row.thirdWord);
    }
}

TEST(StaticsPlaces, APlaceASourceDoesNotHaveIsNone)
{
    SolvedModel model;
    // Asked with false, which makes a view where the place exists, so null here means that there
    // is no such place and not merely that nobody asked before. The run has places 0 to 4, and 5
    // is the first beyond them.
    EXPECT_EQ(model.run->GetChangeView(5, false), nullptr);
    EXPECT_EQ(model.run->GetFirstMaterial()->GetChangeView(1, false), nullptr);
    EXPECT_EQ(model.run->GetSpans()->GetChangeView(3, false), nullptr);
    EXPECT_EQ(model.run->GetNodes()->GetChangeView(3, false), nullptr);
    // A gap, not an end: a combination has places 0, 1, 3, 4 and 5. Code that walks the places
    // must not stop at the first null.
    EXPECT_EQ(model.combination->GetChangeView(2, false), nullptr);
    EXPECT_EQ(model.loadCase->GetChangeView(1, false), nullptr);
    EXPECT_EQ(model.run->GetCombinations()->GetChangeView(2, false), nullptr);
}

TEST(StaticsPlaces, TheNodesOfTheTreeItemsByPlace)
{
    SolvedModel model;
    struct Row {
        const char* name;
        CQvDataSource* source;
        int index;
        const char* node;
    };
    // The node's class depends on the place and not just on the source: the same combination gives
    // four different classes at 0, 1, 3 and 5, and the spans give a list node at 0 but a
    // CVrkFeltNode at 1.
    const Row rows[] = {
        {"spans 0", model.run->GetSpans(), 0, "CVrkListNode"},
        {"spans 1", model.run->GetSpans(), 1, "CVrkFeltNode"},
        {"load cases", model.run->GetLoadCases(), 0, "CVrkListNode"},
        {"one load case", model.loadCase, 0, "CVrkListItemNode"},
        {"one section", model.section, 0, "CVrkListItemNode"},
        {"one column", model.column, 0, "CVrkListItemNode"},
        {"one span", model.Span(), 0, "CVrkListItemNode"},
        {"one combination 0", model.combination, 0, "CVrkListItemNode"},
        {"one combination 1", model.combination, 1, "CStatKombItemNode"},
        {"one combination 3", model.combination, 3, "CVrkFeltNode"},
        {"one combination 5", model.combination, 5, "CVrkTreeNode"},
        {"run 0", model.run, 0, "CVrkTreeNode"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CQvChangeView* view = row.source->GetChangeView(row.index, false);
        ASSERT_NE(view, nullptr);
        CObject* node = view->CreateTreeNode();
        ASSERT_NE(node, nullptr);
        // The runtime class is that of the object itself, so a node of a derived class would not
        // pass for its base.
        EXPECT_EQ(NameOf(node->GetRuntimeClass()), row.node);
        // The view lets go of the node before it is deleted, so that it keeps no pointer to a dead
        // object. RemoveTreeNode() does not free the node; that is left to the caller.
        view->RemoveTreeNode(node);
        delete node;
    }
}

TEST(StaticsPlaces, PlacesWithFormatsOfferCopyingAndTakeDrops)
{
    SolvedModel model;
    struct Row {
        const char* name;
        CQvDataSource* source;
        int index;
        // One value serves for both copying and pasting: a place offers both or neither.
        bool copies;
    };
    // The rows with true are places for which the first test lists formats; the two with false, a
    // combination's results and the spans, have an empty list there. A place that gains or loses
    // its formats needs a change in both tables.
    const Row rows[] = {
        {"material", model.run->GetFirstMaterial(), 0, true},
        {"main geometry", model.run->GetNodes(), 0, true},
        {"sections", model.run->GetSectionGeometries(), 0, true},
        {"one section", model.section, 0, true},
        {"columns", model.run->GetColumns(), 0, true},
        {"load cases", model.run->GetLoadCases(), 0, true},
        {"one load case", model.loadCase, 0, true},
        {"combinations", model.run->GetCombinations(), 0, true},
        {"one combination", model.combination, 0, true},
        {"a combination's results", model.combination, 1, false},
        {"spans", model.run->GetSpans(), 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CQvChangeView* view = row.source->GetChangeView(row.index, false);
        ASSERT_NE(view, nullptr);
        // The answer is a BOOL, where anything but 0 counts as yes; comparing with FALSE turns it
        // into a bool that can be set against the row.
        EXPECT_EQ(view->IsCopyEnabled() != FALSE, row.copies);
        // The test puts nothing on the clipboard beforehand, so the answer expected here follows
        // from the place.
        EXPECT_EQ(view->IsPasteEnabled() != FALSE, row.copies);
    }
}
