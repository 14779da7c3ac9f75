// The chain of spans and nodes of the continuous beam: span i runs from
// node i to node i + 1 and is node i's span to the right. Adding, inserting
// and removing spans and nodes keeps it, the node positions follow the span
// lengths, and undo gives the chain back as it was.
#include "BeamModel.h"

#include "framework/model/CQvUndoList.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/SpanPositions.h"

#include <gtest/gtest.h>

namespace {

// Every link of the chain as the model holds it.
void ExpectChain(const BeamModel& model)
{
    ASSERT_EQ(model.NodeCount(), model.SpanCount() + 1);
    for (int i = 0; i < model.SpanCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model.Span(i)->GetStartNode(), model.Node(i));
        EXPECT_EQ(model.Span(i)->GetEndNode(), model.Node(i + 1));
        EXPECT_EQ(model.Node(i)->GetRecordPtr(KO_SPAN_RIGHT), model.Span(i));
    }
    EXPECT_EQ(model.Node(model.NodeCount() - 1)->GetRecordPtr(KO_SPAN_RIGHT), nullptr);
}

// A beam of the given spans, each on two supports of type "Fri".
void BuildBeam(BeamModel& model, std::initializer_list<float> lengths)
{
    model.AddGeometry();
    for (float length : lengths)
        model.AppendSpan(length);
}

} // namespace

TEST(SpanChain, AppendedSpansMakeTheChainAndTheNodePositions)
{
    BeamModel model;
    BuildBeam(model, {5000.0f, 6000.0f, 4000.0f});
    ExpectChain(model);
    EXPECT_EQ(model.NodePositions(), (std::vector<float>{0.0f, 5000.0f, 11000.0f, 15000.0f}));
    for (int i = 0; i < model.NodeCount(); ++i)
        EXPECT_EQ(model.Node(i)->GetSupportType(), ST_FREE);
    // Every span took the standard section, the first material and its
    // companion; the print contents chose each span.
    for (int i = 0; i < model.SpanCount(); ++i) {
        EXPECT_EQ(model.Span(i)->FindSectionAt(0.0f, false), model.run->FindStandardSection());
        EXPECT_EQ(model.Span(i)->GetRecordPtr(SB_MATERIAL), model.run->GetFirstMaterial());
        EXPECT_NE(model.Span(i)->GetStaticsBar(), nullptr);
    }
    EXPECT_EQ(model.run->GetPrintOptions()->GetSpanChoices()->GetCount(), 3);
}

TEST(SpanChain, AppendingToAnEndSupportMovesItsTypeToTheNewEnd)
{
    struct Case {
        int endType;
        float endWidth;
        int oldEndType; // afterwards
        float oldEndWidth;
        int newEndType;
        float newEndWidth;
    };
    const Case cases[] = {
        {ST_FIXED, 300.0f, ST_FREE, 300.0f, ST_FIXED, 300.0f},
        {ST_CANTILEVER_END, 0.0f, ST_FREE, KO_DEFAULT_WIDTH, ST_CANTILEVER_END, 0.0f},
        {ST_SPRING, 400.0f, ST_SPRING, 400.0f, ST_SPRING, KO_DEFAULT_WIDTH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endType);
        BeamModel model;
        BuildBeam(model, {5000.0f});
        CKnuteOpplKBElem* end = model.Node(1);
        end->PutInt(c.endType, KO_TYPE);
        end->PutFloat(c.endWidth, KO_WIDTH);
        end->PutFloat(25.0f, KO_OFFSET);

        model.AppendSpan(3000.0f);
        ExpectChain(model);
        EXPECT_EQ(model.Node(1)->GetSupportType(), c.oldEndType);
        EXPECT_EQ(model.Node(1)->GetFloat(KO_WIDTH), c.oldEndWidth);
        EXPECT_EQ(model.Node(1)->GetFloat(KO_OFFSET), 0.0f);
        EXPECT_EQ(model.Node(2)->GetSupportType(), c.newEndType);
        EXPECT_EQ(model.Node(2)->GetFloat(KO_WIDTH), c.newEndWidth);
        EXPECT_EQ(model.Node(2)->GetFloat(KO_OFFSET), c.newEndType == ST_CANTILEVER_END ? 0.0f : 25.0f);
    }
}

TEST(SpanChain, FirstSpanOfAModelWithoutNodesStartsAtANewNode)
{
    BeamModel model;
    model.run->GetNodes()->RemoveAll();
    BuildBeam(model, {5000.0f});
    ExpectChain(model);
    EXPECT_EQ(model.NodePositions(), (std::vector<float>{0.0f, 5000.0f}));
}

