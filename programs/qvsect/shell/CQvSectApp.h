// The application of the section program (module 1, design code 1, data
// version 622): its 16 drawing colours, its 22 clipboard formats, its
// steps of the start-up, and the element kind and content text of the
// next new document, chosen by File New in "Nytt dokument" or by a command
// of the Modell menu.
#pragma once

#include "framework/app/CVrkWinApp.h"
#include "programs/qvsect/ui/CQvSectDoc.h"
#include "programs/qvsect/ui/SectColours.h"
#include "programs/qvsect/ui/SectModelCommands.h"

#include <vector>

class CCmdUI;
class CQvMultiDocTemplate;

class CQvSectApp : public CVrkWinApp, public ISectModelChoice {
public:
    CQvSectApp();

    // The main frame of its resource in its layout.
    BOOL CreateMainFrame() override;

    // Colours.
    COLORREF GetDefaultColor(int index) const override;
    // The drawings of the concrete library ask by their kinds; those of the
    // program by their place in the table (kinds from 100).
    COLORREF GetDrawingColor(int kind) const override;
    COLORREF GetUiColor3() const override { return GetTableColor(QS_EXCEEDANCE); }
    COLORREF GetUiColor4() const override { return GetTableColor(QS_MARKED_OBJECT); }
    COLORREF GetUiColor5() const override { return GetTableColor(QS_HELP_WINDOW); }
    COLORREF GetUiColor6() const override { return GetTableColor(QS_RESULT_FIELDS); }

    // Clipboard formats: the 22 names in the order they are registered,
    // the format of a record group by its index, and the five further
    // hooks' formats (0 to 4).
    static const std::vector<const char*>& ClipboardFormatNames();
    UINT GetGroupClipboardFormat(int groupIndex) const;
    UINT GetFurtherClipboardFormat(int hook) const;

    // The next new document.
    int GetNextKind() const override { return m_nNextKind; }
    CString GetNextContents() const override { return m_strNextContents; }
    void SetNextModel(int kind, const CString& contents);
    // The Modell command of a kind, and back; 0 for none.
    static UINT ModelCommandOf(int kind);
    static int KindOfModelCommand(UINT command);

    CQvMultiDocTemplate* GetMainDocTemplate() const { return m_pMainTemplate; }
    CQvMultiDocTemplate* GetGeometryTemplate() const { return m_pGeometryTemplate; }

protected:
    // The steps of the framework's start-up: the registry key, the main
    // template and the geometry window's, the document types once the main
    // window was painted, and then the views' forms.
    UINT GetRegistryKeyId() const override;
    void RegisterTemplates() override;
    void RegisterDocumentTypes() override;
    void OnMainWindowShown() override;

    // File New: "Nytt dokument", then the new document.
    void OnNewDocument();
    void OnModel(UINT nID);
    void OnUpdateModel(CCmdUI* pCmdUI);
    void OnFilePrintSetup();
    // A new document of the next kind through the main template.
    void NewDocumentOfNextModel();

    int m_nNextKind = 5;
    CString m_strNextContents;
    std::vector<UINT> m_formats;
    CQvMultiDocTemplate* m_pMainTemplate = nullptr;     // owned by the application
    CQvMultiDocTemplate* m_pGeometryTemplate = nullptr; // owned by the application

    DECLARE_MESSAGE_MAP()
};
