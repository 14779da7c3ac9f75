/*
 * Holds one process-wide pointer without owning it, so a registered object must be replaced before
 * it is destroyed.
 */
#include "programs/qvsect/model/SectStatus.h"

namespace {

ISectStatus* g_status = nullptr;

} // namespace

ISectStatus* SetSectStatus(ISectStatus* status)
{
    ISectStatus* previous = g_status;
    g_status = status;
    return previous;
}

void ShowSectStatus(UINT textId)
{
    if (g_status)
        g_status->ShowStatus(textId);
}
