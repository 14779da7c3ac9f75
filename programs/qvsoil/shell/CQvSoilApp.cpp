/*
 * Sets the application up and handles the commands that make new documents. The constructor
 * registers strings and resources before the framework's start-up steps need them; those steps
 * then install the status text sink, the document template and the main frame. A model command
 * stores its model and title before it asks for a document, while File New shows the model dialog
 * first; both end in the framework's OnFileNew. The stored choice stays until the next
 * SetNewDocument.
 */
#include "programs/qvsoil/shell/CQvSoilApp.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/CWnd.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/CGeotTreeControlView.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/shell/CMainFrame.h"
#include "programs/qvsoil/ui/CModelDlg.h"
#include "programs/qvsoil/ui/CQvSoilDoc.h"
#include "programs/qvsoil/ui/SoilColours.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/ui/SoilShellResources.h"
#include "programs/qvsoil/ui/SoilStringTables.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CQvSoilApp, CVrkWinApp)

BEGIN_MESSAGE_MAP(CQvSoilApp, CVrkWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNewCommand)
    ON_COMMAND_RANGE(ID_QVSOIL_MODEL_WALL, ID_QVSOIL_MODEL_STRIP, OnModelCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QVSOIL_MODEL_WALL, ID_QVSOIL_MODEL_STRIP, OnUpdateModelCommand)
END_MESSAGE_MAP()

CQvSoilApp::CQvSoilApp() : CVrkWinApp(QVSOIL_MODULE_ID, 1, 4)
{
    RegisterSoilStringTables();
    RegisterSoilShellResources();
    SetProgramVersion(QVSOIL_VERSION);
    m_nColorCount = QVSOIL_COLOUR_COUNT;
    m_nColorNameId = IDS_QVSOIL_FIRST_COLOR;
    // Position i here is the index GetFormat takes, so reordering kSoilClipboardFormats changes
    // what each index means.
    for (std::size_t i = 0; i < m_formats.size(); ++i)
        m_formats[i] = QvClipboardFormat(kSoilClipboardFormats[i]);
}

CQvSoilApp* CQvSoilApp::Get()
{
    return dynamic_cast<CQvSoilApp*>(AfxGetApp());
}

COLORREF CQvSoilApp::GetDefaultColor(int index) const
{
    return SoilDefaultColour(index);
}

void CQvSoilApp::GetAppTitle(CString& text) const
{
    text = "Qvsoil-dokument";
}

UINT CQvSoilApp::GetFormat(int index) const
{
    return index >= 0 && index < static_cast<int>(m_formats.size()) ? m_formats[static_cast<std::size_t>(index)] : 0;
}

int CQvSoilApp::ClassifyVersion(LPCTSTR text)
{
    // strcmp goes character by character, not by number: "6.1.10" sorts below "6.1.6", since '1'
    // is less than '6', and gives 2, while "6.1.65" lies between the two texts and gives 6.
    const int low = std::strcmp(text, "6.1.6");
    const int high = std::strcmp(text, "6.1.7");
    if (low < 0)
        return 2;
    if (low == 0)
        return 3;
    if (high == 0)
        return 4;
    return high < 0 ? 6 : 5;
}

CString CQvSoilApp::GetModelTitle(int model)
{
    return SoilModelTitle(model);
}

void CQvSoilApp::SetNewDocument(int model, LPCTSTR title)
{
    m_newModel = model;
    m_newTitle = title;
}

// Start-up.

UINT CQvSoilApp::GetRegistryKeyId() const
{
    return IDS_QVSOIL_REGISTRY_KEY;
}

BOOL CQvSoilApp::InitProgram()
{
    // The printout tells the section it writes in the status bar.
    CGeotekUtsRec::SetStatusSink([](UINT textId) {
        // The application is looked up at each call, so the sink holds no pointer to it, and a
        // text that comes without an application is dropped.
        if (CQvSoilApp* app = Get())
            app->ShowStatusMessage(textId, 0, true);
    });
    return TRUE;
}

void CQvSoilApp::RegisterTemplates()
{
    AddDocTemplate(new CQvMultiDocTemplate(IDR_QVSOIL_TYPE, RUNTIME_CLASS(CQvSoilDoc), RUNTIME_CLASS(CGeot3WaySplitter),
                                           RUNTIME_CLASS(CGeotTreeControlView)));
}

BOOL CQvSoilApp::CreateMainFrame()
{
    auto* frame = new CMainFrame;
    if (!LoadMainFrame(frame, IDR_QVSOIL_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    frame->RestoreWindowPlacement();
    return TRUE;
}

// New documents.

void CQvSoilApp::NewDocument(bool ask)
{
    if (ask) {
        CModelDlg dialog;
        if (dialog.DoModal() != IDOK)
            return;
    }
    CVrkWinApp::OnFileNew();
}

void CQvSoilApp::OnFileNewCommand()
{
    NewDocument(true);
}

void CQvSoilApp::OnModelCommand(UINT id)
{
    // Models count from 0 in the order of the command ids, so the wall command gives 0.
    // OnUpdateModelCommand uses the same difference.
    const int model = static_cast<int>(id - ID_QVSOIL_MODEL_WALL);
    SetNewDocument(model, GetModelTitle(model));
    NewDocument(false);
}

void CQvSoilApp::OnUpdateModelCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    const CQvGeotekKjor* run = nullptr;
    if (auto* document = dynamic_cast<CQvSoilDoc*>(GetActiveDocument()))
        run = document->GetRunRecord();
    // With no active soil document, or one without a run record, no model is marked, though the
    // commands stay enabled.
    pCmdUI->SetRadio(run && run->GetModel() == static_cast<int>(pCmdUI->m_nID - ID_QVSOIL_MODEL_WALL));
}
