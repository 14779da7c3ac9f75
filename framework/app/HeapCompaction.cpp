/*
 * One flag, set on freeing and cleared by compacting, gates the trim.
 */
#include "framework/app/HeapCompaction.h"

#include <malloc.h>

namespace {

// Starts true, so the first compaction needs no note.
bool g_modelFreed = true;
int g_compactions = 0;

} // namespace

void NoteModelFreed()
{
    g_modelFreed = true;
}

void CompactHeapAfterFreedModel(int osCode)
{
    if (!g_modelFreed || osCode == 2 || osCode == 3)
        return;
    ::malloc_trim(0);
    g_modelFreed = false;
    ++g_compactions;
}

int HeapCompactionCount()
{
    return g_compactions;
}
