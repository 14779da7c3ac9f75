// The section geometries of the beam design program: the standard mark,
// the copy from a section of another kind, the clipboard form of one
// section, the minimum reinforcement of a T-beam and the printout.
#include "BeamModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/CMinArmT_BjeRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/base/COleDataObject.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/CBDekkTGKBRec.h"
#include "programs/qvbeam/model/CBTBjeTGKBRec.h"
#include "programs/qvbeam/model/CBVBjeTGKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CMinArTBjeKBRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Drives the section geometries of a beam or slab model through typed entries, copy and paste, the
// minimum computation and the printout, and checks the records that come out. TypedSection
// prepares a named section with its dimensions, and Clipboard reads back what a copy or a prepared
// payload has put there. The clipboard and the test responder outlive a single model, so a test
// fills or resets them itself before it relies on them. The text here is the message a failed
// paste must show.
constexpr LPCTSTR kPasteFailed = "Dette gikk til @&* @@£$!";

// A section as the user types it.
CBetTGQvRec* TypedSection(BeamModel& model, int kind, LPCTSTR name, const std::map<int, float>& values)
{
    CBetTGQvRec* section = model.AddGeometry(kind);
    section->SetString(name, kTyped, nullptr, TG_NAME);
    // EXPECT is used because gtest's ASSERT macros need a function that returns nothing; a
    // rejected value is reported with its field and the test goes on.
    for (const auto& [fieldId, value] : values)
        EXPECT_TRUE(BeamModel::Type(section, fieldId, value)) << fieldId;
    return section;
}

// Attaches to the clipboard as it is at the call, so it has to come after the copy or the PutBytes
// it is meant to read.
COleDataObject Clipboard()
{
    COleDataObject data;
    data.AttachClipboard();
    return data;
}

} // namespace

TEST(BeamSections, MarkingOneSectionStandardClearsTheOthers)
{
    BeamModel model;
    CBetTGQvRec* a = model.AddGeometry(QB_KIND_RECTANGLE);
    CBetTGQvRec* b = model.AddGeometry(QB_KIND_TBEAM);
    CBetTGQvRec* c = model.AddGeometry(QB_KIND_RECTANGLE);
    ASSERT_TRUE(BeamModel::TypeInt(a, TG_STANDARD, 1));
    ASSERT_TRUE(BeamModel::TypeInt(b, TG_STANDARD, 1));
    // The mark moves across kinds: typing it on the T-beam takes it from the rectangle.
    EXPECT_EQ(a->GetInt(TG_STANDARD), 0);
    EXPECT_EQ(b->GetInt(TG_STANDARD), 1);
    EXPECT_EQ(c->GetInt(TG_STANDARD), 0);
    ASSERT_TRUE(BeamModel::TypeInt(c, TG_STANDARD, 1));
    EXPECT_EQ(b->GetInt(TG_STANDARD), 0);
    // Clearing a mark leaves the others as they are.
    ASSERT_TRUE(BeamModel::TypeInt(c, TG_STANDARD, 0));
    // Each mark is 0 or 1, so a sum of 0 proves that no other section has taken the mark over.
    EXPECT_EQ(a->GetInt(TG_STANDARD) + b->GetInt(TG_STANDARD) + c->GetInt(TG_STANDARD), 0);
}

