// Undo and redo of a punching document, checked against its bytes: random
// edits of the material, the slab, the load area, the plate edges, the
// loads, the openings, the tension bars and the punching reinforcement,
// each one action with the model written after it; then everything the
// undo stack keeps undone and redone, each step writing the bytes of the
// model it gives back.
#include "PunchModel.h"

#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/testmodel/RandomTyping.h"
#include "framework/model/testmodel/UndoReplay.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <gtest/gtest.h>

namespace {

// Edits as a user makes them in the tables, forms and the graphic editor.
class RandomPunchEditor {
public:
    RandomPunchEditor(PunchModel& model, unsigned seed) : m_model(model), m_typing(seed) {}

    void Edit()
    {
        const int kinds[] = {QP_KIND_X, QP_KIND_Z, QP_KIND_OBLIQUE};
        switch (Pick(10)) {
        case 0:
            m_typing.Type(m_model.run->GetMaterial(), kTyped);
            break;
        case 1:
            m_typing.Type(m_model.run->GetSectionGeometry(), kTyped);
            break;
        case 2:
            m_typing.Type(m_model.LoadArea() ? m_model.LoadArea()->GetShape() : nullptr, kTyped);
            break;
        case 3:
            m_typing.Type(m_model.Model(), kTyped);
            break;
        case 4:
        case 5:
            EditRows(m_model.run->GetLoads());
            break;
        case 6:
            EditRows(m_model.run->GetOpenings());
            break;
        case 7:
            EditRows(m_model.run->GetTensionReinforcement(kinds[Pick(2)]));
            break;
        case 8:
            EditRows(m_model.run->GetShearReinforcement(kinds[Pick(3)]));
            break;
        default:
            m_typing.Type(m_model.run->GetPunchingData(), kTyped);
            break;
        }
    }

private:
    int Pick(int count) { return m_typing.Pick(count); }
    void EditRows(CQvRecordList* list) { m_typing.EditRows(list, kTyped); }

    PunchModel& m_model;
    RandomTyping m_typing;
};

} // namespace

class PunchRandomUndo : public testing::TestWithParam<unsigned> {};

TEST_P(PunchRandomUndo, EveryStepOfUndoAndRedoWritesTheBytesOfTheModelItGivesBack)
{
    PunchModel model;
    model.SetUpColumn();
    model.AddLoad(500.0f);
    model.doc.GetUndoList()->Clear();
    RandomPunchEditor editor(model, GetParam());
    UndoReplay replay(*model.doc.GetUndoList(), [&] { return StoreRecord(*model.run, model.doc); });
    EXPECT_EQ(replay.EditThenUndoAndRedo(120, [&] { editor.Edit(); }), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, PunchRandomUndo, testing::Values(1u, 2u, 3u));
