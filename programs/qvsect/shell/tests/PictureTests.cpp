// The program's main window as the user sees it, saved as pictures: as it
// opens, and with a lit schematic in its help pane (the panes of every
// kind and the corner editor are its windows' pictures).
#include "SectProgram.h"

#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "programs/qvsect/model/SectKinds.h"

class SectPictures : public SectProgram {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
};

TEST_F(SectPictures, TheMainWindowAsItOpens)
{
    Process();
    Picture(MainFrame(), "qvsect-oppstart");
}

TEST_F(SectPictures, TheMainWindowWithALitSchematic)
{
    NewDocument(SK_RECT_BEAM);
    Maximise();
    ASSERT_TRUE(SelectTreeItem("Rektangulært bjelketverrsnitt"));
    // The width in the form: "b" lit in the help pane's sketch.
    UpperPane()->GetDlgItem(1140)->SetFocus();
    Process();
    Picture(MainFrame(), "qvsect-hovedvindu");
    ASSERT_TRUE(SelectTreeItem("Armering"));
    ASSERT_TRUE(SelectTreeItem("Armering"));
    UpperPane()->GetDlgItem(IDC_QS_STIRRUP_DIAMETER)->SetFocus();
    Process();
    Picture(MainFrame(), "qvsect-hovedvindu-armering");
}
