// A punching file whose plate edge is no number and whose calculation state
// holds a bit no step has: opened as the user opens it, the edge takes its
// field's default, the state keeps only the step's bit, one message names
// what was found, and the document counts as changed.
#include "PunchProgram.h"

#include "framework/app/testprogram/DamagedFileTest.h"

#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using PunchDamagedFiles = PunchProgram;

} // namespace

TEST_F(PunchDamagedFiles, ANumberTypingWouldRefuseTakesItsDefaultAndIsToldOnce)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    Run()->GetPlateModel()->PutFloat(std::numeric_limits<float>::quiet_NaN(), SP_LEFT);
    ActiveDocument()->SetCalcState(QP_CALC_PUNCHING | 0x40000);
    const CString file = m_folder + "/skadet.qv4";
    ASSERT_TRUE(ActiveDocument()->DoSave(file));
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(ActiveDocument(), nullptr);

    TestResponder().Reset();
    auto* opened = dynamic_cast<CQvPunchDoc*>(OpenFile(file));
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(std::isfinite(Run()->GetPlateModel()->GetFloat(SP_LEFT)));
    EXPECT_TRUE(opened->IsModified());
    EXPECT_EQ(opened->GetCalcState() & ~QP_CALC_PUNCHING, 0);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text,
              CString("Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor grensene. De er satt "
                      "til standardverdien:\nCStatGjenPlate, felt ") +
                  std::to_string(SP_LEFT).c_str() + ": ikke et tall");
}

namespace {

class PunchSavedFiles : public DamagedFileTest<PunchProgram, CQvPunchDoc> {
protected:
    PunchSavedFiles() : DamagedFileTest("qvpunch", "ui") {}
};

} // namespace

// The documents the program made itself, calculated, and saved (the fuzz
// target's seeds): they open as they were saved.
TEST_F(PunchSavedFiles, ADocumentTheProgramDesignedAndSavedOpensAsSaved)
{
    const char* const files[] = {
        "programs/qvpunch/shell/fuzz/corpus/PunchDocumentFuzzer/column-0",
        "programs/qvpunch/shell/fuzz/corpus/PunchDocumentFuzzer/column-1",
        "programs/qvpunch/shell/fuzz/corpus/PunchDocumentFuzzer/column-2",
        "programs/qvpunch/shell/fuzz/corpus/PunchDocumentFuzzer/new",
    };
    ExpectEachOpensAsSaved(files);
}
