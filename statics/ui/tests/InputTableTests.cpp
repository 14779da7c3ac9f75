// What the statics input tables do with what the user types: the cells the
// support type, the load type and the combination criterion lock; a
// section or column chosen by its name; a support inserted in front of
// another; the self-weight button of the load cases; the column geometry
// by its type; a new section geometry by the model kind; and the name field
// of a record that still has its default name.
#include "TableProgram.h"

#include "framework/model/CQvUndoList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/QvClipboardText.h"
#include "platform/dialog/CComboBox.h"
#include "platform/dialog/CEdit.h"
#include "platform/base/StandardIds.h"
#include "platform/base/SysColor.h"
#include "statics/model/CEgenLastKBRec.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CGenGeomListInfo.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteOpplVKBInfo.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsHints.h"
#include "statics/ui/CStatBjelkeTreeControlView.h"
#include "statics/ui/CVelgGeomDial.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsTableViews.h"

namespace {

// A view of the document that keeps the hints it hears.
class CHintProbe : public CView {
public:
    // CView leaves OnDraw pure virtual, so the probe must define it to be created at all; it has
    // nothing to paint.
    void OnDraw(CDC*) override {}
    // Hints are kept in the order they come and never cleared, so a search after an edit covers
    // everything heard since the probe joined the document.
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { m_hints.push_back(lHint); }
    std::vector<LPARAM> m_hints;
};

// The helpers count from 0 while the grids count their rows from 1: grid row 2 is Node(1) or
// Span(1). Keep the two apart when adding a case.
class InputTables : public TableProgram {
protected:
    // The command has to come first, since Upper() then asks for the view that the command puts in
    // the upper pane. The grids of both supports and spans are taken from the view returned here.
    CKnuteOpplKBAlfaView* MainGeometry()
    {
        Command(ID_BJ_MAIN_GEOMETRY);
        return Upper<CKnuteOpplKBAlfaView>();
    }
    // The cast is unchecked, so the index must be inside the list. A beam has one node more than
    // it has spans: two spans give Node(0) to Node(2), of which Node(1) is the inner support.
    CKnuteOpplKBElem* Node(int index) const { return static_cast<CKnuteOpplKBElem*>(Run()->GetNodes()->GetAt(index)); }
    CStavQvElem* Span(int index) const { return static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(index)); }
    // Columns are appended, so the first one added is at index 0 of the list, the next at index 1.
    // The tests rely on that order when they compare a chosen column with the list.
    CSoylOpplQvElem* AddColumn(LPCTSTR name)
    {
        auto* column = AppendRecord<CSoylOpplQvElem>(Run()->GetColumns());
        column->SetString(name, kTyped, nullptr, SO_NAME);
        return column;
    }
};

} // namespace

TEST_F(InputTables, TheSupportTypeDecidesWhichColumnCellsTakeInput)
{
    AddSection();
    AddSpan(5000.0f);
    AddSpan(4000.0f);
    CKnuteOpplKBAlfaView* view = MainGeometry();
    ASSERT_NE(view, nullptr);
    CSpreadControl& supports = *GridOf(view, IDC_BJ_SUPPORT_GRID);
    // The expected locks belong to grid column 3 (column below) and grid column 4 (column above).
    // Row 1 is an end of the beam and row 2 the support between the two spans.
    struct Case {
        int row;
        int type;
        const char* typed; // the letter that chooses it, or none
        bool belowLocked;
        bool aboveLocked;
    };
    // A cantilever end and a fixed support only at the beam's ends.
    const Case cases[] = {
        {1, ST_CANTILEVER_END, "U", true, true},    {1, ST_FIXED, "I", true, true},
        {1, ST_FREE, "F", true, true},              {2, ST_COLUMN_BELOW, nullptr, false, true},
        {2, ST_COLUMN_ABOVE, nullptr, true, false}, {2, ST_COLUMN_BOTH, nullptr, false, false},
        {2, ST_FREE, "F", true, true},
    };
    // The cases run one after another on the same beam. The last one types F on a support that the
    // case before gave columns on both sides, so it also proves that opened cells are locked
    // again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CKnuteOpplKBElem* node = Node(c.row - 1);
        // Types with a letter go through the grid as the user would enter them; the column types
        // are set on the record, so the grid must also follow a change made outside it. Both ways
        // must end in the same field.
        if (c.typed)
            Type(supports, 2, c.row, c.typed);
        else
            node->SetInt(c.type, kTyped, nullptr, KO_TYPE);
        Process();
        EXPECT_EQ(node->GetInt(KO_TYPE), c.type);
        EXPECT_EQ(IsLocked(supports, 3, c.row), c.belowLocked);
        EXPECT_EQ(IsLocked(supports, 4, c.row), c.aboveLocked);
        // The position follows from the spans.
        EXPECT_TRUE(IsLocked(supports, 1, c.row));
    }
    // None of the choices above may have brought up a message.
    EXPECT_TRUE(TestResponder().Texts().empty());
}

