// The Qt printer behind a printer context (platform sources only).
#pragma once

#include "platform/gdi/CPrinterDC.h"

#include <QPrinter>

struct CPrinterDC::Printer {
    QPrinter printer{QPrinter::HighResolution};
};
