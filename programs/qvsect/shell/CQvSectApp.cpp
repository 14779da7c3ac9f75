/*
 * Ties the section program together: it registers the clipboard formats, document templates and
 * views, and opens new documents. A new document starts from the next kind and contents kept in
 * the application, which a menu command or the model dialog sets before the main template is asked
 * for an empty document. Templates must therefore be registered before such a command can have an
 * effect. Work that the main window does not need at once is put off until it has been painted.
 */
#include "programs/qvsect/shell/CQvSectApp.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/app/StartupAfterFirstPaint.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/Clipboard.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CPrintDialog.h"
#include "platform/window/CWnd.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/model/SectTypes.h"
#include "programs/qvsect/shell/CMainFrame.h"
#include "programs/qvsect/shell/SectShellResources.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafView.h"
#include "programs/qvsect/ui/CBetan3WaySplitter.h"
#include "programs/qvsect/ui/CBetanTreeControlView.h"
#include "programs/qvsect/ui/CVelgModellDialog.h"
#include "programs/qvsect/ui/SectViewIds.h"

#include <iterator>

// The model commands come in two ranges, one from slab to round column and one for the walls, so
// the identifiers within each must stay consecutive. A command inside a range that stands for no
// model is dropped in OnModel.
BEGIN_MESSAGE_MAP(CQvSectApp, CVrkWinApp)
    ON_COMMAND(ID_FILE_NEW, OnNewDocument)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_SETUP, OnUpdateAlwaysEnabled)
    ON_COMMAND_RANGE(ID_QS_NEW_SLAB, ID_QS_NEW_ROUND_COLUMN, OnModel)
    ON_COMMAND_RANGE(ID_QS_NEW_DOUBLE_WALL, ID_QS_NEW_SINGLE_WALL, OnModel)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QS_NEW_SLAB, ID_QS_NEW_ROUND_COLUMN, OnUpdateModel)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QS_NEW_DOUBLE_WALL, ID_QS_NEW_SINGLE_WALL, OnUpdateModel)
END_MESSAGE_MAP()

namespace {

// The order is binding: FormatPlace and m_formats count by it, so a name put in the middle shifts
// all the later places. The system gives the same identifier for the same name in every program,
// so a changed name no longer matches data copied under the old one.
const char* const kFormatNames[] = {
    "VRKS Ruvoze Materialdata",
    "VRKS Ruvoze Geometri Dekke",
    "VRKS Ruvoze Geometri Rekt Bjelke",
    "VRKS Ruvoze Geometri T Bjelke",
    "VRKS Ruvoze Geometri Vilk Bjelke",
    "VRKS Ruvoze Geometri Rekt Soyle",
    "VRKS Ruvoze Geometri Sirk Soyle",
    "VRKS Ruvoze Geometri Vegg",
    "VRKS2 Ruvoze StrekkArmering Dekke",
    "VRKS2 Ruvoze StrekkArmering Bjelke",
    "VRKS2 Ruvoze StrekkArmering Rekt Soyle",
    "VRKS2 Ruvoze StrekkArmering Sirk Soyle",
    "VRKS2 Ruvoze StrekkArmering Flens",
    "VRKS Ruvoze Strekkarmering Dobbel Vegg",
    "VRKS Ruvoze Strekkarmering Enkel Vegg",
    "VRKS Ruvoze Kapasitet Dekke/Bjelke",
    "VRKS Ruvoze Kapasitet Soyle",
    "VRKS Ruvoze Torsjon Bjelke",
    "VRKS Ruvoze Riss Dekke/Bjelke",
    "VRKS Ruvoze Riss Soyle",
    "VRKS Ruvoze GenArmer Bjelke",
    "VRKS Ruvoze GenArmer Dekke/Soyle",
};
// The formats' places in that order.
enum FormatPlace : int {
    // Places 10 and 16 to 21 have no constant here, yet their names are registered like the others
    // and take up their places in m_formats.
    F_MATERIAL = 0,
    F_SLAB = 1,
    F_RECT_BEAM = 2,
    F_T_BEAM = 3,
    F_ARBITRARY_BEAM = 4,
    F_RECT_COLUMN = 5,
    F_ROUND_COLUMN = 6,
    F_WALL = 7,
    F_SLAB_BARS = 8,
    F_BEAM_BARS = 9,
    F_ROUND_COLUMN_BARS = 11,
    F_FLANGE_BARS = 12,
    F_DOUBLE_WALL_BARS = 13,
    F_SINGLE_WALL_BARS = 14,
    F_SLAB_BEAM_CAPACITY = 15
};

// The main window's style.
constexpr DWORD kMainFrameStyle = 0xCF8000;

} // namespace

