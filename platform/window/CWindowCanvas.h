// The pixels of a window's client area, kept by the window: device contexts
// for painting (CPaintDC) and for drawing outside painting (CClientDC) draw
// into them, and the window shows them. A window tells the canvas its size
// and what became invalid; the canvas tells the window what changed.
//
// What is drawn stays until it is drawn over, as on a screen: drawing with
// an inverting raster operation twice leaves the pixels as they were, and
// showing the window again needs no painting. Only the invalid area is
// painted (WM_PAINT).
#pragma once

#include "platform/base/CRect.h"

#include <functional>
#include <memory>

class QRegion;

class CWindowCanvas {
public:
    explicit CWindowCanvas(int dotsPerInch = 96);
    ~CWindowCanvas();
    CWindowCanvas(const CWindowCanvas&) = delete;
    CWindowCanvas& operator=(const CWindowCanvas&) = delete;

    // A new size keeps the pixels that still fit; the new part is white.
    // All of a canvas of a new size is invalid.
    void Resize(int width, int height);
    CSize GetClientSize() const;
    int GetDotsPerInch() const { return m_dotsPerInch; }

    // The area that needs painting (the rectangle around it); empty when
    // all is valid. An area invalidated with erase has its background erased
    // when painted.
    void Invalidate(const RECT* rect = nullptr, bool erase = true);
    void Validate(const RECT* rect = nullptr);
    CRect GetUpdateRect() const { return m_invalid; }
    bool IsInvalid() const { return !m_invalid.IsRectEmpty(); }
    bool NeedsErase() const { return m_erase; }

    // Starts painting: answers the rectangle around the area to paint and
    // whether its background needs erasing, and leaves the canvas valid
    // (the area itself: Pixels::painting).
    CRect BeginPaint(bool* erase);
    // How many paintings have begun; a window that handled its paint message
    // without painting is left valid all the same.
    int GetPaintCount() const { return m_paints; }

    // Moves the pixels by dx, dy; the uncovered strips become invalid, and
    // an invalid area moves with the pixels.
    void Scroll(int dx, int dy);

    // Told of every area drawn, so the window shows it.
    void SetOnChanged(std::function<void(const CRect&)> onChanged) { m_onChanged = std::move(onChanged); }
    void Changed(const CRect& area);

    struct Pixels;
    Pixels& GetPixels() const { return *m_pixels; }

private:
    CRect ClientRect() const;
    void SetInvalid(const QRegion& region);

    std::unique_ptr<Pixels> m_pixels;
    int m_dotsPerInch;
    CRect m_invalid;
    bool m_erase = false;
    int m_paints = 0;
    std::function<void(const CRect&)> m_onChanged;
};
