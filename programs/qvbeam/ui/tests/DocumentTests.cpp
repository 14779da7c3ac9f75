// The beam design document's own answers: the warnings of a calculation
// and the reinforcement editor's pending recalculation after undo and redo.
#include "BeamProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"

#include <string>

namespace {

using BeamDocument = BeamProgram;

} // namespace

// Checks the mapping from a single warning bit to a string id. With 0 as second argument
// GetCalcStepText gives the id of the warning's text, for example 0x800 gives 20023; with 1 it
// gives 0 for the same bit. The rows 0x40 and 0x2000 expect id 0 both times.
TEST_F(BeamDocument, TheWarningsOfACalculationByTheirBit)
{
    ASSERT_TRUE(Start());
    CQvBeamDoc* document = NewDocument(QB_MODEL_BEAM);
    ASSERT_NE(document, nullptr);
    const struct {
        int bit;
        int id;
        const char* text;
    } warnings[] = {
        {0x20, 20021, "Trykkbruddkapasiteten overskredet"},
        {0x400, 20022, "Momentkapasiteten er overskredet"},
        {0x800, 20023, "Skjærkapasiteten er overskredet"},
        {0x1000, 20024, "Risskapasiteten er overskredet"},
        {0x200000, 20026, "Vennligst bruk samme fortegn for påført moment og grenseverdi!"},
        {0x40, 0, nullptr},
        {0x2000, 0, nullptr},
    };
    for (const auto& w : warnings) {
        SCOPED_TRACE(w.bit);
        EXPECT_EQ(document->GetCalcStepText(w.bit, 0), w.id);
        // The detailed warnings have no text of their own.
        EXPECT_EQ(document->GetCalcStepText(w.bit, 1), 0);
        // A null text marks the rows whose id is 0, where there is no string to load and compare.
        if (w.text) {
            EXPECT_EQ(LoadStringText(static_cast<UINT>(w.id)), w.text);
        }
    }
}

TEST_F(BeamDocument, UndoAndRedoMakeThePendingRecalculation)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    auto* span = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0));
    CQvUndoList* undo = ActiveDocument()->GetUndoList();
    ASSERT_NE(undo, nullptr);
    // The change of length is bracketed as one action, so the undo command below has exactly this
    // edit to take back.
    undo->BeginAction(IDS_QV_ACTION_INSERT);
    ASSERT_TRUE(span->SetFloat(5000.0f, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, SB_LENGTH));
    undo->EndAction();
    // Undo must come first, since redo has nothing to do until something is undone. The pending
    // mark is set again in each round because the command before it cleared it.
    for (UINT command : {ID_EDIT_UNDO, ID_EDIT_REDO}) {
        SCOPED_TRACE(command);
        Run()->SetRecalcPending(1);
        ASSERT_TRUE(Enabled(command));
        Command(command);
        EXPECT_EQ(Run()->IsRecalcPending(), 0);
    }
    // Undo followed by redo ends at the edited length, not at the length the span was built with.
    EXPECT_FLOAT_EQ(span->GetFloat(SB_LENGTH), 5000.0f);
}
