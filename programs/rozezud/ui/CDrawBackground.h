// The workspace around the paper pages of the table pane, painted in one
// colour; the pages themselves are left to their frames.
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDrawBackground : public CDrawObject {
public:
    CDrawBackground(const RECT& client, const RECT& page, COLORREF color);
    CDrawBackground(const RECT& client, const RECT& page1, const RECT& page2, COLORREF color);

    void Draw() override;

private:
    RECT m_Client;
    RECT m_Page1;
    RECT m_Page2;
    int m_bTwoPages;
    COLORREF m_Color;
};
