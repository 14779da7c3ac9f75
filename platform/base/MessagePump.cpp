/*
 * Calls one replaceable function when asked for a pending message, and answers false while none is
 * installed.
 */
#include "platform/base/MessagePump.h"

namespace {

PendingMessagePump g_pump = nullptr;

} // namespace

bool PumpPendingMessage()
{
    return g_pump ? g_pump() : false;
}

PendingMessagePump SetPendingMessagePump(PendingMessagePump pump)
{
    const PendingMessagePump previous = g_pump;
    g_pump = pump;
    return previous;
}
