// "Utskrift" (dialog 114): what the printout holds, as a tree of check
// boxes under "Gjennomlokking" over the fields of the print-contents
// record. A click on an item's check box toggles it, "&Full utskrift"
// checks every item and "Inge&n utskrift" clears every item; OK stores the
// checks into the fields.
#pragma once

#include "framework/ui/CQvDialog.h"
#include "platform/dialog/CTreeCtrl.h"
#include "platform/gdi/CImageList.h"
#include "programs/qvpunch/model/CGjenUtsRec.h"

#include <array>

class CGjenUtsDlg : public CQvDialog {
    DECLARE_DYNAMIC(CGjenUtsDlg)
public:
    explicit CGjenUtsDlg(CWnd* pParentWnd);
    ~CGjenUtsDlg() override;

    // The checks as the dialog shows them, by field.
    const std::array<bool, CGjenUtsRec::kFieldCount>& GetChecks() const { return m_checks; }
    CTreeCtrl& GetTree() { return m_tree; }
    // The item of a field; null for none.
    HTREEITEM ItemOf(int field) const;
    // The user's click on the item's check box.
    void ToggleItem(HTREEITEM item);
    void CheckAll(bool on);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void ShowCheck(int field);
    void OnTreeClick(NMHDR* header, LRESULT* result);
    void OnPrintAll();
    void OnPrintNone();

    CTreeCtrl m_tree;
    CImageList m_images;
    std::array<bool, CGjenUtsRec::kFieldCount> m_checks{};
    std::array<HTREEITEM, CGjenUtsRec::kFieldCount> m_items{};

    DECLARE_MESSAGE_MAP()
};
