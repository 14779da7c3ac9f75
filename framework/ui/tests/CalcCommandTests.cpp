// The calculation command in a program with its main frame: the status
// texts, the views told of begin and end, undo out of the way, the progress
// dialog with and without Cancel, a cancel at the next field store, failures
// that leave no result standing as valid, and nothing else running while a
// calculation runs.
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvDeletedRecords.h"
#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/model/CQvUndoList.h"
#include "framework/app/CVrkDocument.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvCalcDialog.h"
#include "framework/ui/CQvMDIChildWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "framework/ui/UiResources.h"
#include "platform/app/AppMessageLoop.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/CException.h"
#include "platform/window/CView.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Builds a small program with a main frame, one document and one view, and runs its calculation
// command in the three cancel modes. The command goes from the menu to the document, which asks
// for a choice, calls Calculate and reports the resulting bits to OnCalculated. A test looks into
// the running calculation through m_atStart, which Calculate calls before its first store. Posted
// keys and clicks wait in the queue until a store lets them through, which is how a cancel reaches
// the calculation. The checks then compare the document's counters, the view's messages, the
// status text and the undo counts.
constexpr UINT IDR_MAINFRAME = 2;
constexpr UINT IDR_CALCTYPE = 3;
// Both the number of fields in the run record and the number of stores in one calculation. Store i
// writes i + 1, so a full run leaves 5 in the last field.
constexpr int kStores = 5;

const StringTableEntry kTexts[] = {
    {AFX_IDS_APP_TITLE, "Regneprogram"},
    {IDR_MAINFRAME, "Regneprogram"},
    {IDR_CALCTYPE, "\nqvdok\nQvdok"},
    {ID_FILE_NEW, "Lag et nytt dokument\nNytt"},
};

// The first number is the depth in the menu: an item at 1 belongs to the popup at 0 before it.
const MenuTemplateItem kMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny\tCtrl+N"},
    {0, MF_POPUP, 0, "&Beregning"},
    {1, 0, ID_QV_CALCULATE, "B&eregning...\tF9"},
};

const ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY, VK_F9, ID_QV_CALCULATE},
};

const UINT kIndicators[] = {ID_SEPARATOR};

// The state an update handler gives a command.
class CEnableProbe : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_enabled = bOn;
    }
    // Starts as TRUE, so a FALSE can only come from a handler that called Enable.
    BOOL m_enabled = TRUE;
};

// The run record: five values the calculation writes one by one.
class CCalcRun : public CKjoringRecord {
    DECLARE_DYNCREATE(CCalcRun)
    DECLARE_FIELD_MAP()
public:
    // The base class's fields are defined first, then the five values under the ids 40 to 44, the
    // same ids Calculate passes to PutInt.
    void DefineFields(CQvDataExchange& dx) override
    {
        CKjoringRecord::DefineFields(dx);
        for (int i = 0; i < kStores; ++i)
            DefineIntField(dx, m_values[i], 40 + i);
    }
    int m_values[kStores] = {};
};
IMPLEMENT_DYNCREATE(CCalcRun, CKjoringRecord)
IMPLEMENT_FIELD_MAP(CCalcRun)

class CCalcDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CCalcDoc)
public:
    // The template creates the document through its runtime class, without arguments, so the root
    // record has to be made here. The record gets its document before it is initialized.
    CCalcDoc()
    {
        auto* run = new CCalcRun;
        run->SetDocument(this);
        run->Initialize();
        SetRootRecord(run);
    }
    // The cast holds because the constructor sets a CCalcRun as the root record.
    CCalcRun* Run() { return static_cast<CCalcRun*>(GetRootRecord()); }

    // The frame, and with it the view, is opened only when the base class has accepted the new
    // document.
    BOOL OnNewDocument() override { return CVrkDocument::OnNewDocument() && OpenNewFrame(); }
    // FALSE stands for a user who cancels the choice; the command then ends before Calculate.
    BOOL ChooseCalculation() override { return m_choose; }
    int Calculate() override
    {
        // Counted before anything can throw, so a calculation that was stopped counts too.
        ++m_calculations;
        if (m_atStart)
            m_atStart();
        for (int i = 0; i < kStores; ++i) {
            // Throws before store i: with m_throwAt at 2, two values are stored and the third is
            // not. The default -1 matches no store.
            if (i == m_throwAt)
                AfxThrowMemoryException();
            // A confirmed cancel leaves PutInt as an exception, so the count below is raised only
            // for stores that returned normally.
            Run()->PutInt(i + 1, 40 + i);
            ++m_stored;
        }
        return 0x6;
    }
    // Gets 0 after a cancel, or after a failure caught by the command. The state is then left as
    // the command has set it; only a result with bits in it is written here.
    void OnCalculated(int bits) override
    {
        m_reported.push_back(bits);
        if (bits)
            SetCalcState(bits);
    }
    // The bits of an earlier result that outlive a cancel or a failure. With 0x10 kept, a state of
    // 0x16 becomes 0x10; with 0 nothing stays valid.
    int GetCalcStateKeptOnFailure() override { return m_keptOnFailure; }

    BOOL m_choose = TRUE;
    int m_throwAt = -1;
    int m_keptOnFailure = 0;
    int m_calculations = 0;
    int m_stored = 0;
    std::vector<int> m_reported;
    std::function<void()> m_atStart;
};
IMPLEMENT_DYNCREATE(CCalcDoc, CVrkDocument)