CQvSectApp::CQvSectApp() : CVrkWinApp(1, 1, QV_APP_STATUS_TEXTS)
{
    RegisterSectStringTables();
    RegisterSectShellResources();
    m_nColorCount = QS_COLOUR_COUNT;
    m_nColorNameId = QS_FIRST_COLOUR_NAME;
    SetProgramVersion(622);
    // The kind that the model dialog starts with until another has been chosen.
    m_nNextKind = SK_RECT_BEAM;
    // Appended in the order of the names, which makes a FormatPlace the index into m_formats.
    for (const char* name : kFormatNames)
        m_formats.push_back(RegisterClipboardFormat(name));
}

// Colours.

COLORREF CQvSectApp::GetDefaultColor(int index) const
{
    return SectDefaultColour(index);
}

COLORREF CQvSectApp::GetDrawingColor(int kind) const
{
    // Two steps: the kind gives a place in the colour table, and the table gives the colour.
    return GetTableColor(SectColourOfKind(kind));
}

// Clipboard formats.

const std::vector<const char*>& CQvSectApp::ClipboardFormatNames()
{
    static const std::vector<const char*> names(std::begin(kFormatNames), std::end(kFormatNames));
    return names;
}

UINT CQvSectApp::GetGroupClipboardFormat(int groupIndex) const
{
    static constexpr int kPlaceOfGroup[] = {F_SLAB,        F_RECT_BEAM,  F_T_BEAM,  F_ARBITRARY_BEAM,
                                            F_RECT_COLUMN, F_ROUND_COLUMN, F_WALL,  F_SLAB_BARS,
                                            F_BEAM_BARS,   F_FLANGE_BARS, F_RECT_BEAM};
    // A group outside the table gets the material format, so the index below is good for any
    // input. Group 9, for example, gives F_FLANGE_BARS = 12, the "Flens" format.
    const int place = groupIndex >= 0 && groupIndex < static_cast<int>(std::size(kPlaceOfGroup))
                          ? kPlaceOfGroup[groupIndex]
                          : F_MATERIAL;
    return m_formats[static_cast<std::size_t>(place)];
}

UINT CQvSectApp::GetFurtherClipboardFormat(int hook) const
{
    static constexpr int kPlaceOfHook[] = {F_MATERIAL, F_ROUND_COLUMN_BARS, F_DOUBLE_WALL_BARS, F_SINGLE_WALL_BARS,
                                           F_SLAB_BEAM_CAPACITY};
    // Unlike the groups above, an unknown hook gives 0, which is no registered format. Hook 4
    // gives place 15, the capacity of slab and beam.
    return hook >= 0 && hook < static_cast<int>(std::size(kPlaceOfHook))
               ? m_formats[static_cast<std::size_t>(kPlaceOfHook[hook])]
               : 0;
}

// The next new document.

void CQvSectApp::SetNextModel(int kind, const CString& contents)
{
    // Has to run before NewDocumentOfNextModel, which passes on neither the kind nor the contents.
    m_nNextKind = kind;
    m_strNextContents = contents;
}

