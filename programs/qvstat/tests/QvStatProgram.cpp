/*
 * Runs the whole application inside the test process and drives it through window messages and its
 * records. StartApp creates the state in m_app, and the accessors look up the frame, document,
 * workspace and run anew at each call, so they follow whichever document is active. The beam
 * helpers write straight into the lists of Run() and therefore need an open document. Command and
 * the dialog helpers go through the main window and pump messages afterwards. Stop ends the
 * program, at the latest from the destructor.
 */
#include "QvStatProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/app/AppMessageLoop.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/Registry.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/WinMessages.h"
#include "programs/qvstat/CMainFrame.h"
#include "programs/qvstat/CQvStatBjelkeTreeCView.h"
#include "programs/qvstat/CQvStatDoc.h"
#include "framework/ui/CSpreadControl.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"
#include "statics/ui/CStatBjelkeTreeControlView.h"
#include "statics/ui/CKombGenererDial.h"

namespace {

// Given nullptr, the list supplies the new record itself, and the position AddTail returns fetches
// it back. The cast is unchecked, so T must be the class of record that the list holds.
template <class T>
T* Append(CQvRecordList* list)
{
    return static_cast<T*>(list->GetRecordAt(list->AddTail(nullptr)));
}

// Keeps what the update handlers tell of a command.
struct UpdateProbe : CCmdUI {
    void Enable(BOOL on) override
    {
        CCmdUI::Enable(on);
        enabled = on != FALSE;
    }
    // The check state is only kept, since no menu item stands behind the probe. Radio marks land
    // in the same field, so Checked() gives 1 for either.
    void SetCheck(int check) override { checked = check; }
    void SetRadio(BOOL on) override { checked = on ? 1 : 0; }
    bool enabled = true;
    int checked = 0;
};

} // namespace

QvStatProgram::QvStatProgram() : m_folder(MakeTestFolder())
{
    // Settings left by an earlier run would otherwise shape this start.
    RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN");
}

QvStatProgram::~QvStatProgram()
{
    // The program must end before the key is deleted, or whatever it writes while closing would
    // stay behind for the next test.
    Stop();
    RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN");
}

bool QvStatProgram::Start(std::vector<std::string> arguments)
{
    return StartApp(std::make_unique<CQvStatApp>(), std::move(arguments));
}

bool QvStatProgram::StartApp(std::unique_ptr<CQvStatApp> app, std::vector<std::string> arguments)
{
    m_arguments = {"qvstat"};
    m_arguments.insert(m_arguments.end(), arguments.begin(), arguments.end());
    m_argv.clear();
    // The pointers are taken only when m_arguments is complete, because a growing vector moves its
    // strings and would leave them dangling. Both vectors are members so that argv stays valid
    // after this call. Start({"a"}) gives argc 2: "qvstat" and "a".
    for (std::string& argument : m_arguments)
        m_argv.push_back(argument.data());
    m_app = std::move(app);
    m_app->SetCommandLine(static_cast<int>(m_argv.size()), m_argv.data());
    // InitInstance runs only if InitApplication succeeded. The idle work and the messages below
    // are handled in either case, and the caller learns the outcome from the result.
    const bool started = m_app->InitApplication() && m_app->InitInstance();
    m_app->RunIdle();
    Process();
    return started;
}

void QvStatProgram::Stop()
{
    // Makes a second call harmless, such as the destructor's after a test has stopped the program
    // itself.
    if (!m_app)
        return;
    if (m_app->m_pMainWnd) {
        // One No for each open document, as each may ask whether to save. The answers must be
        // ready before WM_CLOSE, because SendMessage returns only when the closing has been
        // handled.
        for (int i = 0; i < m_app->GetOpenDocumentCount(); ++i)
            TestResponder().Answer(IDNO);
        m_app->m_pMainWnd->SendMessage(WM_CLOSE);
    }
    m_app->ExitInstance();
    Process();
    m_app.reset();
}

void QvStatProgram::Process()
{
    // Handling one message can post others, so a single round may not be enough. A chain of posts
    // longer than five rounds needs another call.
    for (int i = 0; i < 5; ++i)
        PumpOneRoundOfMessages();
}

CMainFrame* QvStatProgram::MainFrame() const
{
    return m_app ? DynamicDowncast<CMainFrame>(m_app->m_pMainWnd) : nullptr;
}

