/*
 * Runs the choice of element kind and content text for a new document. Kinds and radio buttons are
 * converted into each other by their position in kSectKinds. While the dialog is open the edit
 * control holds the current text, and m_strContents receives it only on OK. A click on another
 * kind changes the kind, the text and the description, while a focus change updates the
 * description alone.
 */
#include "programs/qvsect/ui/CVelgModellDialog.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/ui/SectModelCommands.h"

#include <iterator>

BEGIN_MESSAGE_MAP(CVelgModellDialog, CQvDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_QS_FIRST_KIND, IDC_QS_LAST_KIND, OnKindChosen)
    ON_MESSAGE(WM_QV_CONTROLFOCUS, OnFocusOfControl)
END_MESSAGE_MAP()

CVelgModellDialog::CVelgModellDialog(int kind, const CString& contents, CWnd* parent)
    : CQvDialog(IDD_QS_NEW_DOCUMENT, parent), m_nKind(KindOfButton(ButtonOfKind(kind))), m_strContents(contents)
{
    // m_nKind has already been through the button conversion, so an unknown kind has become the
    // first one and the name fits the button that will be checked.
    if (m_strContents.IsEmpty())
        m_strContents = LoadStringText(KindNameId(m_nKind));
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDD_QS_NEW_DOCUMENT));
}

int CVelgModellDialog::ButtonOfKind(int kind)
{
    for (int i = 0; i < static_cast<int>(std::size(kSectKinds)); ++i) {
        if (kSectKinds[i] == kind)
            return IDC_QS_FIRST_KIND + i;
    }
    return IDC_QS_FIRST_KIND;
}

int CVelgModellDialog::KindOfButton(int button)
{
    // Button 2082 gives index 2082 - 2080 = 2; an index outside the table falls back to the first
    // kind.
    const int index = button - IDC_QS_FIRST_KIND;
    return index >= 0 && index < static_cast<int>(std::size(kSectKinds)) ? kSectKinds[index] : kSectKinds[0];
}

CString CVelgModellDialog::RenameContents(const CString& text, int kind)
{
    for (const int each : kSectKinds) {
        const CString name = LoadStringText(KindNameId(each));
        // An empty name would match every text and put the new name in front of it, so it is
        // skipped. After a match only the leading name is replaced: " 12" behind it stays.
        if (!name.IsEmpty() && text.Left(name.GetLength()) == name)
            return LoadStringText(KindNameId(kind)) + text.Mid(name.GetLength());
    }
    return text;
}

BOOL CVelgModellDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    CheckRadioButton(IDC_QS_FIRST_KIND, IDC_QS_LAST_KIND, ButtonOfKind(m_nKind));
    SetDlgItemText(IDC_QS_CONTENTS, m_strContents);
    // The focus starts on the kind chosen, so that the help pane describes
    // it (it tells the focused button's kind).
    if (CWnd* chosen = GetDlgItem(ButtonOfKind(m_nKind))) {
        GotoDlgCtrl(chosen);
        // FALSE tells the dialog manager that the focus is already set; TRUE would move it to the
        // default control.
        return FALSE;
    }
    return TRUE;
}

void CVelgModellDialog::OnKindChosen(UINT nID)
{
    const int kind = KindOfButton(static_cast<int>(nID));
    // Clicking the kind already chosen leaves the text as the user typed it.
    if (kind == m_nKind)
        return;
    m_nKind = kind;
    CString text;
    GetDlgItemText(IDC_QS_CONTENTS, text);
    SetDlgItemText(IDC_QS_CONTENTS, RenameContents(text, kind));
    DescribeKind(kind);
}

void CVelgModellDialog::OnOK()
{
    // Returns 0 when no button is checked, hence the fallback. The controls are read before the
    // base OnOK closes the dialog.
    const int checked = GetCheckedRadioButton(IDC_QS_FIRST_KIND, IDC_QS_LAST_KIND);
    m_nKind = KindOfButton(checked ? checked : IDC_QS_FIRST_KIND);
    GetDlgItemText(IDC_QS_CONTENTS, m_strContents);
    CQvDialog::OnOK();
}

LRESULT CVelgModellDialog::OnFocusOfControl(WPARAM wParam, LPARAM lParam)
{
    // -1 lies outside the button range, so a focus that is on no control goes to the base class.
    const int focused = FocusedControlId(-1);
    if (focused >= IDC_QS_FIRST_KIND && focused <= IDC_QS_LAST_KIND) {
        DescribeKind(KindOfButton(focused));
        return 0;
    }
    return CQvDialog::OnControlFocus(wParam, lParam);
}

void CVelgModellDialog::DescribeKind(int kind)
{
    const UINT command = SectModelCommandOf(kind);
    if (m_pDrawingInfo)
        ShowDrawingInfo(m_pDrawingInfo, m_nIDTemplate, m_nDrawingTitleId, static_cast<int>(command), -1);
    ShowStatusMessage(command, 0);
}
