// A small framework program for the tests of dialogs and bound controls: a
// run record with fields of every kind the controls show and a list of
// spans, its document in a child frame, the main frame with its status
// bar, and a dialog from a template with one child of each control kind,
// bound to the record.
#pragma once

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/app/CVrkDocument.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CQvDialog.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/window/CView.h"

#include <utility>
#include <vector>

// Field ids of the form record.
enum FormField : int {
    kCount = 40,       // int; declared 0 .. 1000, the user's upper limit 10
    kLength = 41,      // float "%.2f", 0 .. 10000
    kName = 42,        // text
    kSupport = 43,     // int: the position in the radio group
    kSelfWeight = 44,  // yes/no: the check box
    kGrade = 45,       // text: the drop-down combo box
    kCover = 46,       // int: the simple combo box
    kLoadCase = 47,    // yes/no: the list combo box in index mode
    kCombination = 48, // int: the list box in index mode
    kSpans = 49,       // int without limits
};

// Control ids of the form dialog.
constexpr UINT IDD_FORM = 4000;
constexpr int IDC_COUNT = 4001;
constexpr int IDC_LENGTH = 4002;
constexpr int IDC_LENGTH_SPIN = 4003;
constexpr int IDC_NAME = 4004;
constexpr int IDC_SELF_WEIGHT = 4005;
constexpr int IDC_SUPPORT_BOX = 4006;
constexpr int IDC_FREE = 4007;
constexpr int IDC_FIXED = 4008;
constexpr int IDC_CANTILEVER = 4009;
constexpr int IDC_GRADE = 4010;
constexpr int IDC_COVER = 4011;
constexpr int IDC_LOAD_CASE = 4012;
constexpr int IDC_COMBINATIONS = 4013;
constexpr int IDC_SPANS = 4014;
constexpr int IDC_HEADING = 4015;  // a static whose id names a text
constexpr int IDC_UNNAMED = 4016;  // a static whose id names none
constexpr int IDC_NO_PROMPT = 4017; // an edit whose id names no text

// A span of the beam: its name labels its tree item.
class CSpanRecord : public CQvRecord {
    DECLARE_DYNCREATE(CSpanRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
    CObject* CreateTreeNode(CQvChangeView* view) override;

    CString m_name;
    int m_show = 1;
};

class CFormRecord : public CKjoringRecord {
    DECLARE_DYNCREATE(CFormRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // Keeps the change flags of every change it is asked to validate.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The change flags of the last validated change of the field, as the
    // setter got them; 0 for none.
    UINT FlagsOf(int fieldId) const;
    // The count field's limits as declared, for each test afresh.
    static void ResetCountLimits();

    int m_count = 0;
    float m_length = 0.0f;
    CString m_name;
    int m_support = 0;
    int m_selfWeight = 0;
    CString m_grade;
    int m_cover = 0;
    int m_loadCase = 0;
    int m_combination = 0;
    int m_spans = 0;
    CQvRecordList* m_spansList = nullptr;
    std::vector<std::pair<int, UINT>> m_validated;
};

class CFormDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CFormDoc)
public:
    CFormDoc();
    CFormRecord* Form() { return static_cast<CFormRecord*>(GetRootRecord()); }
    BOOL OnNewDocument() override { return CVrkDocument::OnNewDocument() && OpenNewFrame(); }
};

// A view that keeps the hints its document sends.
class CHintView : public CView {
    DECLARE_DYNCREATE(CHintView)
public:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    std::vector<LPARAM> m_hints;
};

class CFormApp : public CVrkWinApp {
public:
    CFormApp();
};

// The dialog with one child of each kind, bound to the form record.
class CFormDialog : public CQvDialog {
public:
    explicit CFormDialog(CFormDoc* document, CWnd* parent = nullptr);
    ~CFormDialog() override;

    CQvSpreadInfo m_layout;

protected:
    BOOL OnInitDialog() override;
};

// The program around a test: application, main frame with status bar,
// one document.
class FormProgram {
public:
    // The main frame given (a program's own), else the framework's.
    explicit FormProgram(CQvMDIFrameWnd* main = nullptr);
    ~FormProgram();
    FormProgram(const FormProgram&) = delete;
    FormProgram& operator=(const FormProgram&) = delete;

    CString StatusText();
    CFormRecord& Form() { return *m_doc->Form(); }
    CHintView* View();

    CFormApp m_app;
    CQvMDIFrameWnd* m_main = nullptr;
    CFormDoc* m_doc = nullptr;
};
