// Files dropped on a window: WM_DROPFILES carries an HDROP with their paths.
#pragma once

#include "platform/base/WinHandles.h"

#include <vector>

class CString;

// With iFile 0xFFFFFFFF answers the number of files; otherwise copies the
// path of file iFile into the buffer and answers its length (the length
// alone with a null buffer).
UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch);
void DragFinish(HDROP hDrop);
// The handle of a drop of these paths (freed by DragFinish).
HDROP MakeDropHandle(const std::vector<CString>& paths);
