// "Utskrift" (dialog 114): what the printout of a geotechnics document
// holds, as a tree of check boxes over the fields of the print contents.
// Each item belongs to the short printout and the full one (group 0) or to
// the full one only (group 1): "&Liten utskrift" checks group 0 and clears
// group 1, "&Full utskrift" checks both, "Inge&n utskrift" clears both; OK
// stores the checks as one undoable action. Each check mark is bound to
// its field through the print contents' layout.
#pragma once

#include "framework/ui/CQvDialog.h"
#include "platform/gdi/CImageList.h"
#include "programs/qvsoil/model/CGeotekUtsInfo.h"
#include "statics/ui/CStaBjeUtsDial.h"

#include <vector>

class CGeotekUtsDlg : public CQvDialog {
    DECLARE_DYNAMIC(CGeotekUtsDlg)
public:
    explicit CGeotekUtsDlg(CWnd* pParentWnd = nullptr);
    ~CGeotekUtsDlg() override;

    // An item and the layout column (the field) its check mark shows.
    struct Item {
        HTREEITEM item;
        int field;
        int group;
    };
    const std::vector<Item>& GetItems() const { return m_items; }
    CTreeCtrl& GetTree() { return m_tree; }
    // The item of a field; null for none.
    HTREEITEM ItemOf(int field) const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The items of the group get the check.
    void SetGroupChecks(int group, BOOL checked);
    void OnFullPrint();
    void OnSmallPrint();
    void OnNoPrint();

protected:
    void BuildTree();
    HTREEITEM AddItem(HTREEITEM parent, UINT text, int image, int field, int group);

    CGeotekUtsInfo m_layout;
    CChoiceTree m_tree;
    CImageList m_images;
    CImageList m_states;
    std::vector<Item> m_items;

    DECLARE_MESSAGE_MAP()
};
