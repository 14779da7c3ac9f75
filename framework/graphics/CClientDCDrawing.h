// The drawing surface that maps a world window onto an area of a device:
// a window's client area, or a figure placed on a printed page.
#pragma once

#include "framework/graphics/CDCDrawing.h"

class CWindowCanvas;
class CWnd;

class CClientDCDrawing : public CDCDrawing {
    DECLARE_DYNAMIC(CClientDCDrawing)
public:
    // Area, position and margins 0, usable size 10 by 10, world size and
    // offset 0; no device context (the printer attaches one).
    CClientDCDrawing();
    // A surface on a device context of the given area in pixels (a window's
    // client area): world size = the area (0 counts as 1), offset 0.
    CClientDCDrawing(CDC* dc, BOOL owns, int areaWidth, int areaHeight);
    // A surface on a window's client area: a client device context of the
    // window, owned, over the whole client size.
    explicit CClientDCDrawing(CWnd* window);
    explicit CClientDCDrawing(CWindowCanvas* window);
    // Copies sizes, last rectangle, the device context (not owned), the
    // mapping and the saved modes, colours and viewport origins; pens,
    // fonts and brushes are not copied.
    CClientDCDrawing(const CClientDCDrawing& other);

    int ToDeviceX(float x) override;
    int ToDeviceY(float y) override;
    float ToWorldX(int x) override;
    float ToWorldY(int y) override;
    BOOL GetOrigin(CQvPoint& origin) override;
    void BeginFigure(int width, int height, int marginX, int marginY, float offsetX, float offsetY, float worldWidth,
                     float worldHeight, int flags) override;

    // Values in pixels, or in tenths of a millimetre when tenths is TRUE.
    void SetArea(int width, int height, BOOL tenths);
    void SetPosition(int left, int top, BOOL tenths);
    void SetMargins(int x, int y, BOOL tenths);
    void SetWorld(float offsetX, float offsetY, float worldWidth, float worldHeight);
    // Centres the drawing in the area at the world window's aspect ratio.
    void FitAspectCentred();
    // Shrinks the usable width or height (and the area with it) to the
    // world window's aspect ratio, keeping the margins.
    void FitAspectShrunk();

    int GetAreaWidth() const { return m_areaWidth; }
    int GetAreaHeight() const { return m_areaHeight; }
    int GetUsableWidth() const { return m_usableWidth; }
    int GetUsableHeight() const { return m_usableHeight; }
    int GetLeft() const { return m_left; }
    int GetTop() const { return m_top; }
    int GetMarginX() const { return m_marginX; }
    int GetMarginY() const { return m_marginY; }
    const CQvSize& GetWorldSize() const { return m_worldSize; }
    const CQvPoint& GetOffset() const { return m_offset; }

private:
    void UpdateUsable();
    // The matching size in pixels of the other axis for the aspect ratio;
    // answers 0 when the ratios are equal, 1 when the world is relatively
    // wider (height matched), 2 when narrower (width matched).
    int MatchAspect(int& matching) const;

    int m_areaWidth = 0;
    int m_areaHeight = 0;
    int m_usableWidth = 10;
    int m_usableHeight = 10;
    int m_left = 0;
    int m_top = 0;
    int m_marginX = 0;
    int m_marginY = 0;
    CQvSize m_worldSize;
    CQvPoint m_offset;
};
