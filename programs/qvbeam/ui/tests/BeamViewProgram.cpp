/*
 * Runs the beam views inside a real application and main frame, so that tests can open one, click
 * and type in it, and save its sketch. A call to open a view leaves the model kind and the builder
 * in static members of the document class, and the template picked by the view's number then
 * creates a document that reads them. The document fills its records before its frame opens, so
 * the view starts on finished data. The free functions work on what is then on screen or recorded:
 * grid cells, drawing calls and sketches.
 */
#include "BeamViewProgram.h"

#include "framework/app/CQvWinApp.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/ui/CTegneInfo.h"
#include "framework/ui/GraphicsColors.h"
#include "platform/gdi/CImageDC.h"
#include "statics/ui/CHovedTegneInfo.h"
#include "statics/ui/CTrelkTegneInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/ui/CQvMDIChildWnd.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CArmSnittListView.h"
#include "programs/qvbeam/ui/CArmSnittView.h"
#include "programs/qvbeam/ui/CBDekkAlfaView.h"
#include "programs/qvbeam/ui/CKGenArmKBView.h"
#include "programs/qvbeam/ui/CMinArBjeKBView.h"
#include "programs/qvbeam/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvbeam/ui/CBVBjeTGB1GrafView.h"
#include "programs/qvbeam/ui/CBRBjeAlfaView.h"
#include "programs/qvbeam/ui/CBTBjeAlfaView.h"
#include "programs/qvbeam/ui/CBVilkAlfaView.h"
#include "programs/qvbeam/ui/CBetMat2View.h"
#include "programs/qvbeam/ui/CBeamSectionTableView.h"
#include "programs/qvbeam/ui/CBeamSpanTableView.h"
#include "programs/qvbeam/ui/CGeomGraphView.h"
#include "programs/qvbeam/ui/CSammenKBSnittGrafView.h"
#include "programs/qvbeam/ui/CKLArmBKBView.h"
#include "programs/qvbeam/ui/CKLArmSKBView.h"
#include "programs/qvbeam/ui/CKMengdeBjeView.h"

#include <gtest/gtest.h>

// Lets a template create the document from its runtime class alone. No arguments can be passed
// that way, which is why the model kind and the builder travel in the statics below.
IMPLEMENT_DYNCREATE(CBeamViewDoc, CVrkDocument)

namespace {

constexpr UINT IDR_MAINFRAME = 2;
constexpr UINT IDR_FIRST_TYPE = 3;

const StringTableEntry kTexts[] = {
    {AFX_IDS_APP_TITLE, "Bjelke"},  {IDR_MAINFRAME, "Bjelke"},       {IDR_FIRST_TYPE, "\nbjelke\nBjelke"},
    {IDR_FIRST_TYPE + 1, "\nbjelke\nBjelke"}, {IDR_FIRST_TYPE + 2, "\nbjelke\nBjelke"},
    {IDR_FIRST_TYPE + 3, "\nbjelke\nBjelke"}, {IDR_FIRST_TYPE + 4, "\nbjelke\nBjelke"},
    {IDR_FIRST_TYPE + 5, "\nbjelke\nBjelke"}, {IDR_FIRST_TYPE + 6, "\nbjelke\nBjelke"},
};

const MenuTemplateItem kMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny"},
};

const UINT kIndicators[] = {ID_SEPARATOR};

} // namespace

int CBeamViewDoc::s_modelKind = QB_MODEL_BEAM;
std::function<void(CBetBjelkeQvRec&)> CBeamViewDoc::s_build;

CBeamViewDoc::CBeamViewDoc()
{
    // The record is given its document before Initialize runs, and becomes the root only once
    // initialized. Run() casts the root record back to this type, so no other type may be set as
    // root.
    auto* run = new CBetBjelkeQvRec;
    run->SetDocument(this);
    run->Initialize();
    SetRootRecord(run);
}

BOOL CBeamViewDoc::OnNewDocument()
{
    if (!CVrkDocument::OnNewDocument())
        return FALSE;
    // The order matters: the reset comes before the builder, which would otherwise lose its
    // records. The undo list and the modified flag are cleared after both, so the test starts with
    // nothing to undo and an unmodified document. The frame opens last and finds the model
    // complete.
    Run()->ResetForKind(s_modelKind);
    if (s_build)
        s_build(*Run());
    GetUndoList()->Clear();
    SetModifiedFlag(FALSE);
    return OpenNewFrame();
}

