// The stress field of a frame corner on a report page, in a box of the page
// (page units, y upward, so the box's height is negative).
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDiskDoc;

class CDrawStressFRamme : public CDrawObject {
public:
    CDrawStressFRamme(int left, int top, int right, int bottom, const CDiskDoc* doc)
        : m_nLeft(left), m_nTop(top), m_nRight(right), m_nBottom(bottom), m_pDoc(doc)
    {
    }

    void Draw() override;

    // The scale the picture takes in its box: 0.9 of the smaller side over
    // the model size; an opening moment leaves room for the detached pieces.
    double Scale() const;

private:
    int m_nLeft, m_nTop, m_nRight, m_nBottom;
    const CDiskDoc* m_pDoc;
};
