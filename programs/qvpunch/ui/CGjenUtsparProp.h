// "Utsparing egenskaper" (dialog 111): one opening's shape with hu and bu
// (enabled for a rectangle) or du (enabled for a circle), and its centre
// Xu, Zu, which are locked for an opening just placed with the mouse.
#pragma once

#include "framework/model/CQvSpreadInfo.h"
#include "programs/qvpunch/ui/CGjenPropDialog.h"

// The fields 0 to 5 of one opening's shape as row 0 of the opening.
class COpeningShapeInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(COpeningShapeInfo)
public:
    void SetOpening(CQvDataSource* root, CQvRecord* opening);
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;
};

class CGjenUtsparProp : public CGjenPropDialog {
    DECLARE_DYNAMIC(CGjenUtsparProp)
public:
    // The opening at the index of the openings list; with the position
    // lock Xu and Zu cannot be changed.
    CGjenUtsparProp(int index, BOOL positionLocked, CWnd* pParentWnd);

    int GetIndex() const { return m_nIndex; }
    COpeningShapeInfo& GetLayout() { return m_layout; }
    void EnableSizes();

    BOOL OnInitDialog() override;

protected:
    void OnShapeChosen();

    int m_nIndex;
    BOOL m_bPositionLocked;
    COpeningShapeInfo m_layout;

    DECLARE_MESSAGE_MAP()
};
