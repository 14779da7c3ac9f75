/*
 * Gives the statics programs their colours, clipboard formats, document templates and choice of
 * model kind. The constructor registers the resources and sets up the colour table, which the
 * colour getters then read by slot. RegisterTemplates builds three templates on one document
 * class, with the main one shaped by virtual getters of the derived program. The menu commands end
 * in NewDocument; the kind they leave in m_nCurrentModuleId is what CBjelkeDocument::OnNewDocument
 * reads.
 */
#include "statics/ui/CBjelkeApp.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/ui/CTreeViewEx.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/CWnd.h"
#include "statics/model/StaticsClipboard.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"
#include "statics/ui/StaticsGraphicWindows.h"
#include "statics/ui/StaticsUiResources.h"

#include "statics/model/CStatBjelkQvRec.h"

IMPLEMENT_DYNAMIC(CBjelkeApp, CVrkWinApp)

BEGIN_MESSAGE_MAP(CBjelkeApp, CVrkWinApp)
    ON_COMMAND(ID_FILE_NEW, OnNewCommand)
    ON_COMMAND(ID_BJ_STATICS_MODULE, OnStaticsModule)
    ON_UPDATE_COMMAND_UI(ID_BJ_STATICS_MODULE, OnUpdateStaticsModule)
END_MESSAGE_MAP()

namespace {

// The default colours of the slots, in slot order.
constexpr COLORREF kDefaultColors[BJ_COLOR_COUNT] = {
    RGB(192, 192, 192), // grid lines
    RGB(192, 192, 192), // help lines
    RGB(0, 0, 0),       // dimension lines
    RGB(0, 0, 0),       // dimension texts
    RGB(128, 128, 128), // axes
    RGB(128, 128, 128), // axis texts
    RGB(255, 0, 0),     // coordinate points
    RGB(0, 0, 0),       // coordinate texts
    RGB(0, 0, 0),       // section outlines
    RGB(128, 128, 128), // spans of slab or beam
    RGB(192, 192, 192), // supports
    RGB(128, 0, 128),   // point loads
    RGB(128, 0, 128),   // moment loads
    RGB(128, 0, 128),   // uniform loads
    RGB(128, 0, 128),   // trapezoidal loads
    RGB(128, 64, 0),    // bars
    RGB(128, 64, 0),    // bar texts
    RGB(0, 0, 255),     // capacity
    RGB(255, 0, 0),     // required capacity
    RGB(255, 128, 128), // exceedances
    RGB(255, 0, 0),     // largest force or displacement
    RGB(0, 0, 255),     // smallest force or displacement
    RGB(128, 64, 0),    // other texts
    RGB(255, 0, 0),     // the marked drawing object
    RGB(255, 255, 128), // the help window
    RGB(255, 255, 128), // fields with results
};

// The string id that names the colour slots.
constexpr int kProgramValue = IDS_BJ_FIRST_COLOR_NAME;

} // namespace

// The colour count and the first name id must go together: slot i is named by the string
// IDS_BJ_FIRST_COLOR_NAME + i, so a new slot needs a default colour and a string at the same
// place.
CBjelkeApp::CBjelkeApp(int moduleId, int normId, int flags) : CVrkWinApp(moduleId, normId, flags)
{
    RegisterStaticsUi();
    m_nColorCount = BJ_COLOR_COUNT;
    m_nColorNameId = IDS_BJ_FIRST_COLOR_NAME;
    m_nProgramValue = kProgramValue;
    // The formats go behind the colours, registered in their order.
    (void)StaticsClipboardFormat(StaticsFormat::kMaterial);
}

// Colours.

COLORREF CBjelkeApp::GetDefaultColor(int index) const
{
    // One index covers two kinds of entry: colour slots and, from BJ_FIRST_FORMAT_ENTRY on,
    // clipboard formats whose id is returned as a plain number in the COLORREF.
    // BJ_FIRST_FORMAT_ENTRY + 3 gives the id of format 3. An index outside both ranges gives 0,
    // the same value as black.
    if (index >= 0 && index < BJ_COLOR_COUNT)
        return kDefaultColors[index];
    if (index >= BJ_FIRST_FORMAT_ENTRY && index < BJ_FIRST_FORMAT_ENTRY + BJ_FORMAT_COUNT)
        return GetStaticsFormat(index - BJ_FIRST_FORMAT_ENTRY);
    return 0;
}

UINT CBjelkeApp::GetStaticsFormat(int index) const
{
    // The range is checked before the cast, so only indexes from 0 to BJ_FORMAT_COUNT - 1 become a
    // StaticsFormat. The result 0 is never the id of a registered clipboard format.
    if (index < 0 || index >= BJ_FORMAT_COUNT)
        return 0;
    return StaticsClipboardFormat(static_cast<StaticsFormat>(index));
}

