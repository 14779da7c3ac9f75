// The concrete bar kinds: each keeps its kind code, makes the section kind
// of the same code and owns its lists; a span of the statics changed to a
// concrete kind keeps its place in the chain of spans and nodes.
#include "concrete/members/CBBjeStav.h"
#include "concrete/members/CBDeBjStavQvElem.h"
#include "concrete/members/CBDekStav.h"
#include "concrete/members/CBRBjeStav.h"
#include "concrete/members/CBTBjeStav.h"
#include "concrete/members/CBVBjeStav.h"
#include "concrete/members/CBetStavQvElem.h"
#include "concrete/members/ConcreteListTypes.h"

#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// AppendSpan passes these three change flags together when it sets a length, so the value asks for
// validation, the post hook and echo in one call.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// A run record that makes the concrete bar kinds and their lists, as the
// concrete programs' run records do.
class CConcreteRun : public CStatBjelkQvRec {
public:
    // A span kind from 1 to 7 gets its concrete bar class here. Kind 0, and any request for
    // another list, falls through to the base class, which is how the conversion test gets its
    // plain statics spans.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override
    {
        // The list is compared by identity because kind numbers are not unique to spans: without
        // this test a kind 5 asked for by another list would come back as a bar.
        if (list == GetSpans()) {
            switch (kind) {
            case 1:
                return new CBetStavQvElem;
            case 2:
                return new CBDeBjStavQvElem;
            case 3:
                return new CBDekStav;
            case 4:
                return new CBBjeStav;
            case 5:
                return new CBRBjeStav;
            case 6:
                return new CBTBjeStav;
            case 7:
                return new CBVBjeStav;
            default:
                break;
            }
        }
        return CStatBjelkQvRec::CreateChild(list, kind, fieldId);
    }
    CQvRecordList* CreateList(int typeId) override
    {
        switch (typeId) {
        case CM_LIST_STIRRUP_DATA:
        case CM_LIST_BOTTOM_BAR_DATA:
        case CM_LIST_TOP_BAR_DATA:
        case CM_LIST_FLANGE_BAR_DATA:
        case CM_LIST_FLANGES:
            return new CQvRecordList;
        default:
            return CStatBjelkQvRec::CreateList(typeId);
        }
    }
};

// Member order matters: doc is declared first and so is constructed before run, whatever the
// initializer list shows. run is a raw pointer that is handed to doc as its root record; this
// struct does not delete it.
struct ConcreteModel {
    ConcreteModel() : run(new CConcreteRun)
    {
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        run->Initialize();
        run->ResetForKind(1);
        CTverrGeomKBList* geometries = run->GetSectionGeometries();
        // AddTail is given no record, yet the position it returns leads to a usable geometry, so
        // the list supplies the record itself.
        geometry = static_cast<CTGeomKBRec*>(geometries->GetRecordAt(geometries->AddTail(nullptr)));
    }
    // The kind chooses the class of the new span, 6 giving a CBTBjeStav for example. The length is
    // set only after the span has joined the list.
    CStavQvElem* AppendSpan(int kind, float length)
    {
        CStavKBList* spans = run->GetSpans();
        auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(spans->CreateRecord(kind, 1))));
        span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
        return span;
    }
    // The index counts from 0 and is looked up on each call, so after a conversion or an undo this
    // returns whichever record now holds the place.
    CStavQvElem* Span(int i) const { return static_cast<CStavQvElem*>(run->GetSpans()->GetAt(i)); }
    CQvRecord* Node(int i) const { return run->GetNodes()->GetAt(i); }

    CTestDocument doc;
    CConcreteRun* run;
    CTGeomKBRec* geometry;
};

} // namespace

