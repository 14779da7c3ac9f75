// Freed model memory goes back to the system: the heap is compacted after a
// document's model was freed. Compacting costs about as much as reading a
// large document (every free block of the heap is handed back page by page,
// each time again), so it runs once after a model went, not again while
// nothing more was freed.
#pragma once

// Notes that the memory of a model was freed.
void NoteModelFreed();
// Compacts the heap when a model was freed since it was last compacted,
// unless the operating-system code of the application is 2 or 3.
void CompactHeapAfterFreedModel(int osCode);
// How often the heap was compacted in this process.
int HeapCompactionCount();
