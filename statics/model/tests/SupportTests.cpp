// Nodes with their supports: the support-type rules, the node check, the
// spring of a node with its columns, and the question before a section
// geometry that spans use is removed; column geometries and their removal.
#include "BeamModel.h"

#include "statics/model/CSoylOpplQvElem.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Adding a null record makes the list create one itself, so the column is fetched back through the
// position that AddTail returns. The fixity is put directly, as the tests use 0 for a pinned and 1
// for a fixed column.
CSoylOpplQvElem* AddColumn(BeamModel& model, float fixity)
{
    CQvRecordList* columns = model.run->GetColumns();
    auto* column = static_cast<CSoylOpplQvElem*>(columns->GetRecordAt(columns->AddTail(nullptr)));
    column->PutFloat(fixity, SO_FIXITY);
    return column;
}

// Gives two spans and so three nodes: 0 and 2 are the beam's ends, and node 1 is the single inner
// one that the tests of inner nodes work on.
void BuildBeam(BeamModel& model)
{
    model.AddGeometry();
    for (float length : {5000.0f, 6000.0f})
        model.AppendSpan(length);
}

} // namespace

TEST(Supports, CantileverEndsAndFixedSupportsStayAtTheBeamEnds)
{
    BeamModel model;
    BuildBeam(model);
    CKnuteOpplKBElem* inner = model.Node(1);
    CKnuteOpplKBElem* last = model.Node(2);
    // Each refused type shows its own message, so the loop queues one OK per pass and the same
    // text is expected twice afterwards. The node must keep its old type after a refusal.
    for (const int type : {ST_FIXED, ST_CANTILEVER_END}) {
        TestResponder().Answer(IDOK);
        EXPECT_FALSE(inner->SetInt(type, kTyped, nullptr, KO_TYPE));
        EXPECT_EQ(inner->GetSupportType(), ST_FREE);
    }
    EXPECT_EQ(TestResponder().Texts(), (std::vector<CString>{"Kan ikke ha utkrager eller fast innspent her.",
                                                             "Kan ikke ha utkrager eller fast innspent her."}));
    EXPECT_TRUE(last->SetInt(ST_FIXED, kTyped, nullptr, KO_TYPE));
    EXPECT_EQ(last->GetSupportType(), ST_FIXED);

    // A cantilever end has no support width; a support gets the default one.
    last->PutFloat(20.0f, KO_OFFSET);
    // The offset was set to 20 just before, so reading zero afterwards shows that the change of
    // type cleared it, and not that it had never been given.
    EXPECT_TRUE(last->SetInt(ST_CANTILEVER_END, kTyped, nullptr, KO_TYPE));
    EXPECT_EQ(last->GetFloat(KO_WIDTH), 0.0f);
    EXPECT_EQ(last->GetFloat(KO_OFFSET), 0.0f);
    EXPECT_TRUE(last->SetInt(ST_FREE, kTyped, nullptr, KO_TYPE));
    EXPECT_EQ(last->GetFloat(KO_WIDTH), 300.0f);
}

TEST(Supports, ATypeNoSupportHasCountsAsFreeInTheEndCodes)
{
    // A file or a paste may leave any number as the type; the codes of the
    // span's two ends keep their places.
    for (const int type : {7, 300, -1, 16777215, 1127297535}) {
        SCOPED_TRACE(type);
        BeamModel model;
        BuildBeam(model);
        model.Node(0)->PutInt(ST_FIXED, KO_TYPE);
        model.Node(1)->PutInt(type, KO_TYPE);
        // The code is the left node's type plus the factor times the right node's type. Node 1 is
        // the right end of span 0 and the left end of span 1, so its odd type is tried in both
        // places. Added as it stands, a number such as 300 or -1 would change what the other end's
        // place reads.
        EXPECT_EQ(model.Span(0)->GetEndCodes(), ST_FIXED + SB_END_CODE_FACTOR * ST_FREE);
        EXPECT_EQ(model.Span(1)->GetEndCodes(), ST_FREE + SB_END_CODE_FACTOR * ST_FREE);
    }
}

