// The print-contents dialog of the statics program: the statics dialog
// with the program's pictures, the items from bitmap 171 and the check
// boxes from bitmap 174.
#pragma once

#include "statics/ui/CStaBjeUtsDial.h"

class CStatBjUtsDial : public CStaBjeUtsDial {
    DECLARE_DYNCREATE(CStatBjUtsDial)
public:
    CStatBjUtsDial() = default;

    // The two image lists, then the statics dialog's start, which gives
    // them to the tree.
    BOOL OnInitDialog() override;
    const CImageList& GetImages() const { return m_images; }
    const CImageList& GetStateImages() const { return m_states; }
};
