// The Modell commands of the section program, a new document of an element
// kind each, and the kind of each.
#pragma once

#include "platform/base/WinTypes.h"

// The Modell commands: a new document of a kind.
constexpr UINT ID_QS_NEW_SLAB = 32771;
constexpr UINT ID_QS_NEW_RECT_BEAM = 32772;
constexpr UINT ID_QS_NEW_T_BEAM = 32773;
constexpr UINT ID_QS_NEW_ARBITRARY_BEAM = 32774;
constexpr UINT ID_QS_NEW_RECT_COLUMN = 32775;
constexpr UINT ID_QS_NEW_ROUND_COLUMN = 32776;
constexpr UINT ID_QS_NEW_DOUBLE_WALL = 32794;
constexpr UINT ID_QS_NEW_SINGLE_WALL = 32795;

// The Modell command of a kind, and back; 0 for none.
UINT SectModelCommandOf(int kind);
int SectKindOfModelCommand(UINT command);
