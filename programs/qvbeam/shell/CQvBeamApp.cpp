/*
 * Specialises the statics application for concrete beams: the constructor registers texts,
 * resources and clipboard formats, and the overrides hand the base this program's classes, ids and
 * names. RegisterTemplates adds two or three templates to the base's and keeps pointers to them. A
 * new document passes through NewDocument, where the model dialog can stop it, while a text stored
 * by SetNewContent waits in m_strNewContent until TakeNewContent empties it. The model commands go
 * to SelectModule, and their marks are read back from the active document's run record.
 */
#include "programs/qvbeam/shell/CQvBeamApp.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "platform/app/CCmdUI.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/shell/BeamShellResources.h"
#include "programs/qvbeam/shell/CMainFrame.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CBetBjelk3WaySplitter.h"
#include "programs/qvbeam/ui/CModelDlg.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"
#include "programs/qvbeam/ui/CQvBetBjelkeTreeCView.h"
#include "programs/qvbeam/ui/CSammenKBSnittGrafView.h"
#include "statics/model/CStatBjelkQvRec.h"

IMPLEMENT_DYNAMIC(CQvBeamApp, CBjelkeApp)

BEGIN_MESSAGE_MAP(CQvBeamApp, CBjelkeApp)
    ON_COMMAND(ID_QVB_MODEL_BEAM, OnModelBeam)
    ON_COMMAND(ID_QVB_MODEL_SLAB, OnModelSlab)
    ON_COMMAND(ID_QVB_MODEL_DRAWINGS, OnModelDrawings)
    ON_UPDATE_COMMAND_UI(ID_QVB_MODEL_BEAM, OnUpdateModelBeam)
    ON_UPDATE_COMMAND_UI(ID_QVB_MODEL_SLAB, OnUpdateModelSlab)
    ON_UPDATE_COMMAND_UI(ID_QVB_MODEL_DRAWINGS, OnUpdateModelDrawings)
END_MESSAGE_MAP()

namespace {

// The colour-table entries of the drawing roles 0 to 10.
constexpr int kRoleColours[] = {2, 3, 4, 5, 6, 7, 8, 10, 9, 15, 16};

// The section editor's windows come with the editor; until they are
// registered the program has no template for them.
constexpr LPCSTR kSectionEditorFrame = "CBVBjeTGB1GrafFrame";
constexpr LPCSTR kSectionEditorView = "CBVBjeTGB1GrafView";

} // namespace

// The formats are asked for in the loop only to have them registered in index order right after
// the base's; the returned ids are dropped.
CQvBeamApp::CQvBeamApp() : CBjelkeApp(QVB_MODULE_ID, QVB_NORM_ID, QVB_APP_FLAGS)
{
    RegisterBeamStringTables();
    SetProgramVersion(QVB_PROGRAM_VERSION);
    RegisterBeamShellResources();
    // Behind the statics' ten, in their order.
    for (int index = 0; index < QB_FORMAT_COUNT; ++index)
        (void)GetBeamFormat(index);
}

CQvBeamApp* CQvBeamApp::Get()
{
    // Null when the running application is of another class or there is none, so the caller has to
    // check.
    return dynamic_cast<CQvBeamApp*>(AfxGetApp());
}

UINT CQvBeamApp::GetBeamFormat(int index) const
{
    // The range check comes before the cast to the enum: with fifteen formats, 14 is the last
    // place, and -1 or 15 gives 0, meaning no format.
    if (index < 0 || index >= QB_FORMAT_COUNT)
        return 0;
    return BeamClipboardFormat(static_cast<BeamFormat>(index));
}

UINT CQvBeamApp::GetSplashBitmap() const
{
    return IDB_QVB_SPLASH;
}

COLORREF CQvBeamApp::GetDrawingColor(int role) const
{
    // The statics' drawings and the reinforcement window ask by the colour
    // table's own slots above the roles: those keep their entries, as in the
    // statics program (entry 0 is the drawings' background).
    if (role < 0 || role >= static_cast<int>(std::size(kRoleColours)))
        return CBjelkeApp::GetColor(role);
    // The table is needed because the shift is not constant: role 4 reads entry 6, but role 7
    // reads entry 10 and role 8 entry 9.
    return GetTableColor(kRoleColours[role]);
}

// Templates and the main frame.

UINT CQvBeamApp::GetMainTemplateId() const
{
    return IDR_QVB_DOCTYPE;
}

CRuntimeClass* CQvBeamApp::GetDocumentClass() const
{
    return RUNTIME_CLASS(CQvBeamDoc);
}