TEST(Supports, NodeCheckAndSpringOfTheColumns)
{
    BeamModel model;
    BuildBeam(model);
    CKnuteOpplKBElem* node = model.Node(1);
    CSoylOpplQvElem* pinned = AddColumn(model, 0.0f);
    CSoylOpplQvElem* fixed = AddColumn(model, 1.0f);
    // With the default column, EI/L is 20000 * 675000000 / 2500 = 5.4e9. A fixity of 0 gives three
    // times that, 1.62e10, and a fixity of 1 gives four times that, 2.16e10.
    EXPECT_FLOAT_EQ(static_cast<float>(pinned->GetRotationalStiffness()), 1.62e10f);
    EXPECT_FLOAT_EQ(static_cast<float>(fixed->GetRotationalStiffness()), 2.16e10f);

    EXPECT_EQ(node->CheckNode(), 0);
    // The type alone is not enough: a node supported by columns fails the check with 1809 until
    // its columns are linked, and passes once both are there.
    node->SetInt(ST_COLUMN_BOTH, kTyped, nullptr, KO_TYPE);
    EXPECT_EQ(node->CheckNode(), 1809);
    node->PutRecordPtr(pinned, KO_COLUMN_BELOW);
    node->PutRecordPtr(fixed, KO_COLUMN_ABOVE);
    node->PutFloat(1.0e9f, KO_SPRING);
    EXPECT_EQ(node->CheckNode(), 0);
    float own = 0, below = 0, above = 0;
    // The return value is the sum of the node's own spring and both columns, here 3.88e10. The
    // three arguments receive fractions of that sum: about 0.026 for the node's own, 0.418 below
    // and 0.557 above.
    const float total = node->GetSpringShares(own, below, above);
    EXPECT_FLOAT_EQ(total, 1.0e9f + 1.62e10f + 2.16e10f);
    EXPECT_FLOAT_EQ(own + below + above, 1.0f);
    EXPECT_FLOAT_EQ(below, 1.62e10f / total);

    // A column support below ignores (and loses) the column above.
    node->SetInt(ST_COLUMN_BELOW, kTyped, nullptr, KO_TYPE);
    EXPECT_EQ(node->GetRecordPtr(KO_COLUMN_ABOVE), nullptr);
    EXPECT_EQ(node->GetRecordPtr(KO_COLUMN_BELOW), pinned);
    EXPECT_FLOAT_EQ(node->GetSpringValue(), 1.0e9f + 1.62e10f);

    // Without any spring the whole moment goes to the column below.
    BeamModel plain;
    BuildBeam(plain);
    // A total of zero leaves nothing to divide by, so the shares need a rule of their own here.
    // The variable still held about 0.418 from the call above, so the 1 shows that the method
    // wrote it.
    EXPECT_EQ(plain.Node(1)->GetSpringShares(own, below, above), 0.0f);
    EXPECT_EQ(below, 1.0f);

    // The node has its column below and passed the check on that account, so 1808 comes from the
    // missing span on its right alone.
    node->PutRecordPtr(nullptr, KO_SPAN_RIGHT);
    EXPECT_EQ(node->CheckNode(), 1808);
    // PutInt stores the type without the rule by which SetInt refuses a fixed support at an inner
    // node. The right span is still missing, yet the check now answers 5171, so the wrong type is
    // reported ahead of the missing span.
    node->PutInt(ST_FIXED, KO_TYPE);
    EXPECT_EQ(node->CheckNode(), 5171);
    // With 0 the method only reports that the type needs fixing, as the next call still finds it
    // so. With 1 it sets the node free and answers -1. The beam's first node has nothing to fix
    // and gives 0.
    EXPECT_EQ(node->FixInnerEndType(0), 1);
    EXPECT_EQ(node->FixInnerEndType(1), -1);
    EXPECT_EQ(node->GetSupportType(), ST_FREE);
    EXPECT_EQ(model.Node(0)->FixInnerEndType(1), 0);
}

TEST(Supports, RemovingAGeometryThatSpansUseAsksOnce)
{
    struct Case {
        int answer;
        int result;
        int spansLeft;
    };
    // Yes deletes the spans that use the geometry, No goes on and leaves them, and Cancel stops
    // with 0. Three of the four spans use the geometry in question, so Yes leaves one span.
    for (const Case c : {Case{IDYES, 1, 1}, Case{IDNO, 1, 4}, Case{IDCANCEL, 0, 4}}) {
        BeamModel model;
        CTGeomKBRec* used = model.AddGeometry();
        CTGeomKBRec* other = model.AddGeometry();
        for (int i = 0; i < 4; ++i)
            model.AppendSpan(3000.0f);
        // Span 2 is moved to the other geometry, so it must survive the answer Yes. The node count
        // then follows the spans, always one more than they are.
        model.run->GetSpans()->ApplyToIndex(2, other);
        TestResponder().Reset();
        TestResponder().Answer(c.answer);
        EXPECT_EQ(model.run->OnSectionGeometryRemoved(used), c.result);
        EXPECT_EQ(TestResponder().Texts(),
                  std::vector<CString>{"Dette tverrsnitt er i bruk. Skal disse feltene slettes?"});
        EXPECT_EQ(model.SpanCount(), c.spansLeft);
        EXPECT_EQ(model.NodeCount(), c.spansLeft + 1);
    }
}

