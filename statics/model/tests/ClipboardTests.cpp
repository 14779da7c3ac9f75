// Copy and paste of the beam model through the clipboard: the main geometry
// (spans and supports), the column geometries and the load cases with
// their loads go from one model into another under their formats, one
// column or load case is appended, and a payload that cannot be read to its
// end, or that names one kind of section geometry in its record form and
// another in its row, changes nothing.
#include "BeamModel.h"

#include "framework/model/CQvUndoList.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/CEgenLastKBRec.h"
#include "statics/model/CGenGeomInfo.h"
#include "statics/model/CGenMatKBRec.h"
#include "statics/model/CKnuteOpplKBList.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CSoyleGeomKBList.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/StaticsClipboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// What a failed paste shows, whichever payload it was; compared whole.
constexpr LPCTSTR kPasteFailed = "Dette gikk til @&* @@£$!";

CKnuteOpplKBList* Nodes(const BeamModel& model)
{
    return static_cast<CKnuteOpplKBList*>(model.run->GetNodes());
}

CSoyleGeomKBList* Columns(const BeamModel& model)
{
    return static_cast<CSoyleGeomKBList*>(model.run->GetColumns());
}

CSoylOpplQvElem* AddColumn(BeamModel& model, LPCTSTR name, float length)
{
    // The list makes the column itself when null is added. Name and length are put directly,
    // without the flags of typed input.
    CQvRecordList* columns = model.run->GetColumns();
    auto* column = static_cast<CSoylOpplQvElem*>(columns->GetRecordAt(columns->AddTail(nullptr)));
    column->PutString(name, SO_NAME);
    column->PutFloat(length, SO_LENGTH);
    return column;
}

// Names a record by its place in a list, so that texts from two models can be compared although
// their records differ. A null record or a null list gives -1.
CString Position(const CQvRecordList* list, const CQvRecord* record)
{
    CString text;
    text.Format("%d", record && list ? list->IndexOf(record) : -1);
    return text;
}

// The spans and supports as text.
CString MainGeometry(const BeamModel& model)
{
    // References to sections, materials, columns and spans appear as positions, so a pasted
    // pointer that still led into the source model would show as a wrong place.
    CString text;
    for (int s = 0; s < model.SpanCount(); ++s) {
        CStavQvElem* span = model.Span(s);
        CString line;
        // Format takes variable arguments, which cannot carry a CString object, hence the casts.
        // The temporaries that Position returns live until the whole call has ended, so their
        // pointers stay valid.
        line.Format("span %.1f offset %.1f section %s material %s\n", span->GetLength(),
                    span->GetStaticsBar()->GetFloat(SK_OFFSET),
                    static_cast<LPCTSTR>(Position(model.run->GetSectionGeometries(), span->FindSectionAt(0.0f, false))),
                    static_cast<LPCTSTR>(Position(model.run->GetMaterials(), span->GetRecordPtr(SB_MATERIAL))));
        text += line;
    }
    for (int n = 0; n < model.NodeCount(); ++n) {
        CKnuteOpplKBElem* node = model.Node(n);
        CString line;
        // The position is part of the text although it follows from the span lengths, so a paste
        // that left the nodes unmoved would show here.
        line.Format("node x %.1f type %d width %.1f offset %.1f below %s above %s right %s\n", node->GetX(),
                    node->GetSupportType(), node->GetFloat(KO_WIDTH), node->GetFloat(KO_OFFSET),
                    static_cast<LPCTSTR>(Position(model.run->GetColumns(), node->GetRecordPtr(KO_COLUMN_BELOW))),
                    static_cast<LPCTSTR>(Position(model.run->GetColumns(), node->GetRecordPtr(KO_COLUMN_ABOVE))),
                    static_cast<LPCTSTR>(Position(model.run->GetSpans(), node->GetRecordPtr(KO_SPAN_RIGHT))));
        text += line;
    }
    return text;
}

CString ColumnGeometries(const BeamModel& model)
{
    CString text;
    CQvRecordList* columns = model.run->GetColumns();
    for (int i = 0; i < columns->GetCount(); ++i) {
        CQvRecord* column = columns->GetAt(i);
        CString line = column->GetString(SO_NAME);
        line += CString(" ") + CString(column->GetInt(SO_KIND) == SO_KIND_GENERAL ? "general" : "shaped");
        // Walks the field ids as a range, so the ids from length to inner diameter have to stay
        // consecutive and all be floats. A float field added between them is covered without a
        // change here. Name and kind are written separately above.
        for (int id = SO_LENGTH; id <= SO_INNER_DIAMETER; ++id) {
            CString value;
            value.Format(" %g", column->GetFloat(id));
            line += value;
        }
        text += line + "\n";
    }
    return text;
}

