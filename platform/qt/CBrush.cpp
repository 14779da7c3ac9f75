/*
 * Checks brush descriptions and registers them as GDI objects; the CBrush methods wrap the free
 * functions and attach the resulting handle.
 */
#include "platform/gdi/CBrush.h"

#include "platform/base/CException.h"
#include "platform/qt/GdiObjectData.h"

using namespace vkalo::qt;

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

HBRUSH CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    if (!logBrush || logBrush->lbStyle > BS_HATCHED)
        return nullptr;
    // The hatch is checked only for hatched brushes; other styles may carry any value there.
    if (logBrush->lbStyle == BS_HATCHED && logBrush->lbHatch > static_cast<std::uintptr_t>(HS_DIAGCROSS))
        return nullptr;
    GdiObjectData data;
    data.kind = GdiKind::brush;
    data.brush = *logBrush;
    return GdiRegister(std::move(data));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    const LOGBRUSH logBrush{BS_SOLID, color, 0};
    return CreateBrushIndirect(&logBrush);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    // Checked as a signed number, before the cast below turns a negative hatch into a huge
    // unsigned one.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return nullptr;
    const LOGBRUSH logBrush{BS_HATCHED, color, static_cast<std::uintptr_t>(hatch)};
    return CreateBrushIndirect(&logBrush);
}

CBrush::CBrush(COLORREF color)
{
    // A constructor has no return value, so failure is reported by an exception.
    if (!CreateSolidBrush(color))
        AfxThrowResourceException();
}

CBrush::CBrush(int hatch, COLORREF color)
{
    if (!CreateHatchBrush(hatch, color))
        AfxThrowResourceException();
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    // The leading :: is needed: without it the method would call itself.
    return Attach(::CreateSolidBrush(color));
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    return Attach(::CreateHatchBrush(hatch, color));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    return Attach(::CreateBrushIndirect(logBrush));
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const
{
    return GetObject(sizeof(LOGBRUSH), logBrush);
}

CBrush* CBrush::FromHandle(HBRUSH handle)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(handle));
}
