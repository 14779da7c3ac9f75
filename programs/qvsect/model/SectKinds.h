// The element kinds of a section document (field 14 of its run record) and
// what each kind has: stirrups and torsion for beams, the N-M diagram and
// the stiffnesses for columns, bar groups counted by their spacing in
// slabs and walls.
#pragma once

#include "platform/base/WinTypes.h"

enum SectKind : int {
    SK_SLAB = 3,
    SK_RECT_BEAM = 5,
    SK_T_BEAM = 6,
    SK_ARBITRARY_BEAM = 7,
    SK_RECT_COLUMN = 9,
    SK_ROUND_COLUMN = 10,
    SK_DOUBLE_WALL = 13,
    SK_SINGLE_WALL = 14
};

// The eight kinds in their order.
inline constexpr int kSectKinds[] = {SK_SLAB,        SK_RECT_BEAM,    SK_T_BEAM,      SK_ARBITRARY_BEAM,
                                     SK_RECT_COLUMN, SK_ROUND_COLUMN, SK_DOUBLE_WALL, SK_SINGLE_WALL};

bool IsSectKind(int kind);
// 5, 6 and 7.
bool IsBeamKind(int kind);
// 9 and 10.
bool IsColumnKind(int kind);
// 13 and 14.
bool IsWallKind(int kind);
// Beams and columns; slabs and walls have none.
bool HasStirrups(int kind);
// Slabs and walls (3, 13, 14) count a group per metre by its spacing; the
// others by its number of bars.
bool CountsBySpacing(int kind);
// The string id that names the kind (1121 "Dekketverrsnitt" and so on); 0
// for a code that is no kind.
UINT KindNameId(int kind);
