/*
 * Keeps the program's menus, accelerators, bitmaps, tool bars and dialogs in one map per kind,
 * keyed by id: the Register functions fill them and the Find and Load functions read them. Each
 * map is a static local, built on first use, so registration may run from static constructors in
 * other files. Registering an id again replaces its entry. Menu items, bitmap bytes and tool bar
 * ids stay in the caller's arrays, which must live as long as lookups do; accelerator keys are
 * copied.
 */
#include "platform/app/Resources.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

struct HACCEL__ {
    std::vector<ACCEL> keys;
};

namespace {

struct MenuResource {
    const MenuTemplateItem* items;
    std::size_t count;
};

std::map<UINT, MenuResource>& Menus()
{
    static std::map<UINT, MenuResource> menus;
    return menus;
}

std::map<UINT, std::unique_ptr<HACCEL__>>& Accelerators()
{
    static std::map<UINT, std::unique_ptr<HACCEL__>> tables;
    return tables;
}

} // namespace

void RegisterMenuResource(UINT id, const MenuTemplateItem* items, std::size_t count)
{
    Menus()[id] = MenuResource{items, count};
}

const MenuTemplateItem* FindMenuResource(UINT id, std::size_t* count)
{
    const auto it = Menus().find(id);
    if (it == Menus().end())
        return nullptr;
    if (count)
        *count = it->second.count;
    return it->second.items;
}

void RegisterAcceleratorResource(UINT id, const ACCEL* keys, std::size_t count)
{
    auto table = std::make_unique<HACCEL__>();
    // Copies the keys, so the caller's array may go away after registration.
    table->keys.assign(keys, keys + count);
    // The map owns the table. Replacing an id destroys its former table, and with it any HACCEL
    // already handed out for that id.
    Accelerators()[id] = std::move(table);
}

HACCEL LoadAccelerators(HINSTANCE, UINT nIDResource)
{
    const auto it = Accelerators().find(nIDResource);
    // The handle is the table's own address, so it needs no freeing and stays valid until the id
    // is registered again.
    return it == Accelerators().end() ? nullptr : it->second.get();
}

const ACCEL* AcceleratorKeys(HACCEL hAccel, std::size_t* count)
{
    // A null handle still sets the count, to 0; FindMenuResource, in contrast, leaves the count
    // untouched for an unknown id.
    if (count)
        *count = hAccel ? hAccel->keys.size() : 0;
    return hAccel && !hAccel->keys.empty() ? hAccel->keys.data() : nullptr;
}

WORD FindAccelerator(HACCEL hAccel, UINT virtualKey, BYTE modifiers)
{
    if (!hAccel)
        return 0;
    constexpr BYTE kModifierMask = 0x04 | 0x08 | 0x10; // FSHIFT | FCONTROL | FALT
    for (const ACCEL& key : hAccel->keys) {
        // The modifiers must be equal, not merely included: a key with fVirt 0x09 (virtual key and
        // Ctrl) matches modifiers 0x08 but not 0x0C, which adds Shift. Entries without the 0x01
        // bit are character keys and are passed over.
        if ((key.fVirt & 0x01) && key.key == virtualKey && (key.fVirt & kModifierMask) == (modifiers & kModifierMask))
            return key.cmd;
    }
    return 0;
}

namespace {

struct BitmapResource {
    const unsigned char* bytes;
    std::size_t size;
};

std::map<UINT, BitmapResource>& Bitmaps()
{
    static std::map<UINT, BitmapResource> bitmaps;
    return bitmaps;
}

std::map<UINT, ToolBarResource>& ToolBars()
{
    static std::map<UINT, ToolBarResource> toolBars;
    return toolBars;
}

} // namespace

void RegisterBitmapResource(UINT id, const unsigned char* bytes, std::size_t size)
{
    Bitmaps()[id] = BitmapResource{bytes, size};
}

const unsigned char* FindBitmapResource(UINT id, std::size_t* size)
{
    const auto it = Bitmaps().find(id);
    if (it == Bitmaps().end())
        return nullptr;
    if (size)
        *size = it->second.size;
    return it->second.bytes;
}

void RegisterToolBarResource(UINT id, const ToolBarResource& toolBar)
{
    ToolBars()[id] = toolBar;
}

const ToolBarResource* FindToolBarResource(UINT id)
{
    const auto it = ToolBars().find(id);
    return it == ToolBars().end() ? nullptr : &it->second;
}

HINSTANCE AfxGetResourceHandle()
{
    return nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return nullptr;
}

#include "platform/dialog/DialogTemplate.h"

namespace {

std::map<UINT, DialogTemplate>& Dialogs()
{
    static std::map<UINT, DialogTemplate> dialogs;
    return dialogs;
}

} // namespace

void RegisterDialogResource(UINT id, const DialogTemplate& dialog)
{
    Dialogs()[id] = dialog;
}

const DialogTemplate* FindDialogResource(UINT id)
{
    const auto it = Dialogs().find(id);
    return it == Dialogs().end() ? nullptr : &it->second;
}