// A view that keeps the framework messages it gets.
class CCalcView : public CView {
    DECLARE_DYNCREATE(CCalcView)
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Takes the framework's messages as one range, both ends included; a message outside it is
        // passed on unrecorded.
        if (message >= WM_QV_RELOAD && message <= WM_QV_REFRESHTREE)
            m_messages.push_back(message);
        return CView::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> m_messages;
};
IMPLEMENT_DYNCREATE(CCalcView, CView)

class CCalcApp : public CVrkWinApp {
public:
    CCalcApp() : CVrkWinApp(3, 1, 4)
    {
        SetUserInitials("KLN");
        AddDocTemplate(new CQvMultiDocTemplate(IDR_CALCTYPE, RUNTIME_CLASS(CCalcDoc), RUNTIME_CLASS(CQvMDIChildWnd),
                                               RUNTIME_CLASS(CCalcView)));
    }
};

class CalcCommand : public testing::Test {
protected:
    // Texts, menus and keys are registered before the frame is loaded and the document opened,
    // because both look them up by resource id. The main window is made known to the application
    // before the document is opened.
    CalcCommand()
    {
        CStringTableRegistry::Register(kTexts);
        RegisterMenuResource(IDR_MAINFRAME, kMenu);
        RegisterMenuResource(IDR_CALCTYPE, kMenu);
        RegisterAcceleratorResource(IDR_MAINFRAME, kKeys);
        RegisterAcceleratorResource(IDR_CALCTYPE, kKeys);
        m_app.InitApplication();
        m_main = new CQvMDIFrameWnd;
        EXPECT_TRUE(m_main->LoadFrame(IDR_MAINFRAME));
        EXPECT_TRUE(m_main->CreateStatusBar(kIndicators, 1));
        m_app.m_pMainWnd = m_main;
        m_main->ShowWindow(SW_SHOW);
        // A null path makes a new, empty document instead of reading a file.
        m_doc = static_cast<CCalcDoc*>(m_app.GetMainTemplate()->OpenDocumentFile(nullptr));
        EXPECT_NE(m_doc, nullptr);
        POSITION pos = m_doc->GetFirstViewPosition();
        // The cast holds because the template was given CCalcView as its view class.
        m_view = static_cast<CCalcView*>(m_doc->GetNextView(pos));
        Process();
    }
    ~CalcCommand() override
    {
        // Skipped when the application no longer has a main window. Otherwise the documents go
        // first, while the frame that holds their windows still exists.
        if (m_app.m_pMainWnd) {
            m_app.CloseAllDocuments(FALSE);
            m_app.m_pMainWnd->DestroyWindow();
        }
        Process();
        CStringTableRegistry::Unregister(kTexts);
    }

    static void Process()
    {
        // Several rounds, since handling one message may post another.
        for (int i = 0; i < 5; ++i)
            PumpOneRoundOfMessages();
    }
    CString StatusText() { return m_main->GetStatusBar().GetPaneText(0); }
    // Null when the calculation runs without a progress dialog.
    CQvCalcDialog* Progress() const { return dynamic_cast<CQvCalcDialog*>(m_doc->GetCalcProgress()); }
    // The calculation as the user starts it: from the menu.
    void Calculate() { m_main->SendMessage(WM_COMMAND, ID_QV_CALCULATE); }

    CCalcApp m_app;
    CQvMDIFrameWnd* m_main = nullptr;
    CCalcDoc* m_doc = nullptr;
    CCalcView* m_view = nullptr;
};

} // namespace

