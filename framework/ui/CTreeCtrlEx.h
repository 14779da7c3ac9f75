// A project tree control: items made with their nodes and change views,
// the searches from the root item, selecting the item of a data source's
// change view, and the bound nodes shown again or stored on the framework's
// reload and store messages.
#pragma once

#include "framework/ui/CTreeItemRef.h"
#include "platform/dialog/CTreeCtrl.h"

class CQvDataSource;

class CTreeCtrlEx : public CTreeCtrl {
    DECLARE_DYNAMIC(CTreeCtrlEx)
public:
    CTreeCtrlEx() = default;

    CTreeItemRef Item(HTREEITEM item) { return {item, this}; }
    CTreeItemRef GetRootItem() { return Item(CTreeCtrl::GetRootItem()); }
    CTreeItemRef GetSelectedItem() { return Item(CTreeCtrl::GetSelectedItem()); }

    CTreeItemRef FindItemByChangeView(const CQvChangeView* view) { return GetRootItem().FindByChangeView(view); }
    CTreeItemRef FindItemByNode(const CVrkTreeNode* node) { return GetRootItem().FindByNode(node); }
    CTreeItemRef FindItemForData(COleDataObject* data) { return GetRootItem().FindForData(data); }
    CTreeItemRef FindItemByText(LPCTSTR text) { return GetRootItem().FindByText(text); }
    void UpdateAllImages() { GetRootItem().UpdateAllImages(); }

    // Inserts an item whose node is made by the change view (a plain node
    // without one); the node is attached to the new item.
    CTreeItemRef InsertItemStruct(TVINSERTSTRUCT* insert, CQvChangeView* view);
    CTreeItemRef InsertItem(LPCTSTR text, int image, int selectedImage, CQvChangeView* view, HTREEITEM parent,
                            HTREEITEM after = TVI_LAST);
    CTreeItemRef InsertItemId(UINT textId, int image, int selectedImage, CQvChangeView* view, HTREEITEM parent,
                              HTREEITEM after = TVI_LAST);
    // Selects the item of the source's change view at the index; 0 when
    // there is none.
    BOOL SelectSourceItem(CQvDataSource* source, int index);

protected:
    LRESULT OnReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
