// The application of the continuous-beam statics programs. It keeps the 26
// colours of the statics drawings (named from string 5088 on) and, behind
// them, the ten clipboard formats "VRKS DozeRovez ..." registered in their
// fixed order; it makes the three document templates (the workspace, the
// main-geometry window and the section-force window) and names the
// registry key of the framework's start-up; and it keeps the model kind that the next new
// document gets. A program derives its application from it and names its
// main template, its document class and its main frame.
#pragma once

#include "framework/app/CVrkWinApp.h"

class CCmdUI;
class CQvMultiDocTemplate;

class CBjelkeApp : public CVrkWinApp {
    DECLARE_DYNAMIC(CBjelkeApp)
public:
    // The colours and the clipboard formats; the resources of the statics
    // user interface.
    CBjelkeApp(int moduleId, int normId, int flags);

    // The colours of the statics drawings.
    COLORREF GetDefaultColor(int index) const override;
    COLORREF GetColor(int kind) const override;
    // The colour roles: grid lines (slot 0), exceedances (19), the marked
    // object (23), the help window (24) and fields with results (25).
    COLORREF GetGridColor() const;
    COLORREF GetExceedanceColor() const;
    COLORREF GetMarkedObjectColor() const;
    COLORREF GetHelpWindowColor() const;
    COLORREF GetResultFieldColor() const;
    // ... as the framework asks for them: the dotted grid lines (2), fields
    // above their limits (3), the highlight of the help pane's sketches (4),
    // the help pane's texts and sketches (5), and fields with results (6).
    // The drawings' background (1) is the framework's: grid lines in the
    // background's own colour would not show.
    COLORREF GetUiColor2() const override { return GetGridColor(); }
    COLORREF GetUiColor3() const override { return GetExceedanceColor(); }
    COLORREF GetUiColor4() const override { return GetMarkedObjectColor(); }
    COLORREF GetUiColor5() const override { return GetHelpWindowColor(); }
    COLORREF GetUiColor6() const override { return GetResultFieldColor(); }
    // The id of a clipboard format of the statics (0 to 9 in their order).
    UINT GetStaticsFormat(int index) const;

    // What a program names.
    virtual UINT GetMainTemplateId() const { return 0; }
    virtual CRuntimeClass* GetDocumentClass() const { return nullptr; }
    virtual CRuntimeClass* GetFrameClass() const;
    virtual CRuntimeClass* GetViewClass() const;
    // The main template, then the main-geometry window's, then the
    // section-force window's.
    void RegisterTemplates() override;
    // Whether File New asks the model kind first; not here.
    virtual BOOL AsksForModel() const { return FALSE; }
    // The name of a model kind: every kind is "Statikk for kontinuerlig
    // bjelke" here, unless a name is given.
    virtual void GetModuleName(int kind, CString& name) const;
    // A new document through the framework's File New.
    virtual void NewDocument(BOOL ask);

    // The model kind of the next new document.
    void SelectModule(int kind);
    int GetCurrentModuleId() const { return m_nCurrentModuleId; }
    const CString& GetCurrentModuleName() const { return m_strCurrentModuleName; }
    void SetCurrentModuleId(int kind) { m_nCurrentModuleId = kind; }
    void SetCurrentModule(int kind, const CString& name);

    CQvMultiDocTemplate* GetMainDocTemplate() const { return m_pMainTemplate; }
    CQvMultiDocTemplate* GetMainGeometryTemplate() const { return m_pMainGeometryTemplate; }
    CQvMultiDocTemplate* GetSectionForceTemplate() const { return m_pSectionForceTemplate; }

protected:
    // The registry key of string 1866.
    UINT GetRegistryKeyId() const override;

    void OnNewCommand();
    void OnStaticsModule();
    void OnUpdateStaticsModule(CCmdUI* pCmdUI);

    int m_nCurrentModuleId = 0;
    CString m_strCurrentModuleName;
    CQvMultiDocTemplate* m_pMainTemplate = nullptr;         // owned by the application
    CQvMultiDocTemplate* m_pMainGeometryTemplate = nullptr; // owned by the application
    CQvMultiDocTemplate* m_pSectionForceTemplate = nullptr; // owned by the application

    DECLARE_MESSAGE_MAP()
};
