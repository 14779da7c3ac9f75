// "Generer &Bøyeliste": the options dialog, then the file name, then the
// ".vrl" file; the document keeps its own name, path and modified flag.
#include "BeamProgram.h"

#include "platform/base/CFile.h"
#include "platform/base/MessageBox.h"
#include "platform/dialog/CFileDialog.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"
#include "programs/qvbeam/ui/BendingScheduleUiResources.h"
#include "programs/qvbeam/ui/CBoyeListeKonvDial.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"

#include <string>
#include <vector>

namespace {

using BeamBendingSchedule = BeamProgram;

// The bytes of a file, empty when it cannot be read.
bool Exists(const CString& path)
{
    // Existence is tested by opening for reading, so a file that is there but cannot be opened
    // counts as missing.
    CFile file;
    return file.Open(path, CFile::modeRead);
}

// The options dialog closed with the button, the slab width seen.
void AnswerOptions(int button, bool* slabWidthShown = nullptr)
{
    // Set up before the command is sent, because the command blocks in the dialog's modal loop
    // until something inside that loop answers. The pointer is copied into the work, so the
    // variable it leads to must live until the command returns.
    WhenModalLoopRuns([button, slabWidthShown] {
        auto* dialog = OpenDialog<CBoyeListeKonvDial>();
        ASSERT_NE(dialog, nullptr);
        // Read before the button is sent, while the dialog's controls still exist. The style bit
        // tells whether the control itself is shown, whatever the state of its parent windows.
        if (slabWidthShown)
            *slabWidthShown = (dialog->GetDlgItem(IDC_QB_SLAB_WIDTH)->GetStyle() & WS_VISIBLE) != 0;
        dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
    });
}

} // namespace

// Runs the whole command on a saved beam document: options, file name, file. Afterwards it
// compares the document's path, modified flag and bytes on disk with those from before.
TEST_F(BeamBendingSchedule, TheScheduleIsWrittenAndTheDocumentKeepsItsNameAndChanges)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    // The seven values go to fields 0 to 6 in order, so fields 2, 4 and 5 are on. ChooseOptions
    // reads seven entries, so the list must hold that many.
    ChooseOptions({0, 0, 1, 0, 1, 1, 0}, BB_MODE_DESIGN);
    Calculate();
    const CString document = m_folder + "/bjelke æøå.qv3";
    ASSERT_TRUE(ActiveDocument()->OnSaveDocument(document));
    // OnSaveDocument is called directly here, so the test gives the document its path itself. The
    // name proposed for the schedule comes from it: "bjelke æøå.qv3" leads to "bjelke æøå.vrl".
    ActiveDocument()->SetPathName(document);
    const std::string saved = FileText(document);
    // Set after the save, so that a schedule command that cleared the flag would be noticed at the
    // end.
    ActiveDocument()->SetModifiedFlag(TRUE);
    EXPECT_TRUE(Enabled(ID_QVB_BENDING_SCHEDULE));

    TestFileDialogs().Reset();
    // Answered without an extension; the file is read back below with ".vrl" added.
    TestFileDialogs().Answer(m_folder + "/bøyeliste æøå");
    // Starts as the opposite of the expected value, so the check fails if the dialog was never
    // seen.
    bool slabWidthShown = true;
    AnswerOptions(IDOK, &slabWidthShown);
    Command(ID_QVB_BENDING_SCHEDULE);
    EXPECT_FALSE(slabWidthShown);
    ASSERT_EQ(TestFileDialogs().Shown().size(), 1u);
    const FileDialogRequest& request = TestFileDialogs().Shown()[0];
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.defaultExtension, "vrl");
    EXPECT_EQ(request.initialPath, m_folder + "/bjelke æøå.vrl");

    const std::string schedule = FileText(m_folder + "/bøyeliste æøå.vrl");
    // A reverse search from position 0 can match only at the start, so 0 means that the text
    // begins with the marker.
    EXPECT_EQ(schedule.rfind("[VRL-START]\r\n", 0), 0u);
    EXPECT_NE(schedule.find("\r\nPROG = Rarizevideza versjon 6.22.0\r\nVER = 1\r\n[BARS]\r\nBAR1 = 1; "), std::string::npos);
    // The end marker is nine characters and the line break two, which gives the 11 taken from the
    // end.
    EXPECT_EQ(schedule.substr(schedule.size() - 11), "[VRL-END]\r\n");
    EXPECT_TRUE(TestResponder().Shown().empty());

    EXPECT_EQ(ActiveDocument()->GetPathName(), document);
    EXPECT_TRUE(ActiveDocument()->IsModified());
    EXPECT_EQ(FileText(document), saved);
}

TEST_F(BeamBendingSchedule, CancelWritesNothingAndATypedDocumentNameIsNotOverwritten)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_SLAB), nullptr);
    BuildTwoSpanBeam();
    const CString document = m_folder + "/dekke.qv3";
    ASSERT_TRUE(ActiveDocument()->OnSaveDocument(document));
    ActiveDocument()->SetPathName(document);
    ActiveDocument()->SetModifiedFlag(FALSE);
    const std::string saved = FileText(document);

    TestFileDialogs().Reset();
    bool slabWidthShown = false;
    AnswerOptions(IDCANCEL, &slabWidthShown);
    Command(ID_QVB_BENDING_SCHEDULE);
    EXPECT_TRUE(slabWidthShown);
    // Cancelling the options ends the command before a file name is asked for.
    EXPECT_TRUE(TestFileDialogs().Shown().empty());
    EXPECT_FALSE(ActiveDocument()->IsModified());
    EXPECT_FALSE(Exists(m_folder + "/dekke.vrl"));

    // The name of a document typed into the save dialog: the schedule goes
    // beside it, the document stays.
    TestFileDialogs().Answer(document);
    // The typed name already ends in ".qv3", yet ".vrl" is still added: "dekke.qv3" becomes
    // "dekke.qv3.vrl", and the document's own file is not touched.
    AnswerOptions(IDOK);
    Command(ID_QVB_BENDING_SCHEDULE);
    EXPECT_EQ(FileText(document), saved);
    EXPECT_EQ(FileText(document + ".vrl").rfind("[VRL-START]\r\n", 0), 0u);
    EXPECT_TRUE(ActiveDocument()->GetPathName() == document);
}

TEST_F(BeamBendingSchedule, AFileThatCannotBeWrittenIsToldAndNothingIsLeft)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    // The test never creates the folder "mangler", so the file cannot be opened for writing.
    const CString target = m_folder + "/mangler/bøyeliste.vrl";
    TestResponder().Reset();
    // Called directly, without the two dialogs, so the single message counted below comes from the
    // writing itself.
    EXPECT_FALSE(ActiveDocument()->WriteBendingScheduleFile(target));
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_FALSE(Exists(target));
}
