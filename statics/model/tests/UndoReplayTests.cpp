// Undo and redo of the beam statics, checked against the document's bytes:
// random edits of spans, supports, sections, the material, loads of every
// type, load cases, combinations and their generation, each one action
// with the model written after it; then everything the undo stack keeps
// undone and redone, each step writing the bytes of the model it gives
// back. More actions than the stack keeps: the oldest go on the way, with
// the records they held.
#include "BeamModel.h"

#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/testmodel/UndoReplay.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CGenMatQvRec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The state that the replays compare. It is taken from the run record down at the moment of the
// call, so a change kept outside that tree would not show in these tests.
UndoReplay::Bytes BeamBytes(BeamModel& model)
{
    return UndoReplay::TreeBytes(*model.run, &model.doc);
}

// A beam of three spans with a load case that holds a point load on the
// second span.
void BuildThreeSpans(BeamModel& model)
{
    model.AddGeometry();
    // Three spans give indices 0 to 2. The load below goes on index 1, which the first test later
    // removes.
    for (const float length : {5000.0f, 6000.0f, 4000.0f})
        model.AppendSpan(length);
    CLastKBRec* loadCase = model.AddLoadCase("G");
    model.AddLoad(loadCase, LT_POINT, 1, 2000.0f, 0.0f, 50.0f);
    // Building the beam must not count as actions: the finished beam is the state that undoing
    // everything returns to, and the first test counts exactly how many actions the stack holds.
    model.doc.GetUndoList()->Clear();
}

// Edits as a user makes them in the tables and dialogs.
class RandomBeamEditor {
public:
    // The seed fixes the sequence of edits within one build. Another compiler or standard library
    // may draw other edits from the same seed, since the distribution and the order of evaluating
    // arguments are left to it.
    RandomBeamEditor(BeamModel& model, unsigned seed) : m_model(model), m_random(seed) {}

