/*
 * Registers two string tables in order: the calculation's, then the program's.
 */
#include "programs/rozezud/ui/RozezudStringTables.h"

#include "programs/rozezud/model/RozezudStrings.h"
#include "programs/rozezud/ui/RozezudResources.h"

void RegisterRozezudStringTables()
{
    RegisterRozezudStrings(); // the calculation's
    RegisterRozezudTexts();
}