TEST(Supports, TheGeometryListAsksBeforeAGeometryThatSpansUseGoes)
{
    BeamModel model;
    BuildBeam(model);
    CTGeomQvRec* used = model.run->FindStandardSection();
    CTGeomKBRec* unused = model.AddGeometry();
    TestResponder().Answer(IDCANCEL);
    // One answer is queued and one question is expected for the two calls: the geometry in use
    // asks and is refused on Cancel, while the unused one may go without a question.
    EXPECT_FALSE(model.run->GetSectionGeometries()->CanRemoveRecord(used));
    EXPECT_TRUE(model.run->GetSectionGeometries()->CanRemoveRecord(unused));
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(model.SpanCount(), 2);
}

TEST(Supports, RemovingASpanWithLoadsAsksOnceForAllLoadCases)
{
    BeamModel model;
    BuildBeam(model);
    for (LPCTSTR name : {"G", "Q"}) {
        CLastKBRec* loadCase = model.AddLoadCase(name);
        CQvRecordList* loads = loadCase->GetLoads();
        // Field 1 of a load links it to its span. Every load case gets one load on each span, so a
        // removal that takes too much or too little shows in the count.
        loads->GetRecordAt(loads->AddTail(nullptr))->PutRecordPtr(model.Span(1), 1);
        loads->GetRecordAt(loads->AddTail(nullptr))->PutRecordPtr(model.Span(0), 1);
    }
    TestResponder().Answer(IDCANCEL);
    EXPECT_FALSE(model.run->GetSpans()->CanRemoveRecord(model.Span(1)));
    TestResponder().Answer(IDYES);
    // The call does more than ask: on Yes it removes the loads on that span from both load cases.
    // That a second question comes at all shows that Cancel had left the loads in place. Two calls
    // give two questions, not one for each load case.
    EXPECT_TRUE(model.run->GetSpans()->CanRemoveRecord(model.Span(1)));
    EXPECT_EQ(TestResponder().Shown().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        auto* loadCase = static_cast<CLastKBRec*>(model.run->GetLoadCases()->GetAt(i));
        ASSERT_EQ(loadCase->GetLoads()->GetCount(), 1);
        EXPECT_EQ(loadCase->GetLoads()->GetAt(0)->GetRecordPtr(1), model.Span(0));
    }
}

namespace {

// The model kind is set before the column is made, because it decides which column kinds the
// column accepts later.
CSoylOpplQvElem* AddColumnInModel(BeamModel& model, int modelKind)
{
    model.run->PutInt(modelKind, RB_MODEL_KIND);
    return AddColumn(model, 0.0f);
}

} // namespace

