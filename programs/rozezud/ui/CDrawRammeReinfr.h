// The reinforcement of a calculated L-shaped frame corner on a report page:
// the joint region's outline and the bars of its sign case, drawn for a page
// whose y grows upward (the box's height is negative, and so is the scale).
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDiskDoc;
class CRammeRes;

class CDrawRammeReinfr : public CDrawObject {
public:
    CDrawRammeReinfr(int left, int top, int right, int bottom, const CDiskDoc* doc)
        : m_Box{left, top, right, bottom}, m_pDoc(doc)
    {
    }

    void Draw() override;
    void DrawReinforcementNegativeMoment(const CRammeRes& r, double s, double x0, double y0);
    void DrawReinforcementPositiveMoment(const CRammeRes& r, double s, double x0, double y0);

private:
    RECT m_Box;
    const CDiskDoc* m_pDoc;
};
