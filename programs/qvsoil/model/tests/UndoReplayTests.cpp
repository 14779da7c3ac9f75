// Undo and redo of the geotechnics models, checked against the document's
// bytes: the choice of the model, and random edits of the soil, the
// material, the geometry, the load cases and the combinations with their
// terms, each one action with the model written after it; then everything
// the undo stack keeps undone and redone, each step writing the bytes of
// the model it gives back.
#include "SoilModel.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/testmodel/RandomTyping.h"
#include "framework/model/testmodel/UndoReplay.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CGJordMatRec.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CGStripeProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both the replay callbacks and the direct comparisons in the tests take their bytes from here, so
// a snapshot taken in one place can be compared with one taken in another.
UndoReplay::Bytes SoilBytes(SoilModel& model)
{
    return UndoReplay::TreeBytes(*model.run, &model.doc);
}

// Gives -1 when the record or its list is missing, which keeps that case apart from an empty
// list's 0. The record must know the list type, since the result of GetChildList is dereferenced
// without a check.
int CountOf(CQvRecord* record, int typeId)
{
    CQvRecordList* list = record ? *record->GetChildList(typeId) : nullptr;
    return list ? list->GetCount() : -1;
}

// Edits as a user makes them in the forms and tables of the model.
class RandomSoilEditor {
public:
    // The seeded typing is the editor's only source of chance, so a seed that fails can be run
    // again. The model is held by reference and must outlive the editor.
    RandomSoilEditor(SoilModel& model, unsigned seed) : m_model(model), m_typing(seed) {}

    // Makes one random edit. A case whose list is missing or too short does nothing, so a call can
    // leave the model as it was. Pick(14) gives 0 to 13: geometry has two of the numbers, and 13
    // falls to the default, which types in a term.
    void Edit()
    {
        switch (Pick(14)) {
        case 0:
            // With even picks a change of model comes about once in 4 x 14 = 56 edits, so that
            // most edits work on a model that has had time to fill up. The pick can also hit the
            // model already chosen.
            if (Pick(4) == 0)
                m_model.run->SetModel(Pick(3));
            break;
        case 1:
        case 2:
            TypeGeometry();
            break;
        case 3:
            if (CQvRecord* soil = m_model.run->GetSoilRecord(-1); soil && Pick(4) == 0)
                soil->SetInt(Pick(3), kTyped, nullptr, GJ_KIND); // sand, clay, rock
            else
                m_typing.Type(soil, kTyped);
            break;
        case 4:
            m_typing.Type(m_model.run->GetMaterial(), kTyped);
            break;
        case 5:
            if (CQvRecordList* data = m_model.run->GetGeneralReinforcementList(); data && data->GetCount() > 0)
                m_typing.Type(Any(data), kTyped);
            break;
        case 6:
            m_model.Append(ST_LIST_LOAD_CASES);
            break;
        case 7:
            // The last load case is never removed here, whereas combinations and terms can go down
            // to none. The one removed may still be named by a term, so undo has to bring back
            // both the record and the references to it.
            if (CQvRecordList* cases = List(ST_LIST_LOAD_CASES); cases && cases->GetCount() > 1)
                cases->RemoveAtIndex(Pick(cases->GetCount()));
            break;
        case 8:
            if (CQvRecord* loadCase = LoadCase())
                m_typing.Type(loadCase, kTyped, {LG_N, LG_M, LG_H, LW_SURCHARGE, LF_HZ});
            break;
        case 9:
            if (CQvRecord* combination = m_model.Append(ST_LIST_COMBINATIONS)) {
                // The pick is an index into this table and not the kind itself, so kind 2 is never
                // set.
                const int kinds[] = {0, 1, 3, 4};
                combination->SetInt(kinds[Pick(4)], kTyped, nullptr, KB_KIND);
            }
            break;
        case 10:
            if (CQvRecordList* combinations = List(ST_LIST_COMBINATIONS); combinations && combinations->GetCount())
                combinations->RemoveAtIndex(Pick(combinations->GetCount()));
            break;
        case 11:
            // LoadCase() picks anew at each call: here it only shows that there is one, and the
            // call below may choose another. Nothing is removed in between, so the second call
            // finds one too.
            if (CQvRecordList* terms = Terms(); terms && LoadCase()) {
                CQvRecord* term = terms->GetRecordAt(terms->AddTail(nullptr));
                term->SetRecordPtr(LoadCase(), kTyped, nullptr, EK_LOAD_CASE);
            }
            break;
        case 12:
            if (CQvRecordList* terms = Terms(); terms && terms->GetCount())
                terms->RemoveAtIndex(Pick(terms->GetCount()));
            break;
        default:
            if (CQvRecordList* terms = Terms(); terms && terms->GetCount())
                m_typing.Type(Any(terms), kTyped, {EK_MAX_FACTOR, EK_MIN_FACTOR, EK_PSI, EK_CRITERION});
            break;
        }
    }

private:
    int Pick(int count) { return m_typing.Pick(count); }
    // Needs a list with at least one record, as there is no index to pick from an empty one; the
    // callers check the count first.
    CQvRecord* Any(CQvRecordList* list) { return list->GetAt(Pick(list->GetCount())); }
    // Null when the run has no problem, which is why the callers test the list before they count
    // it.
    CQvRecordList* List(int typeId) const { return m_model.Problem() ? m_model.List(typeId) : nullptr; }
    CQvRecord* LoadCase()
    {
        CQvRecordList* cases = List(ST_LIST_LOAD_CASES);
        return cases && cases->GetCount() ? Any(cases) : nullptr;
    }
    // The terms of one of the combinations.
    CQvRecordList* Terms()
    {
        CQvRecordList* combinations = List(ST_LIST_COMBINATIONS);
        if (!combinations || combinations->GetCount() == 0)
            return nullptr;
        return static_cast<CKombQvRec*>(Any(combinations))->GetEntries();
    }

