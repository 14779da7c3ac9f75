// Undo and redo of a beam or slab design document, checked against its
// bytes: random edits of the sections of every kind, the spans, the
// supports, the loads, load cases and combinations, the material, the
// general reinforcement data, the bars of each face and the stirrups, each
// one action with the model written after it; then everything the undo
// stack keeps undone and redone, each step writing the bytes of the model
// it gives back.
#include "BeamModel.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/testmodel/RandomTyping.h"
#include "framework/model/testmodel/UndoReplay.h"
#include "programs/qvbeam/model/CBMatKBRec.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Edits as a user makes them in the tables, forms and dialogs.
class RandomBeamDesignEditor {
public:
    // The seed fixes the whole sequence of edits, so a failing run can be repeated. The model is
    // held by reference and has to outlive the editor.
    RandomBeamDesignEditor(BeamModel& model, unsigned seed) : m_model(model), m_typing(seed) {}

    // Makes one random edit per call. Where a branch finds too little to work on, such as a single
    // section geometry to delete, it leaves the model as it is, so a call may change nothing.
    void Edit()
    {
        CBetBjelkeQvRec* run = m_model.run;
        switch (Pick(16)) {
        case 0:
            m_model.AddGeometry(SectionKind());
            break;
        case 1:
            if (Count(run->GetSectionGeometries()) > 1)
                run->GetSectionGeometries()->RemoveAtIndex(Pick(Count(run->GetSectionGeometries())));
            break;
        case 2:
            if (CQvRecord* geometry = Any(run->GetSectionGeometries()); geometry && Pick(4) == 0)
                geometry->SetInt(SectionKind(), kTyped, nullptr, TG_KIND);
            else
                m_typing.Type(geometry, kTyped);
            break;
        case 3:
            // Pick(8) gives 0 to 7, so new spans are 2000 to 9000 mm long in whole metres.
            m_model.AppendSpan(1000.0f * static_cast<float>(2 + Pick(8)));
            break;
        case 4:
            // The last span is never deleted; its length is typed instead. The load and stirrup
            // branches choose a span with Pick(SpanCount()) and need at least one to choose from.
            if (m_model.SpanCount() > 1)
                run->GetSpans()->RemoveAtIndex(Pick(m_model.SpanCount()));
            else
                m_typing.Type(m_model.Span(0), kTyped, {SB_LENGTH});
            break;
        case 5:
            m_typing.Type(Any(run->GetNodes()), kTyped, {KO_TYPE, KO_SPRING, KO_OFFSET, KO_WIDTH});
            break;
        case 6:
            // One time in three a load case is added, otherwise a load in an existing case. Its
            // type is drawn from 0 up to and including LT_TRAPEZOID, its fourth argument from 0 to
            // 2000 in steps of 250, and its last from 5 to 100 in steps of 5.
            if (Pick(3) == 0)
                m_model.AddLoadCase("L");
            else if (CLastKBRec* loadCase = LoadCase())
                m_model.AddLoad(loadCase, Pick(LT_TRAPEZOID + 1), Pick(m_model.SpanCount()),
                                250.0f * static_cast<float>(Pick(9)), 1000.0f, 5.0f * static_cast<float>(1 + Pick(20)));
            break;
        case 7:
            // One time in four a single load changes type, which is set directly; otherwise the
            // rows are edited in the four fields listed.
            if (CLastKBRec* loadCase = LoadCase(); loadCase && Pick(4) == 0) {
                if (CQvRecord* load = Any(loadCase->GetLoads()))
                    load->SetInt(Pick(LT_TRAPEZOID + 1), kTyped, nullptr, EL_TYPE);
            } else if (loadCase) {
                m_typing.EditRows(loadCase->GetLoads(), kTyped, {EL_X1, EL_LENGTH, EL_Q1, EL_Q2});
            }
            break;
        case 8:
            if (Count(run->GetLoadCases()) > 1)
                run->GetLoadCases()->RemoveAtIndex(Pick(Count(run->GetLoadCases())));
            break;
        case 9:
            // Each entry goes into a combination newly added for it. Existing combinations are
            // edited when there is no load case or the draw is 0.
            if (CLastKBRec* loadCase = LoadCase(); loadCase && Pick(2))
                m_model.AddEntry(m_model.AddCombination(Pick(2)), loadCase, Pick(3), 1.5f, 1.0f);
            else if (auto* combination = static_cast<CKombKBRec*>(Any(run->GetCombinations())))
                m_typing.EditRows(combination->GetEntries(), kTyped, {EK_MAX_FACTOR, EK_CRITERION});
            break;
        case 10:
            // Unlike sections, spans and load cases, combinations may be deleted down to none,
            // which is why the branch above tests for null before it edits one.
            if (Pick(2)) {
                CCalcMessages messages;
                static_cast<CKombinasjonerKBList*>(run->GetCombinations())->GenerateUlsCombinations(messages);
            } else if (Count(run->GetCombinations()) > 0)
                run->GetCombinations()->RemoveAtIndex(Pick(Count(run->GetCombinations())));
            break;
        case 11:
            m_typing.Type(run->GetConcreteMaterial(), kTyped);
            break;
        case 12:
            m_typing.Type(run->GetGeneralReinforcement(), kTyped);
            break;
        case 13: {
            CQvRecordList* faces[] = {run->GetBottomBars(), run->GetTopBars(), run->GetFlangeBars()};
            m_typing.EditRows(faces[Pick(3)], kTyped);
            break;
        }
        case 14:
            // The first stirrups have to be added before there are rows to edit; after that one
            // time in three adds more.
            if (Count(run->GetStirrups()) == 0 || Pick(3) == 0)
                m_model.AddStirrups(m_model.Span(Pick(m_model.SpanCount())), 0.0f, 1000.0f);
            else
                m_typing.EditRows(run->GetStirrups(), kTyped);
            break;
        default:
            m_typing.Type(Any(run->GetCalcOptionsList()), kTyped);
            break;
        }
    }

private:
    // All draws go through the typing helper's generator, so one seed governs both the choice of
    // edit and the values typed.
    int Pick(int count) { return m_typing.Pick(count); }
    static int Count(const CQvRecordList* list) { return list ? list->GetCount() : 0; }
    // Gives null for a missing or an empty list, so a draw is never made from zero elements.
    CQvRecord* Any(const CQvRecordList* list) { return Count(list) ? list->GetAt(Pick(list->GetCount())) : nullptr; }
    CLastKBRec* LoadCase() { return static_cast<CLastKBRec*>(Any(m_model.run->GetLoadCases())); }
    int SectionKind()
    {
        const int kinds[] = {QB_KIND_SLAB, QB_KIND_RECTANGLE, QB_KIND_TBEAM, QB_KIND_ARBITRARY};
        return kinds[Pick(4)];
    }

