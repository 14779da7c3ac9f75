/*
 * Makes pens by registering a LOGPEN as a GDI object and attaching the resulting handle to a CPen.
 * The forms that take style, width and colour build a LOGPEN and end in the global
 * CreatePenIndirect, which does the checking.
 */
#include "platform/gdi/CPen.h"

#include "platform/base/CException.h"
#include "platform/qt/GdiObjectData.h"

using namespace vkalo::qt;

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

HPEN CreatePenIndirect(const LOGPEN* logPen)
{
    // The style is unsigned, so a negative one passed to CreatePen turns into a huge number and is
    // refused here too.
    if (!logPen || logPen->lopnStyle > PS_INSIDEFRAME)
        return nullptr;
    GdiObjectData data;
    data.kind = GdiKind::pen;
    data.pen = *logPen;
    return GdiRegister(std::move(data));
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    const LOGPEN logPen{static_cast<UINT>(style), {width, 0}, color};
    return CreatePenIndirect(&logPen);
}

CPen::CPen(int style, int width, COLORREF color)
{
    // A constructor has no result to return, so failure is thrown; the Create methods return FALSE
    // instead.
    if (!CreatePen(style, width, color))
        AfxThrowResourceException();
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    return Attach(::CreatePen(style, width, color));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen)
{
    return Attach(::CreatePenIndirect(logPen));
}

int CPen::GetLogPen(LOGPEN* logPen) const
{
    return GetObject(sizeof(LOGPEN), logPen);
}

CPen* CPen::FromHandle(HPEN handle)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(handle));
}
