// The pixels of a window's client area, kept by the window: device contexts
// for painting (CPaintDC) and for drawing outside painting (CClientDC) draw
// into them, and the window shows them. A window tells the canvas its size
// and what became invalid; the canvas tells the window what changed.
#pragma once

#include "platform/CRect.h"

#include <functional>
#include <memory>

class CWindowCanvas {
public:
    explicit CWindowCanvas(int dotsPerInch = 96);
    ~CWindowCanvas();
    CWindowCanvas(const CWindowCanvas&) = delete;
    CWindowCanvas& operator=(const CWindowCanvas&) = delete;

    // A new size keeps the pixels that still fit; the new part is white
    // and invalid.
    void Resize(int width, int height);
    CSize GetClientSize() const;
    int GetDotsPerInch() const { return m_dotsPerInch; }

    // The area that needs painting; empty when all is valid.
    void Invalidate(const RECT* rect = nullptr);
    void Validate() { m_invalid.SetRectEmpty(); }
    CRect GetUpdateRect() const { return m_invalid; }
    bool IsInvalid() const { return !m_invalid.IsRectEmpty(); }

    // Told of every area drawn, so the window shows it.
    void SetOnChanged(std::function<void(const CRect&)> onChanged) { m_onChanged = std::move(onChanged); }
    void Changed(const CRect& area);

    struct Pixels;
    Pixels& GetPixels() const { return *m_pixels; }

private:
    std::unique_ptr<Pixels> m_pixels;
    int m_dotsPerInch;
    CRect m_invalid;
    std::function<void(const CRect&)> m_onChanged;
};
