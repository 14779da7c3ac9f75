// The blocks of string-table ids that the libraries and the programs give
// the texts whose number is their own choice. Every other id is the
// program's own documented number (a message, a field label, a prompt that
// equals its command id, a text at a base id plus an index) and stays as it
// is; a text numbered freely goes into its owner's block, apart from those
// numbers and from every other owner's block, so that no later text or
// other table can give its id another text.
#pragma once

#include "platform/base/StringTable.h"
#include "platform/base/WinTypes.h"

#include <algorithm>
#include <array>
#include <span>

struct StringIdRange {
    UINT first;
    UINT last;

    constexpr bool Holds(UINT id) const { return first <= id && id <= last; }
    constexpr bool Overlaps(StringIdRange other) const { return first <= other.last && other.first <= last; }
    // Whether every entry of a table has its id in the block.
    bool HoldsEvery(std::span<const StringTableEntry> entries) const
    {
        return std::all_of(entries.begin(), entries.end(), [this](const StringTableEntry& e) { return Holds(e.id); });
    }
};

// The block of each owner. The blocks lie above every documented id except
// two that lie in gaps no documented id falls in, where most of their
// owners' own texts have stood from the start: qvsoil's (its view tables'
// columns at 24100 on; the documented ids end at 23336 below it) and
// qvbeam's (30000 on; none between 27460 and 32768).
namespace OwnStringIds {
inline constexpr StringIdRange kFramework{40000, 40499};
inline constexpr StringIdRange kStatics{40500, 40999};
inline constexpr StringIdRange kConcrete{41000, 41499};
inline constexpr StringIdRange kPlates{41500, 41999};
inline constexpr StringIdRange kQvSect{42000, 42499};
inline constexpr StringIdRange kQvSoil{24000, 24499};
inline constexpr StringIdRange kQvPunch{43000, 43499};
inline constexpr StringIdRange kQvStat{43500, 43999};
inline constexpr StringIdRange kRozezud{44000, 44499};
inline constexpr StringIdRange kQvBeam{30000, 30999};

inline constexpr std::array kAll{kFramework, kStatics, kConcrete, kPlates, kQvSect,
                                 kQvSoil,    kQvPunch, kQvStat,   kRozezud, kQvBeam};
} // namespace OwnStringIds
