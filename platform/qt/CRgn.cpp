/*
 * Implements regions as QRegion values kept in registered GDI objects. Each operation looks its
 * handles up first and fails if one it needs is not found. CombineRgn and GetRgnBox also report
 * whether the region is empty, a single rectangle or something more complex.
 */
#include "platform/gdi/CRgn.h"

#include "platform/qt/GdiObjectData.h"

using namespace vkalo::qt;

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace vkalo::qt {
namespace {

int RegionKind(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace
} // namespace vkalo::qt

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    GdiObjectData data;
    data.kind = GdiKind::region;
    // Corners may come in any order: (10, 10, 2, 4) becomes (2, 4, 10, 10), 8 wide and 6 high.
    const CRect r(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
    // An empty rectangle still registers a region, an empty one, which can serve as the target of
    // CombineRgn.
    if (!r.IsRectEmpty())
        data.region = QRegion(r.left, r.top, r.Width(), r.Height());
    return Attach(GdiRegister(std::move(data)));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

int CRgn::CombineRgn(CRgn* a, CRgn* b, int mode)
{
    const GdiObjectPtr self = GdiLookup(m_hObject);
    const GdiObjectPtr ra = a ? GdiLookup(a->m_hObject) : nullptr;
    const GdiObjectPtr rb = b ? GdiLookup(b->m_hObject) : nullptr;
    // The target must already have been created, as its contents are replaced and not its handle.
    // The second source is needed for every mode but RGN_COPY.
    if (!self || !ra || (mode != RGN_COPY && !rb))
        return ERROR;
    switch (mode) {
    case RGN_AND:
        // The set operations return a new QRegion before the assignment, so the target may also be
        // one of the sources.
        self->region = ra->region.intersected(rb->region);
        break;
    case RGN_OR:
        self->region = ra->region.united(rb->region);
        break;
    case RGN_XOR:
        self->region = ra->region.xored(rb->region);
        break;
    case RGN_DIFF:
        self->region = ra->region.subtracted(rb->region);
        break;
    case RGN_COPY:
        self->region = ra->region;
        break;
    default:
        return ERROR;
    }
    return RegionKind(self->region);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    const GdiObjectPtr self = GdiLookup(m_hObject);
    return self && self->region.contains(QPoint(x, y));
}

int CRgn::GetRgnBox(LPRECT rect) const
{
    const GdiObjectPtr self = GdiLookup(m_hObject);
    if (!self || !rect)
        return ERROR;
    // QRect::right() is the last column inside, RECT's right the first one outside: a box at 5
    // with width 10 has right() 14 and yields 15.
    const QRect box = self->region.boundingRect();
    *rect = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return RegionKind(self->region);
}

CRgn* CRgn::FromHandle(HRGN handle)
{
    return static_cast<CRgn*>(CGdiObject::FromHandle(handle));
}
