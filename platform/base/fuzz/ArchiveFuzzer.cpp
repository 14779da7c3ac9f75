// Feeds arbitrary bytes to the archive's object reader: it must end in an
// archive exception or an object, never in a crash, a hang, a leak or an
// allocation of a size taken from the bytes.
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CArray.h"
#include "platform/base/CList.h"
#include "platform/base/CMemFile.h"
#include "platform/offscreen/CheckedTypes.h"

#include <cstddef>
#include <cstdint>

namespace {

class CFuzzItem : public CObject {
    DECLARE_SERIAL(CFuzzItem)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading()) {
            ar.GetObjectSchema();
            ar >> m_name >> m_value >> m_time;
            m_next = ar.ReadObject(RUNTIME_CLASS(CFuzzItem));
            m_list.Serialize(ar);
        }
    }
    CString m_name;
    double m_value = 0;
    CTime m_time;
    CObject* m_next = nullptr;
    CObList m_list;
};
IMPLEMENT_SERIAL(CFuzzItem, CObject, VERSIONABLE_SCHEMA | 510)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ForgetCheckedTypes();
    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    try {
        while (ar.GetBytesLeft() > 0) {
            ar.ReadObject(nullptr);
            CWordArray words;
            words.Serialize(ar);
            CStringList texts;
            texts.Serialize(ar);
        }
    } catch (const CArchiveException&) {
    }
    // Lists do not own what they hold: every object the input made, alone or
    // in a list, is freed here, once, as the readers of documents free theirs.
    for (CObject* object : ar.GetLoadedObjects())
        delete object;
    return 0;
}
