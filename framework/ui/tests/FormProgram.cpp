/*
 * Builds a small program around one form and records what happens in it, so that tests can ask
 * afterwards. FormProgram registers texts and menus, starts the application, loads the main window
 * and opens a document, whose constructor creates the root record. CFormDialog then binds each
 * control to a field of that record through one layout column and fills the controls with a single
 * broadcast. The record logs the flags of its changes and the view logs the hints it gets. Field
 * limits are shared by all records of the class, so they are reset at each start.
 */
#include "FormProgram.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/ui/CListComboBox.h"
#include "framework/ui/CQvComboBox.h"
#include "framework/ui/CQvListBox.h"
#include "framework/ui/CSpinButton.h"
#include "framework/ui/CVrkListNode.h"
#include "framework/ui/CQvMDIChildWnd.h"
#include "platform/app/AppMessageLoop.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CommonControls.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/WinStyles.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CSpanRecord, CQvRecord)
IMPLEMENT_FIELD_MAP(CSpanRecord)
IMPLEMENT_DYNCREATE(CFormRecord, CKjoringRecord)
IMPLEMENT_FIELD_MAP(CFormRecord)
IMPLEMENT_DYNCREATE(CFormDoc, CVrkDocument)
IMPLEMENT_DYNCREATE(CHintView, CView)

namespace {

constexpr UINT IDR_MAINFRAME = 2;
constexpr UINT IDR_FORMTYPE = 3;

// The last two texts are filed under control ids; IDC_NO_PROMPT has no entry. The same array is
// named when registering and unregistering, so it must live as long as the program.
const StringTableEntry kTexts[] = {
    {AFX_IDS_APP_TITLE, "Bjelkeprogram"},
    {IDR_MAINFRAME, "Bjelkeprogram"},
    {IDR_FORMTYPE, "\nqvdok\nQvdok"},
    {static_cast<UINT>(IDC_COUNT), "Antall staver i bjelken"},
    {static_cast<UINT>(IDC_HEADING), "Bjelke på to søyler: æ ø å og Æ Ø Å"},
};

const MenuTemplateItem kMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny"},
};

// One pane only; the count passed to CreateStatusBar must match, and StatusText reads pane 0.
const UINT kIndicators[] = {ID_SEPARATOR};

constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;

