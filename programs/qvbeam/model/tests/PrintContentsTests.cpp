// The print contents of the beam design program: the choices of the
// reinforcement, the capacity checks and the quantities with their
// defaults, the span choices that follow the spans, and the files of the
// older and newer data versions.
#include "BeamModel.h"

#include "framework/model/CQvUndoList.h"
#include "platform/base/CArchiveException.h"
#include "programs/qvbeam/model/CBetBjeUtsInfo.h"
#include "programs/qvbeam/model/CBetBjeUtsRec.h"
#include "programs/qvbeam/model/CDimFeltValgRec.h"
#include "statics/model/CStavKBList.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

CBetBjeUtsRec* Contents(const BeamModel& model)
{
    return dynamic_cast<CBetBjeUtsRec*>(model.run->GetPrintOptions());
}

// The five choices of every span, in span order.
std::vector<std::vector<int>> SpanChoices(CBetBjeUtsRec* contents)
{
    std::vector<std::vector<int>> all;
    CQvRecordList* list = contents ? contents->GetDesignSpanChoices() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        std::vector<int>& row = all.emplace_back();
        for (int field = DV_REQUIRED; field <= DV_CRACKS; ++field)
            row.push_back(list->GetAt(i)->GetInt(field));
    }
    return all;
}

// The fields a new span choice takes, each to its value.
void SetNewChoiceFields(CQvRecord* contents, std::vector<int> values)
{
    const int fields[] = {BU_NEW_SPAN_REQUIRED, BU_NEW_SPAN_SUMMARY, BU_NEW_SPAN_MOMENT, BU_NEW_SPAN_SHEAR,
                          BU_NEW_SPAN_CRACKS};
    for (size_t i = 0; i < values.size(); ++i)
        contents->PutBool(values[i], fields[i]);
}

// The print contents of a file of data version 611: the same fields, no
// span design choices.
class COldPrintContents : public CBetBjeUtsRec {
public:
    CRuntimeClass* GetRuntimeClass() const override { return RUNTIME_CLASS(CBetBjeUtsRec); }
    void Initialize() override
    {
        CBetBjeUtsRec::Initialize();
        CQvRecordList** slot = GetChildList(QB_LIST_PRINT_SPANS);
        RemoveChildList(*slot);
        *slot = nullptr;
    }
};

} // namespace

TEST(BeamPrintContents, EveryChoiceOfTheDesignIsOnInANewDocument)
{
    for (const int kind : {QB_MODEL_BEAM, QB_MODEL_SLAB}) {
        BeamModel model(kind);
        CBetBjeUtsRec* contents = Contents(model);
        ASSERT_NE(contents, nullptr) << kind;
        for (int id = BU_KEPT_18; id <= BU_QUANTITIES; ++id)
            EXPECT_EQ(contents->GetInt(id), 1) << id;
        EXPECT_EQ(contents->GetRecordInfo()->GetFieldFormat(BU_KEPT_18), "%i");
        ASSERT_NE(contents->GetDesignSpanChoices(), nullptr);
        EXPECT_EQ(contents->GetDesignSpanChoices()->GetCount(), 0);
    }
    // A statics model keeps the print contents of the statics.
    BeamModel statics(QB_MODEL_STATICS);
    EXPECT_EQ(Contents(statics), nullptr);
    EXPECT_NE(statics.run->GetPrintOptions(), nullptr);
}

TEST(BeamPrintContents, ASpanChoiceOnItsOwnChoosesTheRequiredReinforcementAndTheSummary)
{
    BeamModel model;
    CQvRecordList* list = Contents(model)->GetDesignSpanChoices();
    std::unique_ptr<CQvRecord> choice(Contents(model)->CreateChild(list, -1, -1));
    ASSERT_NE(dynamic_cast<CDimFeltValgRec*>(choice.get()), nullptr);
    choice->GetRecordInfo()->ApplyDefaults(choice.get());
    std::vector<int> values;
    for (int field = DV_REQUIRED; field <= DV_CRACKS; ++field)
        values.push_back(choice->GetInt(field));
    EXPECT_EQ(values, (std::vector<int>{1, 1, 0, 0, 0}));
}

TEST(BeamPrintContents, APrintChoiceNeverLowersTheCalculationState)
{
    BeamModel model;
    model.AddGeometry(QB_KIND_RECTANGLE);
    model.AppendSpan(6000.0f);
    CBetBjeUtsRec* contents = Contents(model);
    constexpr int kDesigned = QB_CALC_STATICS | QB_CALC_MINIMUM | QB_CALC_REQUIRED | QB_CALC_ULS_CHECK |
                              QB_CALC_QUANTITIES | QB_CALC_CRACKS;
    for (const int field : {BU_REINFORCEMENT_TEXT, BU_SPAN_UTILISATIONS, BU_QUANTITIES, BU_NEW_SPAN_CRACKS}) {
        model.doc.SetCalcState(kDesigned);
        EXPECT_TRUE(BeamModel::TypeInt(contents, field, 0)) << field;
        EXPECT_EQ(model.doc.GetCalcState(), kDesigned) << field;
    }
    for (int field = DV_REQUIRED; field <= DV_CRACKS; ++field) {
        model.doc.SetCalcState(kDesigned);
        EXPECT_TRUE(BeamModel::TypeInt(contents->GetDesignSpanChoices()->GetAt(0), field, 1)) << field;
        EXPECT_EQ(model.doc.GetCalcState(), kDesigned) << field;
    }
}

