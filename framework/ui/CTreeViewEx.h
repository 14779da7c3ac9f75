// The project tree: the left pane of a document window. Selecting an item
// shows its record in the child frame's right panes; the selection passes by
// items that only group others (a held arrow key moves it at most twice);
// labels rename their records; items cut, copy and paste their records
// through the clipboard, and records dragged from another document's tree
// are dropped on the first item that takes them.
#pragma once

#include "framework/ui/CTreeCtrlEx.h"
#include "platform/window/COleDropTarget.h"
#include "platform/window/CTreeView.h"

class CMenu;
class COleDataObject;
class C3WaySplitterFrame;

class CTreeViewEx : public CTreeView {
    DECLARE_DYNCREATE(CTreeViewEx)
public:
    CTreeViewEx() = default;
    ~CTreeViewEx() override;

    CTreeCtrlEx& GetTreeCtrlEx() { return m_tree; }

    // The selected item's node text; 0 without an item or a node.
    BOOL GetSelectedText(CString& text);
    // Shows the new item's record in the frame's panes.
    virtual void OnSelChanged(CTreeItemRef oldItem, CTreeItemRef newItem);
    // Fills the context menu; 0 here (no context menu).
    virtual int LoadContextMenu(CMenu* menu);

    // Dragging records over and onto the tree: nothing from a tree of the
    // same document; else the answer of the first item that takes the data.
    virtual DWORD OnDragEnter(COleDataObject* data);
    virtual DWORD OnDragOver(COleDataObject* data);
    virtual BOOL OnDrop(COleDataObject* data, DWORD dropEffect);
    // The tree takes data dragged onto it from now on; the program's tree
    // view registers itself once its window exists.
    BOOL RegisterDropTarget();
    // The document whose tree started the drag under way; null while none
    // runs.
    static CDocument* GetDragSourceDocument() { return s_pDragSource; }
    static void SetDragSourceDocument(CDocument* document) { s_pDragSource = document; }

    int GetUpdateLock() const { return m_nUpdateLock; }
    UINT GetPendingKey() const { return m_nNavigationKey; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    C3WaySplitterFrame* GetSplitterFrame() const;
    // The item itself when it is not pass-through, else the first item below
    // it that shows the same view class, else its first child.
    CTreeItemRef TargetOf(const CTreeItemRef& item);
    void SendToViews(UINT message, WPARAM wParam, LPARAM lParam);
    void Paste(COleDataObject& data);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnSelChanging(NMHDR* header, LRESULT* result);
    void OnSelChangedNotify(NMHDR* header, LRESULT* result);
    void OnTreeKeyDown(NMHDR* header, LRESULT* result);
    void OnItemExpanding(NMHDR* header, LRESULT* result);
    void OnSingleExpand(NMHDR* header, LRESULT* result);
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    void OnBeginDrag(NMHDR* header, LRESULT* result);
    void OnDeleteItem(NMHDR* header, LRESULT* result);
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    LRESULT OnSuspendUpdates(WPARAM wParam, LPARAM lParam);
    LRESULT OnResumeUpdates(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshTree(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectTreeItem(WPARAM wParam, LPARAM lParam);

    void Lock() { ++m_nUpdateLock; }
    void Unlock();

    // The drop target of the tree: the screen's drag events reach the
    // view's drag handlers through it.
    class CTreeDropTarget : public COleDropTarget {
    public:
        explicit CTreeDropTarget(CTreeViewEx& view) : m_view(view) {}
        DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
        DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
        BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

    private:
        CTreeViewEx& m_view;
    };

    CTreeCtrlEx m_tree; // the view's own window, seen as a project tree
    CTreeDropTarget m_dropTarget{*this};
    int m_nUpdateLock = 0;
    DWORD m_nDropAnswer = 0;
    UINT m_nNavigationKey = 0;
    UINT m_nLastKey = 0;
    int m_nKeyRepeat = 0;
    BOOL m_bFirstSelection = TRUE;
    BOOL m_bProgrammaticSelection = FALSE;

    static CDocument* s_pDragSource;

    DECLARE_MESSAGE_MAP()
};