TEST_F(CalcCommand, WithoutTheDialogTheStatusBarAndTheViewsFollowTheCalculation)
{
    m_app.SetCancelMode(0);
    CQvUndoList& undo = *m_doc->GetUndoList();
    // One count is held by the test itself. The calculation adds its own, giving 2 while it runs,
    // and must take back only that one, leaving 1.
    undo.Suspend(); // counts raised by someone else stay as they were
    CString during;
    bool progress = true;
    int suspended = 0;
    int nesting = 0;
    // Runs in the middle of the command. States that are gone afterwards are copied out and
    // checked when the command has returned.
    m_doc->m_atStart = [&] {
        during = StatusText();
        progress = m_doc->GetCalcProgress() != nullptr;
        suspended = undo.GetSuspendCount();
        nesting = undo.GetNestingCount();
        EXPECT_TRUE(m_doc->IsCalculationRunning());
        EXPECT_TRUE(m_main->IsWindowEnabled());
    };
    // Drops what the view was sent while the document was opened, so that the list below holds
    // this calculation's messages alone.
    m_view->m_messages.clear();
    Calculate();
    EXPECT_EQ(during, "Beregning pågår...");
    EXPECT_FALSE(progress);
    EXPECT_EQ(suspended, 2);
    EXPECT_EQ(nesting, 1);
    EXPECT_EQ(StatusText(), "Beregning ferdig!");
    EXPECT_EQ(m_doc->m_reported, std::vector<int>{0x6});
    EXPECT_EQ(m_doc->GetCalcState(), 0x6);
    EXPECT_EQ(m_doc->Run()->m_values[kStores - 1], kStores);
    // The order matters as well: updates are resumed before the views are told to reload, so that
    // the reload is not held back.
    const std::vector<UINT> told = {WM_QV_SUSPENDUPDATES, WM_QV_RESUMEUPDATES, WM_QV_RELOAD, WM_QV_CALCSTATECHANGED,
                                    WM_QV_REFRESHTREE};
    EXPECT_EQ(m_view->m_messages, told);
    EXPECT_EQ(undo.GetSuspendCount(), 1);
    EXPECT_EQ(undo.GetNestingCount(), 0);
    // Five values were stored, but with undo suspended they leave no step behind.
    EXPECT_EQ(undo.GetUndoCount(), 0);
    EXPECT_FALSE(m_doc->IsCalculationRunning());
    // Gives back the test's own count from the start.
    undo.Resume();
}

TEST_F(CalcCommand, AChoiceCancelledEndsTheCommandUntouched)
{
    m_app.SetCancelMode(1);
    // The choice comes before everything else, so a cancelled one leaves no status text, no
    // message to the views and no undo count to put back.
    m_doc->m_choose = FALSE;
    m_view->m_messages.clear();
    const CString before = StatusText();
    Calculate();
    EXPECT_EQ(m_doc->m_calculations, 0);
    EXPECT_TRUE(m_doc->m_reported.empty());
    EXPECT_TRUE(m_view->m_messages.empty());
    EXPECT_EQ(StatusText(), before);
    EXPECT_EQ(m_doc->GetUndoList()->GetSuspendCount(), 0);
    EXPECT_EQ(m_doc->GetUndoList()->GetNestingCount(), 0);
}