    BeamModel& m_model;
    RandomTyping m_typing;
};

} // namespace

TEST(BeamDesignUndoReplay, ASectionThatUndoBringsBackKeepsTheNotionalSizeTyped)
{
    // The notional size typed differs from the one the section's sizes
    // give; the section deleted or given another kind, and that undone.
    const struct {
        const char* edit;
        void (*run)(CBetTGQvRec* section);
    } edits[] = {
        {"deleted", [](CBetTGQvRec* section) { section->GetOwnerList()->RemoveAtIndex(section->GetIndexInList()); }},
        {"another kind", [](CBetTGQvRec* section) { section->SetInt(QB_KIND_TBEAM, kTyped, nullptr, TG_KIND); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.edit);
        // Each edit gets a model of its own. The section under test is the second of two, so
        // deleting it still leaves the model with a geometry.
        BeamModel model;
        model.AddGeometry(QB_KIND_RECTANGLE);
        CBetTGQvRec* section = model.AddGeometry(QB_KIND_RECTANGLE);
        model.AppendSpan(5000.0f);
        // Drops the steps that built the model, so that undoing everything stops at the finished
        // model and does not take it apart.
        model.doc.GetUndoList()->Clear();
        UndoReplay replay(*model.doc.GetUndoList(), [&] { return StoreModel(model); });
        ASSERT_TRUE(replay.Act(IDS_QV_ACTION_WRITE_DATA, [&] {
            EXPECT_TRUE(BeamModel::Type(section, BG_NOTIONAL_SIZE, 123.0f));
        }));
        ASSERT_TRUE(replay.Act(IDS_QV_ACTION_DELETE, [&] { e.run(section); }));
        model.doc.GetUndoList()->Undo();
        // Read through the pointer taken before the edit, so undoing the delete has to put the
        // same record back into use, with the typed 123 still in it.
        EXPECT_EQ(section->GetFloat(BG_NOTIONAL_SIZE), 123.0f);
        // Brings the stack back to its newest state, so that the full replay below starts with
        // both actions done.
        model.doc.GetUndoList()->Redo();
        EXPECT_EQ(replay.UndoAndRedoAll(), "");
    }
}

class BeamDesignRandomUndo : public testing::TestWithParam<std::tuple<int, unsigned>> {};

TEST_P(BeamDesignRandomUndo, EveryStepOfUndoAndRedoWritesTheBytesOfTheModelItGivesBack)
{
    const auto [modelKind, seed] = GetParam();
    BeamModel model(modelKind);
    model.AddGeometry(modelKind == QB_MODEL_SLAB ? QB_KIND_SLAB : QB_KIND_RECTANGLE);
    // The two spans make 11000 mm together, the length the bottom bars are given below; the
    // uniform load covers just the 5000 mm of the first.
    for (const float length : {5000.0f, 6000.0f})
        model.AppendSpan(length);
    model.AddLoad(model.AddLoadCase("G"), LT_UNIFORM, 0, 0.0f, 5000.0f, 10.0f);
    model.AddBars(model.run->GetBottomBars(), 0.0f, 11000.0f);
    model.doc.GetUndoList()->Clear();
    RandomBeamDesignEditor editor(model, seed);
    UndoReplay replay(*model.doc.GetUndoList(), [&] { return StoreModel(model); });
    EXPECT_EQ(replay.EditThenUndoAndRedo(120, [&] { editor.Edit(); }), "");
}

// Two model kinds with two seeds each make four runs of 120 edits.
INSTANTIATE_TEST_SUITE_P(ModelsAndSeeds, BeamDesignRandomUndo,
                         testing::Combine(testing::Values(QB_MODEL_BEAM, QB_MODEL_SLAB), testing::Values(1u, 2u)));
