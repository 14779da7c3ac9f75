/*
 * Moves an archive past bytes whose values are not kept.
 */
#include "concrete/members/MinimumFileVersions.h"

#include "platform/base/CArchive.h"

void SkipLegacyBytes(CArchive& ar, int count)
{
    for (int i = 0; i < count; ++i) {
        BYTE dropped = 0;
        ar >> dropped;
    }
}
