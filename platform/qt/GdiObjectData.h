// What stands behind a GDI handle (platform sources only): the logical
// description of a pen, brush or font, the pixels of a bitmap, the area of a
// region. Handles stay valid until deleted; a device context keeps what it
// has selected alive even when the handle is deleted meanwhile.
#pragma once

#include "platform/base/GdiTypes.h"

#include <QImage>
#include <QRegion>

#include <memory>

namespace vkalo::qt {

enum class GdiKind { pen, brush, font, bitmap, region };

} // namespace vkalo::qt

// The record a handle points at (the handle types name it).
struct GdiObjectData {
    vkalo::qt::GdiKind kind = vkalo::qt::GdiKind::pen;
    bool stock = false;
    LOGPEN pen{};
    LOGBRUSH brush{};
    LOGFONT font{};
    QImage image;   // bitmaps
    QRegion region; // regions, in the units they were made in
};

namespace vkalo::qt {

using GdiObjectPtr = std::shared_ptr<GdiObjectData>;

// Registers a new object and answers its handle.
HGDIOBJ GdiRegister(GdiObjectData data);
// The object of a live handle, or null.
GdiObjectPtr GdiLookup(HGDIOBJ handle);

} // namespace vkalo::qt
