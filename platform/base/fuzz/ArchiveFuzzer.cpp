// Feeds arbitrary bytes to the archive's object reader: it must end in an
// archive exception or an object, never in a crash, a hang or an allocation
// of a size taken from the bytes.
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CArray.h"
#include "platform/base/CList.h"
#include "platform/base/CMemFile.h"

#include <cstddef>
#include <cstdint>

extern "C" const char* __asan_default_options()
{
    // Lists do not own what they hold, so objects read into them are left
    // behind on purpose; the readers of documents own theirs.
    return "detect_leaks=0";
}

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
    CMemFile file(data, static_cast<UINT>(size));
    try {
        CArchive ar(&file, CArchive::load);
        while (ar.GetBytesLeft() > 0) {
            CObject* object = ar.ReadObject(nullptr);
            (void)object;
            CWordArray words;
            words.Serialize(ar);
            CStringList texts;
            texts.Serialize(ar);
        }
    } catch (const CArchiveException&) {
    }
    return 0;
}
