// The project tree of a geotechnics document: the document builds its
// items; the tree makes new load cases and combinations (the new item is
// selected with its name open for editing) and deletes a user's load case
// or combination as one undoable action. Only those can be cut or deleted
// here: no other item's command is enabled.
#pragma once

#include "framework/ui/CTreeViewEx.h"
#include "platform/gdi/CImageList.h"

class CCmdUI;
class CQvDataSource;
class CQvRecord;
class CQvRecordList;
class CQvSoilDoc;

class CGeotTreeControlView : public CTreeViewEx {
    DECLARE_DYNCREATE(CGeotTreeControlView)
public:
    CGeotTreeControlView() = default;

    CQvSoilDoc* GetSoilDocument() const;
    void OnInitialUpdate() override;
    // "Tremenu".
    int LoadContextMenu(CMenu* menu) override;
    // The record or list of the selected item; null without one.
    CQvDataSource* GetSelectedSource();

    // The base's showing of the item, then the stability figure learns the
    // place it shows.
    void OnSelChanged(CTreeItemRef oldItem, CTreeItemRef newItem) override;

    // The user's load case or combination of the selected item among the
    // input; null on any other item (lists, calculated cases, results,
    // the other records).
    CQvRecord* GetSelectedUserRecord();

    void OnNewLoadCase();
    void OnNewCombination();
    void OnDeleteItem();

protected:
    // Appends a new record to the list as one undo action "Sett inn", then
    // selects its item with the label open.
    void AppendRecord(CQvRecordList* list);
    void OnUpdateDeleteItem(CCmdUI* pCmdUI);
    void OnUpdateNewItem(CCmdUI* pCmdUI);
    // Cutting takes the item's record away: a label being edited, or a
    // user's load case or combination.
    void OnCut();
    void OnUpdateCut(CCmdUI* pCmdUI);
    bool CanCut();

    CImageList m_images;

    DECLARE_MESSAGE_MAP()
};
