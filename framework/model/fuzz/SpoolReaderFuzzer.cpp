// Feeds arbitrary bytes to the print spool reader and plays every drawing
// record it reads onto a second spool: it must end in an archive exception
// or at the end of the bytes, never in a crash, a hang or an allocation of a
// size taken from the bytes.
#include "framework/model/CQvPrintFile.h"
#include "framework/model/CQvSpoolReader.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"
#include "platform/offscreen/CheckedTypes.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ForgetCheckedTypes();
    CMemFile file(data, static_cast<UINT>(size));
    CQvPrintFile copy;
    copy.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE);
    try {
        CQvSpoolReader reader(file);
        if (!reader.ReadHeader())
            return 0;
        CQvSpoolRecord record;
        while (reader.ReadRecord(record))
            CQvSpoolReader::Play(record, copy);
    } catch (const CArchiveException&) {
    }
    return 0;
}
