// The framework's own window messages (WM_APP + n) that the model sends to
// the views of a document and that the data destinations send to their
// windows. The model only names the numbers; the windows answer them.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT WM_QV_RELOAD = 0x8003;            // show the bound values again
constexpr UINT WM_QV_FIELD_CHANGED = 0x8004;      // a field changed (a CQvDataCell)
constexpr UINT WM_QV_ROWS_INSERTED = 0x8007;      // a record was inserted (a CQvRecordRow)
constexpr UINT WM_QV_ROWS_REMOVED = 0x8008;       // records were removed (a CQvRecordRange)
constexpr UINT WM_QV_SELECTION_CHANGED = 0x8009;  // the selection changed (a CQvSelectRange)
constexpr UINT WM_QV_COLORS_CHANGED = 0x8015;     // the application's colours changed
constexpr UINT WM_QV_CALC_STATE_CHANGED = 0x8016; // wParam: the new calculation-state bits
constexpr UINT WM_QV_CALC_BEGINS = 0x8022;
constexpr UINT WM_QV_CALC_ENDS = 0x8023;
constexpr UINT WM_QV_REPLACE_SOURCE = 0x8024;     // a CQvReplaceMainSourceData
constexpr UINT WM_QV_SOURCE_GONE = 0x8025;        // a CQvDisconnectSourceData
constexpr UINT WM_QV_SOURCE_NOTICE = 0x8026;
constexpr UINT WM_QV_CHANGE_ENDS = 0x802B;        // 32811
constexpr UINT WM_QV_CHANGE_BEGINS = 0x802C;      // 32812
constexpr UINT WM_QV_REFRESH = 0x802D;            // 32813, after inserted or removed rows

// The update hint all views get after an undo or a redo.
constexpr LPARAM QV_HINT_AFTER_UNDO = 0x8031; // 32817
