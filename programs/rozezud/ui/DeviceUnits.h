// The one conversion of the drawings from their double coordinates, sizes
// and font heights to the whole logical units a device context takes: cut
// toward zero, a value beyond the coordinate space of a device context
// (2^27 units either way) held at its edge, and a value that is no number
// taken as 0. So no size of an element, however absurd, makes a coordinate
// overflow, and sums of a few such coordinates stay within an int.
#pragma once

#include "platform/base/CRect.h"

constexpr int kDeviceUnitsLimit = 1 << 27;

constexpr int DeviceUnits(double value)
{
    if (!(value == value))
        return 0;
    if (value >= kDeviceUnitsLimit)
        return kDeviceUnitsLimit;
    if (value <= -kDeviceUnitsLimit)
        return -kDeviceUnitsLimit;
    return static_cast<int>(value);
}

// A point of device units.
constexpr POINT DevicePoint(double x, double y)
{
    return POINT{DeviceUnits(x), DeviceUnits(y)};
}
