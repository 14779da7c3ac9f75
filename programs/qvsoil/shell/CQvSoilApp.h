// The application of the geotechnics program (module 8, files ".qv8"): its
// 18 colours, its 23 clipboard formats registered in their order, its
// registry key, one document template whose frame is the geotechnics
// workspace, and the choice of model of the next new document, by the model
// dialog (File New) or by a model command, which always opens a new
// document of that model.
#pragma once

#include "framework/app/CVrkWinApp.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/ui/CQvSoilDoc.h"

#include <array>

class CCmdUI;

class CQvSoilApp : public CVrkWinApp, public ISoilNewDocument {
    DECLARE_DYNAMIC(CQvSoilApp)
public:
    CQvSoilApp();

    static CQvSoilApp* Get();

    // The main frame of its resource in its placement.
    BOOL CreateMainFrame() override;
    UINT GetSplashBitmap() const override { return 50; }
    COLORREF GetDefaultColor(int index) const override;
    // The colour roles: grid lines, exceedances, highlighting, the help
    // window and fields with results.
    COLORREF GetUiColor1() const override { return GetTableColor(0); }
    COLORREF GetUiColor2() const override { return GetTableColor(8); }
    COLORREF GetUiColor3() const override { return GetTableColor(14); }
    // The sketches light the focused field's element in "Utheving" (entry
    // 14); entry 16, the help window's colour, would hide it on the pane.
    COLORREF GetUiColor4() const override { return GetTableColor(14); }
    COLORREF GetUiColor5() const override { return GetTableColor(17); }
    void GetAppTitle(CString& text) const override;

    // "6.1.6" and "6.1.7" compared as texts: below 2, "6.1.6" 3, "6.1.7" 4,
    // between the two 6, above 5.
    static int ClassifyVersion(LPCTSTR text);
    // "Støttemur", "Rektangulært fundament", "Stripefundament"; else
    // "Geoteknikk".
    static CString GetModelTitle(int model);
    // The id of clipboard format number index (0 to 22, in their order).
    UINT GetFormat(int index) const;

    // The model and title of the next new document.
    int GetNewModel() const override { return m_newModel; }
    const CString& GetNewTitle() const override { return m_newTitle; }
    void SetNewDocument(int model, LPCTSTR title) override;
    // A new document: with ask, the model dialog first (Cancel ends it).
    void NewDocument(bool ask);

protected:
    // The steps of the framework's start-up: the registry key, the
    // printout's status texts, and the one template.
    UINT GetRegistryKeyId() const override;
    BOOL InitProgram() override;
    void RegisterTemplates() override;

    void OnFileNewCommand();
    void OnModelCommand(UINT id);
    void OnUpdateModelCommand(CCmdUI* pCmdUI);

    int m_newModel = -1;
    CString m_newTitle;
    std::array<UINT, std::size(kSoilClipboardFormats)> m_formats{};

    DECLARE_MESSAGE_MAP()
};
