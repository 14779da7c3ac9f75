// The application of the punching program: module 4 (documents ".qv4"),
// design code 1, flags 4, program version 622, the registry key
// "KLN\VKALO\Zavuda\QVPUNCH_32", the 17 colour layers of its drawings and
// its four clipboard formats; its two document templates (the workspace
// with the project tree, and the graphic window of the geometry) and its
// start-up, in the framework's order.
#pragma once

#include "framework/app/CVrkWinApp.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "platform/base/CString.h"

#include <memory>

class CQvMultiDocTemplate;
class IGjenProgram;

class CQvPunchApp : public CVrkWinApp, public IPunchDocumentHost {
    DECLARE_DYNAMIC(CQvPunchApp)
public:
    // The colours, the clipboard formats (in their order), the resources,
    // and the program the model asks for its status texts and figures.
    CQvPunchApp();
    ~CQvPunchApp() override;
    CQvPunchApp(const CQvPunchApp&) = delete;
    CQvPunchApp& operator=(const CQvPunchApp&) = delete;

    int ExitInstance() override;

    BOOL IsModule(int moduleId) const override { return moduleId == GetModuleId(); }
    UINT GetSplashBitmap() const override;

    // The colour of a layer (an unknown kind: the first layer's).
    COLORREF GetDefaultColor(int index) const override;
    COLORREF GetColor(int kind) const override;
    // The colours the framework asks for: the drawing background, grid
    // lines (layer 0), exceedances (7), the highlighted object (13), the
    // help window (15) and fields with results (16).
    COLORREF GetUiColor2() const override { return GetTableColor(QP_LAYER_GRID); }
    COLORREF GetUiColor3() const override { return GetTableColor(QP_LAYER_EXCEEDANCE); }
    COLORREF GetUiColor4() const override { return GetTableColor(QP_LAYER_HIGHLIGHT); }
    COLORREF GetUiColor5() const override { return GetTableColor(QP_LAYER_HELP_WINDOW); }
    COLORREF GetUiColor6() const override { return GetTableColor(QP_LAYER_RESULT_FIELDS); }
    // The id of a clipboard format (0 to 3 in their order); 0 for another.
    UINT GetPunchFormat(int index) const;

    // "Gjennomlokking": the name of the program's documents.
    const CString& GetDocumentName() const { return m_strDocumentName; }
    void SetDocumentName(const CString& name) override { m_strDocumentName = name; }

    CQvMultiDocTemplate* GetMainDocTemplate() const { return m_pMainTemplate; }
    CQvMultiDocTemplate* GetGraphicTemplate() const { return m_pGraphicTemplate; }

protected:
    // The steps of the framework's start-up: the registry key of string
    // 1513, the templates 3 and 8, the main frame of resource 2 in its
    // placement, and the document type on the desktop once the main window
    // was painted.
    UINT GetRegistryKeyId() const override;
    void RegisterTemplates() override;
    BOOL CreateMainFrame() override;
    void RegisterDocumentTypes() override;

    CString m_strDocumentName;
    CQvMultiDocTemplate* m_pMainTemplate = nullptr;    // owned by the application
    CQvMultiDocTemplate* m_pGraphicTemplate = nullptr; // owned by the application
    std::unique_ptr<IGjenProgram> m_pProgram;
};

// The running punching program; null in another program.
CQvPunchApp* PunchApp();