TEST_F(InputTables, TheSupportWidthAndDeviationOfADesignModelByTheSupport)
{
    StartDesignModel();
    AddSection();
    AddSpan(5000.0f);
    AddSpan(4000.0f);
    CKnuteOpplKBAlfaView* view = MainGeometry();
    ASSERT_NE(view, nullptr);
    CSpreadControl& supports = *GridOf(view, IDC_BJ_SUPPORT_GRID);
    // The width at a cantilever end; the deviation at the ends only.
    Type(supports, 2, 1, "U");
    // Grid column 5 is the width and column 6 the deviation. Row 1 is a beam end, row 2 the inner
    // support.
    EXPECT_TRUE(IsLocked(supports, 5, 1));
    EXPECT_TRUE(IsLocked(supports, 6, 1));
    // Going from U to F on the same row shows that the locks follow the present type: both cells
    // were locked a moment ago and must now be open.
    Type(supports, 2, 1, "F");
    EXPECT_FALSE(IsLocked(supports, 5, 1));
    EXPECT_FALSE(IsLocked(supports, 6, 1));
    EXPECT_FALSE(IsLocked(supports, 5, 2));
    EXPECT_TRUE(IsLocked(supports, 6, 2));
    Type(supports, 5, 2, "300");
    EXPECT_FLOAT_EQ(Node(1)->GetFloat(KO_WIDTH), 300.0f);
}

TEST_F(InputTables, AColumnGeometryIsChosenByItsTypedName)
{
    AddSection();
    AddSpan(5000.0f);
    AddColumn("S1");
    AddColumn("S2");
    CKnuteOpplKBAlfaView* view = MainGeometry();
    CSpreadControl& supports = *GridOf(view, IDC_BJ_SUPPORT_GRID);
    // The type is set before the names are typed because only a support with columns on both sides
    // leaves grid columns 3 and 4 open together.
    Node(0)->SetInt(ST_COLUMN_BOTH, kTyped, nullptr, KO_TYPE);
    Process();
    // The names are typed crosswise, the second column below and the first above, so a mix-up of
    // the two cells or a choice by position would show.
    Type(supports, 3, 1, "S2");
    Type(supports, 4, 1, "S1");
    EXPECT_EQ(Node(0)->GetRecordPtr(KO_COLUMN_BELOW), Run()->GetColumns()->GetAt(1));
    EXPECT_EQ(Node(0)->GetRecordPtr(KO_COLUMN_ABOVE), Run()->GetColumns()->GetAt(0));
    EXPECT_EQ(supports.GetCellText(3, 1), "S2");
    EXPECT_EQ(supports.GetCellText(4, 1), "S1");
    // A name of no column changes nothing.
    Type(supports, 3, 1, "S9");
    EXPECT_EQ(Node(0)->GetRecordPtr(KO_COLUMN_BELOW), Run()->GetColumns()->GetAt(1));
    // A new or renamed column is offered at once.
    AddColumn("S3");
    // S1 is the column above the support. The support refers to the record and not to the name, so
    // its cell must read SA after the renaming without being typed again, and the list offers SA
    // in the old place of S1.
    static_cast<CQvRecord*>(Run()->GetColumns()->GetAt(0))->SetString("SA", kTyped, nullptr, SO_NAME);
    Process();
    EXPECT_EQ(ComboItems(supports, 3), (std::vector<CString>{"SA", "S2", "S3"}));
    EXPECT_EQ(supports.GetCellText(4, 1), "SA");
}

TEST_F(InputTables, ASectionIsChosenByItsTypedName)
{
    CTGeomKBRec* a = AddSection();
    a->SetString("A", kTyped, nullptr, TG_NAME);
    AddSpan(5000.0f);
    AddSpan(4000.0f);
    CTGeomKBRec* b = AddSection();
    b->SetString("B", kTyped, nullptr, TG_NAME);
    CKnuteOpplKBAlfaView* view = MainGeometry();
    CSpreadControl& spans = *GridOf(view, IDC_BJ_SPAN_GRID);
    // The probe is made here and owned by the test. It is taken off the document before it is
    // deleted, so that the document does not keep a pointer to a view that is gone.
    auto* probe = new CHintProbe;
    ActiveDocument()->AddView(probe);
    // The starting point for both halves: the second span has section A, although B already
    // exists. Without this the later checks could pass with no change made.
    ASSERT_EQ(Span(1)->FindSectionAt(0.0f, false), a);

    // No section of the name: the span keeps its own, and shows it.
    Type(spans, 3, 2, "C");
    EXPECT_EQ(Span(1)->FindSectionAt(0.0f, false), a);
    EXPECT_EQ(spans.GetCellText(3, 2), "A");
    EXPECT_TRUE(std::find(probe->m_hints.begin(), probe->m_hints.end(), ST_HINT_SECTIONS_CHANGED) ==
                probe->m_hints.end());
    // A section of the name: the span takes it, and the views hear of it.
    Type(spans, 3, 2, "B");
    EXPECT_EQ(Span(1)->FindSectionAt(0.0f, false), b);
    // Only the span in the typed row may change; its neighbour keeps A.
    EXPECT_EQ(Span(0)->FindSectionAt(0.0f, false), a);
    EXPECT_EQ(spans.GetCellText(3, 2), "B");
    // The hint was absent just before B was typed, so finding it now ties it to that one edit.
    EXPECT_TRUE(std::find(probe->m_hints.begin(), probe->m_hints.end(), ST_HINT_SECTIONS_CHANGED) !=
                probe->m_hints.end());
    ActiveDocument()->RemoveView(probe);
    delete probe;
}

