// Nodes with their supports: the support-type rules, the node check, the
// spring of a node with its columns, and the question before a section
// geometry that spans use is removed.
#include "BeamModel.h"

#include "statics/model/CSoylOpplQvElem.h"

#include <gtest/gtest.h>

namespace {

CSoylOpplQvElem* AddColumn(BeamModel& model, float fixity)
{
    CQvRecordList* columns = model.run->GetColumns();
    auto* column = static_cast<CSoylOpplQvElem*>(columns->GetRecordAt(columns->AddTail(nullptr)));
    column->PutFloat(fixity, SO_FIXITY);
    return column;
}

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
    EXPECT_TRUE(last->SetInt(ST_CANTILEVER_END, kTyped, nullptr, KO_TYPE));
    EXPECT_EQ(last->GetFloat(KO_WIDTH), 0.0f);
    EXPECT_EQ(last->GetFloat(KO_OFFSET), 0.0f);
    EXPECT_TRUE(last->SetInt(ST_FREE, kTyped, nullptr, KO_TYPE));
    EXPECT_EQ(last->GetFloat(KO_WIDTH), 300.0f);
}

TEST(Supports, NodeCheckAndSpringOfTheColumns)
{
    BeamModel model;
    BuildBeam(model);
    CKnuteOpplKBElem* node = model.Node(1);
    CSoylOpplQvElem* pinned = AddColumn(model, 0.0f);
    CSoylOpplQvElem* fixed = AddColumn(model, 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(pinned->GetRotationalStiffness()), 1.62e10f);
    EXPECT_FLOAT_EQ(static_cast<float>(fixed->GetRotationalStiffness()), 2.16e10f);

    EXPECT_EQ(node->CheckNode(), 0);
    node->SetInt(ST_COLUMN_BOTH, kTyped, nullptr, KO_TYPE);
    EXPECT_EQ(node->CheckNode(), 1809);
    node->PutRecordPtr(pinned, KO_COLUMN_BELOW);
    node->PutRecordPtr(fixed, KO_COLUMN_ABOVE);
    node->PutFloat(1.0e9f, KO_SPRING);
    EXPECT_EQ(node->CheckNode(), 0);
    float own = 0, below = 0, above = 0;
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
    EXPECT_EQ(plain.Node(1)->GetSpringShares(own, below, above), 0.0f);
    EXPECT_EQ(below, 1.0f);

    node->PutRecordPtr(nullptr, KO_SPAN_RIGHT);
    EXPECT_EQ(node->CheckNode(), 1808);
    node->PutInt(ST_FIXED, KO_TYPE);
    EXPECT_EQ(node->CheckNode(), 5171);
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
    for (const Case c : {Case{IDYES, 1, 1}, Case{IDNO, 1, 4}, Case{IDCANCEL, 0, 4}}) {
        BeamModel model;
        CTGeomKBRec* used = model.AddGeometry();
        CTGeomKBRec* other = model.AddGeometry();
        for (int i = 0; i < 4; ++i)
            model.AppendSpan(3000.0f);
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

TEST(Supports, RemovingASpanWithLoadsAsksOnceForAllLoadCases)
{
    BeamModel model;
    BuildBeam(model);
    for (LPCTSTR name : {"G", "Q"}) {
        CLastKBRec* loadCase = model.AddLoadCase(name);
        CQvRecordList* loads = loadCase->GetLoads();
        loads->GetRecordAt(loads->AddTail(nullptr))->PutRecordPtr(model.Span(1), 1);
        loads->GetRecordAt(loads->AddTail(nullptr))->PutRecordPtr(model.Span(0), 1);
    }
    TestResponder().Answer(IDCANCEL);
    EXPECT_FALSE(model.run->GetSpans()->CanRemoveRecord(model.Span(1)));
    TestResponder().Answer(IDYES);
    EXPECT_TRUE(model.run->GetSpans()->CanRemoveRecord(model.Span(1)));
    EXPECT_EQ(TestResponder().Shown().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        auto* loadCase = static_cast<CLastKBRec*>(model.run->GetLoadCases()->GetAt(i));
        ASSERT_EQ(loadCase->GetLoads()->GetCount(), 1);
        EXPECT_EQ(loadCase->GetLoads()->GetAt(0)->GetRecordPtr(1), model.Span(0));
    }
}