CString SectionGeometries(const BeamModel& model)
{
    CString text;
    CQvRecordList* geometries = model.run->GetSectionGeometries();
    for (int i = 0; i < geometries->GetCount(); ++i) {
        CQvRecord* geometry = geometries->GetAt(i);
        CString line;
        // %g keeps six significant digits, enough for the round values used here; a smaller
        // difference would not show.
        line.Format("%s kind %d A %g I %g standard %d\n", static_cast<LPCTSTR>(geometry->GetString(TG_NAME)),
                    geometry->GetInt(TG_KIND), geometry->GetFloat(TG_AREA), geometry->GetFloat(TG_INERTIA),
                    geometry->GetInt(TG_STANDARD));
        text += line;
    }
    return text;
}

CString Material(const BeamModel& model)
{
    CString text;
    // Only the first material is described, as copy and paste in these tests work on that one.
    CQvRecord* material = model.run->GetFirstMaterial();
    text.Format("E %g weight %g", material->GetFloat(GM_E), material->GetFloat(GM_WEIGHT));
    return text;
}

CString LoadCases(const BeamModel& model)
{
    CString text;
    CQvRecordList* loadCases = model.run->GetLoadCases();
    for (int i = 0; i < loadCases->GetCount(); ++i) {
        auto* loadCase = static_cast<CLastKBRec*>(loadCases->GetAt(i));
        CQvRecordList* loads = loadCase->GetLoads();
        // Only the count is compared. It agrees between the two models because both have three
        // spans and the case holds one load per span.
        if (loadCase->IsSelfWeightCase()) {
            // Its loads belong to the model's own spans and material.
            CString line;
            line.Format("%s (self weight, %d loads)\n", static_cast<LPCTSTR>(loadCase->GetString(LCF_NAME)),
                        loads->GetCount());
            text += line;
            continue;
        }
        text += loadCase->GetString(LCF_NAME) + "\n";
        for (int l = 0; l < loads->GetCount(); ++l) {
            CQvRecord* load = loads->GetAt(l);
            CString line;
            // The span is given by position, so a pasted load has to point at the span of the same
            // index in its new model.
            line.Format("  type %d span %s x1 %g length %g q1 %g q2 %g\n", load->GetInt(EL_TYPE),
                        static_cast<LPCTSTR>(Position(model.run->GetSpans(), load->GetRecordPtr(EL_SPAN))),
                        load->GetFloat(EL_X1), load->GetFloat(EL_LENGTH), load->GetFloat(EL_Q1),
                        load->GetFloat(EL_Q2));
            text += line;
        }
    }
    return text;
}

