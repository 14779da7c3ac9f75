// The documents of the section program through its application and main
// frame: "Nytt dokument" with the help pane, the Modell commands, and
// printing the document of the active window (the project tree, the Data
// and Resultater commands, the reading of older files and the window of
// results are its windows' tests).
#include "SectProgram.h"

#include "framework/model/CKjoringRecord.h"
#include "framework/ui/CHelpAllView.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/OpenDialog.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectTypes.h"
#include "programs/qvsect/shell/CMainFrame.h"
#include "programs/qvsect/ui/CBetan3WaySplitter.h"
#include "programs/qvsect/ui/CVelgModellDialog.h"
#include "programs/qvsect/ui/SectUiIds.h"

class SectDocuments : public SectProgram {};

TEST_F(SectDocuments, NewDocumentRenamesTheKindInTheContentText)
{
    ASSERT_TRUE(Start());
    m_app->SetNextModel(SK_RECT_BEAM, "Rektangulært bjelketverrsnitt 12");
    bool shown = false;
    WhenModalLoopRuns([&shown] {
        auto* dialog = OpenDialog<CVelgModellDialog>();
        ASSERT_NE(dialog, nullptr);
        shown = true;
        CString caption;
        dialog->GetWindowText(caption);
        EXPECT_EQ(caption, "Nytt dokument");
        EXPECT_EQ(dialog->GetCheckedRadioButton(IDC_QS_FIRST_KIND, IDC_QS_LAST_KIND), 2081);
        CString text;
        dialog->GetDlgItemText(IDC_QS_CONTENTS, text);
        EXPECT_EQ(text, "Rektangulært bjelketverrsnitt 12");
        SectProgram::Picture(dialog, "qvsect-nytt-dokument");
        ClickTestWindow(dialog->GetDlgItem(2085)->m_hWnd);
        ProcessTestEvents();
        dialog->GetDlgItemText(IDC_QS_CONTENTS, text);
        EXPECT_EQ(text, "Sirkulært søyletverrsnitt 12");
        dialog->SendMessage(WM_COMMAND, IDOK);
    });
    Command(ID_FILE_NEW);
    ASSERT_TRUE(shown);
    ASSERT_NE(Run(), nullptr);
    EXPECT_EQ(Run()->GetKind(), SK_ROUND_COLUMN);
    EXPECT_EQ(ActiveDocument()->GetContents(), "Sirkulært søyletverrsnitt 12");
    EXPECT_EQ(ActiveDocument()->GetDescription(), "Sirkulært søyletverrsnitt 12");
    EXPECT_EQ(Run()->GetString(KJ_HEADING), "Sirkulært søyletverrsnitt 12");
    const std::vector<std::string> tree = TreeTexts();
    EXPECT_NE(std::find(tree.begin(), tree.end(), "  Resultater for søyler"), tree.end());

    // A text that starts with no kind's name stays as it is; Avbryt makes
    // no document.
    EXPECT_EQ(CVelgModellDialog::RenameContents("Pos. 12 søyle", SK_SLAB), "Pos. 12 søyle");
    const int documents = m_app->GetOpenDocumentCount();
    WhenModalLoopRuns([] { OpenDialog<CVelgModellDialog>()->SendMessage(WM_COMMAND, IDCANCEL); });
    Command(ID_FILE_NEW);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), documents);
}

TEST_F(SectDocuments, TheHelpPaneOfNyttDokumentDescribesTheKindChosen)
{
    // The rectangular beam chosen when the dialog opens, then the circular
    // column clicked: the pane's help text is that of the kind chosen.
    ASSERT_TRUE(Start());
    m_app->SetNextModel(SK_RECT_BEAM, "");
    auto* main = dynamic_cast<CMainFrame*>(MainFrame());
    ASSERT_NE(main, nullptr);
    const auto paneText = [main] {
        auto* row = dynamic_cast<CHelpAllView*>(main->GetHelpPaneWindow().GetRowView(1));
        CString text;
        if (row && row->GetTextWindow())
            row->GetTextWindow()->GetWindowText(text);
        return text;
    };
    const auto described = [](int kind) {
        const CString prompt = LoadStringText(CQvSectApp::ModelCommandOf(kind));
        return prompt.Left(prompt.Find('\n'));
    };
    bool shown = false;
    WhenModalLoopRuns([&] {
        auto* dialog = OpenDialog<CVelgModellDialog>();
        ASSERT_NE(dialog, nullptr);
        shown = true;
        ProcessTestEvents();
        EXPECT_EQ(dialog->GetCheckedRadioButton(IDC_QS_FIRST_KIND, IDC_QS_LAST_KIND), 2081);
        EXPECT_NE(paneText().Find(described(SK_RECT_BEAM)), -1) << paneText().c_str();
        ClickTestWindow(dialog->GetDlgItem(2085)->m_hWnd);
        ProcessTestEvents();
        EXPECT_NE(paneText().Find(described(SK_ROUND_COLUMN)), -1) << paneText().c_str();
        dialog->SendMessage(WM_COMMAND, IDCANCEL);
    });
    Command(ID_FILE_NEW);
    EXPECT_TRUE(shown);
}

TEST_F(SectDocuments, AModelCommandMakesItsKindWithoutADialogAndIsTicked)
{
    ASSERT_TRUE(Start());
    TestResponder().Reset();
    Command(ID_QS_NEW_SINGLE_WALL);
    ASSERT_NE(Run(), nullptr);
    EXPECT_EQ(Run()->GetKind(), SK_SINGLE_WALL);
    EXPECT_EQ(ActiveDocument()->GetContents(), "Enkeltarmert vegg");
    EXPECT_TRUE(TestResponder().Shown().empty());
    for (const int kind : kSectKinds) {
        const UINT command = CQvSectApp::ModelCommandOf(kind);
        EXPECT_TRUE(IsEnabled(command)) << kind;
        EXPECT_EQ(IsChecked(command), kind == SK_SINGLE_WALL) << kind;
    }
}

TEST_F(SectDocuments, PrintAndPreviewWorkOnTheDocumentOfTheActiveWindow)
{
    // Whichever pane of the document window is active, its tree or a form
    // or grid; without a document window there is nothing to print.
    ASSERT_TRUE(Start());
    const UINT commands[] = {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW};
    for (const UINT command : commands)
        EXPECT_FALSE(IsEnabled(command)) << command;
    NewDocument(SK_RECT_COLUMN);
    for (const UINT part : {ID_QS_GEOMETRY, ID_QS_CAPACITY_RESULTS, ID_QS_REINFORCEMENT}) {
        Command(part);
        for (const bool treeActive : {false, true}) {
            if (treeActive)
                ActiveFrame()->SetActiveView(ActiveFrame()->GetTreeView());
            else if (auto* pane = dynamic_cast<CView*>(UpperPane()))
                ActiveFrame()->SetActiveView(pane);
            Process();
            for (const UINT command : commands)
                EXPECT_TRUE(IsEnabled(command)) << part << " " << command << " " << treeActive;
        }
    }
}