TEST_F(InputTables, ASpanWithoutASectionTakesOneInItsOwnRow)
{
    // The spans come before any section geometry.
    CSpreadControl& spans = *GridOf(MainGeometry(), IDC_BJ_SPAN_GRID);
    // Each length goes into the blank row below the last span, so every pass makes one span: row
    // 1, then 2, then 3.
    for (const auto& [row, length] : std::vector<std::pair<long, const char*>>{{1, "4500"}, {2, "6000"}, {3, "5000"}})
        Type(spans, 1, row, length);
    ASSERT_EQ(Run()->GetSpans()->GetCount(), 3);
    ASSERT_EQ(Span(0)->FindSectionAt(0.0f, false), nullptr);
    // The section is added after the spans and must not be given to them by itself; the table
    // below still expects rows 1 and 3 to have none.
    CTGeomKBRec* section = AddSection();
    section->SetString("B300", kTyped, nullptr, TG_NAME);
    Process();

    Type(spans, 3, 2, "B300");
    // The count is checked before the rows are read: a section typed into an existing row must
    // fill that row and not append a fourth span.
    ASSERT_EQ(Run()->GetSpans()->GetCount(), 3);
    struct Row {
        float length;
        const CTGeomQvRec* section;
        const char* shown;
    };
    // Only the middle span gets the section. The lengths are checked too, so that a choice of
    // section cannot shift or overwrite the rows around it.
    const Row rows[] = {{4500.0f, nullptr, ""}, {6000.0f, section, "B300"}, {5000.0f, nullptr, ""}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Span(i)->GetLength(), rows[i].length);
        EXPECT_EQ(Span(i)->FindSectionAt(0.0f, false), rows[i].section);
        EXPECT_EQ(spans.GetCellText(3, i + 1), rows[i].shown);
    }
    // The blank row still makes a new span with the section typed.
    Type(spans, 3, 4, "B300");
    // With three spans, row 4 is the blank row. Typing there takes the count from 3 to 4, and the
    // new span is Span(3).
    ASSERT_EQ(Run()->GetSpans()->GetCount(), 4);
    EXPECT_EQ(Span(3)->FindSectionAt(0.0f, false), section);
}

TEST_F(InputTables, ASpanLengthOfZeroIsRefusedWhereItIsTyped)
{
    CSpreadControl& spans = *GridOf(MainGeometry(), IDC_BJ_SPAN_GRID);
    Type(spans, 1, 1, "4500");
    Type(spans, 1, 2, "6000");
    ASSERT_EQ(Run()->GetSpans()->GetCount(), 2);
    // Clears what the set-up may have shown, so that the count of one below belongs to the typed 0
    // alone.
    TestResponder().Reset();
    // The message, and the lengths and the supports as they were.
    Type(spans, 1, 1, "0");
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Et felt må ha en lengde større enn null.");
    EXPECT_EQ(Span(0)->GetLength(), 4500.0f);
    EXPECT_EQ(spans.GetCellText(1, 1), "4500");
    // Node(1) stands where the first span ends. Had the 0 been taken, even for a moment, this
    // support could have been left at the wrong place.
    EXPECT_EQ(Node(1)->GetFloat(KN_X), 4500.0f);
    // A length that is not 0 is taken as before.
    TestResponder().Reset();
    Type(spans, 1, 1, "4000");
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(Span(0)->GetLength(), 4000.0f);
    // The last support moves with the first span: 4000 + 6000 = 10000, where it stood at 4500 +
    // 6000 = 10500 before.
    EXPECT_EQ(Node(2)->GetFloat(KN_X), 10000.0f);
}