CQvStatDoc* QvStatProgram::NewDocument()
{
    Command(ID_FILE_NEW);
    return ActiveDocument();
}

CQvStatDoc* QvStatProgram::ActiveDocument() const
{
    return m_app ? dynamic_cast<CQvStatDoc*>(m_app->GetActiveDocument()) : nullptr;
}

CStatBjelk3WaySplitter* QvStatProgram::Workspace() const
{
    // Null without a frame or when no workspace is the active child window; Tree() passes that
    // null on.
    return MainFrame() ? DynamicDowncast<CStatBjelk3WaySplitter>(MainFrame()->MDIGetActive()) : nullptr;
}

CQvStatBjelkeTreeCView* QvStatProgram::Tree() const
{
    return Workspace() ? DynamicDowncast<CQvStatBjelkeTreeCView>(Workspace()->GetTreeView()) : nullptr;
}

CTreeCtrlEx& QvStatProgram::Items() const
{
    // Unlike the accessors above this cannot answer null, so a workspace with its tree must be
    // open.
    return Tree()->GetTreeCtrlEx();
}

CStatBjelkQvRec* QvStatProgram::Run() const
{
    return ActiveDocument() ? ActiveDocument()->GetStatBjelkRec() : nullptr;
}

void QvStatProgram::Command(UINT id)
{
    MainFrame()->SendMessage(WM_COMMAND, id, 0);
    Process();
}

bool QvStatProgram::Enabled(UINT id) const
{
    UpdateProbe probe;
    probe.m_nID = id;
    // TRUE disables a command that has no handler on the route, so Enabled() is false for it. A
    // handler that never calls Enable leaves the initial true.
    probe.DoUpdate(MainFrame(), TRUE);
    return probe.enabled;
}

int QvStatProgram::Checked(UINT id) const
{
    UpdateProbe probe;
    probe.m_nID = id;
    probe.DoUpdate(MainFrame(), TRUE);
    return probe.checked;
}

void QvStatProgram::Enlarge()
{
    MainFrame()->MoveWindow(0, 0, 1200, 820);
    Workspace()->MDIMaximize();
    Process();
    // SetColumnInfo only stores the ideal width of 330 and the minimum of 10; RecalcLayout moves
    // the panes.
    Workspace()->GetOuterSplitter().SetColumnInfo(0, 330, 10);
    Workspace()->GetOuterSplitter().RecalcLayout();
    Process();
}

// The beam.

CTGeomKBRec* QvStatProgram::AddSection()
{
    return Append<CTGeomKBRec>(Run()->GetSectionGeometries());
}

CStavQvElem* QvStatProgram::AddSpan(float length)
{
    auto* span = Append<CStavQvElem>(Run()->GetSpans());
    span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    return span;
}

CLastKBRec* QvStatProgram::AddLoadCase(LPCTSTR name, float q)
{
    auto* loadCase = Append<CLastKBRec>(Run()->GetLoadCases());
    loadCase->SetString(name, kTyped, nullptr, LCF_NAME);
    CQvRecordList* loads = loadCase->GetLoads();
    // Each span present now gets its own uniform load, so spans must be added first; a later span
    // stays unloaded. With two spans and q = 10 the case ends up with two loads of 10.
    for (int i = 0; i < Run()->GetSpans()->GetCount(); ++i) {
        auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(LT_UNIFORM, EL_TYPE));
        loads->AddTail(load);
        load->PutRecordPtr(Run()->GetSpans()->GetAt(i), EL_SPAN);
        load->PutFloat(q, EL_Q1);
    }
    return loadCase;
}

CKombKBRec* QvStatProgram::AddCombination(int kind, CLastKBRec* loadCase)
{
    auto* combination = Append<CKombKBRec>(Run()->GetCombinations());
    combination->SetInt(kind, kTyped, nullptr, KB_KIND);
    // The combination has this single entry, whose factor ranges from 0 to 1.5. It refers to the
    // load case by pointer, so the case should belong to the same run.
    auto* entry = Append<CEnkKombQvRec>(combination->GetEntries());
    entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
    entry->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
    entry->PutFloat(1.5f, EK_MAX_FACTOR);
    entry->PutFloat(0.0f, EK_MIN_FACTOR);
    entry->PutFloat(1.0f, EK_PSI);
    return combination;
}