// The order matters. It is the tab order, and the mnemonic of a label goes to the control after
// it. The spin button takes the control just before it as its partner, so it must follow the
// length field. WS_GROUP on the first radio button and on the label after the last one marks off
// the group.
const DialogItemTemplate kFormItems[] = {
    {"Static", "", IDC_HEADING, kLabel, 7, 6, 254, 9},
    {"Static", "Antall s&taver:", IDC_STATIC, kLabel, 7, 22, 70, 8},
    {"Edit", nullptr, IDC_COUNT, kEdit | ES_RIGHT, 80, 20, 50, 12},
    {"Static", "&Lengde (mm):", IDC_STATIC, kLabel, 7, 38, 70, 8},
    {"Edit", nullptr, IDC_LENGTH, kEdit | ES_RIGHT, 80, 36, 50, 12},
    {"msctls_updown32", nullptr, IDC_LENGTH_SPIN, WS_VISIBLE | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS,
     130, 36, 9, 12},
    {"Static", "&Navn:", IDC_STATIC, kLabel, 7, 54, 70, 8},
    {"Edit", nullptr, IDC_NAME, kEdit, 80, 52, 50, 12},
    {"Static", "Antall &felt:", IDC_STATIC, kLabel, 7, 70, 70, 8},
    {"Edit", nullptr, IDC_SPANS, kEdit | ES_RIGHT, 80, 68, 50, 12},
    {"Static", "Uten ledetekst:", IDC_STATIC, kLabel, 7, 86, 70, 8},
    {"Edit", nullptr, IDC_NO_PROMPT, kEdit, 80, 84, 50, 12},
    {"Button", "&Medta egenvekt", IDC_SELF_WEIGHT, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 7, 101, 120, 10},
    {"Button", "Opplegg ved endene", IDC_SUPPORT_BOX, WS_VISIBLE | BS_GROUPBOX, 7, 115, 123, 52},
    {"Button", "&Fritt opplagt", IDC_FREE, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 14, 127, 110,
     10},
    {"Button", "F&ast innspent", IDC_FIXED, WS_VISIBLE | BS_AUTORADIOBUTTON, 14, 139, 110, 10},
    {"Button", "&Utkraget", IDC_CANTILEVER, WS_VISIBLE | BS_AUTORADIOBUTTON, 14, 151, 110, 10},
    {"Static", "&Betongkvalitet:", IDC_STATIC, kLabel | WS_GROUP, 141, 22, 120, 8},
    {"ComboBox", nullptr, IDC_GRADE, WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN, 141, 32, 120, 60},
    {"Static", "&Overdekning (mm):", IDC_STATIC, kLabel, 141, 52, 120, 8},
    {"ComboBox", nullptr, IDC_COVER, WS_VISIBLE | WS_TABSTOP | CBS_SIMPLE, 141, 62, 120, 14},
    {"Static", "La&sttilfelle med snø:", IDC_STATIC, kLabel, 141, 82, 120, 8},
    {"ComboBox", nullptr, IDC_LOAD_CASE, WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 141, 92, 120,
     60},
    {"Static", "Lastkom&binasjoner:", IDC_STATIC, kLabel, 141, 112, 120, 8},
    {"ListBox", nullptr, IDC_COMBINATIONS, WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 141, 122,
     120, 45},
    {"Static", "Fast tekst står", IDC_UNNAMED, kLabel, 7, 175, 120, 8},
    {"Button", "OK", IDOK, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 157, 172, 50, 14},
    {"Button", "Avbryt", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 211, 172, 50, 14},
};

const DialogTemplate kFormDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                 0,
                                 0,
                                 268,
                                 193,
                                 "Bjelkedata for spenn og søyler",
                                 "MS Sans Serif",
                                 8,
                                 kFormItems,
                                 std::size(kFormItems)};

// The controls and the fields they show, one layout column each.
const std::pair<int, int> kBindings[] = {
    {IDC_COUNT, kCount},     {IDC_LENGTH, kLength},        {IDC_NAME, kName},     {IDC_SPANS, kSpans},
    {IDC_FREE, kSupport},    {IDC_SELF_WEIGHT, kSelfWeight}, {IDC_GRADE, kGrade}, {IDC_COVER, kCover},
    {IDC_LOAD_CASE, kLoadCase}, {IDC_COMBINATIONS, kCombination},
};

} // namespace

void CSpanRecord::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineStringField(dx, m_name, 0);
    DefineBoolField(dx, m_show, 1, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
}

CObject* CSpanRecord::CreateTreeNode(CQvChangeView*)
{
    return new CVrkListItemNode;
}

void CFormRecord::DefineFields(CQvDataExchange& dx)
{
    CKjoringRecord::DefineFields(dx);
    // The hard range is 0 to 1000, while the user's own upper limit is 10. ResetCountLimits
    // repeats these numbers, so a change must be made in both places.
    DefineIntField(dx, m_count, kCount,
                   {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER | QV_FIELD_HAS_USER_UPPER,
                    .lower = 0,
                    .upper = 1000,
                    .userUpper = 10});
    DefineFloatField(dx, m_length, kLength,
                     {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .format = "%.2f", .lower = 0.0f,
                      .upper = 10000.0f});
    DefineStringField(dx, m_name, kName);
    DefineIntField(dx, m_support, kSupport);
    DefineBoolField(dx, m_selfWeight, kSelfWeight);
    DefineStringField(dx, m_grade, kGrade);
    DefineIntField(dx, m_cover, kCover);
    DefineBoolField(dx, m_loadCase, kLoadCase);
    DefineIntField(dx, m_combination, kCombination);
    DefineIntField(dx, m_spans, kSpans);
}