TEST(BeamPrintContents, TheSpanChoicesFollowTheSpans)
{
    BeamModel model;
    model.AddGeometry(QB_KIND_RECTANGLE);
    CBetBjeUtsRec* contents = Contents(model);
    // A new choice takes fields 21, 25, 26, 28 and 30; their defaults
    // choose everything.
    model.AppendSpan(5000.0f);
    SetNewChoiceFields(contents, {1, 0, 0, 0, 0});
    model.AppendSpan(6000.0f);
    SetNewChoiceFields(contents, {0, 1, 1, 0, 1});
    model.AppendSpan(7000.0f);
    using Rows = std::vector<std::vector<int>>;
    EXPECT_EQ(SpanChoices(contents), (Rows{{1, 1, 1, 1, 1}, {1, 0, 0, 0, 0}, {0, 1, 1, 0, 1}}));
    // The statics choices follow as before.
    EXPECT_EQ(contents->GetSpanChoices()->GetCount(), 3);

    // Removing span 2 removes choice 2.
    model.BeginAction();
    model.run->GetSpans()->RemoveAtIndex(1);
    model.EndAction();
    EXPECT_EQ(SpanChoices(contents), (Rows{{1, 1, 1, 1, 1}, {0, 1, 1, 0, 1}}));
    EXPECT_EQ(contents->GetSpanChoices()->GetCount(), 2);

    // A span inserted before the second gets its choice there.
    SetNewChoiceFields(contents, {0, 0, 0, 1, 0});
    model.BeginAction();
    model.run->GetSpans()->InsertBeforeIndex(1, nullptr);
    model.EndAction();
    ASSERT_EQ(model.SpanCount(), 3);
    EXPECT_EQ(SpanChoices(contents), (Rows{{1, 1, 1, 1, 1}, {0, 0, 0, 1, 0}, {0, 1, 1, 0, 1}}));

    // A span moved from the first place to the last takes its choice along.
    contents->OnSpanMoved(0, 2);
    EXPECT_EQ(SpanChoices(contents), (Rows{{0, 0, 0, 1, 0}, {0, 1, 1, 0, 1}, {1, 1, 1, 1, 1}}));
    contents->OnSpanMoved(2, 1);
    EXPECT_EQ(SpanChoices(contents), (Rows{{0, 0, 0, 1, 0}, {1, 1, 1, 1, 1}, {0, 1, 1, 0, 1}}));
    // Indexes outside the list change nothing.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{-1, 0}, {0, 3}, {3, 0}, {1, 1}})
        contents->OnSpanMoved(from, to);
    EXPECT_EQ(SpanChoices(contents), (Rows{{0, 0, 0, 1, 0}, {1, 1, 1, 1, 1}, {0, 1, 1, 0, 1}}));

    // Undoing the removal brings the removed choice back in its place.
    model.doc.GetUndoList()->Undo(); // the insertion
    model.doc.GetUndoList()->Undo(); // the removal
    EXPECT_EQ(model.SpanCount(), 3);
    EXPECT_EQ(contents->GetDesignSpanChoices()->GetCount(), 3);
}

TEST(BeamPrintContents, ANewModelKindGivesEveryExistingSpanItsChoice)
{
    BeamModel model;
    model.AddGeometry(QB_KIND_RECTANGLE);
    model.AppendSpan(5000.0f);
    model.AppendSpan(6000.0f);
    model.BeginAction();
    model.run->ResetForKind(QB_MODEL_SLAB);
    model.EndAction();
    EXPECT_EQ(SpanChoices(Contents(model)), (std::vector<std::vector<int>>(2, {1, 1, 1, 1, 1})));
}

// The file rules of the data versions: older files get the format bits of
// the older format and lack the span design choices below 612; a file of
// a newer program is refused.
TEST(BeamPrintContents, AnswersTheFileRulesOfEachDataVersion)
{
    BeamModel model;
    CBetBjeUtsRec* contents = Contents(model);
    struct Case {
        int version;
        int accepted;
        int olderBits;
        bool spanChoices;
    };
    for (const Case c : {Case{610, 1, 0x18, false}, Case{611, 1, 0x18, false}, Case{612, 1, 0, true},
                         Case{622, 1, 0, true}, Case{623, 0, 0, true}}) {
        SCOPED_TRACE(c.version);
        model.doc.m_nDataVersion = c.version;
        int flags = 0;
        EXPECT_EQ(contents->GetFileFormatFlags(flags), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(flags & 0x18, c.olderBits);
            EXPECT_EQ(contents->IsMemberInFile(contents->GetDesignSpanChoices()), c.spanChoices);
        }
        model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    }
}