void QvStatProgram::BuildBeam(std::initializer_list<int> kinds)
{
    AddSection();
    AddSpan(6000.0f);
    AddSpan(4500.0f);
    // Comes after both spans so that each is loaded. An empty list of kinds leaves the beam
    // without combinations.
    CLastKBRec* q = AddLoadCase("Nyttelast", 10.0f);
    for (int kind : kinds)
        AddCombination(kind, q);
    Process();
}

void QvStatProgram::Calculate()
{
    // Must be set before the command, whose dialog runs its own loop inside SendMessage. The
    // dialog is found as the parent of the control with the focus.
    WhenModalLoopRuns([] { CWnd::GetFocus()->GetParent()->SendMessage(WM_COMMAND, IDOK, 0); });
    Command(ID_QV_CALCULATE);
}

void QvStatProgram::TypeMaterialAndSection()
{
    ASSERT_GE(Run()->GetMaterials()->GetCount(), 1);
    ASSERT_TRUE(Run()->GetMaterials()->GetAt(0)->SetFloat(20000.0f, kTyped, nullptr, GM_E));
    CTGeomKBRec* section = AddSection();
    ASSERT_TRUE(section->SetString("T1", kTyped, nullptr, TG_NAME));
    // Area and inertia match a rectangle of 150 x 300 mm: 150 * 300 = 45000 and 150 * 300^3 / 12 =
    // 3.375e8.
    ASSERT_TRUE(section->SetFloat(45000.0f, kTyped, nullptr, TG_AREA));
    ASSERT_TRUE(section->SetFloat(3.375e8f, kTyped, nullptr, TG_INERTIA));
    section->SetInt(1, kTyped, nullptr, TG_STANDARD);
    // Reads the flag back from the record instead of relying on what SetInt returned.
    EXPECT_NE(section->GetInt(TG_STANDARD), 0);
}

void QvStatProgram::TypeAcceptanceBeam()
{
    TypeMaterialAndSection();
    AddSpan(6000.0f);
    AddSpan(6000.0f);
    ASSERT_EQ(Run()->GetNodes()->GetCount(), 3);
    for (int node = 0; node < 3; ++node)
        Run()->GetNodes()->GetAt(node)->SetInt(ST_FREE, kTyped, nullptr, KO_TYPE);
    AddLoadCase("G", 10.0f);
    AddLoadCase("P", 5.0f);
    Process();
}

void QvStatProgram::GenerateCombinations()
{
    CKombGenererDial dialog(ActiveDocument());
    WhenModalLoopRuns([&] {
        CSpreadControl* grid = dialog.GetGrid();
        ASSERT_NE(grid, nullptr);
        grid->SetCellText(2, 1, "Egenvekt");
        grid->SetCellText(2, 2, "B: Kontorer");
        grid->SetCellText(3, 2, "Ja");
        for (const int box : {IDC_BJ_MAKE_ULS, IDC_BJ_MAKE_SLS})
            ClickTestWindow(dialog.GetDlgItem(box)->m_hWnd);
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    Process();
}

CLastKBRec* QvStatProgram::AddEmptyLoadCase(LPCTSTR name)
{
    // No loads are added, even when the run has spans, which is the difference from AddLoadCase.
    auto* loadCase = Append<CLastKBRec>(Run()->GetLoadCases());
    loadCase->SetString(name, kTyped, nullptr, LCF_NAME);
    Process();
    return loadCase;
}

// The tree.

std::vector<CString> QvStatProgram::ChildTexts(const CTreeItemRef& item)
{
    std::vector<CString> texts;
    for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling())
        texts.push_back(child.GetText());
    return texts;
}

CTreeItemRef QvStatProgram::Find(std::initializer_list<const char*> path) const
{
    return Find(std::vector<const char*>(path));
}

CTreeItemRef QvStatProgram::Find(const std::vector<const char*>& path) const
{
    // The first text is compared with the root and its siblings, each later one with the children
    // of the item found before. Among siblings of equal text the first is taken, without going
    // back to try the others. An empty path gives the root item.
    CTreeItemRef item = Items().GetRootItem();
    bool first = true;
    for (const char* text : path) {
        if (!first)
            item = item.GetChild();
        first = false;
        while (!item.IsNull() && item.GetText() != text)
            item = item.GetNextSibling();
        if (item.IsNull())
            return {};
    }
    return item;
}
