// One service shows every message box; tests answer them in order.
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

TEST(MessageBoxes, ResponderAnswersInOrderAndRecordsTexts)
{
    static const StringTableEntry texts[] = {{27460, "Vil du avbryte beregningen?"}, {57344, "QvBeam"}};
    CStringTableRegistry::Register(texts);
    CMessageBoxResponder& responder = TestResponder();
    responder.Answer(IDNO);
    responder.Answer(IDYES);
    EXPECT_EQ(AfxMessageBox(27460, MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox("Dette gikk til @&* @@£$!"), IDYES);
    ASSERT_EQ(responder.Shown().size(), 2u);
    EXPECT_EQ(responder.Shown()[0].text, "Vil du avbryte beregningen?");
    EXPECT_EQ(responder.Shown()[0].caption, "QvBeam");
    EXPECT_EQ(responder.Shown()[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(responder.Shown()[1].text, "Dette gikk til @&* @@£$!");
    EXPECT_EQ(responder.UnexpectedCount(), 0);
    CStringTableRegistry::Unregister(texts);
}

TEST(MessageBoxes, UnansweredBoxTakesItsDefaultButton)
{
    CMessageBoxResponder& responder = TestResponder();
    EXPECT_EQ(AfxMessageBox("?", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(AfxMessageBox("?", MB_OKCANCEL), IDOK);
    EXPECT_EQ(responder.UnexpectedCount(), 2);
    MessageBeep(static_cast<UINT>(-1));
    EXPECT_EQ(responder.Beeps(), 1);
}
