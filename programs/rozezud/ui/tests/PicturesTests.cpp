// Pictures of rozezud's windows for a look: every input page of both
// elements, and the project dialog.
#include "programs/rozezud/ui/tests/RozezudProgram.h"

#include "programs/rozezud/ui/CInputPage.h"
#include "programs/rozezud/ui/RozezudIds.h"

using RozezudPictures = RozezudProgram;

// Starts the program, walks through the five input pages of the frame corner and then of the
// corbel, and either saves a picture of each page or checks that its texts fit. Start leaves a
// frame corner open, so only the corbel needs a command to create it.
TEST_F(RozezudPictures, EveryInputPage)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1000, 800);
    ActiveFrame()->MDIMaximize();
    Process();
    // Names follow the tab order, which differs between the elements: "beregning" is first here
    // and last for the corbel.
    const char* const frameNames[] = {"beregning", "geometri", "materiale", "armering", "belastning"};
    for (int tab = 0; tab < 5; ++tab) {
        CInputPage* page = ShowTab(tab);
        ASSERT_NE(page, nullptr);
        Picture(ActiveInputView(), (std::string("rozezud-rammeknute-") + frameNames[tab]).c_str());
    }
    Command(ID_NEW_CORBEL);
    ActiveFrame()->MDIMaximize();
    Process();
    const char* const corbelNames[] = {"geometri", "materiale", "armeringstype", "belastning", "beregning"};
    for (int tab = 0; tab < 5; ++tab) {
        CInputPage* page = ShowTab(tab);
        ASSERT_NE(page, nullptr);
        Picture(ActiveInputView(), (std::string("rozezud-konsoll-") + corbelNames[tab]).c_str());
    }
}

// Every label, button, check box and radio button an input page shows has
// the room for its whole text.
TEST_F(RozezudPictures, NoTextOfAPageIsClipped)
{
    ASSERT_TRUE(Start());
    for (UINT element : {ID_NEW_FRAME_CORNER, ID_NEW_CORBEL}) {
        if (element == ID_NEW_CORBEL)
            Command(ID_NEW_CORBEL);
        for (int tab = 0; tab < 5; ++tab) {
            CInputPage* page = ShowTab(tab);
            ASSERT_NE(page, nullptr);
            for (CWnd* child = page->GetWindow(GW_CHILD); child; child = child->GetNextWindow()) {
                // Looks at the control's own style bit, so controls the page keeps hidden are not
                // measured.
                if (!(child->GetStyle() & WS_VISIBLE))
                    continue;
                CString text;
                child->GetWindowText(text);
                // An expectation, not an assertion, so one run reports every clipped text with its
                // page.
                EXPECT_TRUE(TestTextFits(child->GetSafeHwnd()))
                    << page->GetCaption().c_str() << ": \"" << text.c_str() << "\"";
            }
        }
    }
}