TEST_F(InputTables, APasteOfLengthsThatCannotBeReadMakesNoSpan)
{
    // Typing refuses a span of length 0; a paste that cannot be read leaves
    // none either, and tells so once.
    CSpreadControl& spans = *GridOf(MainGeometry(), IDC_BJ_SPAN_GRID);
    Type(spans, 1, 1, "4500");
    ASSERT_EQ(Run()->GetSpans()->GetCount(), 1);
    // The three cases fail in different ways: no line is a number, the second line is not a
    // number, and both are numbers but 0. In the middle case 6000 alone would be a good length,
    // yet the paste must add nothing at all.
    const struct {
        const char* what;
        LPCTSTR text;
    } cases[] = {{"texts", "abc\r\nxyz\r\n"}, {"a length, then a text", "6000\r\nxyz\r\n"}, {"lengths of 0", "0\r\n0\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Row 2 is the blank row under the only span, so a paste that was accepted would make new
        // spans from here and the count would no longer be 1.
        Click(spans, 1, 2);
        QvSetClipboardText(c.text);
        TestResponder().Reset();
        spans.SendMessage(WM_COMMAND, ID_EDIT_PASTE);
        Process();
        // Each text has two lines, but the user is told once for the whole paste and not once for
        // each line.
        EXPECT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(Run()->GetSpans()->GetCount(), 1);
        EXPECT_EQ(Span(0)->GetLength(), 4500.0f);
    }
}

TEST_F(InputTables, ASupportInsertedInFrontOfAnotherTakesItsPlaceAndKeepsTheSpans)
{
    AddSection();
    AddSpan(5000.0f);
    AddSpan(4000.0f);
    CSoylOpplQvElem* column = AddColumn("S1");
    // The inner support gets values that differ from the defaults, a type, a column and a width of
    // 250, so that it can be seen afterwards which record holds them.
    Node(1)->SetInt(ST_COLUMN_BELOW, kTyped, nullptr, KO_TYPE);
    Node(1)->SetRecordPtr(column, kTyped, nullptr, KO_COLUMN_BELOW);
    Node(1)->SetFloat(250.0f, kTyped, nullptr, KO_WIDTH);
    // Keeps the address of the record, to tell apart a record that moves in the list and data that
    // moves between records.
    CKnuteOpplKBElem* existing = Node(1);
    const CKnuteOpplKBElem fresh; // the default support data
    CKnuteOpplVKBInfo layout;
    layout.SetMainSource(Run());
    // The row is inserted through the list layout itself, without a grid, and the layout needs its
    // source set first. The row counts from 0, so 1 means in front of Node(1); the return value is
    // the number of rows inserted.
    ASSERT_EQ(layout.InsertRow(0x82000, 1, nullptr, nullptr), 1);
    Process();
    ASSERT_EQ(Run()->GetNodes()->GetCount(), 4);
    // The record that was at row 1 stays there with the new default data.
    EXPECT_EQ(Node(1), existing);
    EXPECT_EQ(Node(1)->GetInt(KO_TYPE), ST_FREE);
    EXPECT_EQ(Node(1)->GetRecordPtr(KO_COLUMN_BELOW), nullptr);
    // Node(0) was never given a width here, so it still holds the width a support starts with, and
    // the fresh support must match it.
    EXPECT_FLOAT_EQ(Node(1)->GetFloat(KO_WIDTH), Node(0)->GetFloat(KO_WIDTH));
    // Its data moved to row 2.
    EXPECT_EQ(Node(2)->GetInt(KO_TYPE), ST_COLUMN_BELOW);
    EXPECT_EQ(Node(2)->GetRecordPtr(KO_COLUMN_BELOW), column);
    EXPECT_FLOAT_EQ(Node(2)->GetFloat(KO_WIDTH), 250.0f);
    // Every node still starts its own span.
    ASSERT_EQ(Run()->GetSpans()->GetCount(), 3);
    // Four nodes and three spans: nodes 0 to 2 each have a span to their right. The fourth is the
    // end of the beam and is left out of the loop.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Node(i)->GetRecordPtr(KO_SPAN_RIGHT), Span(i)) << i;
}

TEST_F(InputTables, ASupportInsertedInFrontOfAFixedOrCantileverEndLeavesTheBeamEndingSo)
{
    AddSection();
    AddSpan(5000.0f);
    for (const int end : {ST_FIXED, ST_CANTILEVER_END}) {
        SCOPED_TRACE(end);
        // The index is worked out anew on each pass because the beam grows. It is 1 on the first
        // pass, with two nodes, and 2 on the second, with three.
        const int last = Run()->GetNodes()->GetCount() - 1;
        Node(last)->SetInt(end, kTyped, nullptr, KO_TYPE);
        CKnuteOpplVKBInfo layout;
        layout.SetMainSource(Run());
        ASSERT_EQ(layout.InsertRow(0x82000, last, nullptr, nullptr), 1);
        Process();
        // The new support stands inside the beam; the end is as it was.
        EXPECT_EQ(Node(last)->GetInt(KO_TYPE), ST_FREE);
        // The end type has moved one node on with the rest of the data. If it stayed at the old
        // index, the beam would have a fixed or cantilever support in its middle.
        EXPECT_EQ(Node(last + 1)->GetInt(KO_TYPE), end);
    }
}

TEST_F(InputTables, TheLoadTypeDecidesWhichCellsTakeInput)
{
    AddSection();
    AddSpan(5000.0f);
    CLastKBRec* loadCase = AddLoadCase("Nyttelast", 10.0f);
    ASSERT_TRUE(Show(loadCase));
    CSpreadControl& loads = *GridOf(Upper<CLastKBAlfaView>(), IDC_BJ_LOAD_GRID);
    // Columns: 3 x1, 5 x2, 6 q2.
    const auto locks = [&] {
        // The order of the result is x1, x2, q2, span, q1. The first three depend on the type of
        // load; the last two stay open for every load that has a span.
        return std::vector<bool>{IsLocked(loads, 3, 1), IsLocked(loads, 5, 1), IsLocked(loads, 6, 1),
                                 IsLocked(loads, 1, 1), IsLocked(loads, 4, 1)};
    };
    EXPECT_EQ(locks(), (std::vector<bool>{true, true, true, false, false}));
    // T opens all the cells, and P after it must close x2 and q2 again, so the locks are seen to
    // change both ways on the same row.
    Type(loads, 2, 1, "T");
    ASSERT_EQ(loadCase->GetLoads()->GetAt(0)->GetInt(EL_TYPE), LT_TRAPEZOID);
    EXPECT_EQ(locks(), (std::vector<bool>{false, false, false, false, false}));
    Type(loads, 2, 1, "P");
    EXPECT_EQ(locks(), (std::vector<bool>{false, true, true, false, false}));
    // Typed values go to their fields: x1, then q1.
    Type(loads, 3, 1, "1250");
    // The type is P at this point, which leaves x1 and q1 open; the values could not be typed in
    // these cells if they were locked.
    Type(loads, 4, 1, "25");
    const CQvRecord* load = loadCase->GetLoads()->GetAt(0);
    EXPECT_FLOAT_EQ(load->GetFloat(EL_X1), 1250.0f);
    EXPECT_FLOAT_EQ(load->GetFloat(EL_Q1), 25.0f);
    // A load on no span takes no type and no intensity.
    loadCase->GetLoads()->GetAt(0)->SetRecordPtr(nullptr, kTyped, nullptr, EL_SPAN);
    Process();
    EXPECT_TRUE(IsLocked(loads, 2, 1));
    EXPECT_TRUE(IsLocked(loads, 4, 1));
    // The span cell must stay open, or a load that has lost its span could never be given one
    // again.
    EXPECT_FALSE(IsLocked(loads, 1, 1));
    // The span is typed by its number.
    Type(loads, 1, 1, "1");
    // The typed number counts from 1, so 1 means Span(0), and the cell shows the same number back.
    EXPECT_EQ(loadCase->GetLoads()->GetAt(0)->GetRecordPtr(EL_SPAN), Span(0));
    EXPECT_EQ(loads.GetCellText(1, 1), "1");
}

TEST_F(InputTables, APermanentEntryTakesOnlyItsLargestFactor)
{
    StartDesignModel();
    BuildBeam({KB_KIND_SLS, KB_KIND_ULS});
    struct Case {
        int combination;
        const char* criterion;
        // Min gamma, Psi, QL/Q, Rissdel.
        std::vector<bool> locked;
    };
    // V comes before P for each combination, so the cells are first seen open and then locked. For
    // a variable entry the two combinations differ only in the last two cells.
    const Case cases[] = {
        {0, "V", {false, false, false, false}},
        {0, "P", {true, true, true, true}},
        {1, "V", {false, false, true, true}},
        {1, "P", {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.combination << " " << c.criterion);
        // The grid is fetched again on each pass, after the combination is shown, since the upper
        // pane may have changed.
        ASSERT_TRUE(Show(Run()->GetCombinations()->GetAt(c.combination)));
        CSpreadControl& entries = *GridOf(Upper<CKombKBAlfaView>(), IDC_BJ_TERM_GRID);
        Type(entries, 2, 1, c.criterion);
        // One typed letter is enough to choose the criterion; the cell then shows its full text.
        EXPECT_EQ(entries.GetCellText(2, 1), c.criterion[0] == 'P' ? "Permanent" : "Variabel total");
        EXPECT_EQ((std::vector<bool>{IsLocked(entries, 4, 1), IsLocked(entries, 5, 1), IsLocked(entries, 6, 1),
                                     IsLocked(entries, 7, 1)}),
                  c.locked);
        EXPECT_FALSE(IsLocked(entries, 3, 1));
        EXPECT_FALSE(IsLocked(entries, 1, 1));
    }
}

TEST_F(InputTables, AnEntrysLoadCaseIsChosenByItsTypedName)
{
    BuildBeam({KB_KIND_ULS});
    // This load case is added after the beam is built, so the entry does not refer to it yet. The
    // check of Nyttelast below confirms that the typed name makes the change.
    CLastKBRec* g = AddLoadCase("Egenlast", 5.0f);
    auto* combination = static_cast<CKombKBRec*>(Run()->GetCombinations()->GetAt(0));
    ASSERT_TRUE(Show(combination));
    CSpreadControl& entries = *GridOf(Upper<CKombKBAlfaView>(), IDC_BJ_TERM_GRID);
    EXPECT_EQ(entries.GetCellText(1, 1), "Nyttelast");
    Type(entries, 1, 1, "Egenlast");
    EXPECT_EQ(combination->GetEntries()->GetAt(0)->GetRecordPtr(EK_LOAD_CASE), g);
    // No load case has this name, so the entry must keep the one it has and not end up with none.
    Type(entries, 1, 1, "Vindlast");
    EXPECT_EQ(combination->GetEntries()->GetAt(0)->GetRecordPtr(EK_LOAD_CASE), g);
    // A factor typed or chosen.
    Type(entries, 3, 1, "1,35");
    // The factor is typed with a decimal comma: 1,35 must be read as 1.35 and not stop at the
    // comma.
    EXPECT_FLOAT_EQ(combination->GetEntries()->GetAt(0)->GetFloat(EK_MAX_FACTOR), 1.35f);
}

TEST_F(InputTables, TheLoadCasesButtonAddsAndRemovesTheSelfWeight)
{
    AddSection();
    AddSpan(5000.0f);
    AddLoadCase("Nyttelast", 10.0f);
    Command(ID_BJ_LOAD_CASES);
    auto* view = Upper<CLasterKBListView>();
    ASSERT_NE(view, nullptr);
    CWnd* button = view->GetDlgItem(IDC_BJ_SELF_WEIGHT);
    ASSERT_NE(button, nullptr);
    // Reads the button each time it is called, because the caption changes with what a click would
    // do next.
    const auto text = [&] {
        CString shown;
        button->GetWindowText(shown);
        return shown;
    };
    EXPECT_EQ(text(), "Beregne egenvekt");
    ClickTestWindow(button->m_hWnd);
    Process();
    CLasterKBList* loadCases = Run()->GetLoadCaseList();
    ASSERT_TRUE(loadCases->HasSelfWeightCase());
    EXPECT_EQ(text(), "Slett egenvekt");
    // Two rows: the load case added at the start and the self-weight.
    EXPECT_EQ(view->GetListGrid()->GetMaxRows(), 2);
    // It is shown by its own name, in the list and in the tree.
    CQvRecord* selfWeight = loadCases->FindSelfWeightCase();
    // The row is looked up and not assumed, as the place of the self-weight in the list is no part
    // of this test. The index counts from 0 and the grid from 1, hence the 1 added.
    const long selfWeightRow = Run()->GetLoadCases()->IndexOf(selfWeight) + 1;
    EXPECT_EQ(view->GetListGrid()->GetCellText(1, selfWeightRow), "Beregnet egenvekt");
    EXPECT_FALSE(Find({"Statikk for kontinuerlig bjelke", "Laster", "Lasttilfelle", "Beregnet egenvekt"}).IsNull());

    // Its loads are the model's: shown, not edited.
    ASSERT_TRUE(Show(selfWeight));
    auto* loads = Upper<CLastKBAlfaView>();
    ASSERT_NE(loads, nullptr);
    EXPECT_FALSE(loads->IsEditable());
    CSpreadControl& grid = *GridOf(loads, IDC_BJ_LOAD_GRID);
    EXPECT_TRUE(grid.IsReadOnly());
    EXPECT_EQ(CellType(grid, 2), SS_CELL_STATICTEXT);
    EXPECT_EQ(grid.GetMaxRows(), 1);
    EXPECT_EQ(grid.GetCellText(2, 1), "Jevn last");
    // An ordinary load case is edited.
    ASSERT_TRUE(Show(Run()->GetLoadCases()->GetAt(0) == selfWeight ? Run()->GetLoadCases()->GetAt(1)
                                                                     : Run()->GetLoadCases()->GetAt(0)));
    // The view and grid fetched for the self-weight are still used after another load case is
    // shown. The same grid must go back from plain text to input cells.
    EXPECT_TRUE(loads->IsEditable());
    EXPECT_FALSE(grid.IsReadOnly());
    EXPECT_EQ(CellType(grid, 2), SS_CELL_COMBOBOX);
    // A new load case after the self-weight: its blank row takes the first
    // load, coloured as input and not as the self-weight's loads were.
    ASSERT_TRUE(Show(Run()->GetLoadCaseList()->FindSelfWeightCase()));
    CQvRecord* empty = AppendRecord<CQvRecord>(Run()->GetLoadCases());
    Process();
    ASSERT_TRUE(Show(empty));
    // The new load case has no loads, so its single row is the blank one.
    EXPECT_EQ(grid.GetMaxRows(), 1);
    for (long column = 1; column <= grid.GetMaxCols(); ++column) {
        // The grid reads the colour of the cell chosen by SetCol and SetRow, so both are set
        // before each reading.
        grid.SetCol(column);
        grid.SetRow(1);
        EXPECT_EQ(grid.GetBackColour(), GetSysColor(COLOR_WINDOW)) << column;
    }

    Command(ID_BJ_LOAD_CASES);
    // The pane has shown load cases since the first click, so the list view must be fetched again
    // and not reused from above.
    view = Upper<CLasterKBListView>();
    ClickTestWindow(view->GetDlgItem(IDC_BJ_SELF_WEIGHT)->m_hWnd);
    Process();
    EXPECT_FALSE(loadCases->HasSelfWeightCase());
    CString shown;
    view->GetDlgItem(IDC_BJ_SELF_WEIGHT)->GetWindowText(shown);
    EXPECT_EQ(shown, "Beregne egenvekt");
}

TEST_F(InputTables, ASelfWeightThatCannotBeCalculatedIsExplained)
{
    // A span without a section has no weight to give.
    CSpreadControl& spans = *GridOf(MainGeometry(), IDC_BJ_SPAN_GRID);
    Type(spans, 1, 1, "5000");
    ASSERT_EQ(Run()->GetSpans()->GetCount(), 1);
    ASSERT_EQ(Span(0)->FindSectionAt(0.0f, false), nullptr);
    Command(ID_BJ_LOAD_CASES);
    auto* view = Upper<CLasterKBListView>();
    ASSERT_NE(view, nullptr);
    // Taken before the click, to show later that a refused calculation leaves nothing to undo.
    const int undoCount = ActiveDocument()->GetUndoList()->GetUndoCount();
    TestResponder().Reset();
    ClickTestWindow(view->GetDlgItem(IDC_BJ_SELF_WEIGHT)->m_hWnd);
    Process();
    EXPECT_EQ(TestResponder().Texts(),
              std::vector<CString>{"Egenvekten kan ikke beregnes: materialet må ha en egenvekt over 0, og hvert felt et "
                                   "tverrsnitt ved sin start."});
    EXPECT_FALSE(Run()->GetLoadCaseList()->HasSelfWeightCase());
    // The count shows that no empty load case is left behind, which the check for a self-weight
    // alone might not reveal.
    EXPECT_EQ(Run()->GetLoadCases()->GetCount(), 0);
    EXPECT_EQ(ActiveDocument()->GetUndoList()->GetUndoCount(), undoCount);
    CString text;
    view->GetDlgItem(IDC_BJ_SELF_WEIGHT)->GetWindowText(text);
    EXPECT_EQ(text, "Beregne egenvekt");
}

TEST_F(InputTables, AColumnGeometryShowsTheDimensionsOfItsType)
{
    StartDesignModel();
    CSoylOpplQvElem* column = AddColumn("S1");
    ASSERT_TRUE(Show(column));
    auto* view = Upper<CSoylOpplQvView>();
    ASSERT_NE(view, nullptr);
    auto* types = dynamic_cast<CComboBox*>(view->GetDlgItem(IDC_BJ_COLUMN_KIND));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->GetCount(), 3);
    // Gives the visibility in the order h, b, dy, di, the same order as in the cases. The
    // comparison with FALSE turns a BOOL into a plain bool.
    const auto shown = [&] {
        std::vector<bool> visible;
        for (const int id : {IDC_BJ_COLUMN_DEPTH, IDC_BJ_COLUMN_WIDTH, IDC_BJ_COLUMN_OUTER, IDC_BJ_COLUMN_INNER})
            visible.push_back(view->GetDlgItem(id)->IsWindowVisible() != FALSE);
        return visible;
    };
    struct Case {
        int item;
        const char* text;
        int kind;
        std::vector<bool> visible; // h, b, dy, di
        bool inertiaTyped;
    };
    // A general column has no dimensions to calculate from, so it is the only kind whose moment of
    // inertia is typed; for the other two that field is closed.
    const Case cases[] = {
        {0, "Rektangulær", SO_KIND_RECTANGULAR, {true, true, false, false}, false},
        {1, "Sirkulær", SO_KIND_CIRCULAR, {false, false, true, true}, false},
        {2, "Generell", SO_KIND_GENERAL, {false, false, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(ChooseTestComboItem(types->m_hWnd, c.item));
        Process();
        CString text;
        // The item is also checked by its text, so a new order in the list would fail here and not
        // be taken for a wrong kind.
        types->GetLBText(c.item, text);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(column->GetInt(SO_KIND), c.kind);
        EXPECT_EQ(shown(), c.visible);
        EXPECT_EQ(view->GetDlgItem(IDC_BJ_COLUMN_INERTIA)->IsWindowEnabled() != FALSE, c.inertiaTyped);
    }
}

TEST_F(InputTables, AColumnGeometryOfTheStaticsIsGeneral)
{
    CSoylOpplQvElem* column = AppendRecord<CSoylOpplQvElem>(Run()->GetColumns());
    ASSERT_TRUE(Show(column));
    auto* view = Upper<CSoylOpplQvView>();
    ASSERT_NE(view, nullptr);
    auto* types = dynamic_cast<CComboBox*>(view->GetDlgItem(IDC_BJ_COLUMN_KIND));
    // Outside a design model the list offers one kind, against three in the test above, so there
    // is nothing to choose and the inertia is open at once.
    ASSERT_EQ(types->GetCount(), 1);
    CString text;
    types->GetLBText(0, text);
    EXPECT_EQ(text, "Generell");
    EXPECT_TRUE(view->GetDlgItem(IDC_BJ_COLUMN_INERTIA)->IsWindowEnabled());
    EXPECT_FALSE(view->GetDlgItem(IDC_BJ_COLUMN_DEPTH)->IsWindowVisible());
}

TEST_F(InputTables, ANewSectionRowIsOfTheKindTheModelAsksFor)
{
    CGenGeomListInfo layout;
    layout.SetMainSource(Run());
    // The statics: a general section, without a question.
    ASSERT_EQ(layout.InsertRow(0x82000, -1, nullptr, nullptr), 1);
    ASSERT_EQ(Run()->GetSectionGeometries()->GetCount(), 1);
    EXPECT_EQ(Run()->GetSectionGeometries()->GetAt(0)->GetInt(TG_KIND), 0);
    EXPECT_TRUE(TestResponder().Texts().empty());
}

TEST_F(InputTables, ANewSectionRowOfADesignModelIsOfTheKindChosen)
{
    StartDesignModel();
    CGenGeomListInfo layout;
    layout.SetMainSource(Run());
    // Cancel: no section.
    bool asked = false;
    // This has to be set up before InsertRow is called, because the dialog holds that call until
    // it is closed and the test could not act in the meantime.
    WhenModalLoopRuns([&] {
        // The focus may be on a control inside the dialog, so the search goes up through the
        // parents until it meets the dialog itself.
        for (CWnd* window = CWnd::GetFocus(); window; window = window->GetParent()) {
            if (auto* dialog = dynamic_cast<CVelgGeomDial*>(window)) {
                asked = true;
                dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
                return;
            }
        }
    });
    EXPECT_EQ(layout.InsertRow(0x82000, -1, nullptr, nullptr), 0);
    // A return of 0 alone could also mean that no question was put, so the test checks that the
    // dialog did appear.
    EXPECT_TRUE(asked);
    EXPECT_EQ(Run()->GetSectionGeometries()->GetCount(), 0);
    // The kind waiting for the next section must be back at -1, or a cancelled choice could carry
    // over to a later row.
    EXPECT_EQ(Run()->GetSectionGeometries()->GetPendingKind(), -1);
    // The general view of a section has no general section to show.
    Workspace()->ReplaceUpperPane(RUNTIME_CLASS(CGenGeomView), TRUE);
    Process();
    auto* view = Upper<CGenGeomView>();
    ASSERT_NE(view, nullptr);
    // With no section in the list the view must open without a layout for its table, and the test
    // ends by showing that this can be done.
    EXPECT_EQ(view->GetSpreadInfo(), nullptr);
}

TEST_F(InputTables, ARecordWithItsDefaultNameIsNamedFirst)
{
    AddSection();
    AddSpan(5000.0f);
    AddLoadCase("Nyttelast", 10.0f);
    struct Case {
        CQvRecordList* list;
        int nameEdit;
    };
    const Case cases[] = {
        {Run()->GetLoadCases(), IDC_BJ_LOAD_CASE_NAME},
        {Run()->GetCombinations(), IDC_BJ_COMBINATION_NAME},
        {Run()->GetColumns(), IDC_BJ_COLUMN_NAME},
        {Run()->GetSectionGeometries(), IDC_BJ_SECTION_NAME},
    };
    // Each record is appended without a name being set, so it still has its default name when it
    // is shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameEdit);
        CQvRecord* record = AppendRecord<CQvRecord>(c.list);
        Process();
        ASSERT_TRUE(Show(record));
        CWnd* upper = Workspace()->GetFirstRightView();
        auto* edit = dynamic_cast<CEdit*>(upper->GetDlgItem(c.nameEdit));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(CWnd::GetFocus(), edit);
        CString name;
        edit->GetWindowText(name);
        // Both start at -1, which no selection in the field gives, so the values checked below
        // must come from GetSel.
        int start = -1;
        int end = -1;
        edit->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, name.GetLength());
        // With an empty name a selection from 0 to 0 would pass the two checks above, so the name
        // must have some length.
        EXPECT_GT(name.GetLength(), 0);
    }
    // A named record does not take the focus to its name.
    Tree()->SetFocus();
    // The loop leaves the focus in a name field. It is moved to the tree first, or the last check
    // could fail or pass because of what came before.
    Process();
    ASSERT_TRUE(Show(Run()->GetLoadCases()->GetAt(0)));
    EXPECT_NE(CWnd::GetFocus(), Workspace()->GetFirstRightView()->GetDlgItem(IDC_BJ_LOAD_CASE_NAME));
}

TEST_F(InputTables, ARecordInUseIsAskedAboutOnlyWhenTheDeleteCommandComes)
{
    BuildThreeSpanBeam(true, false);
    CQvRecordList* loadCases = Run()->GetLoadCases();
    CQvRecordList* sections = Run()->GetSectionGeometries();
    // What is shown is either one record or the whole list. The question must be the same for
    // both, and the list is kept apart so that its count can be checked in either case.
    struct Case {
        const char* name;
        CQvDataSource* shown;
        CQvRecordList* list;
        const char* question;
    };
    // The load cases are in the combination, the section is the spans'.
    const Case cases[] = {
        {"a load case", loadCases->GetAt(1), loadCases,
         "Denne lasten ingår i kombinasjoner. Skal de fjernes fra disse?"},
        {"the load cases", loadCases, loadCases, "Denne lasten ingår i kombinasjoner. Skal de fjernes fra disse?"},
        {"a section", sections->GetAt(0), sections, "Dette tverrsnitt er i bruk. Skal disse feltene slettes?"},
        {"the sections", sections, sections, "Dette tverrsnitt er i bruk. Skal disse feltene slettes?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Show(c.shown));
        const int count = c.list->GetCount();
        TestResponder().Reset();
        // The bar is brought up to date while the program waits.
        for (int i = 0; i < 3; ++i) {
            // OnIdle is where the framework updates the state of its buttons. If working out the
            // state of the delete button put the question, it would come up here, before any
            // command; three rounds also catch one that comes late.
            AfxGetApp()->OnIdle(0);
            Process();
        }
        // Being in use does not close the command; the user is asked only when it is carried out.
        EXPECT_TRUE(Enabled(ID_QV_NAV_DELETE));
        EXPECT_TRUE(TestResponder().Shown().empty());
        // The command asks once; cancelled, nothing goes.
        TestResponder().Answer(IDCANCEL);
        // The answer is set beforehand, since the question waits for a reply while the command
        // runs.
        Command(ID_QV_NAV_DELETE);
        EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{c.question});
        EXPECT_EQ(c.list->GetCount(), count);
    }
}
