// The run record: the root record of every framework document. It holds
// what every document has whatever the program (the page layout for
// printing, the print fonts and the blank-line settings) and the hooks the
// document calls when a model is made, read, saved and closed. The
// programs' run records derive from it and add their model lists.
#pragma once

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvNumberChecks.h"
#include "platform/base/GdiTypes.h"

// Field ids of the page layout.
enum KjoringField : int {
    KJ_PAGE_FLAGS = 0,         // long: page-layout switches
    KJ_TOP_MARGIN = 1,         // float, mm
    KJ_BOTTOM_MARGIN = 2,      // float, mm
    KJ_LEFT_MARGIN = 3,        // float, mm
    KJ_RIGHT_MARGIN = 4,       // float, mm
    KJ_PEN_WIDTH_1 = 5,        // float, mm (frames)
    KJ_PEN_WIDTH_2 = 6,        // float, mm
    KJ_FIRST_PAGE_NUMBER = 7,  // int
    KJ_PAGE_NUMBER_PREFIX = 8, // string
    KJ_SIGNATURE = 9,          // string: initials of who signs
    KJ_HEADING = 10,           // string: document heading of the page header
    KJ_FOOTER = 11,            // string
    KJ_FIRST_PAGE_HEADING = 12,// string: document heading of the first page
    KJ_LAST_PAGE_TEXT = 13,    // string
    KJ_HEADER_TEXT = 31,       // string: project heading of the page header
    KJ_FIRST_PAGE_TEXT = 32    // string: project heading of the first page
};

// The data version from which documents hold fields 31 and 32.
constexpr int KJ_VERSION_WITH_PROJECT_TEXTS = 605;

class CKjoringRecord : public CQvRecord {
    DECLARE_DYNCREATE(CKjoringRecord)
    DECLARE_FIELD_MAP()
public:
    CKjoringRecord();
    // A run record that is its document's root leaves the document.
    ~CKjoringRecord() override;

    // Hooks of the document.
    // Once for a new document, before the default page layout is copied.
    virtual void InitNewModel() {}
    // After the document was read: the record pointers of the whole tree are
    // resolved, then the record states reset down the tree.
    virtual void ResolveLinks(LPCTSTR path);
    // After a successful save.
    virtual void OnSaved(LPCTSTR path) { (void)path; }
    // When the document closes: the record tree is closed once.
    using CQvDataSource::OnClose;
    virtual void OnClose();
    // The full name of the design code.
    virtual void GetNormName(CString& text);
    virtual void GetRunSubtitle(CString& text) { text.Empty(); }

    // The calculation's numbers.
    // What the program's calculation reads as its input; nothing here.
    virtual void GetCalcInput(CQvCalcInput& input) const { (void)input; }
    // Whether every number input field of what the calculation reads holds
    // a number typing would take (finite, within the field's limits), and
    // every other number of the document that is no result is finite; the
    // first that is not is shown as an error with its value and limits,
    // and the answer is false. Every run asks before it begins: the model
    // is not changed.
    bool CheckCalcInput() const;
    // After a run that reached the calculation-state bits given: the bits
    // the results bear out. When the run left a number that is not finite
    // (in a result field whose calculation mask holds one of its bits, or
    // in a field that is no result), no step is valid; else a step valid
    // from before is no longer valid when a result field whose mask holds
    // its bit is not finite. Both in the answer and in the document's
    // state; the failure is shown once. A run that reached no step leaves
    // the state alone.
    int KeepFiniteResults(int bits) const;

    // The default page layout for a new document: the page values, a print
    // font per text kind the layout lists (at least seven, at most one per
    // kind) and a blank-line count per position kind.
    void LoadDefaultPageLayout();

    // The print font of a text kind, and the blank lines of a position
    // kind; a kind the document holds no record of (a document made while
    // the default layout listed fewer fonts than there are kinds) gets the
    // kind's default.
    void GetFontOfKind(int kind, LOGFONT& font, int& pointSize, LONG& color) const;
    int GetBlankLinesOfKind(int kind) const;

    // Record hooks.
    void Initialize() override;
    void DefineFields(CQvDataExchange& dx) override;
    // Font and blank-line records for their lists.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // Files older than the project texts lack fields 31 and 32 (flag 0x002).
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

    CQvRecordList& GetFontList() { return m_fonts; }
    CQvRecordList& GetBlankLineList() { return m_blankLines; }

protected:
    CQvRecordList m_fonts;      // one print font per text kind
    CQvRecordList m_blankLines; // one blank-line count per position kind

    LONG m_pageFlags = 0;
    float m_topMargin = 0.0f;
    float m_bottomMargin = 0.0f;
    float m_leftMargin = 0.0f;
    float m_rightMargin = 0.0f;
    float m_penWidth1 = 0.0f;
    float m_penWidth2 = 0.0f;
    int m_firstPageNumber = 0;
    CString m_pageNumberPrefix;
    CString m_signature;
    CString m_heading;
    CString m_footer;
    CString m_firstPageHeading;
    CString m_lastPageText;
    CString m_headerText;
    CString m_firstPageText;
};
