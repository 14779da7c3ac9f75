/*
 * Edits a copy of the application's colour table. OnInitDialog fills the list with the slot names
 * and m_colors with the slot colours, so a list index serves as the index into both the copy and
 * the application's table. EditColor changes the selected entry of the copy, ShowSample paints it
 * over the sample control, and OnOK puts the whole copy back and saves it.
 */
#include "framework/ui/CGrafikkFargerDialog.h"

#include "framework/app/CVrkWinApp.h"
#include "framework/ui/DrawResources.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CColorDialog.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CPaintDC.h"

IMPLEMENT_DYNCREATE(CGrafikkFargerDialog, CQvDialog)

BEGIN_MESSAGE_MAP(CGrafikkFargerDialog, CQvDialog)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_QV_COLOUR_EDIT, EditColor)
    ON_LBN_DBLCLK(IDC_QV_COLOUR_LIST, EditColor)
    ON_LBN_SELCHANGE(IDC_QV_COLOUR_LIST, OnSelChange)
END_MESSAGE_MAP()

namespace {

CVrkWinApp* ColourApp()
{
    return DynamicDowncast<CVrkWinApp>(AfxGetApp());
}

} // namespace

CGrafikkFargerDialog::CGrafikkFargerDialog(CWnd* pParentWnd) : CQvDialog(IDD_QV_GRAPHICS_COLOURS, pParentWnd)
{
    RegisterDrawUiResources();
}

BOOL CGrafikkFargerDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    CVrkWinApp* app = ColourApp();
    // Without a CVrkWinApp the count is 0 and m_colors stays empty, so SelectedSlot gives -1 and
    // there is nothing to edit.
    const int count = app ? app->GetColorCount() : 0;
    if (count >= 1) {
        for (int slot = 0; slot < count; ++slot) {
            // The names are consecutive string resources: slot 2 has the id GetColorNameId() + 2.
            // The list must keep the order of adding, as its index is taken as the slot.
            const CString name = LoadStringText(static_cast<UINT>(app->GetColorNameId() + slot));
            SendDlgItemMessage(IDC_QV_COLOUR_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        }
        SendDlgItemMessage(IDC_QV_COLOUR_LIST, LB_SETCURSEL, 0);
        m_colors.clear();
        for (int slot = 0; slot < count; ++slot)
            m_colors.push_back(app->GetTableColor(slot));
    }
    return TRUE;
}

void CGrafikkFargerDialog::OnOK()
{
    if (CVrkWinApp* app = ColourApp()) {
        for (int slot = 0; slot < static_cast<int>(m_colors.size()); ++slot)
            app->SetTableColor(slot, m_colors[static_cast<std::size_t>(slot)]);
        app->SaveColors();
    }
    CQvDialog::OnOK();
}

int CGrafikkFargerDialog::SelectedSlot()
{
    const auto selected = static_cast<int>(SendDlgItemMessage(IDC_QV_COLOUR_LIST, LB_GETCURSEL));
    return selected >= 0 && selected < static_cast<int>(m_colors.size()) ? selected : -1;
}

void CGrafikkFargerDialog::EditColor()
{
    const int slot = SelectedSlot();
    if (slot < 0)
        return;
    CColorDialog dialog(m_colors[static_cast<std::size_t>(slot)], CC_RGBINIT, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_colors[static_cast<std::size_t>(slot)] = dialog.GetColor();
    ShowSample(nullptr);
}

void CGrafikkFargerDialog::ShowSample(CWnd* window)
{
    const int slot = SelectedSlot();
    if (!window)
        window = GetDlgItem(IDC_QV_COLOUR_SAMPLE);
    if (slot < 0 || !window || !window->GetSafeHwnd())
        return;
    CRect client;
    window->GetClientRect(&client);
    // Drawn straight onto the control, outside its own painting, so the colour is lost when the
    // control repaints and OnPaint has to draw it again.
    CClientDC dc(window);
    dc.FillSolidRect(&client, m_colors[static_cast<std::size_t>(slot)]);
}

void CGrafikkFargerDialog::OnSelChange()
{
    ShowSample(nullptr);
}

void CGrafikkFargerDialog::OnPaint()
{
    {
        CPaintDC dc(this); // the dialog's own painting is done
    }
    // The sample control paints itself now, before the fill; a paint still pending would cover the
    // colour afterwards.
    if (CWnd* sample = GetDlgItem(IDC_QV_COLOUR_SAMPLE)) {
        sample->Invalidate(TRUE);
        sample->UpdateWindow();
    }
    ShowSample(nullptr);
}