COLORREF CBjelkeApp::GetColor(int kind) const
{
    // Reads the table's present colour, not the default. A kind outside the slots, including a
    // format entry, falls back to slot 0, the grid colour.
    return kind >= 0 && kind < BJ_COLOR_COUNT ? GetTableColor(kind) : GetTableColor(0);
}

COLORREF CBjelkeApp::GetGridColor() const
{
    return GetTableColor(BJ_COLOR_GRID);
}

COLORREF CBjelkeApp::GetExceedanceColor() const
{
    return GetTableColor(BJ_COLOR_EXCEEDANCE);
}

COLORREF CBjelkeApp::GetMarkedObjectColor() const
{
    return GetTableColor(BJ_COLOR_MARKED_OBJECT);
}

COLORREF CBjelkeApp::GetHelpWindowColor() const
{
    return GetTableColor(BJ_COLOR_HELP_WINDOW);
}

COLORREF CBjelkeApp::GetResultFieldColor() const
{
    return GetTableColor(BJ_COLOR_RESULT_FIELD);
}

// Start-up.

UINT CBjelkeApp::GetRegistryKeyId() const
{
    return IDS_BJ_REGISTRY_KEY;
}

CRuntimeClass* CBjelkeApp::GetFrameClass() const
{
    return RUNTIME_CLASS(CStatBjelk3WaySplitter);
}

CRuntimeClass* CBjelkeApp::GetViewClass() const
{
    return RUNTIME_CLASS(CTreeViewEx);
}

void CBjelkeApp::RegisterTemplates()
{
    // The id and the classes come from virtual getters. The base gives id 0 and no document class,
    // so a program has to override both before this runs. The two graphics templates fix their own
    // frame and view but share the document class, so their windows can show the same kind of
    // document.
    m_pMainTemplate =
        new CQvMultiDocTemplate(GetMainTemplateId(), GetDocumentClass(), GetFrameClass(), GetViewClass());
    AddDocTemplate(m_pMainTemplate);
    m_pMainGeometryTemplate =
        new CQvMultiDocTemplate(IDR_BJ_MAIN_GEOMETRY_GRAPHICS, GetDocumentClass(),
                                RUNTIME_CLASS(CKnuteOpplKBGrafFrame), RUNTIME_CLASS(CKnuteOpplKBGrafView));
    AddDocTemplate(m_pMainGeometryTemplate);
    m_pSectionForceTemplate =
        new CQvMultiDocTemplate(IDR_BJ_SECTION_FORCE_GRAPHICS, GetDocumentClass(),
                                RUNTIME_CLASS(CTKombKBSnittGrafFrame), RUNTIME_CLASS(CTKombKBSnittGrafView));
    AddDocTemplate(m_pSectionForceTemplate);
}

// Model kinds and new documents.

void CBjelkeApp::GetModuleName(int, CString& name) const
{
    // The kind plays no part here, and a name that is already filled in is kept. A caller that
    // wants the default text must pass an empty string.
    if (name.IsEmpty())
        name = LoadStringText(IDS_BJ_MODEL_NAME);
}

void CBjelkeApp::NewDocument(BOOL)
{
    // The flag is ignored here; an override that asks for the model kind can use it.
    OnFileNew();
}

void CBjelkeApp::SetCurrentModule(int kind, const CString& name)
{
    m_nCurrentModuleId = kind;
    m_strCurrentModuleName = name;
}

void CBjelkeApp::SelectModule(int kind)
{
    CString name;
    GetModuleName(kind, name);
    // The kind has to be stored before NewDocument, because the new document takes it from the
    // application while it is being set up.
    SetCurrentModule(kind, name);
    NewDocument(FALSE);
}

void CBjelkeApp::OnNewCommand()
{
    // The kind is not reset: File New uses the one left by the last SelectModule, new document or
    // serialized document.
    NewDocument(AsksForModel());
}

void CBjelkeApp::OnStaticsModule()
{
    SelectModule(0);
}

void CBjelkeApp::OnUpdateStaticsModule(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    auto* document = dynamic_cast<CBjelkeDocument*>(GetActiveDocument());
    const CStatBjelkQvRec* run = document ? document->GetStatBjelkRec() : nullptr;
    // The radio mark follows the active document, not the kind chosen for the next one. Without an
    // active statics document it is off, while the command stays enabled.
    pCmdUI->SetRadio(run && run->GetModelKind() == 0);
}