TEST(SpanChain, ChangedSpanLengthMovesTheLaterNodes)
{
    BeamModel model;
    BuildBeam(model, {5000.0f, 6000.0f, 4000.0f});
    model.Span(1)->SetFloat(7500.0f, kTyped, nullptr, SB_LENGTH);
    EXPECT_EQ(model.NodePositions(), (std::vector<float>{0.0f, 5000.0f, 12500.0f, 16500.0f}));
    // The lengths of the other spans stay.
    EXPECT_EQ(model.Span(2)->GetLength(), 4000.0f);
    // The first span moves every node after the first; the last its end.
    model.Span(0)->SetFloat(4000.0f, kTyped, nullptr, SB_LENGTH);
    EXPECT_EQ(model.NodePositions(), (std::vector<float>{0.0f, 4000.0f, 11500.0f, 15500.0f}));
    model.Span(2)->SetFloat(3000.0f, kTyped, nullptr, SB_LENGTH);
    EXPECT_EQ(model.NodePositions(), (std::vector<float>{0.0f, 4000.0f, 11500.0f, 14500.0f}));
}

TEST(SpanChain, MovedNodeGivesBothSpansTheirNewLength)
{
    BeamModel model;
    BuildBeam(model, {5000.0f, 6000.0f, 4000.0f});
    model.Node(1)->SetFloat(4000.0f, kTyped, nullptr, KN_X);
    EXPECT_EQ(model.Span(0)->GetLength(), 4000.0f);
    EXPECT_EQ(model.Span(1)->GetLength(), 7000.0f);
    EXPECT_EQ(model.Span(2)->GetLength(), 4000.0f);
    EXPECT_EQ(model.NodePositions(), (std::vector<float>{0.0f, 4000.0f, 11000.0f, 15000.0f}));
}

TEST(SpanChain, InsertedSpanGetsItsNodeBetweenItsNeighbours)
{
    BeamModel model;
    BuildBeam(model, {5000.0f, 6000.0f});
    model.InsertSpan(1, 2000.0f);
    ExpectChain(model);
    EXPECT_EQ(model.Span(1)->GetLength(), 2000.0f);
    EXPECT_EQ(model.NodePositions(), (std::vector<float>{0.0f, 5000.0f, 7000.0f, 13000.0f}));
    EXPECT_EQ(model.run->GetPrintOptions()->GetSpanChoices()->GetCount(), 3);
}

TEST(SpanChain, InsertedNodeGetsItsSpan)
{
    BeamModel model;
    BuildBeam(model, {5000.0f, 6000.0f});
    CQvRecordList* nodes = model.run->GetNodes();
    // A node inside the beam: the span before it is split in the chain.
    nodes->InsertBeforeIndex(2, nullptr);
    ExpectChain(model);
    EXPECT_EQ(model.SpanCount(), 3);
    // A node at the end: a new last span; the old end, now inside the beam,
    // is no longer fixed.
    model.Node(3)->PutInt(ST_FIXED, KO_TYPE);
    model.Node(3)->PutFloat(40.0f, KO_OFFSET);
    nodes->AddTail(nullptr);
    ExpectChain(model);
    EXPECT_EQ(model.Node(3)->GetSupportType(), ST_FREE);
    EXPECT_EQ(model.Node(3)->GetFloat(KO_OFFSET), 0.0f);
    EXPECT_EQ(model.Node(4)->GetFloat(KO_OFFSET), 40.0f);
}

TEST(SpanChain, RemovedSpanAndRemovedNodeCloseTheChain)
{
    BeamModel model;
    BuildBeam(model, {5000.0f, 6000.0f, 4000.0f});
    // The span goes with its end node; the later nodes move back.
    model.run->GetSpans()->RemoveAtIndex(1);
    ExpectChain(model);
    EXPECT_EQ(model.NodePositions(), (std::vector<float>{0.0f, 5000.0f, 9000.0f}));
    EXPECT_EQ(model.run->GetPrintOptions()->GetSpanChoices()->GetCount(), 2);

    // A node inside the beam goes with the span to its left.
    model.run->GetNodes()->RemoveAtIndex(1);
    ExpectChain(model);
    EXPECT_EQ(model.SpanCount(), 1);
    EXPECT_EQ(model.Span(0)->GetLength(), 4000.0f);
}

TEST(SpanChain, FindSpanAtAnswersTheSpanAndTheLocalPosition)
{
    BeamModel model;
    BuildBeam(model, {5000.0f, 6000.0f});
    struct Case {
        float x;
        int span;
        float local;
    };
    for (const Case c : {Case{0.0f, 0, 0.0f}, Case{2500.0f, 0, 2500.0f}, Case{5000.0f, 0, 5000.0f},
                         Case{5000.5f, 1, 0.5f}, Case{11000.0f, 1, 6000.0f}, Case{-1.0f, -1, -1.0f},
                         Case{11500.0f, -1, 500.0f}}) {
        float local = 0.0f;
        EXPECT_EQ(model.run->GetSpans()->FindSpanAt(c.x, local), c.span) << c.x;
        EXPECT_EQ(local, c.local) << c.x;
    }
    BeamModel empty;
    float local = 0.0f;
    EXPECT_EQ(empty.run->GetSpans()->FindSpanAt(100.0f, local), -1);
    EXPECT_EQ(local, 100.0f);
}

