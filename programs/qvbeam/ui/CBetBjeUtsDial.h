// "Utskrift" of the beam design program: the statics items of the print
// contents and, for a concrete model, those of the design: the
// reinforcement text and drawings (with one item per reinforcement
// section) after the combinations, and the capacity checks last, with the
// span items of the required reinforcement, the section summaries and the
// moment, shear and crack tables. The items of the design are bound to the
// cells of the layouts of the print contents and of the span choices.
#pragma once

#include "programs/qvbeam/model/CBetBjeUtsInfo.h"
#include "statics/ui/CStaBjeUtsDial.h"

// The bitmaps of the tree's pictures (16 x 16 on the mask colour) and of
// its check boxes.
constexpr UINT IDB_QB_PRINT_TREE_IMAGES = 338;
constexpr UINT IDB_QB_PRINT_CHECK_IMAGES = 341;
constexpr int QB_PRINT_IMAGE_SIZE = 16;
constexpr int QB_PRINT_IMAGE_GROWTH = 4;
constexpr COLORREF QB_PRINT_IMAGE_MASK = 0x808000;

class CBetBjeUtsRec;

class CBetBjeUtsDial : public CStaBjeUtsDial {
    DECLARE_DYNCREATE(CBetBjeUtsDial)
public:
    CBetBjeUtsDial() = default;
    ~CBetBjeUtsDial() override;

    BOOL OnInitDialog() override;

protected:
    void FillTree() override;

private:
    void AddReinforcementItems(CBetBjeUtsRec* contents, HTREEITEM root, HTREEITEM after);
    void AddCapacityItems(HTREEITEM root);
    // An item bound to the cell of the layout that shows the field.
    HTREEITEM AddContentsItem(HTREEITEM parent, const char* text, int image, int field, int set,
                              HTREEITEM after = TVI_LAST);
    // One item per span under the parent, bound to the column of the
    // field in the span's row.
    void AddSpanItems(HTREEITEM parent, const char* format, int image, int field, int set);

    CBetBjeUtsInfo m_contentsLayout;
    CDimFeltValgInfo m_spanLayout;
};