CBeamViewApp::CBeamViewApp() : CVrkWinApp(3, 1, QV_APP_STATUS_TEXTS)
{
    SetUserInitials("KLNX");
    // The order must match BeamView, since NewDocument uses the enum value as an index into
    // m_templates. Material is 2, so it gets the third class here, CBetMat2View, under id 3 + 2 =
    // 5. A view added in the middle of one list must go in the same place in the other.
    const CRuntimeClass* views[] = {RUNTIME_CLASS(CBDekkAlfaView),  RUNTIME_CLASS(CBRBjeAlfaView),
                                    RUNTIME_CLASS(CBetMat2View),    RUNTIME_CLASS(CKMengdeBjeView),
                                    RUNTIME_CLASS(CKMengdeDekView), RUNTIME_CLASS(CKLArmBKBView),
                                    RUNTIME_CLASS(CGeomGraphView),  RUNTIME_CLASS(CSammenKBSnittGrafView),
                                    RUNTIME_CLASS(CNodvKBResultView), RUNTIME_CLASS(CMomentKBAlfaView),
                                    RUNTIME_CLASS(CSkjaerKBAlfaView), RUNTIME_CLASS(CRissKBAlfaView),
                                    RUNTIME_CLASS(CSammenSnittKBAlfaView), RUNTIME_CLASS(CSammenFeltKBResultView),
                                    RUNTIME_CLASS(CForskyFeltKBetView), RUNTIME_CLASS(CKFlensKBView),
                                    RUNTIME_CLASS(CBTBjeAlfaView), RUNTIME_CLASS(CBVilkAlfaView),
                                    RUNTIME_CLASS(CKLArmSKBboView), RUNTIME_CLASS(CKLArmSKBbuView),
                                    RUNTIME_CLASS(CKLArmSKBdoView), RUNTIME_CLASS(CKLArmSKBduView),
                                    RUNTIME_CLASS(CKLArmSKBflView), RUNTIME_CLASS(CArmSnittView),
                                    RUNTIME_CLASS(CArmSnittListView), RUNTIME_CLASS(CArmSnittListViewNy),
                                    RUNTIME_CLASS(CBVBjeTGB1GrafView), RUNTIME_CLASS(CMinArBjeKBView),
                                    RUNTIME_CLASS(CMinArDekKBView), RUNTIME_CLASS(CMinArBoyKBView),
                                    RUNTIME_CLASS(CKGenArmBjeKBView)};
    UINT id = IDR_FIRST_TYPE;
    for (const CRuntimeClass* view : views) {
        // SectionEditor, number 26, is the one view in this list with a frame class of its own.
        CRuntimeClass* frame = view == RUNTIME_CLASS(CBVBjeTGB1GrafView) ? RUNTIME_CLASS(CBVBjeTGB1GrafFrame)
                                                                          : RUNTIME_CLASS(CQvMDIChildWnd);
        auto* docTemplate =
            new CQvMultiDocTemplate(id++, RUNTIME_CLASS(CBeamViewDoc), frame, const_cast<CRuntimeClass*>(view));
        AddDocTemplate(docTemplate);
        m_templates.push_back(docTemplate);
    }
    // Added after the loop, this template gets index 31 and id 34, matching Reinforcement as the
    // last value of BeamView.
    auto* window = new CQvMultiDocTemplate(id++, RUNTIME_CLASS(CBeamViewDoc), RUNTIME_CLASS(CArmGrafFrame),
                                           RUNTIME_CLASS(CArmGrafView));
    AddDocTemplate(window);
    m_templates.push_back(window);
}

COLORREF CBeamViewApp::GetColor(int kind) const
{
    return GraphicsColorDefault(kind);
}

CBeamViewDoc* CBeamViewApp::NewDocument(BeamView view, int modelKind)
{
    // Must be set before OpenDocumentFile, which creates the document at once; the null path asks
    // for a new document rather than a stored one.
    CBeamViewDoc::s_modelKind = modelKind;
    return static_cast<CBeamViewDoc*>(m_templates[static_cast<std::size_t>(view)]->OpenDocumentFile(nullptr));
}

BeamViewProgram::BeamViewProgram()
{
    // Texts and menus are registered before LoadFrame, which looks them up by IDR_MAINFRAME.
    RegisterBeamUiResources();
    CStringTableRegistry::Register(kTexts);
    RegisterMenuResource(IDR_MAINFRAME, kMenu);
    // Covers ids 3 to 34, one for each of the 32 templates; a further template needs a higher
    // bound here.
    for (UINT id = IDR_FIRST_TYPE; id < IDR_FIRST_TYPE + 32; ++id)
        RegisterMenuResource(id, kMenu);
    m_app.InitApplication();
    m_main = new CQvMDIFrameWnd;
    m_main->LoadFrame(IDR_MAINFRAME);
    m_main->CreateStatusBar(kIndicators, 1);
    m_app.m_pMainWnd = m_main;
    m_main->MoveWindow(0, 0, 1000, 760);
    m_main->ShowWindow(SW_SHOW);
    PumpMessages();
}

