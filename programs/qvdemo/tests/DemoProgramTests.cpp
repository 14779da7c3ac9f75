// QvDemo started as its main starts it: the start-up order of a framework
// program, the document named on the command line or else the most recent
// one, the calculation command on it, and a picture of its main window.
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CAppUserFile.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "programs/qvdemo/CDemoApp.h"
#include "programs/qvdemo/CDemoDoc.h"
#include "programs/qvdemo/CDemoLoad.h"
#include "programs/qvdemo/CDemoResult.h"
#include "programs/qvdemo/CDemoRun.h"
#include "programs/qvdemo/CDemoView.h"
#include "programs/qvdemo/DemoResources.h"
#include "platform/app/DesktopRegistration.h"
#include "platform/base/CFile.h"
#include "platform/gdi/CImageDC.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/app/CRecentFileList.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/base/StandardIds.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CHelpAllView.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "framework/ui/PageSetupResources.h"
#include "framework/ui/UiResources.h"
#include "platform/base/StringTableConflicts.h"
#include "programs/qvdemo/CDemoForms.h"
#include "programs/qvdemo/CDemoFrame.h"
#include "platform/testsupport/DesktopChecks.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

class DemoProgram : public ProgramTest<CDemoApp> {
protected:
    DemoProgram() : ProgramTest("qvdemo") {}

    CQvMDIFrameWnd* MainFrame() const { return DynamicDowncast<CQvMDIFrameWnd>(m_app->m_pMainWnd); }
    CDemoDoc* ActiveDocument() const { return DynamicDowncast<CDemoDoc>(m_app->GetActiveDocument()); }
    CDemoView* ActiveView() const
    {
        // The beam's lines stand in the lower pane of the document window.
        auto* child = DynamicDowncast<C3WaySplitterFrame>(MainFrame()->MDIGetActive());
        return child ? DynamicDowncast<CDemoView>(child->GetSecondRightView()) : nullptr;
    }
    // A beam saved by the program under the name given.
    CString SaveNewBeam(LPCTSTR name)
    {
        MainFrame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
        CDemoDoc* document = ActiveDocument();
        EXPECT_NE(document, nullptr);
        if (!document)
            return CString();
        document->Run()->AddLoad("P4", 5.0f, 6000.0f);
        const CString path = m_folder + "/" + name;
        EXPECT_TRUE(document->DoSave(path));
        return path;
    }
};

} // namespace

TEST_F(DemoProgram, ItsStartUpListHoldsEveryStringTableTheLibrariesAndItsResourcesRegister)
{
    // The program registered its list when it started: no library's table
    // and no registration of resources adds another.
    EXPECT_EQ(TablesAddedBy({
                  {"core", RegisterCoreStrings},
                  {"report", RegisterReportStrings},
                  {"graphics", RegisterGraphicsStrings},
                  {"framework windows", RegisterFrameworkUiStrings},
                  {"framework resources", RegisterFrameworkUiResources},
                  {"graphic windows' resources", RegisterDrawUiResources},
                  {"page setup", RegisterPageSetupResources},
                  {"program resources", RegisterDemoResources},
                  {"forms", RegisterDemoForms},
              }),
              "");
}

TEST_F(DemoProgram, StartsWithTheDocumentNamedOnItsCommandLine)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0); // no recent file yet
    ASSERT_NE(MainFrame(), nullptr);
    EXPECT_TRUE(MainFrame()->IsWindowVisible());
    EXPECT_EQ(MainFrame()->GetStatusBar().GetPaneText(0), "Trykk F1 for hjelp");
    const CString path = SaveNewBeam("bjelke med laster.qvz");
    Stop();

    ASSERT_TRUE(Start({path.str()}));
    CDemoDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    EXPECT_EQ(document->GetPathName(), path);
    EXPECT_EQ(document->GetModuleId(), 35);
    ASSERT_EQ(document->Run()->Loads().GetCount(), 4);
    EXPECT_EQ(document->Run()->Loads().GetAt(3)->GetString(DL_NAME), "P4");
    ASSERT_NE(ActiveView(), nullptr);
    EXPECT_EQ(ActiveView()->GetDocument(), document);
    EXPECT_EQ(m_app->GetUserInitials(), document->GetCreator().Left(3));
    EXPECT_TRUE(TestResponder().Shown().empty());
    Stop();

    // The path in quotes, as a desktop may hand it over.
    ASSERT_TRUE(Start({"\"" + path.str() + "\""}));
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetPathName(), path);
}