void CFormRecord::Initialize()
{
    CKjoringRecord::Initialize();
    m_spansList = new CQvRecordList;
    m_spansList->SetOwned(true);
    AddChildList(m_spansList);
}

// The type is chosen by the list itself, not by kind or field: children of the span list are
// CSpanRecord, and any other list is left to the base class. Initialize must have created the list
// first.
CQvRecord* CFormRecord::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list == m_spansList)
        return new CSpanRecord;
    return CKjoringRecord::CreateChild(list, kind, fieldId);
}

bool CFormRecord::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // The record is asked before the store (without the post-hook bit) and
    // after it (without the validation bit), each time with the field's
    // type bit: together the two give the flags the setter was called with.
    const UINT given = flags & ~QV_CHANGE_TYPE_MASK;
    // The call before the store adds an entry, and the call after it adds its bits to that entry.
    // A setter with both bits thus leaves one entry with both. A call after the store is dropped
    // if the last entry belongs to another field.
    if (flags & QV_CHANGE_VALIDATE)
        m_validated.emplace_back(fieldId, given);
    else if ((flags & QV_CHANGE_POST_HOOK) && !m_validated.empty() && m_validated.back().first == fieldId)
        m_validated.back().second |= given;
    return CKjoringRecord::OnChanged(value, flags, sender, fieldId);
}

// Searches from the newest entry back, so it gives the flags of the last change of the field. 0
// means that no change of it was logged.
UINT CFormRecord::FlagsOf(int fieldId) const
{
    for (auto it = m_validated.rbegin(); it != m_validated.rend(); ++it) {
        if (it->first == fieldId)
            return it->second;
    }
    return 0;
}

// Tests may change the limits, and those would last into the next test. A temporary record is
// enough to reach them, because the column data belongs to the class and not to the record.
void CFormRecord::ResetCountLimits()
{
    CFormRecord probe;
    CQvColInfo* info = probe.GetRecordInfo()->GetColInfo(kCount);
    // Replaces the whole set of flags. The user's lower limit gets the value 0 below but no flag
    // here.
    info->SetFlags(QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER | QV_FIELD_HAS_USER_UPPER);
    info->SetIntLowerLimit(0);
    info->SetIntUpperLimit(1000);
    info->SetIntUserLowerLimit(0);
    info->SetIntUserUpperLimit(10);
    info->SetIntDefault(0);
}

CFormDoc::CFormDoc()
{
    auto* form = new CFormRecord;
    // The record knows its document before Initialize adds the span list, and it becomes the root
    // only when it is complete.
    form->SetDocument(this);
    form->Initialize();
    SetRootRecord(form);
}

void CHintView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Logged in order of arrival, before the base class reacts to the update.
    m_hints.push_back(lHint);
    CView::OnUpdate(pSender, lHint, pHint);
}

CFormApp::CFormApp() : CVrkWinApp(3, 1, QV_APP_STATUS_TEXTS)
{
    SetUserInitials("KLN");
    // Added in the constructor, because FormProgram opens its document through the main template
    // right after starting the application. The view class named here is what FormProgram::View
    // relies on for its cast.
    AddDocTemplate(new CQvMultiDocTemplate(IDR_FORMTYPE, RUNTIME_CLASS(CFormDoc), RUNTIME_CLASS(CQvMDIChildWnd),
                                           RUNTIME_CLASS(CHintView)));
}

CFormDialog::CFormDialog(CFormDoc* document, CWnd* parent) : CQvDialog(IDD_FORM, parent)
{
    // The base class gets only the id, so the template must be registered before the dialog window
    // is created.
    RegisterDialogResource(IDD_FORM, kFormDialog);
    SetDocument(document);
}