BeamViewProgram::~BeamViewProgram()
{
    // Documents close while the main frame still exists, as their child frames live inside it.
    // Passing over this when there is no main window avoids a call through a null pointer.
    if (m_app.m_pMainWnd) {
        m_app.CloseAllDocuments(FALSE);
        m_app.m_pMainWnd->DestroyWindow();
    }
    PumpMessages();
    CBeamViewDoc::s_build = nullptr;
    CStringTableRegistry::Unregister(kTexts);
}

CVrkAlfaFormView* BeamViewProgram::Open(BeamView view, int modelKind,
                                        const std::function<void(CBetBjelkeQvRec&)>& build)
{
    // Null both when no document could be made and when the view shown is not a form; OpenView
    // tells the two apart.
    return dynamic_cast<CVrkAlfaFormView*>(OpenView(view, modelKind, build));
}

CView* BeamViewProgram::OpenView(BeamView view, int modelKind, const std::function<void(CBetBjelkeQvRec&)>& build)
{
    CBeamViewDoc::s_build = build;
    m_doc = m_app.NewDocument(view, modelKind);
    // Cleared at once, so that a document created later by other means does not run this builder,
    // which may refer to locals of a finished test.
    CBeamViewDoc::s_build = nullptr;
    // m_doc is now null as well, so Run() must not be called after a failed opening. After a
    // success it refers to the newest document only.
    if (!m_doc)
        return nullptr;
    PumpMessages();
    POSITION pos = m_doc->GetFirstViewPosition();
    CView* shown = m_doc->GetNextView(pos);
    if (shown && shown->GetParentFrame())
        shown->GetParentFrame()->ShowWindow(SW_SHOWMAXIMIZED);
    PumpMessages();
    return shown;
}

std::vector<CRecordedCall> LitDimensions(const CRecordingDrawing& surface)
{
    std::vector<CRecordedCall> lit;
    // The pen is reduced to a bool: true when values[1] is 2, and false at the start. A push of
    // pen 2 makes the stack {false, true}, so a DrawDimension that follows is kept; after PopPen
    // the stack is {false} and the next one is left out.
    FollowPenStack(
        surface, false, [](const CRecordedCall& call) { return call.values[1] == 2; },
        [&](const CRecordedCall& call, bool highlight) {
            if (call.name == "DrawDimension" && highlight)
                lit.push_back(call);
        });
    return lit;
}

void ClickCell(CSpreadControl& grid, long column, long row)
{
    CRect cell;
    // A failed ASSERT_TRUE returns from this function only, so the caller runs on unless it checks
    // for the failure itself.
    ASSERT_TRUE(grid.GetCellRect(column, row, cell));
    ClickTestMouse(grid.m_hWnd, cell.CenterPoint());
    ProcessTestEvents();
}

void TypeInCell(CSpreadControl& grid, long column, long row, const char* text, UINT leaveKey)
{
    ClickCell(grid, column, row);
    // Stops the typing when the click failed. It also stops after an earlier fatal failure in the
    // same test.
    if (testing::Test::HasFatalFailure())
        return;
    TypeTestText(grid.m_hWnd, text);
    PressTestKey(grid.m_hWnd, leaveKey);
    ProcessTestEvents();
}

void TestHelpPane::ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId)
{
    m_info = info;
    m_templateId = templateId;
    if (info)
        info->SetFocusState(titleId, focusedId, helpId);
}

void TestHelpPane::ForgetDrawingInfo(CTegneInfo* info)
{
    // Only the description now shown is dropped, so a late call for an older one leaves its
    // successor in place. The pane does not own the description, and the pointer must not outlive
    // it.
    if (m_info == info)
        m_info = nullptr;
}

void SaveSketchPicture(CTegneInfo& info, const char* name, int width, int height)
{
    CImageDC dc(width, height);
    CRect client(0, 0, width, height);
    const CQvWinApp* app = QvGetApp();
    // Without a running application the background is white.
    dc.FillSolidRect(&client, app ? app->GetUiColor5() : RGB(255, 255, 255));
    {
        // The inner block ends the surface before the picture is saved, while dc, declared
        // earlier, outlives it. A description of neither type draws nothing, and the plain
        // background is saved.
        CClientDCDrawing surface(&dc, FALSE, width, height);
        if (auto* beam = dynamic_cast<CHovedTegneInfo*>(&info))
            beam->DrawInPane(&surface);
        else if (auto* member = dynamic_cast<CTrelkTegneInfo*>(&info))
            member->DrawInPane(&surface, width, height);
    }
    dc.SaveAsPng(TestOutputFolder() + "/" + name);
}