    // Makes at most one kind of edit per call. When the drawn case finds nothing to work on, such
    // as a combination in an empty list, the model stays as it is.
    void Edit()
    {
        // Draws 0 to 25, so only 25 reaches the default branch. A new case needs a larger count
        // here, or it is never drawn.
        switch (Pick(26)) {
        case 0:
            m_model.AppendSpan(Length());
            break;
        case 1:
            m_model.InsertSpan(Pick(m_model.SpanCount()), Length());
            break;
        case 2:
            // The last span stays, because other cases call Pick with the span count and Pick
            // needs at least 1.
            if (m_model.SpanCount() > 1)
                m_model.run->GetSpans()->RemoveAtIndex(Pick(m_model.SpanCount()));
            break;
        case 3:
            m_model.Span(Pick(m_model.SpanCount()))->SetFloat(Length(), kTyped, nullptr, SB_LENGTH);
            break;
        case 4:
            // The + 1 makes ST_FIXED itself one of the values drawn.
            Node()->SetInt(Pick(ST_FIXED + 1), kTyped, nullptr, KO_TYPE);
            break;
        case 5: {
            const int fields[] = {KO_SPRING, KO_OFFSET, KO_WIDTH};
            // All three values are drawn before the field is chosen, so the case uses the same
            // number of draws whichever field is set. The ranges are 1e9 to 5e10, 0 to 60 and 100
            // to 350.
            const float values[] = {1.0e9f * static_cast<float>(1 + Pick(50)), static_cast<float>(Pick(7) * 10),
                                    static_cast<float>(100 + Pick(6) * 50)};
            const int which = Pick(3);
            Node()->SetFloat(values[which], kTyped, nullptr, fields[which]);
            break;
        }
        case 6:
            m_model.AddGeometry();
            break;
        case 7:
            if (m_model.run->GetSectionGeometries()->GetCount() > 1)
                m_model.run->GetSectionGeometries()->RemoveAtIndex(Pick(Count(m_model.run->GetSectionGeometries())));
            break;
        case 8: {
            CQvRecord* geometry = Any(m_model.run->GetSectionGeometries());
            if (!geometry)
                break;
            if (Pick(2))
                geometry->SetFloat(1.0e5f * static_cast<float>(1 + Pick(9)), kTyped, nullptr, TG_AREA);
            else
                geometry->SetFloat(1.0e9f * static_cast<float>(1 + Pick(20)), kTyped, nullptr, TG_INERTIA);
            break;
        }
        case 9:
            // Only a hundred names exist, so two load cases can come to share one.
            m_model.AddLoadCase(("L" + std::to_string(Pick(100))).c_str());
            break;
        case 10:
            if (Count(m_model.run->GetLoadCases()) > 1)
                m_model.run->GetLoadCases()->RemoveAtIndex(Pick(Count(m_model.run->GetLoadCases())));
            break;
        case 11:
            if (CLastKBRec* loadCase = LoadCase())
                loadCase->SetString(("N" + std::to_string(Pick(100))).c_str(), kTyped, nullptr, LCF_NAME);
            break;
        case 12:
            // Position and length are drawn without regard to the span: a start of 2000 and a
            // length of 2250 end at 4250, beyond a span of 2000. Load types run from 0 to
            // LT_TRAPEZOID inclusive.
            if (CLastKBRec* loadCase = LoadCase())
                m_model.AddLoad(loadCase, Pick(LT_TRAPEZOID + 1), Pick(m_model.SpanCount()), Position(),
                                Length() / 4.0f, Intensity(), Intensity());
            break;
        // Four of the 26 numbers lead here, so loads are edited more often than other records. The
        // kind of edit is a fresh draw and does not depend on the case number.
        case 13:
        case 14:
        case 15:
        case 16:
            EditLoad(Pick(4));
            break;
        case 17:
            // The combination and its first entry are made in the same edit, so one undo step has
            // to take back both.
            if (CLastKBRec* loadCase = LoadCase())
                m_model.AddEntry(m_model.AddCombination(Pick(2) ? KB_KIND_ULS : KB_KIND_SLS), loadCase, Pick(3),
                                 1.0f + static_cast<float>(Pick(6)) / 10.0f, 1.0f);
            break;
        case 18:
            if (Count(m_model.run->GetCombinations()) > 0)
                m_model.run->GetCombinations()->RemoveAtIndex(Pick(Count(m_model.run->GetCombinations())));
            break;
        case 19:
            // The condition draws a load case only to learn that there is one; the call below
            // draws again and may use another. The second draw cannot be null, as the list has not
            // changed in between.
            if (CKombKBRec* combination = Combination(); combination && LoadCase())
                m_model.AddEntry(combination, LoadCase(), Pick(3), 1.5f, 1.0f);
            break;
        case 20:
            if (CKombKBRec* combination = Combination(); combination && Count(combination->GetEntries()) > 0)
                combination->GetEntries()->RemoveAtIndex(Pick(Count(combination->GetEntries())));
            break;
        case 21:
            if (CKombKBRec* combination = Combination(); combination && Count(combination->GetEntries()) > 0) {
                CQvRecord* entry = Any(combination->GetEntries());
                if (Pick(2))
                    entry->SetFloat(1.0f + static_cast<float>(Pick(6)) / 10.0f, kTyped, nullptr, EK_MAX_FACTOR);
                else
                    entry->SetInt(Pick(3), kTyped, nullptr, EK_CRITERION);
            }
            break;
        case 22: {
            // The messages are collected because the generation asks for them and are then
            // dropped; only the change to the model matters here.
            CCalcMessages messages;
            if (Pick(2))
                static_cast<CKombinasjonerKBList*>(m_model.run->GetCombinations())->GenerateUlsCombinations(messages);
            else
                static_cast<CKombinasjonerKBList*>(m_model.run->GetCombinations())->GenerateSlsCombinations(messages);
            break;
        }
        case 23:
            if (CLastKBRec* loadCase = LoadCase())
                loadCase->SetInt(Pick(2), kTyped, nullptr, LK_DOMINANT);
            break;
        case 24:
            m_model.run->GetFirstMaterial()->SetFloat(20000.0f + static_cast<float>(Pick(20)) * 1000.0f, kTyped,
                                                      nullptr, GM_E);
            break;
        default:
            // Drawn without asking whether the case exists, so adding it twice or removing one
            // that is absent is also tried.
            if (Pick(2))
                m_model.run->GetLoadCaseList()->AddSelfWeightCase();
            else
                m_model.run->GetLoadCaseList()->RemoveSelfWeightCase();
            break;
        }
    }

private:
    // Both bounds of the distribution are inclusive, hence count - 1. The count must be at least
    // 1: with 0 the upper bound would lie below the lower one, which the distribution does not
    // allow.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    // A missing list counts as empty, so one comparison with 0 covers both before Pick or Any is
    // called.
    static int Count(const CQvRecordList* list) { return list ? list->GetCount() : 0; }
    // Needs a list, but accepts an empty one and answers null without drawing.
    CQvRecord* Any(const CQvRecordList* list)
    {
        return list->GetCount() ? list->GetAt(Pick(list->GetCount())) : nullptr;
    }
    float Length() { return 1000.0f * static_cast<float>(2 + Pick(8)); }
    float Position() { return 250.0f * static_cast<float>(Pick(9)); }
    float Intensity() { return 5.0f * static_cast<float>(1 + Pick(20)); }
    CQvRecord* Node() { return m_model.Node(Pick(m_model.NodeCount())); }
    CLastKBRec* LoadCase() { return static_cast<CLastKBRec*>(Any(m_model.run->GetLoadCases())); }
    CKombKBRec* Combination() { return static_cast<CKombKBRec*>(Any(m_model.run->GetCombinations())); }