TEST(ConcreteBars, EachKindMakesTheSectionsOfItsCodeAndOwnsItsLists)
{
    struct Row {
        int kind;
        const char* bar;
        const char* section;
        std::vector<int> lists;
    };
    // The expected lists build up with the kind: 333 for all, 303 and 302 from kind 2, 301 from
    // kind 4, and 304 for kind 6 alone.
    const Row rows[] = {
        {1, "CBetStavQvElem", "CZavudaTverr", {333}},
        {2, "CBDeBjStavQvElem", "CBDekBjeTverr", {333, 303, 302}},
        {3, "CBDekStav", "CBDekkeTverr", {333, 303, 302}},
        {4, "CBBjeStav", "CBBjelkeTverr", {333, 303, 302, 301}},
        {5, "CBRBjeStav", "CBRBjeTverr", {333, 303, 302, 301}},
        {6, "CBTBjeStav", "CBTBjeTverr", {333, 303, 302, 301, 304}},
        {7, "CBVBjeStav", "CBVBjeTverr", {333, 303, 302, 301}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        // A fresh model for each row makes the span the only one in its chain, so its end nodes
        // are numbers 0 and 1.
        ConcreteModel model;
        CStavQvElem* span = model.AppendSpan(row.kind, 6000.0f);
        EXPECT_EQ(ClassOf(span), row.bar);
        EXPECT_EQ(span->GetInt(SB_KIND), row.kind);
        EXPECT_EQ(span->GetKindCode(), row.kind);
        span->GenerateSections(1000.0f);
        // 6000 divided in steps of 1000 gives six intervals and therefore seven stations, both
        // ends included.
        ASSERT_EQ(span->GetStations()->GetCount(), 7);
        CQvTverrElem* station = span->GetStation(3);
        EXPECT_EQ(ClassOf(station), row.section);
        EXPECT_EQ(station->GetInt(TV_KIND), row.kind);
        EXPECT_EQ(station->GetKindCode(), row.kind);
        // The bar's own lists follow the lists of every bar, in order.
        const CObList* lists = span->GetChildLists();
        // Eight lists are common to every bar, so kind 1 has 9 and kind 6 has 13. The check must
        // stop the test on failure, since the walk below relies on that many entries.
        ASSERT_EQ(lists->GetCount(), static_cast<INT_PTR>(8 + row.lists.size()));
        // Index 8 is the ninth list, the first one after the common eight.
        POSITION pos = lists->FindIndex(8);
        for (const int typeId : row.lists) {
            auto* list = static_cast<CQvRecordList*>(lists->GetNext(pos));
            // The lookup is checked in both directions, from type to list and from list back to
            // type.
            EXPECT_EQ(*span->GetChildList(typeId), list) << typeId;
            EXPECT_EQ(span->GetChildListType(list), typeId);
        }
        // The chain of the statics holds for every kind.
        EXPECT_EQ(span->GetStartNode(), model.Node(0));
        EXPECT_EQ(span->GetEndNode(), model.Node(1));
    }
}

TEST(ConcreteBars, SpanConvertedToTheKindOfAGeometryKeepsItsPlaceInTheChain)
{
    ConcreteModel model;
    model.AppendSpan(0, 5000.0f);
    // The span to be converted stands between two others, so its links to nodes 1 and 2 are shared
    // with neighbours on both sides.
    CStavQvElem* original = model.AppendSpan(0, 6000.0f);
    model.AppendSpan(0, 4000.0f);
    // Stations are made beforehand so that the count of 0 after the conversion shows they were not
    // carried over.
    model.Span(1)->GenerateSections(1000.0f);
    // The kind of the geometry decides the class of the converted span; 6 leads to CBTBjeStav.
    model.geometry->PutInt(6, TG_KIND);

    // The whole conversion lies within one action, so the single Undo below takes all of it back.
    model.doc.GetUndoList()->BeginAction(IDS_QV_ACTION_PROPERTIES);
    CStavQvElem* converted = model.run->GetSpans()->ApplyToIndex(1, model.geometry);
    model.doc.GetUndoList()->EndAction();
    ASSERT_NE(converted, original);
    EXPECT_EQ(ClassOf(converted), "CBTBjeStav");
    EXPECT_EQ(model.Span(1), converted);
    EXPECT_EQ(model.run->GetSpans()->GetCount(), 3);
    EXPECT_EQ(model.run->GetNodes()->GetCount(), 4);
    EXPECT_EQ(converted->GetLength(), 6000.0f);
    EXPECT_EQ(converted->GetStartNode(), model.Node(1));
    EXPECT_EQ(converted->GetEndNode(), model.Node(2));
    // The node's pointer back to its right-hand span must follow the replacement too, or the chain
    // would still lead to the old record.
    EXPECT_EQ(model.Node(1)->GetRecordPtr(KO_SPAN_RIGHT), converted);
    EXPECT_EQ(converted->GetRecordPtr(SB_MATERIAL), model.run->GetFirstMaterial());
    EXPECT_EQ(converted->FindSectionAt(0.0f, false), model.geometry);
    EXPECT_EQ(converted->GetStations()->GetCount(), 0); // generated again when needed
    EXPECT_FALSE(model.run->IsConverting());
    EXPECT_EQ(model.run->GetPrintOptions()->GetSpanChoices()->GetCount(), 3);

    model.doc.GetUndoList()->Undo();
    // Undo brings back the same object, not a copy, so the replaced span has to stay alive while
    // the action can be undone.
    EXPECT_EQ(model.Span(1), original);
    EXPECT_EQ(model.Node(1)->GetRecordPtr(KO_SPAN_RIGHT), original);
    EXPECT_EQ(original->GetStartNode(), model.Node(1));
    EXPECT_EQ(original->GetEndNode(), model.Node(2));
    EXPECT_EQ(model.run->GetNodes()->GetCount(), 4);
}

TEST(ConcreteBars, TBeamBarsOfOlderFilesLackTheFlangeBarData)
{
    ConcreteModel model;
    auto* span = static_cast<CBTBjeStav*>(model.AppendSpan(6, 6000.0f));
    struct Case {
        int version;
        int accepted;
        bool oldFlag;
        bool flangeBarsInFile;
    };
    // 612 and 613 lie on either side of the change: up to 612 the old flag is set and the flange
    // bars are absent, from 613 it is the reverse. 650 is a version for which the span returns 0.
    for (const Case c : {Case{600, 1, true, false}, Case{612, 1, true, false}, Case{613, 1, false, true},
                         Case{622, 1, false, true}, Case{650, 0, false, true}}) {
        SCOPED_TRACE(c.version);
        model.doc.m_nDataVersion = c.version;
        int flags = 0;
        EXPECT_EQ(span->GetFileFormatFlags(flags), c.accepted);
        // The flags are compared only when the version is accepted, so the oldFlag entry for 650
        // is never used.
        if (c.accepted) {
            EXPECT_EQ((flags & 0x10) != 0, c.oldFlag);
        }
        EXPECT_EQ(span->IsMemberInFile(span->GetFlangeBarData()), c.flangeBarsInFile);
        // The stirrup data serves as the control: it is in the file for all five versions, so only
        // the flange bars depend on the version.
        EXPECT_TRUE(span->IsMemberInFile(span->GetStirrupData()));
    }
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}