UINT CQvSectApp::ModelCommandOf(int kind)
{
    return SectModelCommandOf(kind);
}

int CQvSectApp::KindOfModelCommand(UINT command)
{
    return SectKindOfModelCommand(command);
}

void CQvSectApp::NewDocumentOfNextModel()
{
    // There is no template before RegisterTemplates has run, and then nothing happens. A null path
    // asks for a new, untitled document instead of a file.
    if (m_pMainTemplate)
        m_pMainTemplate->OpenDocumentFile(nullptr);
}

void CQvSectApp::OnNewDocument()
{
    // Opens with the kind and contents of the last choice. Cancelling returns before SetNextModel,
    // so that choice stays as it was.
    CVelgModellDialog dialog(m_nNextKind, m_strNextContents, m_pMainWnd);
    if (dialog.DoModal() != IDOK)
        return;
    SetNextModel(dialog.GetKind(), dialog.GetContents());
    NewDocumentOfNextModel();
}

void CQvSectApp::OnModel(UINT nID)
{
    const int kind = KindOfModelCommand(nID);
    if (!kind)
        return;
    // No dialog is shown on this path, so the name of the kind serves as the contents.
    SetNextModel(kind, LoadStringText(KindNameId(kind)));
    NewDocumentOfNextModel();
}

void CQvSectApp::OnUpdateModel(CCmdUI* pCmdUI)
{
    // Enabled even without a document, since the command makes a new one. The check mark goes to
    // the kind of the active document, not to the next kind, and to none when no section document
    // is active.
    pCmdUI->Enable(TRUE);
    const auto* document = dynamic_cast<CQvSectDoc*>(GetActiveDocument());
    const CZavudaa1QvRec* run = document ? document->GetRunRecord() : nullptr;
    pCmdUI->SetCheck(run && ModelCommandOf(run->GetKind()) == pCmdUI->m_nID ? 1 : 0);
}

void CQvSectApp::OnFilePrintSetup()
{
    // TRUE asks for the printer set-up alone; nothing is printed from here.
    CPrintDialog dialog(TRUE);
    dialog.DoModal();
}

// Start-up.

UINT CQvSectApp::GetRegistryKeyId() const
{
    return IDS_QS_REGISTRY_KEY;
}

void CQvSectApp::RegisterTemplates()
{
    // New documents are opened through this template. The geometry template below shares the
    // document class and differs in its frame and view. AddDocTemplate hands both to the
    // application, so they are not deleted here.
    m_pMainTemplate = new CQvMultiDocTemplate(IDR_QS_SECTTYPE, RUNTIME_CLASS(CQvSectDoc),
                                              RUNTIME_CLASS(CBetan3WaySplitter), RUNTIME_CLASS(CBetanTreeControlView));
    AddDocTemplate(m_pMainTemplate);
    m_pGeometryTemplate = new CQvMultiDocTemplate(IDR_QS_GEOMETRY_WINDOW, RUNTIME_CLASS(CQvSectDoc),
                                                  RUNTIME_CLASS(CBVBjeTGB1GrafFrame),
                                                  RUNTIME_CLASS(CBVBjeTGB1GrafView));
    AddDocTemplate(m_pGeometryTemplate);
}

BOOL CQvSectApp::CreateMainFrame()
{
    auto* frame = new CMainFrame;
    if (!LoadMainFrame(frame, IDR_QS_MAINFRAME, kMainFrameStyle))
        return FALSE;
    // Only after the frame has been loaded, because the bars whose layout is restored are created
    // along with its window.
    frame->RestoreLayout();
    return TRUE;
}

void CQvSectApp::RegisterDocumentTypes()
{
    RegisterShellFileTypesAfterMainWindowPainted();
}

void CQvSectApp::OnMainWindowShown()
{
    // The views' forms wait for the first document, or for the window to
    // show.
    DoAfterMainWindowPainted([] { RegisterSectViews(); });
}