TEST_F(DemoProgram, ADocumentOnTheCommandLineOfAFirstStartHasItsTitle)
{
    ASSERT_TRUE(Start());
    const CString path = SaveNewBeam("første bjelke.qvz");
    Stop();
    // As at the very first start: no window placement kept, so the main
    // window shows only after the document has opened.
    ASSERT_TRUE(CAppUserFile().WriteString("Oppsett", "Vindu", ""));

    ASSERT_TRUE(Start({VkaloSystemPath(path)}));
    ASSERT_NE(ActiveDocument(), nullptr);
    CString title;
    MainFrame()->MDIGetActive()->GetWindowText(title);
    // The three-pane window names the document, then the item chosen in its tree.
    EXPECT_EQ(title, "første bjelke.qvz - Bjelke");
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST_F(DemoProgram, ItsWindowsAndTheDesktopShowItsIconsAndItsDocumentType)
{
    ASSERT_TRUE(Start());
    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    Process();
    ASSERT_NE(MainFrame()->MDIGetActive(), nullptr);
    EXPECT_TRUE(WindowShowsIcon(MainFrame()->m_hWnd, IDR_MAINFRAME));
    EXPECT_TRUE(WindowShowsIcon(MainFrame()->MDIGetActive()->m_hWnd, IDR_DEMOTYPE));
    EXPECT_TRUE(SaveIconPicture(IDR_MAINFRAME, 128, TestOutputFolder() + "/qvdemo-icon.png"));
    EXPECT_TRUE(SaveIconPicture(IDR_DEMOTYPE, 128, TestOutputFolder() + "/qvdemo-document-icon.png"));

    // On the desktop: the documents' type by its name, with its icon, and
    // the program's entry with its own.
    ExpectOnTheDesktop({"qvdemo", "QvDemo", "vkalomodul35", "qvz"});
    const std::string mime = FileText(DesktopDataFolder() / "mime" / "packages" / "vkalo-vkalomodul35.xml");
    EXPECT_NE(mime.find("<comment>QvDemo-dokument</comment>"), std::string::npos);

}

TEST_F(DemoProgram, StartsWithTheMostRecentFileWhenNoneIsNamed)
{
    ASSERT_TRUE(Start());
    const CString older = SaveNewBeam("eldre.qvz");
    const CString newer = SaveNewBeam("nyere.qvz");
    Stop();
    EXPECT_EQ(CAppUserFile().ReadRecentFile(0), newer);
    EXPECT_EQ(CAppUserFile().ReadRecentFile(1), older);

    ASSERT_TRUE(Start());
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetPathName(), newer);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    Stop();

    // A recent file that is gone is dropped at start; the next one opens.
    CFile::Remove(newer);
    ASSERT_TRUE(Start());
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetPathName(), older);
    EXPECT_EQ((*m_app->m_pRecentFileList)[0], older);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST_F(DemoProgram, CalculatesTheReactionsOfTheOpenedBeam)
{
    CAppUserFile().SetCancelMode(1);
    ASSERT_TRUE(Start());
    const CString path = SaveNewBeam("beregnes.qvz");
    Stop();
    ASSERT_TRUE(Start({path.str()}));
    CDemoDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    std::vector<CString> lines;
    ActiveView()->GetLines(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "    B: ****");

    // 20 kN at 1.5 m, 35 kN at 3 m, 10 kN at 5 m and 5 kN at 6 m on 6 m.
    MainFrame()->SendMessage(WM_COMMAND, ID_QV_CALCULATE);
    Process();
    EXPECT_EQ(document->GetCalcState(), DEMO_CALC_REACTIONS);
    CDemoResult* result = document->Run()->GetResult();
    EXPECT_FLOAT_EQ(result->GetFloat(DR_TOTAL), 70.0f);
    EXPECT_FLOAT_EQ(result->GetFloat(DR_REACTION_B), 215000.0f / 6000.0f);
    EXPECT_FLOAT_EQ(result->GetFloat(DR_REACTION_A), 70.0f - 215000.0f / 6000.0f);
    EXPECT_EQ(MainFrame()->GetStatusBar().GetPaneText(0), "Beregning ferdig!");
    EXPECT_TRUE(MainFrame()->IsWindowEnabled());
    ActiveView()->GetLines(lines);
    EXPECT_EQ(lines[lines.size() - 2], "    A: 34.2 kN");
    EXPECT_EQ(lines.back(), "    B: 35.8 kN");
    EXPECT_TRUE(TestResponder().Shown().empty());

    // A changed load makes the reactions unknown again.
    document->Run()->Loads().GetAt(0)->SetFloat(25.0f, 0, nullptr, DL_VALUE);
    EXPECT_EQ(document->GetCalcState(), 0);
    ActiveView()->GetLines(lines);
    EXPECT_EQ(lines.back(), "    B: ****");

    // The calculated beam, with its window, for a look; and what the view
    // draws, on an image of its own.
    MainFrame()->SendMessage(WM_COMMAND, ID_QV_CALCULATE);
    MainFrame()->MoveWindow(20, 20, 720, 480);
    m_app->RunIdle();
    Process();
    EXPECT_TRUE(SaveWindowPicture(MainFrame()->m_hWnd, TestOutputFolder() + "/qvdemo-main-frame.png"));
    CImageDC image(420, 220);
    ActiveView()->PaintOn(&image);
    int inked = 0;
    for (int y = 0; y < 220; ++y) {
        for (int x = 0; x < 420; ++x)
            inked += image.GetDevicePixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(inked, 500);
    EXPECT_TRUE(image.SaveAsPng(TestOutputFolder() + "/qvdemo-view.png"));
}

TEST_F(DemoProgram, ABeamOpensWithItsTreeTheFormOfTheSelectedItemAndItsLoads)
{
    ASSERT_TRUE(Start());
    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    Process();
    auto* frame = DynamicDowncast<CDemoFrame>(MainFrame()->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    CTreeViewEx* tree = frame->GetTreeView();
    ASSERT_NE(tree, nullptr);
    CTreeCtrlEx& items = tree->GetTreeCtrlEx();
    // The beam first, shown in its form.
    EXPECT_EQ(items.GetSelectedItem().GetText(), "Bjelke");
    CWnd* form = frame->GetFirstRightView();
    ASSERT_TRUE(form && form->IsKindOf(RUNTIME_CLASS(CDemoRunView)));
    CString span;
    form->GetDlgItemText(IDC_DEMO_SPAN, span);
    EXPECT_EQ(span, "6000");
    // The loads' heading passes on to the first load, whose form shows it.
    items.FindItemByText("Laster").Select();
    Process();
    CTreeItemRef selected = items.GetSelectedItem();
    CDemoRun* run = ActiveDocument()->Run();
    EXPECT_EQ(selected.GetText(), run->Loads().GetAt(0)->GetString(DL_NAME)) << items.GetSelectedItem().GetParent().GetText().c_str() << "/" << run->Loads().GetCount();
    form = frame->GetFirstRightView();
    ASSERT_TRUE(form && form->IsKindOf(RUNTIME_CLASS(CDemoLoadView)));
    CString value;
    form->GetDlgItemText(IDC_DEMO_LOAD_VALUE, value);
    EXPECT_FALSE(value.IsEmpty());
    CString title;
    frame->GetWindowText(title);
    EXPECT_NE(title.Find(" - Laster: " + selected.GetText()), -1) << title.c_str();
    // The loads and reactions below.
    EXPECT_NE(ActiveView(), nullptr);

    // The help pane names the form, and the field that has the focus.
    form->GetDlgItem(IDC_DEMO_LOAD_VALUE)->SetFocus();
    Process();
    auto* help = dynamic_cast<CHelpDockingWnd*>(MainFrame()->GetHelpPane());
    ASSERT_NE(help, nullptr);
    CString helpText;
    CString helpTitle;
    help->GetRowView(1)->GetDlgItemText(IDC_QV_HELP_TEXT, helpText);
    help->GetRowView(2)->GetDlgItemText(IDC_QV_HELP_TEXT, helpTitle);
    EXPECT_EQ(helpText, "Lastens størrelse i kN, nedover positiv");
    EXPECT_EQ(helpTitle, "Punktlast: navn, størrelse og avstand fra venstre opplager.");

    MainFrame()->MoveWindow(20, 20, 900, 620);
    frame->MDIMaximize();
    m_app->RunIdle();
    Process();
    EXPECT_TRUE(SaveWindowPicture(MainFrame()->m_hWnd, TestOutputFolder() + "/qvdemo-three-panes.png"));

    // The About box names the program.
    CString caption;
    CString module;
    WhenModalLoopRuns([&]() {
        CWnd* dialog = CWnd::GetFocus()->GetParent();
        dialog->GetWindowText(caption);
        dialog->GetDlgItemText(IDC_QV_ABOUT_MODULE, module);
        SaveWindowPicture(dialog->m_hWnd, TestOutputFolder() + "/qvdemo-about.png");
        dialog->SendMessage(WM_COMMAND, IDOK);
    });
    MainFrame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    EXPECT_EQ(caption, "Om QvDemo");
    EXPECT_EQ(module, "Modul nummer 35");
}

TEST_F(DemoProgram, ALoadStandsOnTheBeamOrNothingIsCalculated)
{
    ASSERT_TRUE(Start());
    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    Process();
    auto* frame = DynamicDowncast<CDemoFrame>(MainFrame()->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    frame->GetTreeView()->GetTreeCtrlEx().FindItemByText("Laster").Select();
    Process();
    CWnd* form = frame->GetFirstRightView();
    ASSERT_TRUE(form && form->IsKindOf(RUNTIME_CLASS(CDemoLoadView)));
    CDemoRun* run = ActiveDocument()->Run();
    CQvRecord* first = run->Loads().GetAt(0);
    CWnd* position = form->GetDlgItem(IDC_DEMO_LOAD_POSITION);
    ASSERT_NE(position, nullptr);
    const auto type = [&](LPCTSTR text) {
        position->SetFocus();
        position->SendMessage(EM_SETSEL, 0, -1);
        TypeTestText(position->m_hWnd, text);
        PressTestKey(position->m_hWnd, VK_TAB);
        Process();
    };

    // Typed off the 6000 mm beam: refused, the stored position stays and shows.
    for (LPCTSTR offBeam : {"9000", "6000.5"}) {
        TestResponder().Reset();
        type(offBeam);
        EXPECT_EQ(TestResponder().Texts(),
                  std::vector<CString>{"Lasten må stå på bjelken: avstanden x må ligge mellom 0 og 6000 mm."})
            << offBeam;
        EXPECT_FLOAT_EQ(first->GetFloat(DL_POSITION), 1500.0f) << offBeam;
        CString shown;
        form->GetDlgItemText(IDC_DEMO_LOAD_POSITION, shown);
        EXPECT_EQ(shown, "1500") << offBeam;
    }
    // At the support it stands on the beam.
    TestResponder().Reset();
    type("6000");
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_FLOAT_EQ(first->GetFloat(DL_POSITION), 6000.0f);

    // A beam made shorter than where its loads stand, and a load that is no
    // number (from a file): the calculation says so and computes nothing.
    MainFrame()->SendMessage(WM_COMMAND, ID_QV_CALCULATE);
    Process();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), DEMO_CALC_REACTIONS);
    CDemoResult* result = run->GetResult();
    const float reactionA = result->GetFloat(DR_REACTION_A);
    const float reactionB = result->GetFloat(DR_REACTION_B);
    const struct {
        float span;
        float value;
        CString message;
    } cases[] = {
        {2500.0f, 20.0f, "Lasten P1 står utenfor bjelken: x = 6000 mm, men bjelken er 2500 mm lang. "
                         "Flytt lasten eller endre spennvidden."},
        {6000.0f, std::numeric_limits<float>::quiet_NaN(), "Lasten P1 har ingen gyldig størrelse eller avstand."},
    };
    for (const auto& c : cases) {
        run->SetFloat(c.span, 0x800, nullptr, DEMO_SPAN);
        first->PutFloat(c.value, DL_VALUE);
        TestResponder().Reset();
        MainFrame()->SendMessage(WM_COMMAND, ID_QV_CALCULATE);
        Process();
        EXPECT_EQ(TestResponder().Texts(), (std::vector<CString>{c.message, "Kunne ikke utføre beregning."}));
        EXPECT_EQ(ActiveDocument()->GetCalcState(), 0);
        EXPECT_FLOAT_EQ(result->GetFloat(DR_REACTION_A), reactionA);
        EXPECT_FLOAT_EQ(result->GetFloat(DR_REACTION_B), reactionB);
    }
}

TEST_F(DemoProgram, ABeamsWindowMaximisesMinimisesAndClosesWithTheBoxesOfItsFrame)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(20, 20, 900, 620);
    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    Process();
    CMDIChildWnd* frame = MainFrame()->MDIGetActive();
    ASSERT_NE(frame, nullptr);
    const HWND window = frame->m_hWnd;

    ClickTestFrame(window, TestFramePart::MaximizeBox);
    Process();
    EXPECT_TRUE(frame->IsZoomed());
    ClickTestFrame(window, TestFramePart::RestoreBox);
    Process();
    EXPECT_FALSE(frame->IsZoomed());
    ClickTestFrame(window, TestFramePart::MinimizeBox);
    Process();
    EXPECT_TRUE(frame->IsIconic());
    ClickTestFrame(window, TestFramePart::RestoreBox);
    Process();
    EXPECT_FALSE(frame->IsIconic());

    // A changed beam asks before its window closes.
    CDemoDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag(TRUE);
    const CString title = document->GetTitle();
    TestResponder().Answer(IDNO);
    ClickTestFrame(window, TestFramePart::CloseBox);
    Process();
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Lagre endringer i " + title + "?"});
    EXPECT_FALSE(IsWindow(window));
    EXPECT_NE(MainFrame()->MDIGetActive(), nullptr);
}

