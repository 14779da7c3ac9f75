// What the ten input pages of rozezud share. A page edits the document data
// directly: every change is judged at once, stored in the record, the
// element's results are cleared, and the document is told with the page's
// update hint; there is no OK or Apply step. A page keeps a text buffer per
// edit and combo box; showing (UpdateData(FALSE)) and taking
// (UpdateData(TRUE)) move the buffers, and while they do, the page's own
// controls' notifications are not handled, so filling a page never runs a
// change handler.
//
// Four pages show a picture beside their fields in a box that follows the
// page's size.
#pragma once

#include "platform/base/CRect.h"
#include "platform/dialog/CPropertyPage.h"

class CDC;
class CDiskDoc;
class CInputDoc;

// Which values a numeric edit accepts.
enum class Acceptance { anyValue, notNegative, positive };

// The rule of one numeric edit: what it accepts, what it says otherwise,
// what it stores, and what it tells.
struct NumericEditRule {
    Acceptance acceptance;
    const char* message;   // said when a value is refused
    double floor;          // a stored value is at least this (-DBL_MAX: as typed)
    double scale;          // the record holds the typed value times this
    double emptyValue;     // what an emptied edit stores
    int emptyDecimals;     // the buffer's text of an emptied edit: 0 with these decimals
    bool emptyTells;       // an emptied edit tells the document
    bool emptyRedraws;     // an emptied edit redraws the picture
    bool acceptedTells;    // an accepted value tells the document
    bool acceptedRedraws;  // an accepted value redraws the picture
    bool eraseForPicture;  // the picture is redrawn on an erased background
    bool keepRefusedText;  // a refused value stays in the edit (its text taken first)
    LPARAM hint;
};

class CInputPage : public CPropertyPage {
    DECLARE_DYNAMIC(CInputPage)
public:
    explicit CInputPage(UINT nIDTemplate);

    // Binds the page to the document (called once, after the sheet and its
    // first page exist).
    virtual void SetDocument(CInputDoc* pDoc);
    // Clears the result record of the page's element.
    virtual void ResetResults() = 0;

    CInputDoc* GetInputDoc() const { return m_pInputDoc; }
    // The picture box in the page's client coordinates (empty on pages
    // without a picture).
    const CRect& GetPictureBox() const { return m_rcPicture; }

protected:
    // The handler of a numeric edit: judges the edit's text by the rule and
    // stores it through target (null: the page has no record yet).
    void OnNumericEdit(int editId, CString& buffer, double* target, const NumericEditRule& rule);
    // Marks the document modified and tells its views.
    void TellDocument(LPARAM hint);
    // Shows a refusal: a message with only an OK button.
    static void Refuse(LPCTSTR message);
    CString ControlText(int id) const;

    // Picture pages: the placeholder control, the control the box starts
    // right of, the room below that control and whether the box reaches down
    // to the larger (or the smaller) of that and the page's bottom.
    void SetPictureLayout(int placeholderId, int referenceId, int margin, bool largerBottom);
    void InvalidatePicture(BOOL bErase);
    // Draws the picture of the element into the box.
    virtual void DrawPicture(CDC* pDC, const CRect& box);

    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();

    CInputDoc* m_pInputDoc = nullptr;
    CDiskDoc* m_pDiskDoc = nullptr;
    CRect m_rcPicture;

private:
    int m_nPlaceholderId = 0;
    int m_nReferenceId = 0;
    int m_nPictureMargin = 0;
    bool m_bLargerBottom = false;

    DECLARE_MESSAGE_MAP()
};
