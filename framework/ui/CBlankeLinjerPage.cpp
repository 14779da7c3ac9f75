/*
 * Edits a list of blank-line counts through one edit control, which shows the count of one kind at
 * a time. LoadPage copies the counts from the settings into m_blanks, the edits change only that
 * copy, and StorePage writes it back. m_shownKind tells which kind the edit's text belongs to, so
 * the text must be taken into m_blanks before m_shownKind moves to another kind.
 */
#include "framework/ui/CBlankeLinjerPage.h"

#include "framework/model/QvPageLayout.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/CQvDialog.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/CQvEditData.h"
#include "framework/ui/CQvMinMaxData.h"
#include "framework/ui/CQvSideOppsettInfo.h"
#include "framework/ui/PageSetupResources.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/dialog/CListBox.h"

IMPLEMENT_DYNAMIC(CBlankeLinjerPage, CUtskriftPropPage)

BEGIN_MESSAGE_MAP(CBlankeLinjerPage, CUtskriftPropPage)
    ON_LBN_SELCHANGE(IDC_QV_BLANK_LIST, OnSelectionChanged)
    ON_LBN_DBLCLK(IDC_QV_BLANK_LIST, OnListDoubleClick)
    ON_EN_KILLFOCUS(IDC_QV_BLANK_COUNT, OnCountLeft)
END_MESSAGE_MAP()

CBlankeLinjerPage::CBlankeLinjerPage() : CUtskriftPropPage(IDD_QV_BLANK_LINES, {}, {}) {}

BOOL CBlankeLinjerPage::OnSetActive()
{
    // A page can be activated many times; without the flag each visit would append the kinds
    // again.
    if (!m_filled) {
        m_filled = true;
        auto* list = static_cast<CListBox*>(GetDlgItem(IDC_QV_BLANK_LIST));
        for (int kind = 0; kind < BK_COUNT; ++kind)
            list->AddString(LoadStringText(IDS_QV_BLANK_KIND_FIRST + static_cast<UINT>(kind)));
        list->SetCurSel(0);
    }
    return CUtskriftPropPage::OnSetActive();
}

// Gives 0, the first kind, when the list is missing or nothing is selected, so callers need to
// check only the upper bound.
int CBlankeLinjerPage::GetSelectedKind() const
{
    const auto* list = static_cast<const CListBox*>(GetDlgItem(IDC_QV_BLANK_LIST));
    const int selected = list ? list->GetCurSel() : -1;
    return selected < 0 ? 0 : selected;
}

void CBlankeLinjerPage::LoadPage()
{
    m_blanks = Settings().m_blanks;
    m_shownKind = GetSelectedKind();
    m_count = m_shownKind < static_cast<int>(m_blanks.size()) ? m_blanks[static_cast<std::size_t>(m_shownKind)] : 0;
}

void CBlankeLinjerPage::StorePage()
{
    Settings().m_blanks = m_blanks;
}

void CBlankeLinjerPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_QvEditInt(pDX, IDC_QV_BLANK_COUNT, m_count);
    // When saving, the count goes to the kind shown in the edit. A kind beyond the end of m_blanks
    // is skipped, as the vector is not grown here.
    if (pDX->m_bSaveAndValidate && m_shownKind < static_cast<int>(m_blanks.size()))
        m_blanks[static_cast<std::size_t>(m_shownKind)] = static_cast<WORD>(m_count);
}

void CBlankeLinjerPage::PrepareControls()
{
    if (auto* edit = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_QV_BLANK_COUNT))) {
        CQvEditData& data = edit->GetEditData();
        data.SetFormat("%i");
        data.SetIntMin(0);
        data.SetIntMax(99);
        data.GetOwnLimits()->SetFlags(QV_LIMIT_LOWER | QV_LIMIT_UPPER);
        // Two characters are enough for the upper limit of 99.
        edit->LimitText(2);
    }
}

void CBlankeLinjerPage::TakeCount()
{
    auto* edit = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_QV_BLANK_COUNT));
    // Text the user has not touched is left alone. A changed text that is no valid count leaves
    // both m_blanks and the changed mark as they are.
    if (!edit || !edit->IsTextChanged())
        return;
    int value = 0;
    if (edit->GetInt(value) && edit->GetEditData().IsIntValid(value) &&
        m_shownKind < static_cast<int>(m_blanks.size())) {
        m_blanks[static_cast<std::size_t>(m_shownKind)] = static_cast<WORD>(value);
        edit->SetTextChanged(false);
    }
}

void CBlankeLinjerPage::OnSelectionChanged()
{
    // The order matters: with kind 2 shown, 3 typed and kind 5 clicked, TakeCount puts 3 into
    // m_blanks[2] while m_shownKind is still 2; only then does the edit get the count of kind 5.
    TakeCount();
    m_shownKind = GetSelectedKind();
    m_count = m_shownKind < static_cast<int>(m_blanks.size()) ? m_blanks[static_cast<std::size_t>(m_shownKind)] : 0;
    if (auto* edit = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_QV_BLANK_COUNT))) {
        edit->SetInt(m_count);
        edit->SetTextChanged(false);
    }
}

void CBlankeLinjerPage::OnListDoubleClick()
{
    if (CWnd* edit = GetDlgItem(IDC_QV_BLANK_COUNT))
        GotoDlgCtrl(edit);
}

void CBlankeLinjerPage::OnCountLeft()
{
    TakeCount();
}
