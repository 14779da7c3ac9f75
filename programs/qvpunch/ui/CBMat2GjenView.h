// The form of the material item (template 102, "Materialdata").
#pragma once

#include "programs/qvpunch/ui/CBMatGjenView.h"

class CBMat2GjenView : public CBMatGjenView {
    DECLARE_DYNCREATE(CBMat2GjenView)
public:
    CBMat2GjenView();

    // The controls of the edition chosen, with "LB:" for light-weight
    // concrete.
    void SetControls();
    bool UsesSixthEdition();
    bool IsLightweight();

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    void BindControls() override;
    // A change of the material, from whatever window (a paste, an undo),
    // shows the values again and decides the controls again.
    LRESULT OnSettingChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnReloadForm(WPARAM wParam, LPARAM lParam);

    // The material, watched for changes.
    CQvSpreadInfo m_watch;
    bool m_bReloadPosted = false;

    DECLARE_MESSAGE_MAP()
};
