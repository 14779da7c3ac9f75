// One white paper page of the table pane with its outline.
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDrawFrame : public CDrawObject {
public:
    explicit CDrawFrame(const RECT& page) : m_Page(page) {}

    void Draw() override;

private:
    RECT m_Page;
};