TEST_F(CalcCommand, TheDialogWithoutCancelAsksBeforeItStopsTheCalculation)
{
    m_app.SetCancelMode(1);
    struct Seen {
        bool dialog = false;
        bool buttonVisible = true;
        CString text;
        CString caption;
        bool mainEnabled = true;
    } seen;
    m_doc->m_atStart = [&] {
        CQvCalcDialog* dialog = Progress();
        // A failed ASSERT leaves only this lambda; the calculation would still go on.
        ASSERT_NE(dialog, nullptr);
        seen.dialog = dialog->IsWindowVisible();
        seen.buttonVisible = dialog->GetDlgItem(IDCANCEL)->IsWindowVisible();
        dialog->GetDlgItemText(IDC_QV_CALC_TEXT, seen.text);
        dialog->GetWindowText(seen.caption);
        seen.mainEnabled = m_main->IsWindowEnabled();
        // The user presses Escape, and then says No.
        dialog->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    };
    // The answer is laid ready beforehand, because the question comes up while Calculate is still
    // running.
    TestResponder().Answer(IDNO);
    Calculate();
    EXPECT_TRUE(seen.dialog);
    EXPECT_FALSE(seen.buttonVisible);
    EXPECT_EQ(seen.text, "Beregning pågår...");
    EXPECT_EQ(seen.caption, "Regneprogram");
    EXPECT_FALSE(seen.mainEnabled);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Datafilen blir korrupt hvis du avbryter beregningen. Du må avslutte "
                                                "programmet uten å lagre. Vil du avbryte?");
    EXPECT_EQ(TestResponder().Shown()[0].type & MB_TYPEMASK, MB_YESNO);
    // No: the calculation went on to its end.
    EXPECT_EQ(m_doc->m_stored, kStores);
    EXPECT_EQ(m_doc->m_reported, std::vector<int>{0x6});
    EXPECT_EQ(m_doc->GetCalcProgress(), nullptr);
    EXPECT_TRUE(m_main->IsWindowEnabled());
    EXPECT_EQ(StatusText(), "Beregning ferdig!");

    // Yes: the calculation stops at the store that let the key through.
    TestResponder().Reset();
    // The hook from the first run is still in place and posts Escape again; this time the answer
    // is Yes.
    TestResponder().Answer(IDYES);
    // The first run left 2 here. Set back to 0, it shows whether the second run came as far as its
    // second store.
    m_doc->Run()->m_values[1] = 0;
    m_doc->m_stored = 0;
    Calculate();
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    // The first store did not return normally, so it was never counted.
    EXPECT_EQ(m_doc->m_stored, 0);
    EXPECT_EQ(m_doc->Run()->m_values[0], 1); // what was stored stays stored
    EXPECT_EQ(m_doc->Run()->m_values[1], 0);
    // The second entry in the list: the first run reported 0x6, this one 0.
    EXPECT_EQ(m_doc->m_reported.back(), 0);
    EXPECT_EQ(StatusText(), "Beregning ferdig!");
    EXPECT_TRUE(m_main->IsWindowEnabled());
    EXPECT_EQ(m_doc->GetCalcProgress(), nullptr);
    EXPECT_EQ(m_doc->GetUndoList()->GetSuspendCount(), 0);
    EXPECT_EQ(m_doc->GetUndoList()->GetNestingCount(), 0);
}

TEST_F(CalcCommand, CancelStopsTheCalculationWithoutAQuestionAndItsResultsAreNoLongerValid)
{
    m_app.SetCancelMode(2);
    // 0x16 is 0x6, the bits this calculation produces, together with 0x10.
    m_doc->SetCalcState(0x16); // results of an earlier calculation
    m_doc->m_keptOnFailure = 0x10; // a step this calculation does not touch
    bool buttonVisible = false;
    m_doc->m_atStart = [&] {
        CQvCalcDialog* dialog = Progress();
        ASSERT_NE(dialog, nullptr);
        buttonVisible = dialog->GetDlgItem(IDCANCEL)->IsWindowVisible();
        // Posted, so the click is handled at the first store and not inside the hook.
        dialog->GetDlgItem(IDCANCEL)->PostMessage(BM_CLICK);
    };
    Calculate();
    EXPECT_TRUE(buttonVisible);
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(m_doc->m_stored, 0);
    EXPECT_EQ(m_doc->m_reported, std::vector<int>{0});
    // 0x16 cut down to the kept 0x10: the bits 0x6 are gone, though the calculation stored
    // nothing.
    EXPECT_EQ(m_doc->GetCalcState(), 0x10);
    EXPECT_TRUE(m_main->IsWindowEnabled());
    EXPECT_EQ(m_doc->GetUndoList()->GetSuspendCount(), 0);
    EXPECT_EQ(m_doc->GetUndoList()->GetNestingCount(), 0);
}

