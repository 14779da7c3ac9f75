// The form of the material item (template 102, "Materialdata"): it watches
// the material, so that a change from whatever window (a paste, an undo)
// shows the values again and decides the controls again.
#pragma once

#include "programs/qvpunch/ui/CBMatGjenView.h"

class CBMat2GjenView : public CBMatGjenView {
    DECLARE_DYNCREATE(CBMat2GjenView)
public:
    CBMat2GjenView();

protected:
    void BindControls() override;
    LRESULT OnSettingChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnReloadForm(WPARAM wParam, LPARAM lParam);

    // The material, watched for changes.
    CQvSpreadInfo m_watch;
    bool m_bReloadPosted = false;

    DECLARE_MESSAGE_MAP()
};
