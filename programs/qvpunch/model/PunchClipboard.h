// The clipboard formats of the punching program, registered by name (the
// application registers them at start, in this order): the material, the
// geometry (load area, plate edges and openings), the reinforcement (the
// tension bars of both directions and the punching reinforcement data) and
// the forces.
#pragma once

#include "platform/base/WinTypes.h"

constexpr const char* QP_FORMAT_MATERIAL = "VRKS Gjennom Material";
constexpr const char* QP_FORMAT_GEOMETRY = "VRKS Gjennom Geometri";
constexpr const char* QP_FORMAT_REINFORCEMENT = "VRKS Gjennom Armering";
constexpr const char* QP_FORMAT_FORCES = "VRKS Gjennom Krefter";

// The id of the format of the name (the same id for the same name).
UINT PunchClipboardFormat(const char* name);
