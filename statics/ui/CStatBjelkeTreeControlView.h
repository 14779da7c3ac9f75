// The project tree of a statics document. It builds the input branch when
// it is first shown and keeps the result branch in step with the
// document's calculation state. Its commands make a new section, column,
// load case or combination (the new item is selected with its name ready
// to be typed) and delete the selected data group; a combination among the
// results shows its own results when expanded.
#pragma once

#include "framework/ui/CTreeViewEx.h"
#include "platform/gdi/CImageList.h"

class CBjelkeDocument;
class CQvRecord;
class CQvRecordList;

class CStatBjelkeTreeControlView : public CTreeViewEx {
    DECLARE_DYNCREATE(CStatBjelkeTreeControlView)
public:
    CStatBjelkeTreeControlView() = default;

    CBjelkeDocument* GetBjelkeDocument() const;
    // The calculation state the result branch was last built for; 0 when
    // the tree shows none.
    int GetResultState() const { return m_nResultState; }

    void OnInitialUpdate() override;
    // The new item shows its place; the frame's panes repaint.
    void OnSelChanged(CTreeItemRef oldItem, CTreeItemRef newItem) override;
    // The context menu "Tremenu".
    int LoadContextMenu(CMenu* menu) override;

    // Whether the tree's "Slett datagruppe" takes the source: a section
    // geometry, a column geometry or a load case (the self-weight case
    // too); never a combination, the material, a span, a node or a list.
    static bool IsDeletableGroup(const CQvDataSource* source);

protected:
    // Appends a new default record to the list as one undo action "Sett
    // inn", then selects its item and starts the editing of its label.
    // A new record at the end of the list, named by its kind and the first
    // number not yet used there ("Lasttilfelle 2"), not by the name field's
    // placeholder text; its label opens to be typed over.
    void AppendRecord(CQvRecordList* list, int nameField, LPCTSTR kind);
    static void NameNewRecord(CQvRecord* record, int nameField, LPCTSTR kind);
    // The result branch opens with its extremes and its combinations.
    void ExpandResults();
    // Selects the item of the record's place and starts editing its label.
    void SelectToRename(CQvRecord* record);

    void OnNewSection();
    void OnNewColumn();
    void OnNewLoadCase();
    void OnNewCombination();
    void OnDeleteGroup();
    void OnUpdateNewRecord(CCmdUI* pCmdUI);
    void OnUpdateDeleteGroup(CCmdUI* pCmdUI);
    // The document's calculation state changed (wParam the new state).
    LRESULT OnCalcStateChanged(WPARAM wParam, LPARAM lParam);
    // A combination among the results is filled as it opens, or before it
    // is selected (its selection passes on to its span forces).
    void OnExpanding(NMHDR* header, LRESULT* result);
    void OnSelecting(NMHDR* header, LRESULT* result);

    int m_nResultState = 0;
    CImageList m_images;

    DECLARE_MESSAGE_MAP()
};
