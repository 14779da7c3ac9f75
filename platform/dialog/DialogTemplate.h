// Dialog templates: a dialog's style, size, caption and font, and for each
// control its window class ("Edit", "Button", "ComboBox", "ListBox",
// "Static", "msctls_updown32", "SysTreeView32", ...), text, id, style and
// place. Places and sizes are in dialog units: a quarter of the dialog
// font's average character width across, an eighth of its height down.
// Templates are resources of each program, registered by id at start-up.
#pragma once

#include "platform/base/WinHandles.h"

#include <cstddef>

struct DialogItemTemplate {
    const char* className;
    const char* text; // Windows-1252; null for none
    int id;
    DWORD style;      // WS_CHILD is always added; a control without WS_VISIBLE starts hidden
    short x;
    short y;
    short cx;
    short cy;
    DWORD exStyle = 0;
};

struct DialogTemplate {
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
    const char* caption;
    const char* fontName;   // "MS Sans Serif"
    WORD pointSize;         // 8
    const DialogItemTemplate* items;
    std::size_t count;
    DWORD exStyle = 0;
};

void RegisterDialogResource(UINT id, const DialogTemplate& dialog);
const DialogTemplate* FindDialogResource(UINT id);
