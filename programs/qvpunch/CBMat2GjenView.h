// The form of the material item (template 102, "Materialdata").
#pragma once

#include "programs/qvpunch/CBMatGjenView.h"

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
    // A change of the density, the environment, the edition or the
    // exposure class, from whatever window, decides the controls again.
    LRESULT OnSettingChanged(WPARAM wParam, LPARAM lParam);

    // The fields that decide which controls show, watched for changes.
    CBMatGjenInfo m_watch;

    DECLARE_MESSAGE_MAP()
};
