/*
 * Keeps menus and accelerator tables in two maps by resource id, filled by the Register functions
 * and read by the lookups. Menu items stay with whoever registered them, while accelerator keys
 * are copied. An id that is not registered gives null.
 */
#include "platform/Resources.h"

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
    // Only the pointer is stored, so the items must outlive their use; registering an id again
    // replaces its entry.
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
    table->keys.assign(keys, keys + count);
    // Replacing the table of an id destroys the old one, and handles that LoadAccelerators gave
    // for it become invalid.
    Accelerators()[id] = std::move(table);
}

HACCEL LoadAccelerators(HINSTANCE, UINT nIDResource)
{
    const auto it = Accelerators().find(nIDResource);
    return it == Accelerators().end() ? nullptr : it->second.get();
}

const ACCEL* AcceleratorKeys(HACCEL hAccel, std::size_t* count)
{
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
        // Only virtual-key entries count, and the modifiers must match exactly: an entry for Ctrl
        // (0x08) does not answer to Ctrl+Shift (0x0C). The first match wins.
        if ((key.fVirt & 0x01) && key.key == virtualKey && (key.fVirt & kModifierMask) == (modifiers & kModifierMask))
            return key.cmd;
    }
    return 0;
}

HINSTANCE AfxGetResourceHandle()
{
    return nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return nullptr;
}
