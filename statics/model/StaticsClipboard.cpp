#include "statics/model/StaticsClipboard.h"

#include "platform/base/Clipboard.h"

UINT StaticsClipboardFormat(LPCTSTR name)
{
    return RegisterClipboardFormat(name);
}