// A beam of three spans on a fixed support, a column support, a free
// support and a cantilever end, with two section geometries and two
// columns.
void BuildSource(BeamModel& model)
{
    model.AddGeometry();
    // The second geometry differs from the first in name, area, inertia and the standard flag, so
    // a paste that mixes up the two shows.
    CTGeomKBRec* second = model.AddGeometry();
    second->PutString("B2", TG_NAME);
    second->PutFloat(250000.0f, TG_AREA);
    second->PutFloat(8.0e9f, TG_INERTIA);
    second->PutBool(1, TG_STANDARD);
    // Not the values a new material has: the self-weight check in the target still counts on 2500,
    // so a material that came along uninvited would be noticed there.
    model.run->GetFirstMaterial()->PutFloat(30000.0f, GM_E);
    model.run->GetFirstMaterial()->PutFloat(2400.0f, GM_WEIGHT);
    for (float length : {5000.0f, 6000.0f, 4000.0f})
        model.AppendSpan(length);
    // Only the middle span uses the second geometry. The section positions read 0, 1, 0, which a
    // paste that gives all spans the same section cannot reproduce.
    model.run->GetSpans()->ApplyToIndex(1, second);
    model.Span(2)->GetStaticsBar()->PutFloat(50.0f, SK_OFFSET);
    AddColumn(model, "S1", 3000.0f);
    CSoylOpplQvElem* column = AddColumn(model, "S2", 3500.0f);
    // A fixity that the target's columns do not have; the spring value checked after a paste tells
    // whose columns were used.
    column->PutFloat(1.0f, SO_FIXITY);
    model.Node(0)->PutInt(ST_FIXED, KO_TYPE);
    model.Node(1)->PutInt(ST_COLUMN_BOTH, KO_TYPE);
    // The second column stands below and the first above, so the positions 1 and 0 reveal a swap
    // of the two pointers.
    model.Node(1)->PutRecordPtr(column, KO_COLUMN_BELOW);
    model.Node(1)->PutRecordPtr(model.run->GetColumns()->GetAt(0), KO_COLUMN_ABOVE);
    model.Node(1)->PutFloat(400.0f, KO_WIDTH);
    model.Node(1)->PutFloat(25.0f, KO_OFFSET);
    model.Node(3)->PutInt(ST_CANTILEVER_END, KO_TYPE);
    model.Node(3)->PutFloat(0.0f, KO_WIDTH);

    CLastKBRec* dead = model.AddLoadCase("G");
    model.AddLoad(dead, LT_UNIFORM, 0, 0.0f, 0.0f, 12.5f);
    model.AddLoad(dead, LT_POINT, 1, 2500.0f, 0.0f, 40.0f);
    // Added between the two ordinary cases, so it lies at position 1, where a later test looks for
    // it. Cases before and after it also check that the order survives.
    model.run->GetLoadCaseList()->AddSelfWeightCase();
    CLastKBRec* live = model.AddLoadCase("Q");
    model.AddLoad(live, LT_UNIFORM, 2, 0.0f, 0.0f, 5.0f);
}

// A model of the same shape with other values: three spans of 1000 mm, the
// geometries and columns at the same places, other load cases.
void BuildTarget(BeamModel& model)
{
    // The target needs geometries and columns at positions 0 and 1, because the main geometry
    // refers to both by position and does not bring them along.
    model.AddGeometry()->PutString("T1", TG_NAME);
    model.AddGeometry()->PutString("T2", TG_NAME);
    for (int i = 0; i < 3; ++i)
        model.AppendSpan(1000.0f);
    // One column more than the source has, so pasting the whole list has to drop one and not
    // merely overwrite the first two.
    AddColumn(model, "A", 2000.0f);
    AddColumn(model, "B", 2000.0f);
    AddColumn(model, "C", 2000.0f);
    // Three ordinary cases against the source's ordinary, self-weight, ordinary: the middle one
    // has to change its kind on a paste, not just its values.
    for (LPCTSTR name : {"X", "Y", "Z"})
        model.AddLoad(model.AddLoadCase(name), LT_UNIFORM, 0, 0.0f, 0.0f, 1.0f);
}

// Answers false when the copy gave no data. Once SetClipboard has run, the clipboard owns the data
// source, so it is not deleted here.
bool ToClipboard(COleDataSource* data)
{
    if (!data)
        return false;
    data->SetClipboard();
    return true;
}

COleDataObject Clipboard()
{
    COleDataObject data;
    // An expectation and not an assertion, since an assertion returns without a value and cannot
    // stand in a function that returns one.
    EXPECT_TRUE(data.AttachClipboard());
    return data;
}

// Puts raw bytes on the clipboard under one of the statics formats, which lets a test offer a
// payload no copy would write.
void PutBytes(StaticsFormat format, const std::vector<BYTE>& bytes)
{
    CSharedFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    auto* data = new COleDataSource;
    // Detach hands over the memory of the file, which then belongs to the data source; the file no
    // longer frees it.
    data->CacheGlobalData(static_cast<CLIPFORMAT>(StaticsClipboardFormat(format)), file.Detach());
    data->SetClipboard();
}

// What one kind of copy and paste works on.
struct Payload {
    const char* name;
    StaticsFormat format;
    // False when the model gave nothing to copy.
    std::function<bool(BeamModel&)> copy;
    std::function<QvPasteResult(BeamModel&)> paste;
    // The text has to cover what the payload carries: a field left out here could be lost in a
    // paste without any test noticing.
    std::function<CString(const BeamModel&)> describe;
};

