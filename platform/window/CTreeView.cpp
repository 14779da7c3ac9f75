/*
 * Makes the view's window a native tree control and lends its handle to m_treeCtrl from OnCreate
 * until OnDestroy.
 */
#include "platform/window/CTreeView.h"

IMPLEMENT_DYNCREATE(CTreeView, CView)

BEGIN_MESSAGE_MAP(CTreeView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTreeView::~CTreeView()
{
    // The handle is borrowed, so it is dropped before m_treeCtrl is destroyed.
    m_treeCtrl.m_hWnd = nullptr;
}

BOOL CTreeView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.lpszClass = "SysTreeView32";
    return CView::PreCreateWindow(cs);
}

void CTreeView::OnDraw(CDC*)
{
}

int CTreeView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    m_treeCtrl.m_hWnd = m_hWnd;
    return CView::OnCreate(lpCreateStruct);
}

void CTreeView::OnDestroy()
{
    CView::OnDestroy();
    m_treeCtrl.m_hWnd = nullptr;
}