TEST(Columns, SecondMomentOfAreaFollowsTheShape)
{
    struct Case {
        int modelKind;
        int kind;
        std::vector<std::pair<int, float>> shape;
        double inertia;
    };
    const double pi = 3.141592653589793;
    // An empty shape uses the default 300 x 300 mm: 300 * 300^3 / 12 = 675000000. A wall counts as
    // a strip 1000 mm wide whatever its width, so the 5000 given must not enter the result.
    const Case cases[] = {
        {1, SO_KIND_RECTANGULAR, {}, 675000000.0},
        {1, SO_KIND_RECTANGULAR, {{SO_WIDTH, 200.0f}, {SO_DEPTH, 400.0f}}, 200.0 * 400.0 * 400.0 * 400.0 / 12.0},
        {1, SO_KIND_CIRCULAR, {{SO_OUTER_DIAMETER, 400.0f}, {SO_INNER_DIAMETER, 200.0f}},
         pi * (400.0 * 400.0 * 400.0 * 400.0 - 200.0 * 200.0 * 200.0 * 200.0) / 64.0},
        {2, SO_KIND_WALL, {{SO_DEPTH, 200.0f}, {SO_WIDTH, 5000.0f}}, 1000.0 * 200.0 * 200.0 * 200.0 / 12.0},
        // The general column keeps what the user gave.
        {1, SO_KIND_GENERAL, {{SO_INERTIA, 5.0e8f}, {SO_DEPTH, 600.0f}}, 5.0e8},
    };
    for (const Case& c : cases) {
        BeamModel model;
        CSoylOpplQvElem* column = AddColumnInModel(model, c.modelKind);
        // The value 1 is a marker: in the case without any shape values, only the change of kind
        // can have replaced it. The general column is given its inertia before the depth, so a
        // recalculation on the depth would show.
        column->PutFloat(1.0f, SO_INERTIA);
        EXPECT_TRUE(column->SetInt(c.kind, kTyped, nullptr, SO_KIND));
        for (const auto& [fieldId, value] : c.shape)
            EXPECT_TRUE(column->SetFloat(value, kTyped, nullptr, fieldId));
        EXPECT_EQ(column->GetInt(SO_KIND), c.kind);
        EXPECT_FLOAT_EQ(column->GetFloat(SO_INERTIA), static_cast<float>(c.inertia)) << c.kind;
    }

    // The defaults: 300 x 300 mm, 2500 mm long, E 20000 MPa.
    BeamModel model;
    CSoylOpplQvElem* column = AddColumnInModel(model, 1);
    column->SetInt(SO_KIND_RECTANGULAR, kTyped, nullptr, SO_KIND);
    EXPECT_FLOAT_EQ(static_cast<float>(column->GetRotationalStiffness()), 1.62e10f);
    column->SetFloat(1.0f, kTyped, nullptr, SO_FIXITY);
    EXPECT_FLOAT_EQ(static_cast<float>(column->GetRotationalStiffness()), 2.16e10f);
    // A value of a batch that goes on leaves Is for the last one.
    column->SetFloat(600.0f, QV_CHANGE_POST_HOOK | QV_CHANGE_MORE_FOLLOW, nullptr, SO_WIDTH);
    EXPECT_FLOAT_EQ(column->GetFloat(SO_INERTIA), 675000000.0f);
    // The width is already 600, yet setting it again without the flag for more to follow still
    // runs the recalculation: 600 * 300^3 / 12 = 1.35e9.
    column->SetFloat(600.0f, QV_CHANGE_POST_HOOK, nullptr, SO_WIDTH);
    EXPECT_FLOAT_EQ(column->GetFloat(SO_INERTIA), 1.35e9f);
}

TEST(Columns, TheKindFitsTheModel)
{
    struct Case {
        int modelKind;
        int typed;
        int kept;
    };
    // A kind the model does not offer is replaced, not refused: model 0 turns all others into the
    // general column, model 1 turns a wall into a rectangle, and model 2 turns rectangle and
    // circle into a wall.
    const Case cases[] = {
        {0, SO_KIND_RECTANGULAR, SO_KIND_GENERAL}, {0, SO_KIND_CIRCULAR, SO_KIND_GENERAL},
        {0, SO_KIND_WALL, SO_KIND_GENERAL},        {1, SO_KIND_WALL, SO_KIND_RECTANGULAR},
        {1, SO_KIND_CIRCULAR, SO_KIND_CIRCULAR},   {2, SO_KIND_RECTANGULAR, SO_KIND_WALL},
        {2, SO_KIND_CIRCULAR, SO_KIND_WALL},       {2, SO_KIND_GENERAL, SO_KIND_GENERAL},
    };
    for (const Case& c : cases) {
        // Typed in, and pasted as a value of a row that goes on.
        for (const UINT flags : {kTyped, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_PASTED |
                                              QV_CHANGE_MORE_FOLLOW}) {
            BeamModel model;
            CSoylOpplQvElem* column = AddColumnInModel(model, c.modelKind);
            // The kind is corrected at once even when more values of the row follow, unlike the
            // inertia, which waits for the last one.
            column->SetInt(c.typed, flags, nullptr, SO_KIND);
            EXPECT_EQ(column->GetInt(SO_KIND), c.kept) << c.modelKind << " " << c.typed << " " << flags;
        }
    }
}

TEST(Columns, ANameIsUniqueInTheList)
{
    BeamModel model;
    AddColumn(model, 0.0f)->PutString("S1", SO_NAME);
    CSoylOpplQvElem* second = AddColumn(model, 0.0f);
    TestResponder().Answer(IDOK);
    EXPECT_FALSE(second->SetString("S1", kTyped, nullptr, SO_NAME));
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Dette navnet er allerede i bruk"});
    EXPECT_TRUE(second->SetString("S2", kTyped, nullptr, SO_NAME));
}

