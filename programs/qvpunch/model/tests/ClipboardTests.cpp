// The punching program's records on the clipboard: the material, the
// geometry, the reinforcement and the forces each copied from one document
// and pasted into another under its format; a paste of geometry replaces
// the load area, the edges and the openings; a damaged payload, or one
// that announces 10^9 rows, shows the failure and changes nothing; a
// material pasted into a document without one; the lists' has-data
// answers.
#include "PunchModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CBTArmSGjRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "framework/model/CQvUndoList.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/GlobalMemory.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchClipboard.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr LPCTSTR kPasteFailed = "Dette gikk til @&* @@£$!";

COleDataObject Clipboard()
{
    COleDataObject data;
    EXPECT_TRUE(data.AttachClipboard());
    return data;
}

// Puts raw bytes on the clipboard under one of the program's formats, so a test can offer a
// payload that no copy would make. An empty vector still offers the format, with nothing in it: a
// paste finds the format and fails on reading, which is another answer than finding no data.
void PutPayload(const char* format, const std::vector<BYTE>& bytes)
{
    CSharedFile file;
    if (!bytes.empty())
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    // Handed over to the clipboard by SetClipboard(), so it is not deleted here.
    auto* data = new COleDataSource;
    data->CacheGlobalData(static_cast<CLIPFORMAT>(PunchClipboardFormat(format)), file.Detach());
    data->SetClipboard();
}

std::vector<BYTE> Payload(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    // The archive writes through a buffer. Closing it moves the last bytes into the file, so it
    // has to come before Detach(), or the payload would be cut short.
    ar.Close();
    return file.Detach();
}

// The values of a record's fields, as text.
CString FieldsOf(const CQvRecord* record, std::initializer_list<int> fields)
{
    CString text;
    for (const int field : fields) {
        CString value;
        // FormatField is not const, hence the cast. The values are compared as formatted, so a
        // difference too small to show in the text goes unnoticed.
        const_cast<CQvRecord*>(record)->FormatField(value, field, 0, 0);
        // The separator keeps neighbouring values apart: without it 1 and 23 would read the same
        // as 12 and 3.
        text += value + ";";
    }
    return text;
}

// What each format carries, as text.
CString MaterialOf(const PunchModel& m)
{
    return FieldsOf(m.run->GetMaterial(), {BM_GAMMA_C, BM_GAMMA_S, BM_B_CLASS, BM_DENSITY, BM_FSK, BM_FSKB,
                                           BM_TOLERANCE, BM_CORROSION, BM_SIXTH_EDITION, BM_EXPOSURE,
                                           BM_DESIGN_LIFE, BM_FTN});
}

// A shape's kind, then the fields.
CString ShapeOf(const CQvFlateRec* area, std::initializer_list<int> fields)
{
    CString text;
    // The kind goes first, so that two shapes of different kinds do not compare equal when their
    // numbers happen to agree.
    text.Format("%d;", area->GetShapeKind());
    return text + FieldsOf(area->GetShape(), fields);
}

CString GeometryOf(const PunchModel& m)
{
    // Covers all that a paste of geometry replaces: the load area, the thickness, the eight fields
    // of the model and then the openings in list order. Openings pasted in another order would
    // count as a difference.
    CString text = ShapeOf(m.LoadArea(), {GF_LENGTH, GF_WIDTH, GF_DIAMETER}) + "|" +
                   FieldsOf(m.run->GetSectionGeometry(), {DT_THICKNESS}) + "|" +
                   FieldsOf(m.Model(), {0, 1, 2, 3, 4, 5, 6, 7});
    for (const CQvRecord* opening : RecordsOf(m.run->GetOpenings()))
        text += "|" + ShapeOf(static_cast<const CQvFlateRec*>(opening), {1, 2, 3, 4, 5});
    return text;
}

CString ReinforcementOf(const PunchModel& m)
{
    CString text;
    for (const int kind : {QP_KIND_X, QP_KIND_Z}) {
        // The X groups are followed directly by the Z groups; the bar after each group does not
        // tell which direction it belongs to.
        for (const CQvRecord* group : RecordsOf(m.run->GetTensionReinforcement(kind)))
            text += FieldsOf(group, {BA_DIAMETER, BA_COVER, BA_SPACING, PB_SMALLEST_SPACING}) + "|";
    }
    return text + FieldsOf(m.run->GetPunchingData(), {GS_PUNCHING_DIAMETER, GS_PUNCHING_ANGLE, GS_SINGLE_LEG});
}

CString ForcesOf(const PunchModel& m)
{
    CString text;
    for (const CQvRecord* load : RecordsOf(m.run->GetLoads()))
        text += FieldsOf(load, {PL_FORCE, PL_MOMENT_X, PL_MOMENT_Z, PL_DISTRIBUTED}) + "|";
    return text;
}

