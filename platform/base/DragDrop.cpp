/*
 * Keeps the installed drag service as a plain pointer that is never deleted here.
 */
#include "platform/base/DragDrop.h"

#include <utility>

namespace {

IDragDropService* g_service = nullptr;

} // namespace

IDragDropService* SetDragDropService(IDragDropService* service)
{
    return std::exchange(g_service, service);
}

IDragDropService* GetDragDropService()
{
    return g_service;
}
