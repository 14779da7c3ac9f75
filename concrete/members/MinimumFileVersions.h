// The file versions of the minimum-reinforcement records: files up to data
// version 612 are read with the field hook, through which the records drop
// values of an earlier layout; a newer file than the program is refused.
#pragma once

#include "framework/model/CQvDataSource.h"
#include "statics/model/StaticsFileVersions.h"

class CArchive;

// The last data version whose files hold the earlier layout, and the first
// without it.
constexpr int CM_VERSION_WITH_EXTRA_BYTES = 612;
constexpr int CM_VERSION_WITHOUT_EXTRA_BYTES = 613;
// What the earlier layout holds besides the fields: 8 bytes after field 5
// of a beam minimum; 44 bytes (eleven 4-byte values) in a section's minimum
// record without fields.
constexpr int CM_BEAM_MINIMUM_EXTRA_BYTES = 8;
constexpr int CM_SECTION_MINIMUM_EXTRA_BYTES = 44;

template <class Base>
int MinimumRecordFormatFlags(int fileVersion, int& flags, Base base)
{
    return VersionedFormatFlags(fileVersion, CM_VERSION_WITH_EXTRA_BYTES, QV_FILE_FIELD_HOOK, flags, base);
}

// Reads and drops the bytes.
void SkipLegacyBytes(CArchive& ar, int count);
