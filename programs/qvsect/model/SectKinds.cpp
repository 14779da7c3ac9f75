/*
 * Sorts the kind codes into groups and names them. For each of the eight kinds exactly one of
 * HasStirrups and CountsBySpacing is true, but a code that is no kind gets false from both, so one
 * false answer does not prove the other case.
 */
#include "programs/qvsect/model/SectKinds.h"

#include <algorithm>
#include <iterator>

bool IsSectKind(int kind)
{
    return std::find(std::begin(kSectKinds), std::end(kSectKinds), kind) != std::end(kSectKinds);
}

bool IsBeamKind(int kind)
{
    return kind == SK_RECT_BEAM || kind == SK_T_BEAM || kind == SK_ARBITRARY_BEAM;
}

bool IsColumnKind(int kind)
{
    return kind == SK_RECT_COLUMN || kind == SK_ROUND_COLUMN;
}

bool IsWallKind(int kind)
{
    return kind == SK_DOUBLE_WALL || kind == SK_SINGLE_WALL;
}

bool HasStirrups(int kind)
{
    return IsBeamKind(kind) || IsColumnKind(kind);
}

bool CountsBySpacing(int kind)
{
    return kind == SK_SLAB || IsWallKind(kind);
}

UINT KindNameId(int kind)
{
    switch (kind) {
    case SK_SLAB:
        return 1121;
    case SK_RECT_BEAM:
        return 1122;
    case SK_T_BEAM:
        return 1123;
    case SK_ARBITRARY_BEAM:
        return 1124;
    case SK_RECT_COLUMN:
        return 1125;
    case SK_ROUND_COLUMN:
        return 1126;
    case SK_DOUBLE_WALL:
        // The walls lie outside the run 1121 to 1126, so the id cannot be had by an offset from
        // the kind.
        return 1116;
    case SK_SINGLE_WALL:
        return 1117;
    default:
        return 0;
    }
}