// The tests run over this table, so a new kind of payload gets the round trip, the undo and the
// damage checks by adding one row.
std::vector<Payload> Payloads()
{
    return {
        {"main geometry", StaticsFormat::kMainGeometry, [](BeamModel& m) { return ToClipboard(Nodes(m)->CopyToClipboard()); },
         [](BeamModel& m) { return Nodes(m)->Paste(Clipboard()); }, MainGeometry},
        {"column geometries", StaticsFormat::kAllColumnGeometries,
         [](BeamModel& m) { return ToClipboard(Columns(m)->CopyToClipboard()); },
         [](BeamModel& m) { return Columns(m)->Paste(Clipboard()); }, ColumnGeometries},
        {"load cases", StaticsFormat::kAllLoadCases,
         [](BeamModel& m) { return ToClipboard(m.run->GetLoadCaseList()->CopyToClipboard()); },
         [](BeamModel& m) {
             // This paste answers a bool, turned here into the result type of the others so that
             // one test body fits all.
             return m.run->GetLoadCaseList()->Paste(Clipboard()) ? QvPasteResult::kPasted : QvPasteResult::kFailed;
         },
         LoadCases},
        {"section geometries", StaticsFormat::kAllSectionGeometries,
         [](BeamModel& m) { return ToClipboard(m.run->GetSectionGeometries()->CopyToClipboard()); },
         [](BeamModel& m) { return m.run->GetSectionGeometries()->Paste(Clipboard()); }, SectionGeometries},
        {"material", StaticsFormat::kMaterial,
         [](BeamModel& m) { return ToClipboard(m.run->GetFirstMaterial()->CopyToClipboard()); },
         [](BeamModel& m) {
             return static_cast<CGenMatKBRec*>(m.run->GetFirstMaterial())->Paste(Clipboard());
         },
         Material},
    };
}

} // namespace

TEST(Clipboard, TheModelGoesIntoAnotherModelAsOneUndoableAction)
{
    for (const Payload& p : Payloads()) {
        SCOPED_TRACE(p.name);
        BeamModel source;
        BuildSource(source);
        BeamModel target;
        BuildTarget(target);
        // Taken before the paste, to be compared with the model after the undo.
        const CString before = p.describe(target);
        ASSERT_TRUE(p.copy(source));
        // Reset after the copy, so only messages of the paste count.
        TestResponder().Reset();
        EXPECT_EQ(p.paste(target), QvPasteResult::kPasted);
        EXPECT_TRUE(TestResponder().Shown().empty());
        EXPECT_EQ(p.describe(target), p.describe(source));
        // Building the target is expected to leave no undo step, so the paste accounts for the
        // single one. One Undo must therefore bring back everything, however many records were
        // replaced.
        EXPECT_EQ(target.doc.GetUndoList()->GetUndoCount(), 1);
        target.doc.GetUndoList()->Undo();
        EXPECT_EQ(p.describe(target), before);
    }
}

TEST(Clipboard, ThePastedModelHasItsOwnPositionsAndSelfWeight)
{
    BeamModel source;
    BuildSource(source);
    BeamModel target;
    BuildTarget(target);
    ASSERT_TRUE(ToClipboard(Nodes(source)->CopyToClipboard()));
    ASSERT_EQ(Nodes(target)->Paste(Clipboard()), QvPasteResult::kPasted);
    // The sums of the pasted lengths: 5000, then 5000 + 6000 = 11000, then 11000 + 4000 = 15000.
    // The target's own spans of 1000 mm would have ended at 3000.
    EXPECT_EQ(target.NodePositions(), (std::vector<float>{0.0f, 5000.0f, 11000.0f, 15000.0f}));
    // The column support stands on the target's own columns at the copied
    // positions, both 2000 mm long with pinned far ends: 2 x 3 E I / 2000.
    const double EI = 20000.0 * 675000000.0;
    // The source names its column at position 1, and the target resolves that to its own second
    // column.
    EXPECT_EQ(target.Node(1)->GetRecordPtr(KO_COLUMN_BELOW), target.run->GetColumns()->GetAt(1));
    EXPECT_FLOAT_EQ(target.Node(1)->GetSpringValue(), static_cast<float>(2 * 3 * EI / 2000));

    // The self-weight case gets its loads from the target's spans.
    ASSERT_TRUE(ToClipboard(source.run->GetLoadCaseList()->CopyToClipboard()));
    ASSERT_TRUE(target.run->GetLoadCaseList()->Paste(Clipboard()));
    // Position 1 is where the source had it. The cast also checks that the record is of the
    // self-weight class and not an ordinary case with the same name.
    auto* selfWeight = dynamic_cast<CEgenLastKBRec*>(target.run->GetLoadCases()->GetAt(1));
    ASSERT_NE(selfWeight, nullptr);
    // One load for each of the target's three spans; asserted because the lines below read the
    // third.
    ASSERT_EQ(selfWeight->GetLoads()->GetCount(), 3);
    // The expected load comes from 2500 kg/m3 x 0.18 m2 = 450 kg/m, which at 10 m/s2 is 4.5 kN/m.
    // With the source's weight of 2400 it would be 4.32, so the value also tells whose material
    // was used.
    EXPECT_EQ(selfWeight->GetLoads()->GetAt(2)->GetRecordPtr(EL_SPAN), target.Span(2));
    // 2500 kg/m3 over the target's 180000 mm2.
    EXPECT_FLOAT_EQ(selfWeight->GetLoads()->GetAt(2)->GetFloat(EL_Q1), 4.5f);
}

