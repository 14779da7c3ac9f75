// One service shows every message box; tests answer them in order.
#include "platform/base/CalcMessages.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

// Message boxes are answered by a responder instead of a user: answers are queued beforehand, and
// each box takes the oldest one left. A box that finds the queue empty gets its default button and
// is counted as unexpected. Messages from a calculation are first collected in a list and reach
// the same responder when the list is shown. The responder from TestResponder keeps its records
// until Reset, while a responder made locally starts with none.
TEST(MessageBoxes, ResponderAnswersInOrderAndRecordsTexts)
{
    // The first entry is the text asked for by number below, the second becomes the caption of the
    // box. The same array is passed to Unregister at the end.
    static const StringTableEntry texts[] = {{27460, "Vil du avbryte beregningen?"}, {57344, "QvBeam"}};
    CStringTableRegistry::Register(texts);
    CMessageBoxResponder& responder = TestResponder();
    responder.Answer(IDNO);
    responder.Answer(IDYES);
    EXPECT_EQ(AfxMessageBox(27460, MB_YESNO | MB_ICONQUESTION), IDNO);
    // The signs @, & and $ must come through as they are, with no formatting. The queued answer is
    // given back even though no Yes button was asked for.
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
    // The second button of Yes, No and Cancel is No; without a default flag, as in the next box,
    // it is the first.
    EXPECT_EQ(AfxMessageBox("?", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(AfxMessageBox("?", MB_OKCANCEL), IDOK);
    EXPECT_EQ(responder.UnexpectedCount(), 2);
    MessageBeep(static_cast<UINT>(-1));
    EXPECT_EQ(responder.Beeps(), 1);
}

TEST(MessageBoxes, ResetForgetsEverythingAndKeepsNoMemory)
{
    CMessageBoxResponder responder;
    // No answer is queued yet, so this box makes the one unexpected count; the box further down
    // uses up one of the two answers.
    responder.Show({"?", "QvStat", MB_OK});
    responder.Answer(IDOK);
    responder.Answer(IDNO);
    responder.Show({"Disken er full.", "QvStat", MB_OK});
    responder.Beep(0);
    ASSERT_EQ(responder.PendingAnswers(), 1);
    ASSERT_EQ(responder.UnexpectedCount(), 1);
    responder.Reset();
    EXPECT_EQ(responder.PendingAnswers(), 0);
    EXPECT_TRUE(responder.Shown().empty());
    // Clearing a vector keeps its storage, so Reset has to release it as well.
    EXPECT_EQ(responder.Shown().capacity(), 0u);
    EXPECT_EQ(responder.UnexpectedCount(), 0);
    EXPECT_EQ(responder.Beeps(), 0);
    // The next box is unexpected again, not answered by an old answer.
    EXPECT_EQ(responder.Show({"?", "QvStat", MB_YESNO}), IDYES);
    EXPECT_EQ(responder.UnexpectedCount(), 1);
}

TEST(CalcMessages, AreShownByTheCallerInTheirOrderAsTheBoxesTheyStandFor)
{
    CMessageBoxResponder& responder = TestResponder();
    responder.Reset();
    CCalcMessages messages;
    messages.Add("Konvergens ikke oppnådd!");
    CCalcMessages step;
    step.Add("Beregningen avbrytes.", MB_OK | MB_ICONERROR);
    // The messages of the step go in at the end, so one added afterwards comes after them.
    messages.Append(step);
    messages.Add("Sjekk armeringen.", MB_OK | MB_ICONEXCLAMATION);
    // Nothing is shown while the run adds them.
    EXPECT_TRUE(responder.Shown().empty());
    EXPECT_EQ(messages.Texts(),
              (std::vector<CString>{"Konvergens ikke oppnådd!", "Beregningen avbrytes.", "Sjekk armeringen."}));
    messages.Show();
    ASSERT_EQ(responder.Shown().size(), 3u);
    EXPECT_EQ(responder.Texts(), (std::vector<CString>{"Konvergens ikke oppnådd!", "Beregningen avbrytes.",
                                                       "Sjekk armeringen."}));
    // The first message was added without a type and is shown as a plain OK box.
    const UINT types[] = {MB_OK, MB_OK | MB_ICONERROR, MB_OK | MB_ICONEXCLAMATION};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(responder.Shown()[i].type, types[i]) << i;
        EXPECT_EQ(responder.Shown()[i].helpId, 0u) << i;
    }
    // Shown once: a second call shows nothing.
    EXPECT_TRUE(messages.IsEmpty());
    messages.Show();
    EXPECT_EQ(responder.Shown().size(), 3u);
    responder.Reset();
}
