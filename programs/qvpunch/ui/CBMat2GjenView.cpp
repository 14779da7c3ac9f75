/*
 * Turns a burst of changes in the material record into one refresh of the form. The first change
 * posts WM_QP_RELOADFORM and sets a flag, further ones are dropped while it is set, and the posted
 * message then shows the values before the edition rule is applied.
 */
#include "programs/qvpunch/ui/CBMat2GjenView.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvWndDestination.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchForms.h"
#include "programs/qvpunch/ui/PunchResources.h"

IMPLEMENT_DYNCREATE(CBMat2GjenView, CBMatGjenView)

BEGIN_MESSAGE_MAP(CBMat2GjenView, CBMatGjenView)
    ON_MESSAGE(WM_QV_FIELDCHANGED, OnSettingChanged)
    ON_MESSAGE(WM_QP_RELOADFORM, OnReloadForm)
END_MESSAGE_MAP()

CBMat2GjenView::CBMat2GjenView() : CBMatGjenView(IDD_QP_MATERIAL)
{
    SetDrawingInfo(new CGjenTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_QP_HELP_MATERIAL));
}

void CBMat2GjenView::BindControls()
{
    CBMatGjenView::BindControls();
    const CQvGjennomKjor* run = CQvGjennomKjor::Of(GetViewDocumentRoot(this));
    // Without a run in the document, a null source is passed in place of the material.
    WatchSources(m_watch, this, {run ? run->GetMaterial() : nullptr});
}

LRESULT CBMat2GjenView::OnSettingChanged(WPARAM, LPARAM)
{
    if (!m_bReloadPosted) {
        m_bReloadPosted = true;
        PostMessage(WM_QP_RELOADFORM, 0, 0);
    }
    return 1;
}

LRESULT CBMat2GjenView::OnReloadForm(WPARAM, LPARAM)
{
    // Cleared before the update, so that a change arriving during it can post a new reload.
    m_bReloadPosted = false;
    m_formData.BroadcastUpdate();
    ApplyEditionRule();
    return 0;
}