TEST(SpanChain, ASpanLiesFromItsStartNodeToThatPlusItsLength)
{
    BeamModel model;
    BuildBeam(model, {5000.0f, 6000.0f, 4000.0f});
    EXPECT_EQ(StartNodePosition(model.Span(1)), 5000.0f);
    EXPECT_EQ(EndPositionByLength(model.Span(1)), 11000.0f);
    EXPECT_EQ(StartNodePosition(model.Span(2)), 11000.0f);
    EXPECT_EQ(EndPositionByLength(model.Span(2)), 15000.0f);
    // Without record or start node: 0.
    EXPECT_EQ(StartNodePosition(nullptr), 0.0f);
    EXPECT_EQ(EndPositionByLength(nullptr), 0.0f);
    model.Span(1)->PutRecordPtr(nullptr, SB_START_NODE);
    EXPECT_EQ(StartNodePosition(model.Span(1)), 0.0f);
    EXPECT_EQ(EndPositionByLength(model.Span(1)), 0.0f);
}

namespace {

// A section that draws its symbol as one text with its arguments.
class CSymbolSection : public CQvTverrElem {
public:
    void DrawSymbol(CQvDrawing* surface, float x, float y, float size, float scaledSize) override
    {
        surface->MoveTo(x, y);
        surface->LineTo(size, scaledSize);
    }
};

} // namespace

TEST(SpanChain, TheSectionAtASpansStartDrawsTheSymbolOfTheSpan)
{
    BeamModel model;
    BuildBeam(model, {5000.0f, 6000.0f});
    CRecordingDrawing surface;
    // A station of the statics draws none, and a span that is not there
    // nothing at all.
    model.run->ApplyToBarStartSection(0, &surface, 1.0f, 2.0f, 250.0f, 500.0f);
    model.run->ApplyToBarStartSection(7, &surface, 1.0f, 2.0f, 250.0f, 500.0f);
    EXPECT_TRUE(surface.calls.empty());

    CQvRecordList* stations = model.Span(1)->GetStations();
    auto* section = new CSymbolSection;
    {
        CQvUndoSuspend quiet(model.doc.GetUndoList());
        stations->InsertAtIndex(0, section);
    }
    ASSERT_EQ(model.Span(1)->GetStation(0), section);
    model.run->ApplyToBarStartSection(1, &surface, 1.0f, 2.0f, 250.0f, 500.0f);
    ASSERT_EQ(surface.calls.size(), 2u);
    EXPECT_EQ(surface.calls[0].values, (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(surface.calls[1].values, (std::vector<double>{250.0, 500.0}));
}

TEST(SpanChain, UndoOfASpanInsertionRestoresTheChainExactly)
{
    BeamModel model;
    BuildBeam(model, {5000.0f, 6000.0f, 4000.0f});
    model.Node(3)->PutInt(ST_FIXED, KO_TYPE);
    std::vector<CQvRecord*> spans, nodes;
    for (int i = 0; i < model.SpanCount(); ++i)
        spans.push_back(model.Span(i));
    for (int i = 0; i < model.NodeCount(); ++i)
        nodes.push_back(model.Node(i));
    const std::vector<float> positions = model.NodePositions();

    model.BeginAction();
    model.InsertSpan(1, 2500.0f);
    model.EndAction();
    model.BeginAction();
    model.AppendSpan(3000.0f);
    model.EndAction();
    ASSERT_EQ(model.SpanCount(), 5);
    EXPECT_EQ(model.Node(4)->GetSupportType(), ST_FREE);

    model.doc.GetUndoList()->Undo();
    model.doc.GetUndoList()->Undo();
    ASSERT_EQ(model.SpanCount(), 3);
    for (int i = 0; i < model.SpanCount(); ++i)
        EXPECT_EQ(model.Span(i), spans[i]);
    for (int i = 0; i < model.NodeCount(); ++i)
        EXPECT_EQ(model.Node(i), nodes[i]);
    ExpectChain(model);
    EXPECT_EQ(model.NodePositions(), positions);
    EXPECT_EQ(model.Node(3)->GetSupportType(), ST_FIXED);
    EXPECT_EQ(model.run->GetPrintOptions()->GetSpanChoices()->GetCount(), 3);

    // Redo brings the insertions back with their links.
    model.doc.GetUndoList()->Redo();
    model.doc.GetUndoList()->Redo();
    ASSERT_EQ(model.SpanCount(), 5);
    ExpectChain(model);
    EXPECT_EQ(model.NodePositions(), (std::vector<float>{0.0f, 5000.0f, 7500.0f, 13500.0f, 17500.0f, 20500.0f}));
}
