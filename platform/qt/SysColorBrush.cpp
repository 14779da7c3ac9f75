/*
 * Answers the solid brush of a system colour, built at the first request for its index and kept in
 * a static table for later calls.
 */
#include "platform/gdi/SysColorBrush.h"

#include "platform/qt/GdiObjectData.h"

#include <array>

using namespace vkalo::qt;

HBRUSH GetSysColorBrush(int index)
{
    constexpr int count = COLOR_INFOBK + 1;
    static std::array<HBRUSH, count> brushes{};
    // COLOR_INFOBK is the last index served; others get null.
    if (index < 0 || index >= count)
        return nullptr;
    if (!brushes[static_cast<std::size_t>(index)]) {
        GdiObjectData data;
        data.kind = GdiKind::brush;
        data.stock = true;
        data.brush = LOGBRUSH{BS_SOLID, GetSysColor(index), 0};
        brushes[static_cast<std::size_t>(index)] = GdiRegister(std::move(data));
    }
    return brushes[static_cast<std::size_t>(index)];
}
