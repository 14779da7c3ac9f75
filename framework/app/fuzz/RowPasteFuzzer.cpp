// Feeds arbitrary bytes to a table layout as pasted rows, replacing or over
// the rows of a list with fields of every type, a list choice and a pointer
// of its own: the paste must end in an archive exception that leaves the
// rows as they were, or in rows that can be copied again; never in a crash,
// a hang or an allocation of a size taken from the bytes.
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/app/CVrkDocument.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class CFuzzRow : public CQvRecord {
    DECLARE_DYNAMIC(CFuzzRow)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        DefineByteField(dx, m_byte, 0);
        DefineBoolField(dx, m_bool, 1);
        DefineIntField(dx, m_int, 2);
        DefineLongField(dx, m_long, 3);
        DefineFloatField(dx, m_float, 4);
        DefineDoubleField(dx, m_double, 5);
        DefineStringField(dx, m_string, 6);
        DefineTimeField(dx, m_time, 7);
        DefinePtrField(dx, m_choice, 8);
        DefinePtrField(dx, m_own, 9);
    }

    BYTE m_byte = 0;
    int m_bool = 0;
    int m_int = 0;
    LONG m_long = 0;
    float m_float = 0;
    double m_double = 0;
    CString m_string;
    CTime m_time;
    CQvRecordPtr m_choice;
    CQvRecordPtr m_own;
};
IMPLEMENT_DYNAMIC(CFuzzRow, CQvRecord)
IMPLEMENT_FIELD_MAP(CFuzzRow)

class CFuzzRoot : public CQvRecord {
    DECLARE_DYNAMIC(CFuzzRoot)
public:
    void Initialize() override
    {
        CQvRecord::Initialize();
        for (CQvRecordList** list : {&m_rows, &m_choices}) {
            *list = new CQvRecordList;
            (*list)->SetOwned(true);
            AddChildList(*list);
        }
    }
    CQvRecord* CreateChild(CQvRecordList*, int, int) override { return new CFuzzRow; }
    CQvRecord* GetRelatedRecord(int, int index) override { return m_rows->GetAt(index); }

    CQvRecordList* m_rows = nullptr;
    CQvRecordList* m_choices = nullptr;
};
IMPLEMENT_DYNAMIC(CFuzzRoot, CQvRecord)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    CVrkDocument document;
    auto* root = new CFuzzRoot;
    root->SetDocument(&document);
    root->Initialize();
    document.SetRootRecord(root);
    for (int i = 0; i < 3; ++i) {
        root->m_rows->AddTail(nullptr);
        root->m_choices->AddTail(nullptr);
    }

    CQvSpreadInfo layout;
    layout.SetMainSource(root);
    layout.SetSource(root->m_rows);
    for (int field = 0; field <= 9; ++field)
        layout.SetColumn(field, field);
    layout.SetColumn(8, 8, QV_LIST_CHOICE, root->m_choices);

    const bool over = (data[0] & 1) != 0;
    CMemFile file(data + 1, static_cast<UINT>(size - 1));
    try {
        CArchive ar(&file, CArchive::load);
        if (over)
            layout.PasteRowsOver(ar);
        else
            layout.PasteRows(ar);
    } catch (const CArchiveException&) {
        if (root->m_rows->GetCount() != 3)
            std::abort(); // a refused paste changed the rows
        return 0;
    }
    CMemFile copy;
    CArchive out(&copy, CArchive::store);
    layout.CopyRows(out);
    out.Close();
    layout.ReleaseAll();
    return 0;
}