CFormDialog::~CFormDialog()
{
    // The controls let their layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CFormDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    // The lists are filled before the controls are bound, so that the broadcast at the end finds
    // the lines it has to show.
    for (const char* grade : {"B25", "B30", "B35", "B45"})
        SendDlgItemMessage(IDC_GRADE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(grade));
    for (const char* cover : {"25", "35", "50"})
        SendDlgItemMessage(IDC_COVER, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(cover));
    for (const char* answer : {"Nei", "Ja", "Bare på utkragere"})
        SendDlgItemMessage(IDC_LOAD_CASE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(answer));
    for (const char* combination : {"Bruddgrense", "Bruksgrense", "Ulykkesgrense"})
        SendDlgItemMessage(IDC_COMBINATIONS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(combination));
    if (auto* loadCase = dynamic_cast<CListComboBox*>(GetDlgItem(IDC_LOAD_CASE)))
        loadCase->SetOptions(loadCase->GetOptions() | QV_COMBO_INDEX_MODE);
    if (auto* combinations = dynamic_cast<CQvListBox*>(GetDlgItem(IDC_COMBINATIONS)))
        combinations->SetOptions(combinations->GetOptions() | QV_COMBO_INDEX_MODE);
    if (auto* spin = dynamic_cast<CSpinButton*>(GetDlgItem(IDC_LENGTH_SPIN)))
        spin->AttachBuddy(IDC_LENGTH);

    // The document given to the constructor must be a CFormDoc, because the cast is unchecked.
    CFormRecord* form = static_cast<CFormDoc*>(GetDocument())->Form();
    m_layout.SetMainSource(form);
    m_layout.SetSource(form);
    int column = 0;
    // Columns follow the order of kBindings: the count gets column 0, the length column 1, and so
    // on. The column is set before a control is bound to it.
    for (const auto& [id, field] : kBindings) {
        m_layout.SetColumn(column, field);
        m_formData.BindSpreadInfo(id, &m_layout, column);
        ++column;
    }
    // Sent once, when all controls are bound, so that every control takes its value from the
    // record.
    m_formData.BroadcastUpdate();
    // TRUE lets the system give the focus to the first control that can take it.
    return TRUE;
}

FormProgram::FormProgram(CQvMDIFrameWnd* main)
{
    // Texts and menus come first, because LoadFrame and the document template look them up by id.
    CStringTableRegistry::Register(kTexts);
    RegisterMenuResource(IDR_MAINFRAME, kMenu);
    RegisterMenuResource(IDR_FORMTYPE, kMenu);
    CFormRecord::ResetCountLimits();
    m_app.InitApplication();
    // A test may pass a frame of its own; it must not be loaded yet, since that happens here.
    m_main = main ? main : new CQvMDIFrameWnd;
    m_main->LoadFrame(IDR_MAINFRAME);
    m_main->CreateStatusBar(kIndicators, 1);
    m_app.m_pMainWnd = m_main;
    m_main->ShowWindow(SW_SHOW);
    // A null path opens a new, empty document. The window is already visible, so the document's
    // child window opens inside it.
    m_doc = static_cast<CFormDoc*>(m_app.GetMainTemplate()->OpenDocumentFile(nullptr));
    // A fixed number of rounds handles the messages of the start without waiting for an empty
    // queue.
    for (int i = 0; i < 5; ++i)
        PumpOneRoundOfMessages();
}

FormProgram::~FormProgram()
{
    // A test may have closed the main window itself. Otherwise the documents are closed first,
    // while their frames still have a parent.
    if (m_app.m_pMainWnd) {
        m_app.CloseAllDocuments(FALSE);
        m_app.m_pMainWnd->DestroyWindow();
    }
    // The remaining messages are handled before the texts are unregistered, so that their handlers
    // can still look texts up.
    for (int i = 0; i < 5; ++i)
        PumpOneRoundOfMessages();
    CStringTableRegistry::Unregister(kTexts);
}

CString FormProgram::StatusText()
{
    return m_main->GetStatusBar().GetPaneText(0);
}

CHintView* FormProgram::View()
{
    // GetNextView moves pos on, which is ignored here: only the first view is wanted.
    POSITION pos = m_doc->GetFirstViewPosition();
    return static_cast<CHintView*>(m_doc->GetNextView(pos));
}