    // Deletes a load, types a value, changes its type or moves it to
    // another span.
    void EditLoad(int how)
    {
        // The load case is drawn first and the load within it, so a load case without loads ends
        // the edit even when others have some.
        CLastKBRec* loadCase = LoadCase();
        CQvRecordList* loads = loadCase ? loadCase->GetLoads() : nullptr;
        if (!loads || loads->GetCount() == 0)
            return;
        CQvRecord* load = Any(loads);
        switch (how) {
        case 0:
            // The list removes by index, so the drawn record is looked up again.
            loads->RemoveAtIndex(loads->IndexOf(load));
            break;
        case 1: {
            const int fields[] = {EL_X1, EL_LENGTH, EL_Q1, EL_Q2};
            const int field = fields[Pick(4)];
            // Positions and lengths come from 0 to 2000 in steps of 250, so a length can become 0;
            // intensities come from 5 to 100.
            load->SetFloat(field == EL_X1 || field == EL_LENGTH ? Position() : Intensity(), kTyped, nullptr, field);
            break;
        }
        case 2:
            load->SetInt(Pick(LT_TRAPEZOID + 1), kTyped, nullptr, EL_TYPE);
            break;
        default:
            // The drawn span can be the one the load already has. The load stays in the list of
            // its load case; only the pointer is set.
            load->SetRecordPtr(m_model.Span(Pick(m_model.SpanCount())), kTyped, nullptr, EL_SPAN);
            break;
        }
    }

    BeamModel& m_model;
    std::mt19937 m_random;
};

} // namespace

TEST(BeamUndoReplay, DroppingTheOldestActionLeavesNoStepOnTheLoadItDeleted)
{
    // The oldest action deletes the point load on the second span; the
    // newest deletes that span, which clears the deleted load's pointer to
    // it. With 99 actions between them the oldest goes as the newest comes.
    for (const int fillers : {98, 99}) {
        // 98 fillers make 1 + 98 + 1 = 100 actions, which still fit, so undoing reaches the
        // deletion of the load. 99 make 101, one more than the stack keeps.
        SCOPED_TRACE(fillers);
        BeamModel model;
        BuildThreeSpans(model);
        UndoReplay replay(*model.doc.GetUndoList(), [&] { return BeamBytes(model); });
        ASSERT_TRUE(replay.Act(IDS_QV_ACTION_DELETE, [&] {
            static_cast<CLastKBRec*>(model.run->GetLoadCases()->GetAt(0))->GetLoads()->RemoveAtIndex(0);
        }));
        for (int i = 1; i <= fillers; ++i)
            ASSERT_TRUE(replay.Act(IDS_QV_ACTION_WRITE_DATA, [&] {
                // Counting from 1 gives each filler a spring unlike the one before (1e9, 2e9,
                // 3e9), so none of them repeats the value already there.
                model.Node(1)->SetFloat(1.0e9f * static_cast<float>(i), kTyped, nullptr, KO_SPRING);
            }));
        ASSERT_TRUE(replay.Act(IDS_QV_ACTION_DELETE, [&] { model.run->GetSpans()->RemoveAtIndex(1); }));
        // The result is a text that is empty on success; comparing it with "" prints the text when
        // a step fails.
        EXPECT_EQ(replay.UndoAndRedoAll(), "");
    }
}

TEST(BeamUndoReplay, ASelfWeightCaseThatCannotBeMadeLeavesAnActionItJoinsAsItWas)
{
    // Without a weight of the material the case goes again at once; inside
    // a dialog's action, that action undoes and redoes what it holds.
    BeamModel model;
    BuildThreeSpans(model);
    // Set before the replay is made, so the zero weight belongs to the starting state and is not
    // one of the actions.
    model.run->GetFirstMaterial()->PutFloat(0.0f, GM_WEIGHT);
    UndoReplay replay(*model.doc.GetUndoList(), [&] { return BeamBytes(model); });
    ASSERT_TRUE(replay.Act(IDS_QV_ACTION_PROPERTIES, [&] {
        // The change from 5000 to 7000 gives the action something of its own to keep when the
        // self-weight case fails inside it.
        model.Span(0)->SetFloat(7000.0f, kTyped, nullptr, SB_LENGTH);
        EXPECT_EQ(model.run->GetLoadCaseList()->AddSelfWeightCase(), 0);
    }));
    // Here the failed attempt is all the action contains, so whether it counts as an action is
    // left unchecked, unlike above.
    replay.Act(IDS_QV_ACTION_PROPERTIES, [&] { model.run->GetLoadCaseList()->AddSelfWeightCase(); });
    EXPECT_FALSE(model.run->GetLoadCaseList()->HasSelfWeightCase());
    EXPECT_EQ(replay.UndoAndRedoAll(), "");
}

// The parameter is the seed of the editor, so each seed runs as a test of its own on a new beam.
class BeamRandomUndo : public testing::TestWithParam<unsigned> {};

TEST_P(BeamRandomUndo, EveryStepOfUndoAndRedoWritesTheBytesOfTheModelItGivesBack)
{
    BeamModel model;
    BuildThreeSpans(model);
    RandomBeamEditor editor(model, GetParam());
    UndoReplay replay(*model.doc.GetUndoList(), [&] { return BeamBytes(model); });
    // The stack keeps 100 actions, so up to 19 of the 120 edits may change nothing and the oldest
    // action is still pushed out.
    EXPECT_EQ(replay.EditThenUndoAndRedo(120, [&] { editor.Edit(); }), "");
}

// The seeds are fixed so that a failure can be run again; another value adds another sequence of
// edits.
INSTANTIATE_TEST_SUITE_P(Seeds, BeamRandomUndo, testing::Values(1u, 2u, 3u));
