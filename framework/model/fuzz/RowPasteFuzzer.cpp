// Feeds arbitrary bytes to a table layout as pasted rows, replacing or over
// the rows of a list with fields of every type, a list choice and a pointer
// of its own: the paste must end in an archive exception that leaves the
// rows as they were, or in rows that can be copied again; never in a crash,
// a hang or an allocation of a size taken from the bytes.
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/testmodel/RowModel.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"
#include "platform/offscreen/CheckedTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterCoreStrings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ForgetCheckedTypes();
    if (size < 1)
        return 0;
    CTestDocument document;
    auto* root = new CRowRoot;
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
