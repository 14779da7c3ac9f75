// "Utskrift": the print contents of the statics as a tree of check boxes.
// Every part of the report is an item bound to a field of the print
// contents, of a combination's choice or of a span choice, and belongs to
// one of three sets: the small, the full and the huge report. The buttons
// check the sets of a report size and clear the others; a click on an
// item's check box turns it; OK stores the checks as one undoable action.
#pragma once

#include "framework/app/IQvDocumentDialog.h"
#include "platform/dialog/CTreeCtrl.h"
#include "platform/gdi/CImageList.h"
#include "statics/model/CStaBjeKombUtsInfo.h"
#include "statics/model/CStaBjeUtsInfo.h"
#include "statics/ui/CBjelkeDialog.h"

#include <vector>

class CQvRecord;
class CStaBjeUtsRec;

// The sets of the report sizes.
enum StaBjeUtsSet : int {
    PU_SET_NONE = -1,
    PU_SET_SMALL = 0,
    PU_SET_FULL = 1,
    PU_SET_HUGE = 2
};

// A tree whose items' check boxes turn when they are clicked.
class CChoiceTree : public CTreeCtrl {
    DECLARE_DYNAMIC(CChoiceTree)
protected:
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()
};

class CStaBjeUtsDial : public CBjelkeDialog, public IQvDocumentDialog {
    DECLARE_DYNCREATE(CStaBjeUtsDial)
public:
    CStaBjeUtsDial();
    ~CStaBjeUtsDial() override;

    void SetDialogDocument(CQvDocument* document) override;

    // An item of the tree bound to a field of a record.
    struct Item {
        HTREEITEM item;
        CQvRecord* record;
        int field;
        int set;
    };
    const std::vector<Item>& GetItems() const { return m_items; }
    // The layouts the items of the statics are bound through.
    CStaBjeUtsInfo& GetContentsLayout() { return m_contentsLayout; }
    CStaBjeKombUtsInfo& GetCombinationLayout() { return m_combinationLayout; }
    CTreeCtrl& GetTree() { return m_tree; }
    // The item of the text under the parent (TVI_ROOT for the top); null
    // when there is none.
    HTREEITEM FindItem(HTREEITEM parent, const CString& text) const;

    BOOL OnInitDialog() override;
    // The checks into the records as one undoable action.
    void OnOK() override;
    // Every item of the set gets the state.
    void SetListChecks(int set, BOOL state);

protected:
    CStaBjeUtsRec* GetContents() const;
    // The items of the statics; a program's dialog adds its own after.
    virtual void FillTree();
    // An item under the parent (behind the item given, else last), bound
    // to the field of the record when there is one.
    HTREEITEM AddItem(HTREEITEM parent, const CString& text, int image, CQvRecord* record, int field, int set,
                      HTREEITEM after = TVI_LAST);
    // An item bound to the cell of the layout (row 0 of the contents).
    HTREEITEM AddCellItem(HTREEITEM parent, const CString& text, int image, CQvSpreadInfo& layout, int column,
                          int row, int set);
    void AddUlsExtremes(HTREEITEM results);
    void AddSlsExtremes(HTREEITEM results);
    void AddCombinations(HTREEITEM results);
    // The number of span columns of the layouts.
    int SpanCount() const;

    void OnHuge();
    void OnFull();
    void OnSmall();
    void OnNone();

    CChoiceTree m_tree;
    CImageList m_images;
    CImageList m_states;
    std::vector<Item> m_items;
    CStaBjeUtsInfo m_contentsLayout;
    CStaBjeKombUtsInfo m_combinationLayout;

    DECLARE_MESSAGE_MAP()
};
