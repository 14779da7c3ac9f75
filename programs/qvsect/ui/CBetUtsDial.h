// "Utskrift": the print contents of a section document as a tree of check
// boxes, one item for each part of the report that the element kind has,
// under the kind's name and under "Resultater". The buttons check the full
// report, the small report or nothing; a click on an item's check box
// turns it; OK stores the checks as one undoable action.
#pragma once

#include "framework/ui/CQvDialog.h"
#include "platform/dialog/CTreeCtrl.h"
#include "platform/gdi/CImageList.h"

#include <vector>

class CBetUtsRec;

// A tree whose items' check boxes turn when they are clicked.
class CCheckBoxTree : public CTreeCtrl {
    DECLARE_DYNAMIC(CCheckBoxTree)
protected:
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()
};

class CBetUtsDial : public CQvDialog {
    DECLARE_DYNAMIC(CBetUtsDial)
public:
    explicit CBetUtsDial(CVrkDocument* document, CWnd* parent = nullptr);
    ~CBetUtsDial() override;

    // One item of the tree: its field of the print contents and its group
    // of the report sizes.
    struct Item {
        HTREEITEM item;
        int field;
        int group;
    };
    const std::vector<Item>& GetItems() const { return m_items; }
    CTreeCtrl& GetTree() { return m_tree; }
    // The checks of the items by field (-1 for a field without an item).
    int GetCheck(int field) const;

    BOOL OnInitDialog() override;
    // The checks into the print contents as one undoable action.
    void OnOK() override;

protected:
    CBetUtsRec* GetContents() const;
    void FillTree();
    HTREEITEM AddItem(HTREEITEM parent, UINT textId, int image, int field);
    // Checks the items of the groups asked for and clears the others.
    void CheckGroups(bool small, bool rest);

    void OnFull();
    void OnSmall();
    void OnNone();

    CCheckBoxTree m_tree;
    CImageList m_images;
    CImageList m_states;
    std::vector<Item> m_items;

    DECLARE_MESSAGE_MAP()
};