TEST(Clipboard, OneColumnGeometryOrSectionGeometryIsAppended)
{
    BeamModel source;
    BuildSource(source);
    BeamModel target;
    BuildTarget(target);
    ASSERT_TRUE(ToClipboard(static_cast<CSoylOpplQvElem*>(source.run->GetColumns()->GetAt(1))->CopyToClipboard()));
    // The clipboard holds one column and not the whole list, so the same Paste of the list
    // appends: three columns become four and the new one is at position 3.
    EXPECT_EQ(Columns(target)->Paste(Clipboard()), QvPasteResult::kPasted);
    ASSERT_EQ(target.run->GetColumns()->GetCount(), 4);
    EXPECT_EQ(target.run->GetColumns()->GetAt(3)->GetString(SO_NAME), "S2");
    EXPECT_EQ(target.run->GetColumns()->GetAt(3)->GetFloat(SO_FIXITY), 1.0f);
    EXPECT_EQ(target.run->GetColumns()->GetAt(3)->GetFloat(SO_LENGTH), 3500.0f);

    // A column takes the values of the column on the clipboard.
    auto* first = static_cast<CSoylOpplQvElem*>(target.run->GetColumns()->GetAt(0));
    // The clipboard still holds the same column. Pasted on a column instead of the list, it
    // overwrites: the length goes from 2000 to 3500.
    EXPECT_EQ(first->Paste(Clipboard()), QvPasteResult::kPasted);
    EXPECT_EQ(first->GetFloat(SO_LENGTH), 3500.0f);

    auto* b2 = static_cast<CTGeomKBRec*>(source.run->GetSectionGeometries()->GetAt(1));
    ASSERT_TRUE(ToClipboard(b2->CopyToClipboard()));
    EXPECT_EQ(target.run->GetSectionGeometries()->Paste(Clipboard()), QvPasteResult::kPasted);
    // Two geometries become three, so the pasted one is at position 2 and those the spans use keep
    // their places.
    ASSERT_EQ(target.run->GetSectionGeometries()->GetCount(), 3);
    EXPECT_EQ(target.run->GetSectionGeometries()->GetAt(2)->GetString(TG_NAME), "B2");
    EXPECT_EQ(target.run->GetSectionGeometries()->GetAt(2)->GetFloat(TG_INERTIA), 8.0e9f);
}