// A document unlike the new one in everything the formats carry.
void Customise(PunchModel& m)
{
    CBMatGjenRec* material = m.run->GetMaterial();
    PunchModel::Type(material, BM_GAMMA_C, 1.5f);
    PunchModel::Type(material, BM_B_CLASS, 45.0f);
    PunchModel::Type(material, BM_FSK, 550.0f);
    PunchModel::TypeInt(material, BM_EXPOSURE, 5);
    // Changing the kind gives back the shape to go on with. The diameter is typed into that one,
    // not into the shape the load area had before.
    CQvRecord* shape = m.LoadArea()->GetShape()->ChangeKind(GF_CIRCLE, GF_KIND);
    PunchModel::Type(shape, GF_DIAMETER, 450.0f);
    PunchModel::Type(m.run->GetSectionGeometry(), DT_THICKNESS, 300.0f);
    m.SetEdge(0, -900.0f);
    m.SetEdge(3, 1200.0f);
    m.AddOpening(0, 300.0, 200.0, 800.0, -100.0);
    m.AddOpening(1, 250.0, 0.0, -500.0, 600.0);
    m.SetBars(QP_KIND_X, 20.0f, 200.0f, 30.0f)->SetFloat(100.0f, kTyped, nullptr, PB_SMALLEST_SPACING);
    m.SetBars(QP_KIND_Z, 12.0f, 100.0f, 50.0f);
    CKGenArmSkjRec* data = m.run->GetPunchingData();
    PunchModel::Type(data, GS_PUNCHING_DIAMETER, 10.0f);
    PunchModel::Type(data, GS_PUNCHING_ANGLE, 60.0f);
    PunchModel::TypeInt(data, GS_SINGLE_LEG, 0);
    // Three rows with different signs and with some values left out, so that a paste which took
    // one row, lost a sign or mixed up the rows would show.
    m.AddLoad(600.0f, 10.0f, -20.0f, -5.5f);
    m.AddLoad(450.0f);
    m.AddLoad(-100.0f, 0.0f, 30.0f);
}

} // namespace

