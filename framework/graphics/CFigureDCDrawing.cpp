/*
 * Converts between a figure's model units and client pixels in two linear steps, through an
 * intermediate unit that the figure's offset and visible origin share. The two ToWorld methods run
 * the steps backwards. All four give 0 until SetFigure has supplied a figure.
 */
#include "framework/graphics/CFigureDCDrawing.h"

#include "framework/graphics/CQvFigure.h"
#include "framework/model/QvHelpers.h"

IMPLEMENT_DYNAMIC(CFigureDCDrawing, CDCDrawing)

int CFigureDCDrawing::ToDeviceX(float x)
{
    if (!m_pFigure)
        return 0;
    const CQvFigure& f = *m_pFigure;
    // With origin 0, size 200, extent 10 and offset 30, x = 5 becomes 130; a visible origin of 10
    // and 2 units per pixel then give pixel 60.
    const double world =
        (static_cast<double>(x) + f.GetModelOrigin().x) * f.GetSize().cx / f.GetModelExtent().cx + f.GetOffset().x;
    return RoundNearest((world - f.GetVisibleOrigin().x) / f.GetUnitsPerPixelX());
}

int CFigureDCDrawing::ToDeviceY(float y)
{
    if (!m_pFigure)
        return 0;
    const CQvFigure& f = *m_pFigure;
    const double world =
        (static_cast<double>(y) + f.GetModelOrigin().y) * f.GetSize().cy / f.GetModelExtent().cy + f.GetOffset().y;
    // Subtracting from the visible origin turns upward y into downward pixels.
    return RoundNearest((f.GetVisibleOrigin().y - world) / f.GetUnitsPerPixelY());
}

float CFigureDCDrawing::ToWorldX(int x)
{
    if (!m_pFigure)
        return 0.0f;
    const CQvFigure& f = *m_pFigure;
    const double world = x * static_cast<double>(f.GetUnitsPerPixelX()) + f.GetVisibleOrigin().x;
    return static_cast<float>((world - f.GetOffset().x) * f.GetModelExtent().cx / f.GetSize().cx -
                              f.GetModelOrigin().x);
}

float CFigureDCDrawing::ToWorldY(int y)
{
    if (!m_pFigure)
        return 0.0f;
    const CQvFigure& f = *m_pFigure;
    const double world = f.GetVisibleOrigin().y - y * static_cast<double>(f.GetUnitsPerPixelY());
    return static_cast<float>((world - f.GetOffset().y) * f.GetModelExtent().cy / f.GetSize().cy -
                              f.GetModelOrigin().y);
}
