// "Utskrift" of the beam design program: the statics items of the print
// contents and, for a concrete model, those of the design: the
// reinforcement text and drawings (with one item per reinforcement
// section) after the combinations, and the capacity checks last, with the
// span items of the required reinforcement, the section summaries and the
// moment, shear and crack tables.
#pragma once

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

    BOOL OnInitDialog() override;

protected:
    void FillTree() override;

private:
    void AddReinforcementItems(CBetBjeUtsRec* contents, HTREEITEM root, HTREEITEM after);
    void AddCapacityItems(CBetBjeUtsRec* contents, HTREEITEM root);
    // One item per span under the parent, bound to the field of its choice.
    void AddSpanItems(CBetBjeUtsRec* contents, HTREEITEM parent, const char* format, int image, int field, int set);
};
