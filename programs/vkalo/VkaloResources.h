// The resources of the suite's starter window.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDR_VKALO_MAINFRAME = 128;

// Registers the icon of the starter window.
void RegisterVkaloResources();