TEST_F(CalcCommand, AFailureEndsAsACancelDoes)
{
    // With the dialog the failure is caught: the program reports 0.
    m_app.SetCancelMode(1);
    m_doc->SetCalcState(0x6);
    m_doc->m_throwAt = 2;
    Calculate();
    EXPECT_EQ(m_doc->m_reported, std::vector<int>{0});
    EXPECT_EQ(m_doc->GetCalcState(), 0);
    EXPECT_TRUE(m_main->IsWindowEnabled());
    EXPECT_EQ(m_doc->GetCalcProgress(), nullptr);

    // Without it the failure goes on to the command's caller, but the end
    // of the calculation is as always: undo back, status, views told.
    m_app.SetCancelMode(0);
    // The first half cleared the state, so it is set again to show that this path clears it too.
    m_doc->SetCalcState(0x6);
    m_view->m_messages.clear();
    // Called directly on the document, so that the exception reaches the test without passing
    // through the window's message handling.
    EXPECT_THROW(m_doc->OnCalculate(), CMemoryException);
    // Still the one report from the first half: when the exception goes on to the caller,
    // OnCalculated is not called.
    EXPECT_EQ(m_doc->m_reported.size(), 1u);
    EXPECT_EQ(m_doc->GetCalcState(), 0);
    EXPECT_EQ(StatusText(), "Beregning ferdig!");
    EXPECT_EQ(m_view->m_messages.front(), WM_QV_SUSPENDUPDATES);
    EXPECT_NE(std::find(m_view->m_messages.begin(), m_view->m_messages.end(), WM_QV_RESUMEUPDATES),
              m_view->m_messages.end());
    EXPECT_FALSE(m_doc->IsCalculationRunning());
    EXPECT_EQ(m_doc->GetUndoList()->GetSuspendCount(), 0);
    EXPECT_EQ(m_doc->GetUndoList()->GetNestingCount(), 0);
    // Undo works again afterwards.
    {
        // The braces end the action before the undo steps are counted. Had a suspension been left
        // behind, the change to 77 would leave no step.
        CQvUndoActionScope action(m_doc->GetUndoList(), IDS_QV_ACTION_WRITE_DATA);
        m_doc->Run()->SetInt(77, 0, nullptr, 40);
        action.Commit();
    }
    EXPECT_EQ(m_doc->GetUndoList()->GetUndoCount(), 1);
}

TEST_F(CalcCommand, NothingElseRunsWhileTheCalculationRuns)
{
    m_app.SetCancelMode(2);
    // Each of these starts with the opposite of what is expected, so the test fails if the hook
    // does not run to its end.
    int documentsDuring = 0;
    bool calculateEnabled = true;
    bool mainWindowThere = false;
    int putAsideDuring = 0;
    BOOL keyTranslated = TRUE;
    m_doc->m_atStart = [&] {
        CQvCalcDialog* dialog = Progress();
        ASSERT_NE(dialog, nullptr);
        // Keys pressed in the dialog reach no accelerator of the main window.
        MSG key{dialog->m_hWnd, WM_KEYDOWN, VK_F9, 1, 0, POINT{0, 0}};
        // FALSE means the key was not used up as an accelerator, although F9 is in the main
        // window's table.
        keyTranslated = m_app.PreTranslateMessage(&key);
        dialog->PostMessage(WM_KEYDOWN, VK_F9, 0);
        Process();
        // Commands and closing the main window wait for the calculation.
        m_main->SendMessage(WM_COMMAND, ID_FILE_NEW);
        // Sent to the main window itself, past its disabled state, so it is the frame that has to
        // refuse.
        m_main->SendMessage(WM_CLOSE);
        Process();
        mainWindowThere = IsWindow(m_main->m_hWnd);
        documentsDuring = m_app.GetOpenDocumentCount();
        CEnableProbe state;
        state.m_nID = ID_QV_CALCULATE;
        // Asks the command route for the state of the menu item, as a menu does before it opens.
        // The handler answers through the probe.
        m_main->OnCmdMsg(ID_QV_CALCULATE, CN_UPDATE_COMMAND_UI, &state, nullptr);
        calculateEnabled = state.m_enabled;
        // If this were let in, Calculate would call this same hook again, and so on without end.
        m_doc->OnCalculate(); // a second calculation cannot start inside the first
        // Records put aside stay while the calculation may hold them.
        CQvDeletedRecords::Instance().Add(new CCalcRun);
        // Idle time is when put-aside records are deleted. During the calculation the record
        // stays, so the count is 1; the same call after it brings the count to 0.
        m_app.OnIdle(1);
        putAsideDuring = CQvDeletedRecords::Instance().GetCount();
    };
    Calculate();
    EXPECT_FALSE(keyTranslated);
    EXPECT_TRUE(mainWindowThere);
    EXPECT_EQ(documentsDuring, 1);
    EXPECT_FALSE(calculateEnabled);
    EXPECT_EQ(m_doc->m_calculations, 1);
    EXPECT_EQ(putAsideDuring, 1);
    EXPECT_EQ(m_doc->m_reported, std::vector<int>{0x6});
    m_app.OnIdle(1);
    EXPECT_EQ(CQvDeletedRecords::Instance().GetCount(), 0);
    // Afterwards the menu works again.
    m_main->SendMessage(WM_COMMAND, ID_FILE_NEW);
    // The first document and the new one. The same command sent during the calculation was
    // dropped, not kept for later, or there would be three.
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 2);
}
