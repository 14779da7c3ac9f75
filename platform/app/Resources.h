// The resources of a program, kept as C++ data beside it and registered at
// start-up: menus, accelerator tables, dialog templates and tool bars. The
// class library's code finds them by id, as it would in the executable.
#pragma once

#include "platform/base/WinHandles.h"

#include <cstddef>

// One item of a menu resource. Items follow each other in menu order;
// depth 0 is the menu bar (or the popup of a context menu), and the items of
// a popup follow it at the next depth. flags: MF_POPUP, MF_SEPARATOR,
// MF_GRAYED, MF_CHECKED, MF_HELP.
struct MenuTemplateItem {
    int depth;
    UINT flags;
    UINT id;
    const char* text; // Windows-1252, "&" before the mnemonic, "\t" before the key
};

void RegisterMenuResource(UINT id, const MenuTemplateItem* items, std::size_t count);
template <std::size_t N>
void RegisterMenuResource(UINT id, const MenuTemplateItem (&items)[N])
{
    RegisterMenuResource(id, items, N);
}
// The items of a registered menu, or null.
const MenuTemplateItem* FindMenuResource(UINT id, std::size_t* count);

void RegisterAcceleratorResource(UINT id, const ACCEL* keys, std::size_t count);
template <std::size_t N>
void RegisterAcceleratorResource(UINT id, const ACCEL (&keys)[N])
{
    RegisterAcceleratorResource(id, keys, N);
}
HACCEL LoadAccelerators(HINSTANCE hInstance, UINT nIDResource);
// The keys of a table.
const ACCEL* AcceleratorKeys(HACCEL hAccel, std::size_t* count);
// Finds the command of a key (virtual key code and the FSHIFT, FCONTROL and
// FALT state); 0 when the table has none.
WORD FindAccelerator(HACCEL hAccel, UINT virtualKey, BYTE modifiers);

// A bitmap resource: the bytes of an image file (BMP as the original
// resources are, or PNG), kept by pointer.
void RegisterBitmapResource(UINT id, const unsigned char* bytes, std::size_t size);
const unsigned char* FindBitmapResource(UINT id, std::size_t* size);

// A tool bar resource: the command ids of its buttons (0 for a gap) and
// the size of one image; the bitmap of the same id holds the images.
struct ToolBarResource {
    int imageWidth;
    int imageHeight;
    const UINT* ids;
    std::size_t count;
};
void RegisterToolBarResource(UINT id, const ToolBarResource& toolBar);
const ToolBarResource* FindToolBarResource(UINT id);

// The resource handle of the program: one for all.
HINSTANCE AfxGetResourceHandle();
HINSTANCE AfxGetInstanceHandle();
