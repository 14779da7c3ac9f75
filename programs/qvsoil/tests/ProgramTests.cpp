// The geotechnics program started as its main starts it: its values, new
// documents of each model with their project trees, the model commands and
// their marks, documents saved and opened again, and the main frame.
#include "SoilProgram.h"

#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/CGeot3WaySplitter.h"
#include "programs/qvsoil/CGeotTreeControlView.h"
#include "programs/qvsoil/SoilShellIds.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

TEST_F(SoilProgram, AModelCommandOpensANewDocumentOfThatModel)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(MainFrame(), nullptr);
    Command(ID_QVSOIL_MODEL_FOOTING);
    for (const auto& r : TestResponder().Shown())
        printf("shown: %s\n", static_cast<LPCTSTR>(r.text));
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetRunRecord()->GetModel(), GT_MODEL_FOOTING);
    EXPECT_TRUE(TestResponder().Shown().empty());
    for (const std::string& text : TreeTexts())
        printf("%s\n", text.c_str());
}
