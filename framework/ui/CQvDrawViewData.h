// The settings a graphic window of one kind takes again when it opens: zoom,
// grid, snapping, crosshair, and which of its bars show. The application
// keeps one per kind of view for the rest of the run.
#pragma once

#include "platform/base/CObject.h"

class CQvDrawViewData : public CObject {
    DECLARE_DYNAMIC(CQvDrawViewData)
public:
    float m_zoom = 1.0f;
    float m_gridStep = 100.0f;
    int m_bSnap = 1;
    int m_bShowGrid = 0;
    int m_bCrosshair = 0;
    int m_bShowToolField = 1;
    int m_bShowGraphicsToolBar = 1;
    int m_bShowStatusBar = 1;
    int m_bShowRulers = 1;
};
