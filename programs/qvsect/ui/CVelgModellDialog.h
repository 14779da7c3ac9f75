// "Nytt dokument": the element kind of a new document and its content
// text. The text starts with the name of the kind chosen; choosing another
// kind puts that kind's name in place of the old one at the start of the
// text and keeps the rest (a position number, say). For the help pane and
// the status line the buttons are the Modell commands of their kinds.
#pragma once

#include "framework/ui/CQvDialog.h"

// The dialog, its buttons (one per kind, in the order of the kinds) and
// its edit of the content text.
constexpr UINT IDD_QS_NEW_DOCUMENT = 131;
constexpr int IDC_QS_FIRST_KIND = 2080;
constexpr int IDC_QS_LAST_KIND = 2087;
constexpr int IDC_QS_CONTENTS = 23222;

class CVelgModellDialog : public CQvDialog {
public:
    // The kind chosen at first and the text; an empty text starts as the
    // kind's name.
    CVelgModellDialog(int kind, const CString& contents, CWnd* parent);

    int GetKind() const { return m_nKind; }
    const CString& GetContents() const { return m_strContents; }

    // The button of a kind, and back (the first button for another kind).
    static int ButtonOfKind(int kind);
    static int KindOfButton(int button);
    // The text for another kind: the old kind's name at its start becomes
    // the new kind's; a text that starts with no kind's name stays.
    static CString RenameContents(const CString& text, int kind);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnKindChosen(UINT nID);
    // The buttons report their kinds' commands.
    LRESULT OnFocusOfControl(WPARAM wParam, LPARAM lParam);
    // The help pane and the status bar describe the kind.
    void DescribeKind(int kind);

    int m_nKind;
    CString m_strContents;

    DECLARE_MESSAGE_MAP()
};
