// The device context of a window's client area outside painting (rubber
// bands, markers, drawing at once); what it draws shows when it ends.
#pragma once

#include "platform/CDC.h"

class CWindowCanvas;

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWindowCanvas* canvas);
    ~CClientDC() override;

private:
    CWindowCanvas* m_canvas;
};