TEST(Columns, RemovingAColumnThatSupportsUseAsksOnce)
{
    struct Case {
        int answer;
        bool removable;
        std::vector<int> types;
    };
    // The types are listed by node, 0 to 3. On Yes node 2 becomes free although its column below
    // stays, since losing either column is enough; node 3 uses only the kept column and is
    // untouched. On No the column may go and the types stay as they are.
    const Case cases[] = {
        {IDYES, true, {ST_FREE, ST_FREE, ST_FREE, ST_COLUMN_BELOW}},
        {IDNO, true, {ST_FREE, ST_COLUMN_BELOW, ST_COLUMN_BOTH, ST_COLUMN_BELOW}},
        {IDCANCEL, false, {ST_FREE, ST_COLUMN_BELOW, ST_COLUMN_BOTH, ST_COLUMN_BELOW}},
    };
    for (const Case& c : cases) {
        BeamModel model;
        model.AddGeometry();
        for (int i = 0; i < 3; ++i)
            model.AppendSpan(4000.0f);
        CSoylOpplQvElem* removed = AddColumn(model, 0.0f);
        CSoylOpplQvElem* kept = AddColumn(model, 0.0f);
        // The type is set before the columns are linked, since a change of type can drop a link
        // that the new type has no use for.
        model.Node(1)->SetInt(ST_COLUMN_BELOW, kTyped, nullptr, KO_TYPE);
        model.Node(1)->PutRecordPtr(removed, KO_COLUMN_BELOW);
        model.Node(2)->SetInt(ST_COLUMN_BOTH, kTyped, nullptr, KO_TYPE);
        model.Node(2)->PutRecordPtr(kept, KO_COLUMN_BELOW);
        model.Node(2)->PutRecordPtr(removed, KO_COLUMN_ABOVE);
        model.Node(3)->SetInt(ST_COLUMN_BELOW, kTyped, nullptr, KO_TYPE);
        model.Node(3)->PutRecordPtr(kept, KO_COLUMN_BELOW);

        TestResponder().Reset();
        TestResponder().Answer(c.answer);
        EXPECT_EQ(model.run->GetColumns()->CanRemoveRecord(removed), c.removable);
        EXPECT_EQ(TestResponder().Texts(),
                  std::vector<CString>{"Denne søylegeomtri er i bruk. Skal disse oppleggene endres til Fri?"});
        std::vector<int> types;
        for (int i = 0; i < model.NodeCount(); ++i)
            types.push_back(model.Node(i)->GetSupportType());
        EXPECT_EQ(types, c.types);
    }

    // A column nobody uses goes without a question.
    BeamModel model;
    CSoylOpplQvElem* unused = AddColumn(model, 0.0f);
    TestResponder().Reset();
    EXPECT_TRUE(model.run->GetColumns()->CanRemoveRecord(unused));
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(Supports, TheListsShowWhetherTheirInputIsComplete)
{
    BeamModel model;
    CQvRecordList* geometries = model.run->GetSectionGeometries();
    CQvRecordList* columns = model.run->GetColumns();
    CQvRecordList* nodes = model.run->GetNodes();
    CQvRecordList* loadCases = model.run->GetLoadCases();
    // A state of 0 marks input that is not complete. The lists are read before the beam is built,
    // so geometries and load cases are still empty.
    EXPECT_EQ(geometries->GetCalcStateVirtual(), 0); // no section geometry
    EXPECT_EQ(loadCases->GetCalcStateVirtual(), 0);  // no load case
    EXPECT_NE(columns->GetCalcStateVirtual(), 0);    // columns are never checked
    BuildBeam(model);
    model.AddLoadCase("G");
    EXPECT_NE(geometries->GetCalcStateVirtual(), 0);
    EXPECT_NE(loadCases->GetCalcStateVirtual(), 0);
    EXPECT_NE(nodes->GetCalcStateVirtual(), 0);
    // One node with incomplete input is enough to bring the whole list back to 0, and reading the
    // state must not put a message before the user.
    model.Node(1)->SetInt(ST_COLUMN_BELOW, kTyped, nullptr, KO_TYPE);
    EXPECT_EQ(nodes->GetCalcStateVirtual(), 0); // the column support lacks its column
    EXPECT_TRUE(TestResponder().Shown().empty());
}
