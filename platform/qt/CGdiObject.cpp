/*
 * Keeps the table of live GDI objects and links their handles to C++ objects. GdiRegister puts
 * data in the table and hands out a handle, GdiLookup finds it again, and the global DeleteObject
 * removes it together with its links. A second table records the owning CGdiObject, set by Attach
 * and cleared by Detach, while a third holds wrappers that FromHandle makes for unowned handles.
 * Stock objects live in the same table but survive deletion.
 */
#include "platform/gdi/CGdiObject.h"

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CRgn.h"
#include "platform/qt/GdiObjectData.h"

#include <cstring>
#include <map>
#include <unordered_map>

using namespace vkalo::qt;

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

namespace vkalo::qt {
namespace {

std::unordered_map<HGDIOBJ, GdiObjectPtr>& LiveObjects()
{
    static std::unordered_map<HGDIOBJ, GdiObjectPtr> objects;
    return objects;
}

// The object of the program that owns each handle.
std::unordered_map<HGDIOBJ, CGdiObject*>& Owners()
{
    static std::unordered_map<HGDIOBJ, CGdiObject*> owners;
    return owners;
}

// Wrappers made by FromHandle for handles no object owns; they live until
// the handle is deleted.
std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>& Temporaries()
{
    static std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> wrappers;
    return wrappers;
}

// Picks the class that matches the kind, so that a typed FromHandle such as CFont's can cast the
// base pointer down to it.
std::unique_ptr<CGdiObject> NewWrapper(GdiKind kind)
{
    switch (kind) {
    case GdiKind::pen:
        return std::make_unique<CPen>();
    case GdiKind::brush:
        return std::make_unique<CBrush>();
    case GdiKind::font:
        return std::make_unique<CFont>();
    case GdiKind::bitmap:
        return std::make_unique<CBitmap>();
    case GdiKind::region:
        return std::make_unique<CRgn>();
    }
    return std::make_unique<CGdiObject>();
}

GdiObjectData StockPen(int style, COLORREF color)
{
    GdiObjectData d;
    d.kind = GdiKind::pen;
    d.pen = {static_cast<UINT>(style), {0, 0}, color};
    return d;
}

GdiObjectData StockBrush(UINT style, COLORREF color)
{
    GdiObjectData d;
    d.kind = GdiKind::brush;
    d.brush = {style, color, 0};
    return d;
}

GdiObjectData StockFont(LONG height, LONG weight, BYTE pitch, const char* face)
{
    GdiObjectData d;
    d.kind = GdiKind::font;
    d.font.lfHeight = height;
    d.font.lfWeight = weight;
    d.font.lfPitchAndFamily = pitch;
    std::strncpy(d.font.lfFaceName, face, LF_FACESIZE - 1);
    return d;
}

std::map<int, HGDIOBJ> MakeStockObjects()
{
    const std::map<int, GdiObjectData> stock = {
        {WHITE_BRUSH, StockBrush(BS_SOLID, RGB(255, 255, 255))},
        {LTGRAY_BRUSH, StockBrush(BS_SOLID, RGB(192, 192, 192))},
        {GRAY_BRUSH, StockBrush(BS_SOLID, RGB(128, 128, 128))},
        {DKGRAY_BRUSH, StockBrush(BS_SOLID, RGB(64, 64, 64))},
        {BLACK_BRUSH, StockBrush(BS_SOLID, RGB(0, 0, 0))},
        {NULL_BRUSH, StockBrush(BS_NULL, 0)},
        {WHITE_PEN, StockPen(PS_SOLID, RGB(255, 255, 255))},
        {BLACK_PEN, StockPen(PS_SOLID, RGB(0, 0, 0))},
        {NULL_PEN, StockPen(PS_NULL, 0)},
        {OEM_FIXED_FONT, StockFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New")},
        {ANSI_FIXED_FONT, StockFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New")},
        {ANSI_VAR_FONT, StockFont(12, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif")},
        {SYSTEM_FONT, StockFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System")},
        {DEVICE_DEFAULT_FONT, StockFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System")},
        {SYSTEM_FIXED_FONT, StockFont(16, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New")},
        {DEFAULT_GUI_FONT, StockFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif")},
    };
    std::map<int, HGDIOBJ> handles;
    // The pair is taken by value because the source map is const, while the data must be flagged
    // and then moved.
    for (auto [index, data] : stock) {
        // Must be set before registering, since DeleteObject relies on this flag to keep the
        // shared handle alive.
        data.stock = true;
        handles[index] = GdiRegister(std::move(data));
    }
    return handles;
}

} // namespace

// The handle is the address of the heap copy, so it is unique while the object lives. The table
// holds a shared reference that keeps that address valid until DeleteObject erases it.
HGDIOBJ GdiRegister(GdiObjectData data)
{
    auto object = std::make_shared<GdiObjectData>(std::move(data));
    HGDIOBJ handle = object.get();
    LiveObjects()[handle] = std::move(object);
    return handle;
}

// Returns a shared reference, so a caller that still holds it can go on using the data after the
// handle is deleted. Unknown, null or deleted handles give null.
GdiObjectPtr GdiLookup(HGDIOBJ handle)
{
    const auto it = LiveObjects().find(handle);
    return it == LiveObjects().end() ? nullptr : it->second;
}

} // namespace vkalo::qt

HGDIOBJ GetStockObject(int index)
{
    // Built on the first call and then kept, so an index yields the same handle each time.
    static const std::map<int, HGDIOBJ> stock = MakeStockObjects();
    const auto it = stock.find(index);
    return it == stock.end() ? nullptr : it->second;
}

BOOL DeleteObject(HGDIOBJ handle)
{
    const GdiObjectPtr object = GdiLookup(handle);
    if (!object)
        return FALSE;
    // Reports success but leaves the object and its links in place, as other users share the
    // handle.
    if (object->stock)
        return TRUE;
    LiveObjects().erase(handle);
    // Destroys the wrapper, so pointers got earlier from FromHandle for this unowned handle end
    // here.
    Temporaries().erase(handle);
    const auto owner = Owners().find(handle);
    if (owner != Owners().end()) {
        // Clears the owner's handle so that its destructor does not try to delete it again.
        owner->second->m_hObject = nullptr;
        Owners().erase(owner);
    }
    return TRUE;
}

int GetObject(HGDIOBJ handle, int size, void* buffer)
{
    const GdiObjectPtr object = GdiLookup(handle);
    if (!object || !buffer)
        return 0;
    // Copies the whole structure or nothing: a buffer that is too small gets 0 and is left
    // untouched, and a larger one is filled only up to the structure's size.
    auto copy = [&](const void* from, int bytes) {
        if (size < bytes)
            return 0;
        std::memcpy(buffer, from, static_cast<std::size_t>(bytes));
        return bytes;
    };
    switch (object->kind) {
    case GdiKind::pen:
        return copy(&object->pen, sizeof(LOGPEN));
    case GdiKind::brush:
        return copy(&object->brush, sizeof(LOGBRUSH));
    case GdiKind::font:
        return copy(&object->font, sizeof(LOGFONT));
    case GdiKind::bitmap: {
        // Described as one plane of 32 bits per pixel, so a row takes four bytes per pixel: a
        // width of 10 gives 40. The pixel pointer stays null.
        BITMAP bm{0, object->image.width(), object->image.height(), object->image.width() * 4, 1, 32, nullptr};
        return copy(&bm, sizeof(BITMAP));
    }
    case GdiKind::region:
        return 0;
    }
    return 0;
}

CGdiObject::~CGdiObject()
{
    // Only the recorded owner deletes the handle. Wrappers from FromHandle are never entered as
    // owners, so destroying one leaves the GDI object alone.
    const auto owner = Owners().find(m_hObject);
    if (m_hObject && owner != Owners().end() && owner->second == this)
        DeleteObject();
}

bool CGdiObject::Attach(HGDIOBJ handle)
{
    if (!handle)
        return false;
    m_hObject = handle;
    // The latest object to attach a handle replaces any earlier owner in the table, which can
    // happen with shared stock handles.
    Owners()[handle] = this;
    return true;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ handle = m_hObject;
    const auto owner = Owners().find(handle);
    // If another object has since attached the same handle, its entry must stay.
    if (owner != Owners().end() && owner->second == this)
        Owners().erase(owner);
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detaching first clears the member and the owner entry even for a stock handle, where the
    // global DeleteObject returns early.
    HGDIOBJ handle = Detach();
    return ::DeleteObject(handle);
}

BOOL CGdiObject::CreateStockObject(int index)
{
    HGDIOBJ handle = GetStockObject(index);
    return handle ? Attach(handle) : FALSE;
}

int CGdiObject::GetObject(int size, void* buffer) const
{
    return ::GetObject(m_hObject, size, buffer);
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle)
{
    if (!handle)
        return nullptr;
    // The owner comes first, so callers get the program's own object back and not a second wrapper
    // for it.
    const auto owner = Owners().find(handle);
    if (owner != Owners().end())
        return owner->second;
    const GdiObjectPtr object = GdiLookup(handle);
    if (!object)
        return nullptr;
    // Indexing adds an empty slot for a new handle, and the reference lets it be filled in place.
    // Later calls return the same wrapper.
    auto& wrapper = Temporaries()[handle];
    if (!wrapper) {
        wrapper = NewWrapper(object->kind);
        // Set directly and not through Attach, which would make the wrapper an owner that deletes
        // the handle.
        wrapper->m_hObject = handle;
    }
    return wrapper.get();
}