TEST(BeamPrintContents, AFileOfVersion611IsReadWithoutSpanChoices)
{
    const std::vector<BYTE> bytes = OldFile({1315, 1327, 1316}, [](BeamModel& old) {
        auto* contents = new COldPrintContents;
        old.run->GetPrintOptionsList()->AddTail(contents);
        SetNewChoiceFields(contents, {0, 1, 0, 1, 0});
        contents->PutBool(0, BU_QUANTITIES);
    });
    ReadBeamModel read(bytes, 611);
    auto* contents = dynamic_cast<CBetBjeUtsRec*>(read.run->GetPrintOptions());
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->GetInt(BU_QUANTITIES), 0);
    EXPECT_EQ(contents->GetInt(BU_NEW_SPAN_SUMMARY), 1);
    ASSERT_NE(contents->GetDesignSpanChoices(), nullptr);
    EXPECT_EQ(contents->GetDesignSpanChoices()->GetCount(), 0);
}

// After reading a file of data version 611 every span gets its choice from
// fields 21, 25, 26, 28 and 30; a file of 612 has its own.
TEST(BeamPrintContents, AfterAFileOfVersion611EverySpanGetsAChoiceFromTheFieldsOfNewChoices)
{
    struct Case {
        int version;
        size_t choices;
    };
    for (const Case c : {Case{611, 3}, Case{612, 0}}) {
        SCOPED_TRACE(c.version);
        BeamModel model;
        model.AddGeometry(QB_KIND_RECTANGLE);
        for (int i = 0; i < 3; ++i)
            model.AppendSpan(5000.0f);
        CBetBjeUtsRec* contents = Contents(model);
        contents->GetDesignSpanChoices()->RemoveAll();
        SetNewChoiceFields(contents, {0, 1, 0, 1, 0});
        model.doc.m_nDataVersion = c.version;
        contents->ResetState(true);
        EXPECT_EQ(SpanChoices(contents), (std::vector<std::vector<int>>(c.choices, {0, 1, 0, 1, 0})));
        // Once only.
        contents->ResetState(true);
        EXPECT_EQ(SpanChoices(contents).size(), c.choices);
        model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    }
}

TEST(BeamPrintContents, TheChoicesReadBackFromTheFile)
{
    BeamModel model;
    model.AddGeometry(QB_KIND_RECTANGLE);
    model.AppendSpan(5000.0f);
    model.AppendSpan(5000.0f);
    CBetBjeUtsRec* contents = Contents(model);
    contents->PutBool(0, BU_MINIMUM_UNMET);
    contents->PutInt(7, BU_KEPT_18);
    contents->GetDesignSpanChoices()->GetAt(1)->PutBool(0, DV_SUMMARY);
    {
        ReadBeamModel read(StoreModel(model));
        auto* back = dynamic_cast<CBetBjeUtsRec*>(read.run->GetPrintOptions());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetInt(BU_MINIMUM_UNMET), 0);
        EXPECT_EQ(back->GetInt(BU_KEPT_18), 7);
        EXPECT_EQ(SpanChoices(back), (std::vector<std::vector<int>>{{1, 1, 1, 1, 1}, {1, 0, 1, 1, 1}}));
    }
    // A file of a newer program is refused.
    EXPECT_THROW(ReadBeamModel(StoreModel(model), QV_PROGRAM_VERSION + 1), CArchiveException);
}

// The layouts bind columns 0 to 14 to fields 18 to 32 of the print
// contents and columns 0 to 4 of each span's row to its choice's fields.
TEST(BeamPrintContents, TheLayoutsBindTheChoices)
{
    BeamModel model;
    model.AddGeometry(QB_KIND_RECTANGLE);
    model.AppendSpan(5000.0f);
    model.AppendSpan(6000.0f);
    CBetBjeUtsRec* contents = Contents(model);
    CBetBjeUtsInfo layout;
    layout.SetMainSource(model.run);
    ASSERT_EQ(layout.GetColumnCount(), 15);
    for (int column = 0; column < 15; ++column) {
        int field = -1;
        EXPECT_EQ(layout.GetCellRecord(column, 0, field), contents) << column;
        EXPECT_EQ(field, BU_KEPT_18 + column);
    }
    CDimFeltValgInfo spans;
    spans.SetMainSource(model.run);
    ASSERT_EQ(spans.GetColumnCount(), DV_FIELD_COUNT);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < DV_FIELD_COUNT; ++column) {
            int field = -1;
            EXPECT_EQ(spans.GetCellRecord(column, row, field), contents->GetDesignSpanChoices()->GetAt(row));
            EXPECT_EQ(field, column);
        }
    }
    int beyond = -1;
    EXPECT_EQ(spans.GetCellRecord(0, 2, beyond), nullptr);
    // A statics model has none of the design's choices to show.
    BeamModel statics(QB_MODEL_STATICS);
    CBetBjeUtsInfo none;
    none.SetMainSource(statics.run);
    int field = -1;
    EXPECT_EQ(none.GetCellRecord(0, 0, field), nullptr);
}
