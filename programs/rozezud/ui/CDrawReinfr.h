// The corbel's reinforcement on a report page: the outline in a box of the
// page with the primary bars (kind 1) or the stirrups (kind 2).
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDiskDoc;

class CDrawReinfr : public CDrawObject {
public:
    CDrawReinfr(const RECT& box, const CDiskDoc* doc) : m_Box(box), m_pDoc(doc) {}

    void Update(int left, int top, int right, int bottom, int kind);
    void Draw() override;

private:
    RECT m_Box;
    int m_nKind = 1;
    const CDiskDoc* m_pDoc;
};
