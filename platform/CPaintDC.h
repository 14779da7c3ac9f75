// The device context of a window's painting: it paints the invalid area of
// the window's canvas (clipped to it) and leaves the window valid.
#pragma once

#include "platform/CDC.h"

class CWindowCanvas;

struct PAINTSTRUCT {
    BOOL fErase;
    RECT rcPaint;
};

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWindowCanvas* canvas);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

private:
    CWindowCanvas* m_canvas;
};