TEST(Clipboard, APayloadThatCannotBeReadChangesNothing)
{
    for (const Payload& p : Payloads()) {
        BeamModel source;
        BuildSource(source);
        ASSERT_TRUE(p.copy(source));
        // The undamaged bytes, from which every damaged payload below is cut or altered.
        const std::vector<BYTE> whole = ClipboardBytes(StaticsClipboardFormat(p.format));
        // More than eight bytes, so each of the cuts really takes something away.
        ASSERT_GT(whole.size(), 8u);
        std::vector<BYTE> negative = whole;
        // Four bytes of 0xFF at the start read as the 32-bit integer -1, whatever the byte order.
        for (int i = 0; i < 4; ++i)
            negative[static_cast<size_t>(i)] = 0xFF;
        // The cuts end the payload at its start, in the middle and just before its end. The last
        // is the hardest: a paste that changed the model while reading would have changed nearly
        // everything before noticing.
        const std::vector<std::pair<const char*, std::vector<BYTE>>> damages = {
            {"four bytes", {whole.begin(), whole.begin() + 4}},
            {"half", {whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)}},
            {"all but the last byte", {whole.begin(), whole.end() - 1}},
            {"a negative count", negative},
        };
        for (const auto& [damage, bytes] : damages) {
            SCOPED_TRACE(std::string(p.name) + ", " + damage);
            // A new target for every damage, so that no case starts from what an earlier one left
            // behind.
            BeamModel target;
            BuildTarget(target);
            const CString before = p.describe(target);
            const int undoCount = target.doc.GetUndoList()->GetUndoCount();
            PutBytes(p.format, bytes);
            TestResponder().Reset();
            EXPECT_EQ(p.paste(target), QvPasteResult::kFailed);
            // The whole list of texts is compared, so a second message would fail the test as much
            // as none.
            EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{kPasteFailed});
            EXPECT_EQ(p.describe(target), before);
            // The paste must not leave an empty undo step either, or the user's next Undo would
            // seem to do nothing.
            EXPECT_EQ(target.doc.GetUndoList()->GetUndoCount(), undoCount);
        }
    }
}

TEST(Clipboard, ASectionGeometryRowOfAKindNoGeometryHasKeepsTheGeometry)
{
    // The record form names kind 0, its row kind -5: a damaged payload, as
    // a list of one or as one geometry. The geometry keeps its kind and
    // takes the row's values.
    BeamModel source;
    CTGeomKBRec* other = source.AddGeometry();
    other->PutString("X", TG_NAME);
    other->PutFloat(7e9f, TG_INERTIA);
    // Put directly, so the kind reaches the row as -5 whatever a typed value would have to pass.
    other->PutInt(-5, TG_KIND);
    // Writes the payload by hand: the count 1 when it stands for a list, then kind 0 for the
    // record form, then the row of the geometry, whose kind is -5. The single geometry has the
    // same bytes without the count.
    const auto payload = [other](bool whole) {
        CSharedFile file;
        CArchive ar(&file, CArchive::store);
        if (whole)
            ar << 1;
        ar << 0;
        CGenGeomInfo layout;
        layout.BindRecord(other);
        layout.CopyRows(ar);
        layout.SetSource(nullptr);
        // Closing the archive flushes its buffer; the length read next could otherwise fall short.
        ar.Close();
        std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
        // Writing left the position at the end of the file, where a read would get nothing.
        file.SeekToBegin();
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        return bytes;
    };
    // The target starts with two geometries, at 0 and 1. A list of one takes effect at 0, an
    // appended geometry becomes number 2, and one pasted over the first stays at 0.
    const struct {
        const char* name;
        StaticsFormat format;
        std::vector<BYTE> payload;
        int pasted; // the geometry that takes the row
        std::function<QvPasteResult(BeamModel&)> paste;
    } cases[] = {
        {"the whole list", StaticsFormat::kAllSectionGeometries, payload(true), 0,
         [](BeamModel& m) { return m.run->GetSectionGeometries()->Paste(Clipboard()); }},
        {"one appended", StaticsFormat::kOneSectionGeometry, payload(false), 2,
         [](BeamModel& m) { return m.run->GetSectionGeometries()->Paste(Clipboard()); }},
        {"one over a geometry", StaticsFormat::kOneSectionGeometry, payload(false), 0,
         [](BeamModel& m) {
             return static_cast<CTGeomKBRec*>(m.run->GetSectionGeometries()->GetAt(0))->Paste(Clipboard());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BeamModel target;
        BuildTarget(target);
        PutBytes(c.format, c.payload);
        // The mismatch of kinds is no reading error: the payload is read to its end, so the paste
        // succeeds, unlike with the cut payloads above.
        EXPECT_EQ(c.paste(target), QvPasteResult::kPasted);
        const CQvRecord* pasted = target.run->GetSectionGeometries()->GetAt(c.pasted);
        ASSERT_NE(pasted, nullptr);
        // The kind comes from the record form; the -5 of the row is not taken over, while the
        // row's name and inertia are.
        EXPECT_EQ(pasted->GetInt(TG_KIND), 0);
        EXPECT_EQ(pasted->GetString(TG_NAME), "X");
        EXPECT_EQ(pasted->GetFloat(TG_INERTIA), 7e9f);
    }
}
