// What the statics table views share: their document's run record, the
// workspace they show in, the command that shows a list in the workspace,
// and the name field that takes the focus while a record still has its
// default name.
#pragma once

#include "platform/base/WinTypes.h"

class CQvFormView;
class CQvRecord;
class CSpreadControl;
class CStatBjelk3WaySplitter;
class CStatBjelkQvRec;
class CView;
class CWnd;

// The run record of the view's document; null without one.
CStatBjelkQvRec* ViewRun(CView* view);
// The statics workspace the view shows in; null outside one.
CStatBjelk3WaySplitter* ViewWorkspace(CView* view);
// Sends a command of the workspace (one of its "Data" or "Resultater"
// commands) to it.
void RunWorkspaceCommand(CView* view, UINT command);
// When the record's name field still holds its default text, the edit of
// the id gets the focus with its whole text selected; answers whether it
// did.
bool FocusDefaultName(CWnd* form, int editId, CQvRecord* record, int nameField);
// A form whose grid shares the view with other controls: the grid keeps
// its place and its right and bottom edges follow the view's (form flags
// 0x180 instead of 0x10).
void StretchGridWithView(CQvFormView& view, CSpreadControl* grid);
