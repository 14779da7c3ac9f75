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

#include "programs/rozezud/model/InputRanges.h"

#include "platform/base/CRect.h"
#include "platform/dialog/CPropertyPage.h"

#include <vector>

class CDC;
class CDiskDoc;
class CInputDoc;

// The field's own rule: a value below its least (or, when strict, at it) is
// refused with the field's message.
struct LeastValue {
    double least;
    bool strict;
    const char* message;
};

// The rule of one numeric edit: what it accepts, what it says otherwise,
// what it stores, and what it tells.
struct NumericEditRule {
    LeastValue own;       // the field's own rule and message
    ValueRange range;     // the values the field holds, as typed
    bool wholeNumber;     // only whole numbers
    double floor;         // a stored value is at least this (-DBL_MAX: as typed)
    double scale;         // the record holds the typed value times this
    bool tells;           // an accepted value tells the document
    bool redraws;         // an accepted value redraws the picture
    bool eraseForPicture; // the picture is redrawn on an erased background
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

    // Brings every field whose text the record does not hold back to what
    // it holds, with a message: a numeric edit left with no number, or with
    // one still too small, and a list whose typed text is none of its items
    // (a text that names an item is chosen as if picked from the list).
    void SettleFields();
    BOOL OnKillActive() override;

protected:
    // The handler of a numeric edit: judges the edit's text by the rule and
    // stores it through target (null: the page has no record yet). A value
    // is stored only when it is a whole number text within the rule; a text
    // still being typed (empty, a lone sign, a value that more digits may
    // bring into the range) waits until the field is left; anything else is
    // refused at once, and the edit shows the value the record holds.
    void OnNumericEdit(int editId, CString& buffer, double* target, const NumericEditRule& rule);
    // The same judgement, storing nothing: true with the value to store
    // when the text is accepted.
    bool JudgeNumericEdit(int editId, CString& buffer, const NumericEditRule& rule, double& value);
    // A combo box whose text must be one of its items. The page's buffer of
    // it holds the item the record holds.
    void WatchChoiceList(int comboId, const CString* buffer);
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
    enum class Verdict { accepted, waiting, refused };
    Verdict Judge(const CString& text, const NumericEditRule& rule, bool leaving, double& value, CString& message) const;
    void SettleEdit();
    void SettleChoice(int comboId, const CString& buffer);
    // Says why the field's text is refused and shows the buffers again.
    void RefuseAndRestore(const CString& message);
    // After a keystroke refused: the edit takes back the text it had
    // before the typing began, which stores again the value the record
    // held then (the keystrokes before the refused one were stored one by
    // one). A text refused when the field is left shows what was last
    // taken.
    void GiveBackEditStart(int editId);
    void OnEditLeft(UINT nID);
    void OnChoiceLeft(UINT nID);
    // Whether the focus went to another window of the program's own (not to
    // a message box, and not nowhere as when a window goes).
    bool FocusStaysInProgram() const;

    struct ChoiceList {
        int id;
        const CString* buffer;
    };
    std::vector<ChoiceList> m_choiceLists;
    // The numeric edit whose text waits for the field to be left, and its rule.
    int m_nWaitingEdit = 0;
    NumericEditRule m_waitingRule{};
    bool m_bRefusing = false;
    // The numeric edit being typed into and its text before the typing.
    int m_nEditingId = 0;
    CString m_editStartText;

    int m_nPlaceholderId = 0;
    int m_nReferenceId = 0;
    int m_nPictureMargin = 0;
    bool m_bLargerBottom = false;

    DECLARE_MESSAGE_MAP()
};
