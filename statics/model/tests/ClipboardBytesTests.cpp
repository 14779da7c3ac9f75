// The bytes of a load case and of a combination on the clipboard, value by
// value: the other programs of the suite read them so, whatever the tables
// that show the same records do with their columns.
#include "BeamModel.h"

#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "statics/model/CLoadTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

std::vector<BYTE> Written(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.Detach();
}

} // namespace

TEST(ClipboardBytes, ALoadCaseWritesItsFieldsThenItsLoadsInTheirFixedOrder)
{
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(5000.0f);
    model.AppendSpan(4000.0f);
    CLastKBRec* q = model.AddLoadCase("Nyttelast");
    q->PutInt(3, LK_CATEGORY);
    q->PutBool(1, LK_DOMINANT);
    model.AddLoad(q, LT_POINT, 1, 1500.0f, 0.0f, 25.0f);
    model.AddLoad(q, LT_TRAPEZOID, 0, 500.0f, 2000.0f, 2.0f, 3.0f);

    const std::vector<BYTE> expected = Written([](CArchive& ar) {
        ar << 0;                            // not the self weight
        ar << 1 << 1 << 3 << CString("Nyttelast"); // one row: dominant, category, name
        ar << 2;                            // two loads: q2, extent, q1, x1, span, type
        ar << 0.0f << 0.0f << 25.0f << 1500.0f << 1 << static_cast<int>(LT_POINT);
        ar << 3.0f << 2000.0f << 2.0f << 500.0f << 0 << static_cast<int>(LT_TRAPEZOID);
    });
    EXPECT_EQ(Written([&](CArchive& ar) { q->WriteToArchive(ar); }), expected);
}

TEST(ClipboardBytes, ACombinationWritesItsFieldsThenItsEntriesInTheirFixedOrder)
{
    BeamModel model;
    model.AddLoadCase("G");
    CLastKBRec* q = model.AddLoadCase("Q");
    CKombKBRec* uls = model.AddCombination(KB_KIND_ULS);
    uls->PutString("Brudd 1", KB_NAME);
    CEnkKombQvRec* entry = model.AddEntry(uls, q, EK_VARIABLE_TOTAL, 1.5f, 0.0f, 0.7f);
    entry->PutFloat(0.4f, EK_LONG_TERM);
    entry->PutFloat(0.64f, EK_CRACK_LOAD);

    const std::vector<BYTE> expected = Written([](CArchive& ar) {
        ar << 1 << CString("Brudd 1") << static_cast<int>(KB_KIND_ULS); // one row: name, kind
        // One entry: crack load, long term, psi, smallest factor,
        // criterion, largest factor, the load case's place.
        ar << 1 << 0.64f << 0.4f << 0.7f << 0.0f << static_cast<int>(EK_VARIABLE_TOTAL) << 1.5f << 1;
    });
    EXPECT_EQ(Written([&](CArchive& ar) { uls->WriteToArchive(ar); }), expected);
}