    // The field numbers belong to the problem of the current model, so the model is asked at each
    // edit; an earlier edit, or an undo, may have changed it. The default branch takes the strip
    // footing.
    void TypeGeometry()
    {
        CQvRecord* problem = m_model.Problem();
        switch (m_model.run->GetModel()) {
        case GT_MODEL_WALL:
            m_typing.Type(problem, kTyped,
                          {GS_HEIGHT, GS_FRONT_TERRAIN, GS_WATER_LEVEL, GS_BASE_WIDTH, GS_TOE_LENGTH, GS_STEM_FOOT,
                           GS_STEM_TOP, GS_BASE_THICKNESS, GS_BACKFILL_SLOPE});
            break;
        case GT_MODEL_FOOTING:
            m_typing.Type(problem, kTyped,
                          {FD_WIDTH, FD_LENGTH, FD_COLUMN_X, FD_COLUMN_Z, FD_COLUMN_KIND, FD_COLUMN_WIDTH,
                           FD_COLUMN_LENGTH, FD_COLUMN_DIAMETER, FD_BUCKLING_LENGTH, FD_DEPTH, FD_WATER_LEVEL,
                           FD_THICKNESS});
            break;
        default:
            m_typing.Type(problem, kTyped,
                          {SF_WIDTH, SF_WALL_POSITION, SF_WALL_THICKNESS, SF_DEPTH, SF_WATER_LEVEL, SF_THICKNESS});
            break;
        }
    }

    SoilModel& m_model;
    RandomTyping m_typing;
};

} // namespace

TEST(SoilUndoReplay, UndoAndRedoOfAChangeOfModelGiveBackEachModelAsItWas)
{
    // Each redo of the change gives back the model the change made: the
    // material's crack data and the geometry's minimum one record each.
    // Each undo gives back the model before it: the long-term values of the
    // material's sections as they stood, though the modulus typed since
    // left them behind (they follow the class, the humidity and the age).
    const struct {
        int from;
        int to;
    } cases[] = {{GT_MODEL_WALL, GT_MODEL_FOOTING}, {GT_MODEL_WALL, GT_MODEL_STRIP}, {GT_MODEL_STRIP, GT_MODEL_WALL},
                 {GT_MODEL_FOOTING, GT_MODEL_STRIP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        SoilModel model(c.from);
        UndoReplay replay(*model.doc.GetUndoList(), [&] { return SoilBytes(model); });
        CBMatGeotRec* material = model.run->GetMaterial();
        // The modulus and the change of model are two separate actions, so a single undo below
        // takes back the model alone and leaves the typed modulus standing.
        ASSERT_TRUE(replay.Act(IDS_QV_ACTION_WRITE_DATA, [&] {
            material->SetFloat(material->GetFloat(BM_ECK) * 1.25f, kTyped, nullptr, BM_ECK);
        }));
        ASSERT_TRUE(replay.Act(IDS_QV_ACTION_PASTE, [&] { model.run->SetModel(c.to); }));
        // Taken once, after the first change, and compared with every redo, so that small
        // differences cannot build up unseen from cycle to cycle.
        const UndoReplay::Bytes changed = SoilBytes(model);
        CQvUndoList& undo = *model.doc.GetUndoList();
        // Repeated because a redo that adds a record without removing the old one would show as a
        // count of 2 or more, and grow with each cycle.
        for (int cycle = 1; cycle <= 5; ++cycle) {
            SCOPED_TRACE(cycle);
            undo.Undo();
            EXPECT_EQ(model.run->GetModel(), c.from);
            undo.Redo();
            EXPECT_EQ(model.run->GetModel(), c.to);
            EXPECT_EQ(CountOf(model.run->GetMaterial(), CM_LIST_CRACK_DATA), 1);
            EXPECT_EQ(CountOf(model.Problem()->GetGeometries()->GetAt(0), CM_LIST_SLAB_MINIMUM), 1);
            // Compared inside EXPECT_TRUE, so a failure does not print the two byte sequences.
            EXPECT_TRUE(SoilBytes(model) == changed);
        }
        // Each cycle ends on a redo, so both actions stand done here and the full replay starts
        // from the changed model.
        EXPECT_EQ(replay.UndoAndRedoAll(), "");
    }
}

// The parameters are the model to start from and the seed of the edits.
class SoilRandomUndo : public testing::TestWithParam<std::tuple<int, unsigned>> {};

TEST_P(SoilRandomUndo, EveryStepOfUndoAndRedoWritesTheBytesOfTheModelItGivesBack)
{
    const auto [start, seed] = GetParam();
    SoilModel model(start);
    RandomSoilEditor editor(model, seed);
    UndoReplay replay(*model.doc.GetUndoList(), [&] { return SoilBytes(model); });
    // The 120 edits run first and build on each other; only then is the stack undone and redone,
    // so a step is tested in a model shaped by many earlier edits.
    EXPECT_EQ(replay.EditThenUndoAndRedo(120, [&] { editor.Edit(); }), "");
}

// Three models with two seeds each give six runs. The seeds are fixed, so each run makes the same
// picks every time.
INSTANTIATE_TEST_SUITE_P(ModelsAndSeeds, SoilRandomUndo,
                         testing::Combine(testing::Values(GT_MODEL_WALL, GT_MODEL_FOOTING, GT_MODEL_STRIP),
                                          testing::Values(1u, 2u)));

