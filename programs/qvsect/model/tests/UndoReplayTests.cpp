// Undo and redo of a section document, checked against its bytes: random
// edits of every element kind (the material, the geometry with the corners
// of an arbitrary section, the member, the general reinforcement data, the
// bar groups and stirrups, the section forces, the calculation choices),
// each one action with the model written after it; then
// everything the undo stack keeps undone and redone, each step writing the
// bytes of the model it gives back.
#include "SectModel.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/testmodel/RandomTyping.h"
#include "framework/model/testmodel/UndoReplay.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Edits as a user makes them in the forms and tables of the element.
class RandomSectEditor {
public:
    RandomSectEditor(SectModel& model, unsigned seed) : m_model(model), m_typing(seed) {}

    void Edit()
    {
        switch (Pick(10)) {
        case 0:
        case 1:
            m_typing.Type(m_model.run->GetMaterial(), kTyped);
            break;
        case 2:
            m_typing.Type(m_model.run->GetGeometry(), kTyped);
            break;
        case 3:
            EditRows(m_model.run->GetGeometry() ? *m_model.run->GetGeometry()->GetChildList(CM_LIST_POLYGON_POINTS)
                                                : nullptr);
            break;
        case 4:
            m_typing.Type(m_model.run->GetGeneralReinforcement(), kTyped);
            break;
        case 5:
            m_typing.Type(m_model.run->GetMember(), kTyped, {SB_LENGTH});
            break;
        case 6: {
            const int groups[] = {CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP, CM_LIST_GIVEN_FLANGE, CP_LIST_GIVEN_BARS,
                                  CM_LIST_GIVEN_STIRRUPS};
            EditRows(m_model.List(groups[Pick(5)]));
            break;
        }
        case 7:
        case 8:
            EditRows(m_model.List(Pick(2) ? ST_LIST_CAPACITY_SECTIONS : ST_LIST_CRACK_SECTIONS));
            break;
        default:
            m_typing.Type(m_model.Options(), kTyped);
            break;
        }
    }

private:
    int Pick(int count) { return m_typing.Pick(count); }
    void EditRows(CQvRecordList* list) { m_typing.EditRows(list, kTyped); }

    SectModel& m_model;
    RandomTyping m_typing;
};

} // namespace

class SectRandomUndo : public testing::TestWithParam<std::tuple<int, unsigned>> {};

TEST_P(SectRandomUndo, EveryStepOfUndoAndRedoWritesTheBytesOfTheModelItGivesBack)
{
    const auto [kind, seed] = GetParam();
    SectModel model(kind);
    RandomSectEditor editor(model, seed);
    UndoReplay replay(*model.doc.GetUndoList(), [&] { return StoreModel(model); });
    EXPECT_EQ(replay.EditThenUndoAndRedo(120, [&] { editor.Edit(); }), "");
}

INSTANTIATE_TEST_SUITE_P(KindsAndSeeds, SectRandomUndo,
                         testing::Combine(testing::ValuesIn(kSectKinds), testing::Values(1u, 2u)));
