// The application of the concrete beam design program: the statics
// application with module 3 (documents ".qv3"), design code 1, flags 4 and
// program version 622, registered under "KLN\VKALO\Zavuda\QVBEAM_32". It
// registers the fifteen clipboard formats of the concrete data behind the
// ten of the statics, adds the templates of the reinforcement drawing (54),
// the arbitrary section's editor (58) and the summary graphic (60), names
// the model kinds, and asks the model kind of every File New in
// "Beregningsmodell".
#pragma once

#include "programs/qvbeam/ui/IBeamNewContent.h"
#include "statics/ui/CBjelkeApp.h"

class CMainFrame;

class CQvBeamApp : public CBjelkeApp, public IBeamNewContent {
    DECLARE_DYNAMIC(CQvBeamApp)
public:
    CQvBeamApp();

    static CQvBeamApp* Get();

    UINT GetSplashBitmap() const override;
    // The drawing roles 0 to 10 of the concrete drawings take the table's
    // colours 2 to 16 (see the role table); any other role colour 0.
    COLORREF GetDrawingColor(int role) const override;

    UINT GetMainTemplateId() const override;
    CRuntimeClass* GetDocumentClass() const override;
    CRuntimeClass* GetFrameClass() const override;
    CRuntimeClass* GetViewClass() const override;
    BOOL CreateMainFrame() override;
    // The statics' templates, then the reinforcement drawing, the section
    // editor (when its windows are registered) and the summary graphic.
    void RegisterTemplates() override;
    BOOL AsksForModel() const override { return TRUE; }
    // 1 "Dimensjonering av rarizevideza", 2 "Dimensjonering av
    // zavudadekke", 3 "Arbeidstegninger for rarizevideza"; other kinds the
    // statics' name.
    void GetModuleName(int kind, CString& name) const override;
    // With ask: "Beregningsmodell" preset with the remembered kind; Cancel
    // makes nothing. Then File New.
    void NewDocument(BOOL ask) override;

    // The format of a concrete clipboard format by its place (0 to 14).
    UINT GetBeamFormat(int index) const;
    // The content text of the next new document, taken once.
    void SetNewContent(const CString& content) override { m_strNewContent = content; }
    CString TakeNewContent() override;

    CQvMultiDocTemplate* GetReinforcementTemplate() const { return m_pReinforcementTemplate; }
    CQvMultiDocTemplate* GetSectionEditorTemplate() const { return m_pSectionEditorTemplate; }
    CQvMultiDocTemplate* GetSummaryTemplate() const { return m_pSummaryTemplate; }

protected:
    // Loads the frame as the main window in its placement; FALSE (and the
    // frame gone) when its creation fails.
    BOOL LoadMainFrame(CMainFrame* frame);

    void OnModelBeam();
    void OnModelSlab();
    void OnModelDrawings();
    void OnUpdateModelBeam(CCmdUI* pCmdUI);
    void OnUpdateModelSlab(CCmdUI* pCmdUI);
    void OnUpdateModelDrawings(CCmdUI* pCmdUI);
    // The model kind of the active beam document; -1 without one.
    int ActiveModelKind() const;

    CString m_strNewContent;
    CQvMultiDocTemplate* m_pReinforcementTemplate = nullptr; // owned by the document manager
    CQvMultiDocTemplate* m_pSectionEditorTemplate = nullptr; // owned by the document manager
    CQvMultiDocTemplate* m_pSummaryTemplate = nullptr;       // owned by the document manager

    DECLARE_MESSAGE_MAP()
};
