/*
 * Edits the report fonts in the page's own copy of the list and shows the selected one in a sample
 * window. LoadPage and StorePage copy the whole list in and out, and OnEditFont changes one entry
 * through the font dialog. The row in the list box serves as the text kind and as the index into
 * m_fonts, so the three must keep the same order.
 */
#include "framework/ui/CSkriftPage.h"

#include "framework/model/CProjectIniFile.h"
#include "framework/model/QvPageLayout.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/PageSetupResources.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CFontDialog.h"
#include "platform/dialog/CListBox.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPaintDC.h"
#include "platform/gdi/CPrinterDC.h"

IMPLEMENT_DYNAMIC(CSkriftPage, CUtskriftPropPage)

BEGIN_MESSAGE_MAP(CFontSample, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CSkriftPage, CUtskriftPropPage)
    ON_BN_CLICKED(IDC_QV_FONT_EDIT, OnEditFont)
    ON_LBN_DBLCLK(IDC_QV_FONT_LIST, OnEditFont)
    ON_LBN_SELCHANGE(IDC_QV_FONT_LIST, OnSelectionChanged)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSampleText = "AaBbCc123";
// The sample is shown at the size on a screen of 96 dots an inch.
constexpr int kScreenDpi = 96;

} // namespace

void CFontSample::Show(const QvFontChoice& fontChoice)
{
    m_spec = fontChoice;
    LOGFONT font = fontChoice.font;
    // Sizes are in tenths of a point, hence 720 to the inch: 120 (12 points) gives 120 * 96 / 720
    // = 16 pixels. The minus sign makes it the character height instead of the cell height.
    font.lfHeight = -MulDiv(fontChoice.pointSize, kScreenDpi, 720);
    // With 0 the font mapper picks a width that suits the new height.
    font.lfWidth = 0;
    // The object must let go of its old font before it can hold a new one.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&font);
    // Without a window there is nothing to redraw; the first paint will use the font kept here.
    if (m_hWnd)
        Invalidate(TRUE);
}

void CFontSample::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    CFont* old = dc.SelectObject(&m_font);
    dc.SetTextColor(m_spec.color);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(kSampleText, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The sample font must not stay selected, or a later Show could not delete it properly.
    dc.SelectObject(old);
}

CSkriftPage::CSkriftPage() : CUtskriftPropPage(IDD_QV_FONTS, {}, {}) {}

// Defined here because the header only declares CPrinterDC, and unique_ptr needs the full type to
// delete it.
CSkriftPage::~CSkriftPage() = default;

BOOL CSkriftPage::OnInitDialog()
{
    m_sample.SubclassDlgItem(IDC_QV_FONT_SAMPLE, this);
    return CUtskriftPropPage::OnInitDialog();
}

BOOL CSkriftPage::OnSetActive()
{
    // The page is activated each time its tab is chosen, so the flag keeps the kinds from being
    // added twice.
    if (!m_filled) {
        // The kinds, and the printer whose fonts the dialog lists too.
        m_filled = true;
        auto* list = static_cast<CListBox*>(GetDlgItem(IDC_QV_FONT_LIST));
        for (int kind = 0; kind < PF_COUNT; ++kind)
            list->AddString(LoadStringText(IDS_QV_FONT_KIND_FIRST + static_cast<UINT>(kind)));
        list->SetCurSel(0);
        m_printer = CPrinterDC::ForPrinter("");
    }
    CUtskriftPropPage::OnSetActive();
    // SetCurSel sends no LBN_SELCHANGE, so the sample has to be shown from here.
    ShowSample();
    return TRUE;
}

void CSkriftPage::LoadPage()
{
    m_fonts = Settings().m_fonts;
}

void CSkriftPage::StorePage()
{
    Settings().m_fonts = m_fonts;
}

int CSkriftPage::GetSelectedKind() const
{
    const auto* list = static_cast<const CListBox*>(GetDlgItem(IDC_QV_FONT_LIST));
    return list ? list->GetCurSel() : -1;
}

void CSkriftPage::OnSelectionChanged()
{
    ShowSample();
}

void CSkriftPage::ShowSample()
{
    const int kind = GetSelectedKind();
    if (kind < 0)
        return;
    QvFontChoice fontChoice;
    // A kind beyond the end of the list shows its default font without adding an entry, and
    // OnEditFont does nothing for it.
    if (kind < static_cast<int>(m_fonts.size()))
        fontChoice = m_fonts[static_cast<std::size_t>(kind)];
    else
        CProjectIniFile::GetDefaultFont(kind, fontChoice.font, fontChoice.pointSize, fontChoice.color);
    m_sample.Show(fontChoice);
}

void CSkriftPage::OnEditFont()
{
    const int kind = GetSelectedKind();
    if (kind < 0 || kind >= static_cast<int>(m_fonts.size()))
        return;
    QvFontChoice& fontChoice = m_fonts[static_cast<std::size_t>(kind)];
    CFontDialog dialog(&fontChoice.font, CF_EFFECTS | CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, m_printer.get(), this);
    dialog.SetSize(fontChoice.pointSize);
    dialog.SetColor(fontChoice.color);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.GetCurrentFont(&fontChoice.font);
    fontChoice.pointSize = dialog.GetSize();
    fontChoice.color = dialog.GetColor();
    ShowSample();
}