TEST(BeamSections, ASectionOfAnotherKindTakesTheFieldsTheKindsShare)
{
    struct Case {
        const char* name;
        int from;
        std::map<int, float> typed;
        int to;
        std::map<int, float> expected; // in the new section
    };
    // Only shared fields travel. A rectangle of 350 by 700 gives its width and height to the
    // T-beam, whose flange of 200 comes from the new kind. A slab's 250 has no counterpart there,
    // so 300 and 600 stand, and a rectangle turned into a slab gets 200 and not 700.
    const Case cases[] = {
        // A rectangle's fields 10 and 11 are a T-beam's width and height.
        {"rectangle to T-beam", QB_KIND_RECTANGLE, {{RT_WIDTH, 350}, {RT_HEIGHT, 700}}, QB_KIND_TBEAM,
         {{TT_WEB_WIDTH, 350}, {TT_HEIGHT, 700}, {TT_FLANGE, 200}}},
        {"slab to T-beam", QB_KIND_SLAB, {{DT_THICKNESS, 250}}, QB_KIND_TBEAM, {{TT_WEB_WIDTH, 300}, {TT_HEIGHT, 600}}},
        {"T-beam to rectangle", QB_KIND_TBEAM, {{TT_WEB_WIDTH, 350}, {TT_HEIGHT, 700}}, QB_KIND_RECTANGLE,
         {{RT_WIDTH, 350}, {RT_HEIGHT, 700}}},
        {"rectangle to slab", QB_KIND_RECTANGLE, {{RT_WIDTH, 350}, {RT_HEIGHT, 700}}, QB_KIND_SLAB,
         {{DT_THICKNESS, 200}}},
        {"rectangle to arbitrary", QB_KIND_RECTANGLE, {{RT_WIDTH, 350}}, QB_KIND_ARBITRARY, {{VT_WIDTH, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamModel model;
        CBetTGQvRec* section = TypedSection(model, c.from, "S1", c.typed);
        ASSERT_TRUE(BeamModel::TypeInt(section, TG_STANDARD, 1));
        // Added after the typed section, which thereby keeps index 0. It shows what an untouched
        // section of the new kind holds.
        const CBetTGQvRec* defaults = model.AddGeometry(c.to);
        ASSERT_TRUE(BeamModel::TypeInt(section, TG_KIND, c.to));
        // Fetched again because the change of kind puts an object of another class in the list;
        // the old pointer must not be used from here on.
        auto* changed = model.Geometry(0);
        EXPECT_EQ(changed->GetInt(TG_KIND), c.to);
        EXPECT_EQ(changed->GetString(TG_NAME), "S1");
        EXPECT_EQ(changed->GetInt(TG_STANDARD), 1);
        for (const auto& [fieldId, value] : c.expected) {
            // For the arbitrary kind the 0 in the table is not compared; the width must equal that
            // of the untouched section, which shows that the typed 350 was not carried over.
            const float expected = c.to == QB_KIND_ARBITRARY ? defaults->GetFloat(fieldId) : value;
            EXPECT_EQ(changed->GetFloat(fieldId), expected) << fieldId;
        }
        // The section values follow the new dimensions.
        if (c.to != QB_KIND_ARBITRARY) {
            // The arbitrary kind is left out because a new one has no corner points, and so no
            // area to expect.
            EXPECT_GT(changed->GetFloat(TG_AREA), 0.0f);
        }
    }
}

TEST(BeamSections, ATBeamFromARectangleKeepsTheFlangePartOfItsMinimum)
{
    BeamModel model;
    CBetTGQvRec* section = TypedSection(model, QB_KIND_RECTANGLE, "R", {{RT_WIDTH, 300}});
    ASSERT_TRUE(BeamModel::TypeInt(section, TG_KIND, QB_KIND_TBEAM));
    auto* tbeam = dynamic_cast<CBTBjeTGQvRec*>(model.Geometry(0));
    ASSERT_NE(tbeam, nullptr);
    ASSERT_EQ(tbeam->GetBeamMinimumList()->GetCount(), 1);
    // The class is checked besides the count, since a single minimum record of a kind without the
    // flange diameter would pass the count alone.
    EXPECT_EQ(ClassOf(tbeam->GetBeamMinimumList()->GetAt(0)), "CMinArTBjeKBRec");
}

TEST(BeamSections, TheTBeamMinimumTakesItsDiametersFromTheFirstBarsElseTheGeneralData)
{
    BeamModel model;
    auto* tbeam = dynamic_cast<CBTBjeTGQvRec*>(model.AddGeometry(QB_KIND_TBEAM));
    const CQvRecord* data = model.run->GetGeneralReinforcement();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(tbeam->ComputeMinimumReinforcement(0), 1);
    // Fetched once and read again after the second computation, so the test also requires that the
    // computation refills this record and does not put a new one in its place.
    const CQvRecord* minimum = tbeam->GetBeamMinimumList()->GetAt(0);
    EXPECT_EQ(minimum->GetFloat(MB_BOTTOM_DIAMETER), data->GetFloat(GA_BOTTOM_DIAMETER));
    EXPECT_EQ(minimum->GetFloat(MB_TOP_DIAMETER), data->GetFloat(GA_TOP_DIAMETER));
    EXPECT_EQ(minimum->GetFloat(MT_FLANGE_DIAMETER), data->GetFloat(GA_FLANGE_DIAMETER));
    // The first record of each list gives its diameter.
    model.AddBars(model.run->GetBottomBars(), 0, 1000)->PutFloat(25, LA_DIAMETER);
    // A second record with another diameter shows that the first one decides: the result must be
    // 25, not 12.
    model.AddBars(model.run->GetBottomBars(), 0, 1000)->PutFloat(12, LA_DIAMETER);
    model.AddBars(model.run->GetTopBars(), 0, 1000)->PutFloat(20, LA_DIAMETER);
    model.AddBars(model.run->GetFlangeBars(), 0, 1000)->PutFloat(8, LA_DIAMETER);
    ASSERT_EQ(tbeam->ComputeMinimumReinforcement(0), 1);
    EXPECT_EQ(minimum->GetFloat(MB_BOTTOM_DIAMETER), 25);
    EXPECT_EQ(minimum->GetFloat(MB_TOP_DIAMETER), 20);
    EXPECT_EQ(minimum->GetFloat(MT_FLANGE_DIAMETER), 8);
}

TEST(BeamSections, ASlabSectionCopiedAndPastedAddsAnEqualOneAtTheEnd)
{
    BeamModel model(QB_MODEL_SLAB);
    auto* slab = dynamic_cast<CBDekkTGKBRec*>(TypedSection(model, QB_KIND_SLAB, "D1", {{DT_THICKNESS, 250}}));
    ASSERT_NE(slab, nullptr);
    ASSERT_TRUE(ToClipboard(slab->CopyToClipboard()));
    // The action brackets the paste, so that the single Undo below takes the whole of it back.
    model.BeginAction();
    EXPECT_EQ(slab->Paste(Clipboard()), QvPasteResult::kPasted);
    model.EndAction();
    ASSERT_EQ(model.run->GetSectionGeometries()->GetCount(), 2);
    const CBetTGQvRec* pasted = model.Geometry(1);
    EXPECT_EQ(ClassOf(pasted), "CBDekkTGKBRec");
    EXPECT_EQ(pasted->GetString(TG_NAME), "D1");
    // The casts bring field ids of different enums to one type, which the braced list needs.
    // Besides the typed thickness, the values derived from it must match too.
    for (const int fieldId : {static_cast<int>(DT_THICKNESS), static_cast<int>(BG_NOTIONAL_SIZE),
                              static_cast<int>(TG_AREA), static_cast<int>(TG_INERTIA)})
        EXPECT_EQ(pasted->GetFloat(fieldId), slab->GetFloat(fieldId)) << fieldId;
    // The section at hand is not overwritten; the paste is one undo step.
    EXPECT_EQ(model.Geometry(0), slab);
    model.doc.GetUndoList()->Undo();
    EXPECT_EQ(model.run->GetSectionGeometries()->GetCount(), 1);
}

TEST(BeamSections, AnArbitrarySectionTakesItsCornersAlong)
{
    BeamModel model;
    auto* polygon = dynamic_cast<CBVBjeTGKBRec*>(model.AddGeometry(QB_KIND_ARBITRARY));
    for (const auto& [z, y] : {std::pair{0.0f, 0.0f}, {300.0f, 0.0f}, {300.0f, 500.0f}, {0.0f, 500.0f}}) {
        // AddTail returns a position, which GetRecordAt turns into the new point.
        CQvRecord* point = polygon->GetPoints()->GetRecordAt(polygon->GetPoints()->AddTail(nullptr));
        point->PutFloat(z, PT_Z);
        point->PutFloat(y, PT_Y);
    }
    ASSERT_TRUE(ToClipboard(polygon->CopyToClipboard()));
    EXPECT_EQ(polygon->Paste(Clipboard()), QvPasteResult::kPasted);
    auto* pasted = dynamic_cast<CBVBjeTGQvRec*>(model.Geometry(1));
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(pasted->GetPoints()->GetCount(), 4);
    // The third corner is (300, 500). Reading it by index checks the order as well, as a reversed
    // list would have y = 0 there.
    EXPECT_EQ(pasted->GetPoints()->GetAt(2)->GetFloat(PT_Y), 500);
}

TEST(BeamSections, ADamagedOrForeignPayloadChangesNothing)
{
    BeamModel model;
    auto* tbeam = dynamic_cast<CBTBjeTGKBRec*>(TypedSection(model, QB_KIND_TBEAM, "T1", {{TT_FLANGE, 180}}));
    ASSERT_TRUE(ToClipboard(tbeam->CopyToClipboard()));
    // Both bad payloads are made from a real copy, so each differs from a valid one in one
    // respect: the length or the kind.
    const std::vector<BYTE> sound = ClipboardBytes(BeamClipboardFormat(BeamFormat::kTBeamSection));
    ASSERT_GT(sound.size(), 8u);
    std::vector<BYTE> cut(sound.begin(), sound.begin() + static_cast<long>(sound.size() / 2));
    std::vector<BYTE> foreign = sound;
    foreign[0] = QB_KIND_RECTANGLE; // a rectangle's kind under the T-beam's format
    for (const auto& bytes : {cut, foreign}) {
        // Clears the message of the previous payload; without it the second round would count two.
        TestResponder().Reset();
        PutBytes(BeamFormat::kTBeamSection, bytes);
        model.BeginAction();
        EXPECT_EQ(tbeam->Paste(Clipboard()), QvPasteResult::kFailed);
        model.EndAction();
        // Still one section: a payload that fails midway must not leave a partly read section in
        // the list.
        EXPECT_EQ(model.run->GetSectionGeometries()->GetCount(), 1);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, kPasteFailed);
    }
    EXPECT_EQ(tbeam->GetFloat(TT_FLANGE), 180);
}

TEST(BeamSections, APrintoutShowsTheNameLineTheValuesThenTheDrawing)
{
    struct Case {
        int values;
        int drawing;
        int nameLines;
    };
    // The name line belongs to both parts: it comes once when either the values or the drawing are
    // printed, not twice for both, and is absent when both are off.
    for (const Case c : {Case{1, 1, 1}, Case{0, 1, 1}, Case{1, 0, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.values) + std::to_string(c.drawing));
        BeamModel model;
        auto* tbeam = dynamic_cast<CBTBjeTGKBRec*>(TypedSection(model, QB_KIND_TBEAM, "T1", {{TT_HEIGHT, 650}}));
        CStaBjeUtsRec* options = model.run->GetPrintOptions();
        options->PutBool(c.values, PU_GEOMETRY);
        options->PutBool(c.drawing, PU_GEOMETRY_FIGURE);
        const PrintedReport report = PrintReport(model, [&](CVrkPrintFile& file) { tbeam->Print(file); });
        const std::string nameLine = "T-formet bjelketverrsnitt: T1";
        int lines = 0;
        for (const std::string& text : report.texts)
            lines += text == nameLine ? 1 : 0;
        EXPECT_EQ(lines, c.nameLines);
        // Find gives a negative index for a text that is not there, so the indexes are used below
        // only when both parts are printed.
        const int name = report.Find(nameLine);
        const int height = report.Find("Bjelkehøyde");
        const int figure = report.FindOp(SPOOL_BEGIN_FIGURE);
        EXPECT_EQ(height >= 0, c.values != 0);
        EXPECT_EQ(figure >= 0, c.drawing != 0);
        if (c.values && c.drawing) {
            // Texts and drawing operations are counted separately. textRecord turns a text's index
            // into its place among the spool records, the scale on which the figure's index
            // already stands.
            EXPECT_LT(report.textRecord[static_cast<size_t>(name)], report.textRecord[static_cast<size_t>(height)]);
            EXPECT_LT(report.textRecord[static_cast<size_t>(height)], static_cast<size_t>(figure));
        }
    }
}

// The printout of the section geometries (the report's geometry chapter)
// shows each geometry as its own kind with its own values, never as the
// statics' general section with only its area and second moment.
TEST(BeamSections, TheGeometryListPrintsEachSectionAsItsKind)
{
    struct Case {
        int model;
        int kind;
        LPCTSTR name;
        const char* nameLine;
        const char* value;
    };
    const Case cases[] = {
        {QB_MODEL_BEAM, QB_KIND_RECTANGLE, "R1", "Rektangulært bjelketverrsnitt: R1", "Bjelkehøyde"},
        {QB_MODEL_BEAM, QB_KIND_TBEAM, "T1", "T-formet bjelketverrsnitt: T1", "Bjelkehøyde"},
        {QB_MODEL_SLAB, QB_KIND_SLAB, "D1", "Dekketverrsnitt: D1", "Dekketykkelse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameLine);
        BeamModel model(c.model);
        TypedSection(model, c.kind, c.name, {});
        CStaBjeUtsRec* options = model.run->GetPrintOptions();
        options->PutBool(1, PU_GEOMETRY);
        options->PutBool(0, PU_GEOMETRY_FIGURE);
        // Prints through the list and not through the section itself, so the list has to reach
        // each section's own printing.
        const PrintedReport report =
            PrintReport(model, [&](CVrkPrintFile& file) { model.run->GetSectionGeometries()->PrintAll(file); });
        EXPECT_GE(report.Find(c.nameLine), 0);
        EXPECT_GE(report.Find(c.value), 0);
        // A negative index means the text is absent. Either of these two texts would show that the
        // section was printed in the general form.
        EXPECT_LT(report.Find(std::string("Generelt tverrsnitt: ") + c.name), 0);
        EXPECT_LT(report.Find("Tverrsnittsareal"), 0);
    }
}