TEST_F(DemoProgram, AFailedSaveKeepsTheBeamModifiedForCloseToAskAbout)
{
    ASSERT_TRUE(Start());
    const CString path = SaveNewBeam("bjelke.qv3");
    const std::string saved = FileText(VkaloSystemPath(path));
    ASSERT_FALSE(saved.empty());
    CDemoDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);

    // The disk fills up with the file's last byte, once the whole beam was stored.
    document->Run()->SetFloat(4500.0f, 0x800, nullptr, DEMO_SPAN);
    ASSERT_TRUE(document->IsModified());
    CSafeSaveFile::FailWritesAfter(static_cast<long>(saved.size()) - 1);
    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    CSafeSaveFile::FailWritesAfter(-1);
    Process();
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Disken er full."});
    EXPECT_EQ(FileText(VkaloSystemPath(path)), saved);
    EXPECT_TRUE(document->IsModified());

    // Close asks; the user cancels and the beam stays open as changed.
    TestResponder().Reset();
    TestResponder().Answer(IDCANCEL);
    MainFrame()->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    Process();
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Lagre endringer i " + path + "?"});
    ASSERT_EQ(ActiveDocument(), document);
    EXPECT_FLOAT_EQ(document->Run()->GetFloat(DEMO_SPAN), 4500.0f);
}
