/*
 * Leaves the mapping from format name to id to the platform.
 */
#include "programs/qvpunch/model/PunchClipboard.h"

#include "platform/base/Clipboard.h"

UINT PunchClipboardFormat(const char* name)
{
    return RegisterClipboardFormat(name);
}
