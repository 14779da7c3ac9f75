// The bytes of a load case and of a combination on the clipboard, value by
// value: the other programs of the suite read them so, whatever the tables
// that show the same records do with their columns. The main geometry's
// pairs of a section and a right span per span, -1 for none, and how they
// come back.
#include "BeamModel.h"

#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "statics/model/CKnuteOpplKBList.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStavKBClipInfo.h"
#include "statics/model/StaticsClipboard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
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

namespace {

// The bytes the main geometry puts on the clipboard.
std::vector<BYTE> MainGeometryBytes(BeamModel& model)
{
    std::unique_ptr<COleDataSource> data(static_cast<CKnuteOpplKBList*>(model.run->GetNodes())->CopyToClipboard());
    EXPECT_TRUE(data);
    if (!data)
        return {};
    data->SetClipboard();
    data.release();
    COleDataObject clipboard;
    EXPECT_TRUE(clipboard.AttachClipboard());
    const std::unique_ptr<CFile> file(
        clipboard.GetFileData(static_cast<CLIPFORMAT>(StaticsClipboardFormat(StaticsFormat::kMainGeometry))));
    std::vector<BYTE> bytes(file ? file->GetLength() : 0);
    if (file && !bytes.empty())
        file->Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

int IntAt(const std::vector<BYTE>& bytes, size_t offset)
{
    int32_t value = 0;
    if (offset + sizeof(value) <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

// Three spans; the second has the second section and the last none, the
// first node points at the second span and the last at none.
void BuildPairs(BeamModel& model)
{
    model.AddGeometry();
    model.AddGeometry()->PutString("B2", TG_NAME);
    for (float length : {5000.0f, 6000.0f, 4000.0f})
        model.AppendSpan(length);
    model.run->GetSpans()->ApplyToIndex(1, static_cast<CTGeomQvRec*>(model.run->GetSectionGeometries()->GetAt(1)));
    model.Span(2)->GetSegments()->RemoveAll();
    model.Node(0)->PutRecordPtr(model.Span(1), KO_SPAN_RIGHT);
    model.Node(3)->PutRecordPtr(nullptr, KO_SPAN_RIGHT);
}

} // namespace

TEST(ClipboardBytes, TheMainGeometryWritesASectionAndARightSpanPerSpanAndMinusOneForNone)
{
    BeamModel model;
    BuildPairs(model);
    ASSERT_EQ(model.Span(2)->FindSectionAt(0.0f, false), nullptr);
    const std::vector<BYTE> bytes = MainGeometryBytes(model);
    // The span rows come first, as the span layout writes them.
    const size_t rows = Written([&](CArchive& ar) {
                            CStavKBClipInfo layout;
                            layout.BindRun(model.run);
                            layout.CopyRows(ar);
                        }).size();
    struct Pair {
        int span;
        int section;
        int spanRight;
    };
    for (const Pair& p : std::vector<Pair>{{0, 0, 1}, {1, 1, 1}, {2, -1, 2}}) {
        SCOPED_TRACE(p.span);
        const size_t at = rows + static_cast<size_t>(p.span) * 8;
        EXPECT_EQ(IntAt(bytes, at), p.section);
        EXPECT_EQ(IntAt(bytes, at + 4), p.spanRight);
    }
    EXPECT_EQ(IntAt(bytes, rows + 3 * 8), 4); // then the nodes
}

TEST(ClipboardBytes, ThePairsGoBackAsTheyCameAndNoneClearsARightSpan)
{
    BeamModel source;
    BuildPairs(source);
    source.Node(2)->PutRecordPtr(nullptr, KO_SPAN_RIGHT);
    const std::vector<BYTE> bytes = MainGeometryBytes(source);
    ASSERT_FALSE(bytes.empty());

    BeamModel target;
    target.AddGeometry();
    target.AddGeometry();
    for (int i = 0; i < 3; ++i)
        target.AppendSpan(1000.0f);
    CQvRecordList* geometries = target.run->GetSectionGeometries();
    ASSERT_EQ(target.Node(2)->GetRecordPtr(KO_SPAN_RIGHT), target.Span(2));
    COleDataObject clipboard;
    ASSERT_TRUE(clipboard.AttachClipboard());
    ASSERT_EQ(static_cast<CKnuteOpplKBList*>(target.run->GetNodes())->Paste(clipboard), QvPasteResult::kPasted);
    struct Expect {
        int span;
        int section;   // position of the span's section afterwards
        int spanRight; // position of the span the node of the same index names
    };
    // The last span had none: it keeps the one it had; the third node's
    // right span is cleared.
    for (const Expect& e : std::vector<Expect>{{0, 0, 1}, {1, 1, 1}, {2, 0, -1}}) {
        SCOPED_TRACE(e.span);
        const CQvRecord* section = target.Span(e.span)->FindSectionAt(0.0f, false);
        EXPECT_EQ(section ? geometries->IndexOf(section) : -1, e.section);
        const CQvRecord* right = target.Node(e.span)->GetRecordPtr(KO_SPAN_RIGHT);
        EXPECT_EQ(right ? target.run->GetSpans()->IndexOf(right) : -1, e.spanRight);
    }
}