CRuntimeClass* CQvBeamApp::GetFrameClass() const
{
    return RUNTIME_CLASS(CBetBjelk3WaySplitter);
}

CRuntimeClass* CQvBeamApp::GetViewClass() const
{
    return RUNTIME_CLASS(CQvBetBjelkeTreeCView);
}

void CQvBeamApp::RegisterTemplates()
{
    CBjelkeApp::RegisterTemplates();
    m_pReinforcementTemplate = new CQvMultiDocTemplate(IDR_QVB_REINFORCEMENT, GetDocumentClass(),
                                                       RUNTIME_CLASS(CArmGrafFrame), RUNTIME_CLASS(CArmGrafView));
    AddDocTemplate(m_pReinforcementTemplate);
    // Looking the classes up by name keeps this file free of a link to the editor. Unless both are
    // found, the template pointer stays null, which callers of GetSectionEditorTemplate have to
    // allow for.
    CRuntimeClass* editorFrame = CRuntimeClass::FromName(kSectionEditorFrame);
    CRuntimeClass* editorView = CRuntimeClass::FromName(kSectionEditorView);
    if (editorFrame && editorView) {
        m_pSectionEditorTemplate =
            new CQvMultiDocTemplate(IDR_QVB_SECTION_EDITOR, GetDocumentClass(), editorFrame, editorView);
        AddDocTemplate(m_pSectionEditorTemplate);
    }
    m_pSummaryTemplate = new CQvMultiDocTemplate(IDR_QVB_SUMMARY, GetDocumentClass(),
                                                 RUNTIME_CLASS(CSammenKBSnittGrafFrame),
                                                 RUNTIME_CLASS(CSammenKBSnittGrafView));
    AddDocTemplate(m_pSummaryTemplate);
}

BOOL CQvBeamApp::CreateMainFrame()
{
    return LoadMainFrame(new CMainFrame);
}

BOOL CQvBeamApp::LoadMainFrame(CMainFrame* frame)
{
    // The qualified name is needed because this class's own LoadMainFrame hides the inherited one.
    // The placement is restored only after success, as a failed creation leaves no frame to place.
    if (!CVrkWinApp::LoadMainFrame(frame, IDR_QVB_MAINFRAME, QVB_MAIN_FRAME_STYLE))
        return FALSE;
    frame->RestoreWindowPlacement();
    return TRUE;
}

// Model kinds and new documents.

void CQvBeamApp::GetModuleName(int kind, CString& name) const
{
    if (!CModelDlg::GetBeamModelName(kind, name))
        CBjelkeApp::GetModuleName(kind, name);
}

void CQvBeamApp::NewDocument(BOOL ask)
{
    if (ask && !CModelDlg::ChooseModel(*this))
        return;
    // FALSE, because the question has already been put above.
    CBjelkeApp::NewDocument(FALSE);
}

CString CQvBeamApp::TakeNewContent()
{
    CString content = m_strNewContent;
    m_strNewContent.Empty();
    return content;
}

int CQvBeamApp::ActiveModelKind() const
{
    // No active document, one of another class and one without a run record all end in -1, which
    // equals none of the kinds the update handlers compare with, so no mark is set.
    auto* document = dynamic_cast<CBjelkeDocument*>(GetActiveDocument());
    const CStatBjelkQvRec* run = document ? document->GetStatBjelkRec() : nullptr;
    return run ? run->GetModelKind() : -1;
}

void CQvBeamApp::OnModelBeam()
{
    SelectModule(QB_MODEL_BEAM);
}

void CQvBeamApp::OnModelSlab()
{
    SelectModule(QB_MODEL_SLAB);
}

void CQvBeamApp::OnModelDrawings()
{
    SelectModule(QB_MODEL_DRAWINGS);
}

void CQvBeamApp::OnUpdateModelBeam(CCmdUI* pCmdUI)
{
    // This depends on the module and not on a document, so the command can start the first one.
    pCmdUI->Enable(GetModuleId() == QVB_MODULE_ID);
    pCmdUI->SetRadio(ActiveModelKind() == QB_MODEL_BEAM);
}

void CQvBeamApp::OnUpdateModelSlab(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetModuleId() == QVB_MODULE_ID);
    pCmdUI->SetRadio(ActiveModelKind() == QB_MODEL_SLAB);
}

void CQvBeamApp::OnUpdateModelDrawings(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
    pCmdUI->SetRadio(ActiveModelKind() == QB_MODEL_DRAWINGS);
}
