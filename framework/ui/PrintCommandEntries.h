// The message-map entries of a main frame's print commands (see
// CQvMDIFrameWnd): a command that prints the document to print, one that
// shows it page by page, both enabled with a document, and the printer
// setup, always enabled.
#pragma once

#include "platform/app/MessageMap.h"

#define ON_QV_PRINT_COMMAND(id)                                                                                     \
    ON_COMMAND(id, OnPrintDocument)                                                                                 \
    ON_UPDATE_COMMAND_UI(id, OnUpdatePrintDocument)
#define ON_QV_PREVIEW_COMMAND(id)                                                                                   \
    ON_COMMAND(id, OnPreviewDocument)                                                                               \
    ON_UPDATE_COMMAND_UI(id, OnUpdatePrintDocument)
#define ON_QV_PRINTER_SETUP_COMMAND(id)                                                                             \
    ON_COMMAND(id, OnPrinterSetup)                                                                                  \
    ON_UPDATE_COMMAND_UI(id, OnUpdatePrinterSetup)