// Each format goes by way of the clipboard from the customised document into another that already
// has input of its own. Afterwards the part the format carries must read the same in both, without
// a message shown.
TEST(PunchClipboard, EachFormatCarriesItsPartFromOneDocumentToAnother)
{
    PunchModel source;
    Customise(source);
    const struct {
        const char* format;
        CString (*describe)(const PunchModel&);
        COleDataSource* (*copy)(PunchModel&);
        // The reinforcement is copied from the Z list and pasted through the X list. Either list
        // therefore has to carry both directions and the punching data, not its own rows alone.
        QvPasteResult (*paste)(PunchModel&, const COleDataObject&);
    } cases[] = {
        {QP_FORMAT_MATERIAL, MaterialOf, [](PunchModel& p) { return p.run->GetMaterial()->CopyToClipboard(); },
         [](PunchModel& p, const COleDataObject& d) { return p.run->GetMaterial()->Paste(d); }},
        {QP_FORMAT_GEOMETRY, GeometryOf, [](PunchModel& p) { return p.run->GetOpenings()->CopyToClipboard(); },
         [](PunchModel& p, const COleDataObject& d) { return p.run->GetOpenings()->Paste(d); }},
        {QP_FORMAT_REINFORCEMENT, ReinforcementOf,
         [](PunchModel& p) { return p.run->GetTensionReinforcement(QP_KIND_Z)->CopyToClipboard(); },
         [](PunchModel& p, const COleDataObject& d) { return p.run->GetTensionReinforcement(QP_KIND_X)->Paste(d); }},
        {QP_FORMAT_FORCES, ForcesOf, [](PunchModel& p) { return p.run->GetLoads()->CopyToClipboard(); },
         [](PunchModel& p, const COleDataObject& d) { return p.run->GetLoads()->Paste(d); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        PunchModel target;
        // The target gets bars, an opening and a load first, so a paste that added to the rows
        // instead of replacing them would leave too many.
        target.SetBars(QP_KIND_X, 16.0f, 150.0f, 25.0f);
        target.AddOpening(0, 100.0, 100.0, 2000.0, 0.0);
        target.AddLoad(1.0f);
        // If the two were alike from the start, the comparison after the paste would hold even
        // when nothing was pasted.
        ASSERT_NE(c.describe(target), c.describe(source));
        COleDataSource* data = c.copy(source);
        ASSERT_NE(data, nullptr);
        data->SetClipboard();
        TestResponder().Reset();
        EXPECT_EQ(c.paste(target, Clipboard()), QvPasteResult::kPasted);
        EXPECT_TRUE(TestResponder().Shown().empty());
        EXPECT_EQ(c.describe(target), c.describe(source));
        // One undo step takes the paste back.
        target.doc.GetUndoList()->Undo();
        // Tells that one step takes the pasted state away again; it does not compare with what the
        // target held before.
        EXPECT_NE(c.describe(target), c.describe(source));
    }
}

TEST(PunchClipboard, APayloadOfAnotherFormatIsNotPasted)
{
    PunchModel source;
    Customise(source);
    // The clipboard now holds forces and no geometry. The paste must answer kNoData, which is kept
    // apart from kFailed, the answer when the format is there but cannot be read.
    source.run->GetLoads()->CopyToClipboard()->SetClipboard();
    PunchModel target;
    const CString before = GeometryOf(target);
    EXPECT_EQ(target.run->GetOpenings()->Paste(Clipboard()), QvPasteResult::kNoData);
    EXPECT_EQ(GeometryOf(target), before);
}

TEST(PunchClipboard, ADamagedPayloadShowsTheFailureAndChangesNothing)
{
    // The geometry cut in its openings (the load area and the edges read,
    // and are pasted, before the openings fail); a count of 10^9 rows; no
    // bytes at all.
    PunchModel source;
    Customise(source);
    source.run->GetOpenings()->CopyToClipboard()->SetClipboard();
    std::vector<BYTE> cut = ClipboardBytes(PunchClipboardFormat(QP_FORMAT_GEOMETRY));
    // Guards the subtraction below: the size is unsigned and would wrap round to a huge number if
    // there were fewer than 3 bytes.
    ASSERT_GT(cut.size(), 8u);
    // The openings are last in the payload, so taking 3 bytes off the end breaks them and leaves
    // what comes before whole.
    cut.resize(cut.size() - 3);
    // A count of 10^9 followed by a single float, 8 bytes in all. The reader has to fail when the
    // bytes run out, not make room for the announced number of rows.
    const std::vector<BYTE> huge = Payload([](CArchive& ar) { ar << 1000000000 << 600.0f; });
    for (const auto& payload : {cut, huge, std::vector<BYTE>{}}) {
        PunchModel target;
        target.AddOpening(0, 100.0, 100.0, 2000.0, 0.0);
        const CString before = GeometryOf(target);
        // The failed paste must not leave an undo step either, since there would be nothing for it
        // to take back.
        const int undoBefore = target.doc.GetUndoList()->GetUndoCount();
        PutPayload(QP_FORMAT_GEOMETRY, payload);
        TestResponder().Reset();
        EXPECT_EQ(target.run->GetOpenings()->Paste(Clipboard()), QvPasteResult::kFailed);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, kPasteFailed);
        EXPECT_EQ(GeometryOf(target), before);
        EXPECT_EQ(target.doc.GetUndoList()->GetUndoCount(), undoBefore);
    }
    // The loads with 10^9 rows.
    PunchModel target;
    target.AddLoad(1.0f);
    PutPayload(QP_FORMAT_FORCES, huge);
    TestResponder().Reset();
    EXPECT_EQ(target.run->GetLoads()->Paste(Clipboard()), QvPasteResult::kFailed);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    // The load typed before is still there: the old rows may not be given up until the new ones
    // have been read.
    EXPECT_EQ(target.run->GetLoads()->GetCount(), 1);
}

TEST(PunchClipboard, MaterialPastedIntoADocumentWithoutOne)
{
    PunchModel source;
    Customise(source);
    source.run->GetMaterial()->CopyToClipboard()->SetClipboard();
    PunchModel target;
    // The run hands out the place where its list is held, so the list itself takes one more step
    // to reach.
    CQvRecordList* materials = *target.run->GetChildList(ST_LIST_MATERIALS);
    materials->RemoveAll();
    ASSERT_EQ(target.run->GetMaterial(), nullptr);
    // With the list empty there is no material record to call Paste() on, so the paste goes
    // through the run, which has to make the record.
    EXPECT_EQ(target.run->PasteMaterial(Clipboard()), QvPasteResult::kPasted);
    ASSERT_EQ(materials->GetCount(), 1);
    EXPECT_EQ(MaterialOf(target), MaterialOf(source));

    // A damaged one leaves the document without.
    PutPayload(QP_FORMAT_MATERIAL, {1, 0, 0});
    // A new model, because the first target has its material by now. The three bytes end before
    // the material is complete, and the record may not stay behind half read.
    PunchModel bare;
    (*bare.run->GetChildList(ST_LIST_MATERIALS))->RemoveAll();
    TestResponder().Reset();
    EXPECT_EQ(bare.run->PasteMaterial(Clipboard()), QvPasteResult::kFailed);
    EXPECT_EQ(bare.run->GetMaterial(), nullptr);
}

// The load list answers for its own rows, but a tension list answers for both directions: with
// bars in X alone, the X list also says that it has no data.
TEST(PunchLists, TheyHoldDataWhenTheInputIsThere)
{
    PunchModel m;
    EXPECT_FALSE(m.run->GetLoads()->HasData());
    m.AddLoad(100.0f);
    EXPECT_TRUE(m.run->GetLoads()->HasData());
    // The tension bars: both directions must have a group.
    const struct {
        bool x, z, has;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        PunchModel p;
        if (c.x)
            p.SetBars(QP_KIND_X, 16.0f, 150.0f, 25.0f);
        if (c.z)
            p.SetBars(QP_KIND_Z, 16.0f, 150.0f, 41.0f);
        // Both lists are asked in each case, so a list that looked at its own groups alone would
        // fail where just one direction has bars.
        for (const int kind : {QP_KIND_X, QP_KIND_Z})
            EXPECT_EQ(p.run->GetTensionReinforcement(kind)->HasData(), c.has) << c.x << c.z;
    }
}
