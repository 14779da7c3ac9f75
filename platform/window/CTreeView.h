// A view that is a tree control, with the tree's operations through
// GetTreeCtrl. Its tree's notifications come back to it reflected
// (ON_NOTIFY_REFLECT).
#pragma once

#include "platform/dialog/CTreeCtrl.h"
#include "platform/window/CView.h"

class CTreeView : public CView {
    DECLARE_DYNCREATE(CTreeView)
public:
    CTreeView() = default;
    ~CTreeView() override;

    CTreeCtrl& GetTreeCtrl() const { return m_treeCtrl; }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();

    // The view's own window, seen as a tree control (it owns nothing).
    mutable CTreeCtrl m_treeCtrl;

    DECLARE_MESSAGE_MAP()
};
