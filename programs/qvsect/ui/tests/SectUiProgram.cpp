#include "SectUiProgram.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT IDR_SECT_MAIN = 2;
constexpr UINT IDR_SECT_TYPE = 3;
const MenuTemplateItem kMenu[] = {{0, MF_POPUP, 0, "&Fil"}, {1, 0, ID_APP_EXIT, "&Avslutt"}};
const UINT kIndicators[] = {ID_SEPARATOR};

} // namespace

CSectUiApp::CSectUiApp() : CVrkWinApp(1, 1, QV_APP_STATUS_TEXTS)
{
    SetUserInitials("KLN");
    AddDocTemplate(new CQvMultiDocTemplate(IDR_SECT_TYPE, RUNTIME_CLASS(CQvSectDoc), nullptr, nullptr));
}

SectUiProgram::SectUiProgram()
{
    RegisterMenuResource(IDR_SECT_MAIN, kMenu);
    RegisterMenuResource(IDR_SECT_TYPE, kMenu);
    m_app.InitApplication();
    m_main = new CQvMDIFrameWnd;
    m_main->LoadFrame(IDR_SECT_MAIN);
    m_main->CreateStatusBar(kIndicators, 1);
    m_app.m_pMainWnd = m_main;
    m_main->ShowWindow(SW_SHOW);
    ProcessTestEvents();
    TestResponder().Reset();
}

SectUiProgram::~SectUiProgram()
{
    m_app.CloseAllDocuments(FALSE);
    if (m_app.m_pMainWnd)
        m_app.m_pMainWnd->DestroyWindow();
    ProcessTestEvents();
}

CQvSectDoc* SectUiProgram::NewDocument(int kind)
{
    m_app.m_nextKind = kind;
    return dynamic_cast<CQvSectDoc*>(m_app.GetMainTemplate()->OpenDocumentFile(nullptr));
}

CString SectUiProgram::StatusText()
{
    return m_main->GetStatusBar().GetPaneText(0);
}

void DialogPicture(CWnd* dialog, const char* name)
{
    dialog->UpdateWindow();
    ProcessTestEvents();
    EXPECT_TRUE(SaveWindowPicture(dialog->m_hWnd, TestOutputFolder() + "/" + name + ".png"));
    for (CWnd* child = dialog->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (child->GetDlgCtrlID() == IDOK || child->GetDlgCtrlID() == IDCANCEL)
            continue;
        CString text;
        child->GetWindowText(text);
        EXPECT_TRUE(TestTextFits(child->m_hWnd)) << text.c_str();
    }
}
