// The page pictures of a print preview (platform sources only).
#pragma once

#include "platform/gdi/CPreviewDC.h"

#include <QPicture>

#include <memory>
#include <vector>

struct CPreviewDC::Pictures {
    std::vector<std::unique_ptr<QPicture>> pages;
    std::unique_ptr<QPicture> current;
};
