// The corbel's strut-and-tie model on a report page, in a box of the page.
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDiskDoc;

class CDrawStressField : public CDrawObject {
public:
    CDrawStressField(const RECT& box, const CDiskDoc* doc) : m_Box(box), m_pDoc(doc) {}

    void Draw() override;

private:
    RECT m_Box;
    const CDiskDoc* m_pDoc;
};
