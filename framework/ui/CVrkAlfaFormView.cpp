/*
 * Base form view that derives its help context from the template and fills itself at the initial
 * update.
 */
#include "framework/ui/CVrkAlfaFormView.h"

#include "platform/app/CCmdUI.h"

IMPLEMENT_DYNAMIC(CVrkAlfaFormView, CQvFormView)

namespace {

constexpr UINT kHelpContextBase = 0x20000;

} // namespace

CVrkAlfaFormView::CVrkAlfaFormView(UINT nIDTemplate) : CQvFormView(nIDTemplate, TRUE)
{
    // Template 100 (0x64), for example, gets help context 0x20064.
    m_nHelpContextId = kHelpContextBase + nIDTemplate;
}

void CVrkAlfaFormView::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CVrkAlfaFormView::OnInitialUpdate()
{
    CQvFormView::OnInitialUpdate();
    // The form is filled before the bound values are broadcast.
    UpdateForm();
    m_formData.BroadcastUpdate();
}
