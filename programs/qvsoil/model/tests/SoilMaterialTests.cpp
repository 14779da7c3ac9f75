// The soils and the concrete material of the models: a change of soil
// kind that keeps what was entered, the kinds each model allows, the
// material factor that must be above 0, the general reinforcement data of
// each model and which of them serves a reinforcement list, what a change of
// the material leaves valid, the printouts, and the clipboard.
#include "SoilModel.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/model/testmodel/SpoolDump.h"
#include "platform/base/CArchive.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/Cp1252.h"
#include "platform/testsupport/SourceFiles.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CBDekkGeoGeoRec.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The attach is checked with EXPECT, not ASSERT, because a fatal assertion can only stand in a
// function that returns void. When the attach fails, the unattached object is still returned and
// the test goes on to its own checks.
COleDataObject Clipboard()
{
    COleDataObject data;
    EXPECT_TRUE(data.AttachClipboard());
    return data;
}

// Looks the record up afresh at each call, because a change of kind can put a record of another
// class at index 0, and a pointer kept from before is then no longer the list's. It needs a model
// with a backfill: for a footing, List gives nullptr.
CGJordMatRec* Backfill(SoilModel& model)
{
    return static_cast<CGJordMatRec*>(model.List(GT_LIST_BACKFILL)->GetAt(0));
}

CGJordMatRec* FoundationSoil(SoilModel& model)
{
    return static_cast<CGJordMatRec*>(model.List(GT_LIST_FOUNDATION_SOIL)->GetAt(0));
}

// What the user entered in a soil, field by field.
std::vector<float> Entered(const CQvRecord* soil)
{
    // The integer is turned into a float so that one vector comparison covers all seven values.
    // Number 3 is read twice, once as an integer and once as a float. The kind is left out,
    // because the tests compare vectors taken before and after the kind has changed.
    return {static_cast<float>(soil->GetInt(3)), soil->GetFloat(1), soil->GetFloat(2), soil->GetFloat(3),
            soil->GetFloat(4), soil->GetFloat(5), soil->GetFloat(6)};
}

} // namespace

TEST(Soils, AChangeOfKindKeepsEveryValueEntered)
{
    SoilModel model(GT_MODEL_WALL);
    CGJordMatRec* backfill = Backfill(model);
    ASSERT_NE(dynamic_cast<CGSandBakRec*>(backfill), nullptr);
    ASSERT_TRUE(SoilModel::Type(backfill, GJ_MATERIAL_FACTOR, 1.5f));
    ASSERT_TRUE(SoilModel::Type(backfill, GJ_UNIT_WEIGHT, 19.0f));
    ASSERT_TRUE(SoilModel::TypeInt(backfill, JB_PASSIVE, 1));
    ASSERT_TRUE(SoilModel::Type(backfill, JB_FRICTION, 0.9f));
    // A shear strength typed into a sand, whose printed table has no such row. It must still be
    // there when the soil becomes clay, and the friction, which clay does not print, must still be
    // there when the soil turns back to sand.
    ASSERT_TRUE(SoilModel::Type(backfill, JB_SHEAR_STRENGTH, 25.0f));
    ASSERT_TRUE(SoilModel::Type(backfill, JB_ROUGHNESS, 0.5f));
    const std::vector<float> entered = Entered(backfill);

    // Through the kind field as the user chooses it.
    ASSERT_TRUE(SoilModel::TypeInt(backfill, GJ_KIND, GJ_CLAY));
    CGJordMatRec* clay = Backfill(model);
    ASSERT_NE(dynamic_cast<CGLeireBakRec*>(clay), nullptr);
    EXPECT_EQ(clay->GetKind(), GJ_CLAY);
    EXPECT_EQ(Entered(clay), entered);
    ASSERT_TRUE(SoilModel::TypeInt(clay, GJ_KIND, GJ_SAND));
    CGJordMatRec* sand = Backfill(model);
    ASSERT_NE(dynamic_cast<CGSandBakRec*>(sand), nullptr);
    EXPECT_EQ(Entered(sand), entered);
    EXPECT_TRUE(static_cast<CGJordBakRec*>(sand)->HasPassiveFront());

    // The same for the soil under the foundation, rock included.
    CGJordMatRec* foundation = FoundationSoil(model);
    ASSERT_TRUE(SoilModel::Type(foundation, JU_ATTRACTION, 12.0f));
    ASSERT_TRUE(SoilModel::Type(foundation, JU_ROUGHNESS, 0.4f));
    const std::vector<float> under = Entered(foundation);
    // The soil starts as sand, so sand to rock, rock to clay and clay to sand are each a real
    // change. Every step is held against the values taken before the loop, not against those of
    // the step before.
    for (const int kind : {GJ_ROCK, GJ_CLAY, GJ_SAND}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(SoilModel::TypeInt(FoundationSoil(model), GJ_KIND, kind));
        EXPECT_EQ(FoundationSoil(model)->GetKind(), kind);
        EXPECT_EQ(Entered(FoundationSoil(model)), under);
    }
}

TEST(Soils, NewSoilsStartWithTheirDefaultsAndFootingsHaveNoRock)
{
    // A new clay backfill: the shear strength, without a default, starts at
    // its lower limit.
    SoilModel wall(GT_MODEL_WALL);
    CQvRecordList* backfills = wall.List(GT_LIST_BACKFILL);
    CQvRecord* clay = backfills->GetRecordAt(backfills->AddTail(CreateBackfill(GJ_CLAY)));
    EXPECT_EQ(clay->GetFloat(JB_SHEAR_STRENGTH), 1.0f);
    EXPECT_EQ(clay->GetFloat(GJ_MATERIAL_FACTOR), 1.4f);
    EXPECT_EQ(clay->GetFloat(GJ_UNIT_WEIGHT), 20.0f);
    EXPECT_EQ(clay->GetFloat(JB_FRICTION), 0.8f);
    EXPECT_EQ(clay->GetInt(JB_PASSIVE), 0);
    EXPECT_EQ(FoundationSoil(wall)->GetFloat(JU_ROUGHNESS), 0.7f);

    // Each model makes its soils by kind: rock only under the wall.
    const struct {
        int model;
        int typeId;
        int kind;
        // The class that CreateRecord has to give. A kind that the list does not allow gives sand
        // instead of nullptr: rock behind the wall, rock under a footing or a strip, and the
        // number 7.
        CRuntimeClass* expected;
    } cases[] = {
        {GT_MODEL_WALL, GT_LIST_BACKFILL, GJ_CLAY, RUNTIME_CLASS(CGLeireBakRec)},
        {GT_MODEL_WALL, GT_LIST_BACKFILL, GJ_ROCK, RUNTIME_CLASS(CGSandBakRec)},
        {GT_MODEL_WALL, GT_LIST_FOUNDATION_SOIL, GJ_ROCK, RUNTIME_CLASS(CGFjellUnderRec)},
        {GT_MODEL_WALL, GT_LIST_FOUNDATION_SOIL, 7, RUNTIME_CLASS(CGSandUnderRec)},
        {GT_MODEL_FOOTING, GT_LIST_FOUNDATION_SOIL, GJ_ROCK, RUNTIME_CLASS(CGSandUnderRec)},
        {GT_MODEL_FOOTING, GT_LIST_FOUNDATION_SOIL, GJ_CLAY, RUNTIME_CLASS(CGLeireUnderRec)},
        {GT_MODEL_STRIP, GT_LIST_FOUNDATION_SOIL, GJ_ROCK, RUNTIME_CLASS(CGSandUnderRec)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model * 10000 + c.typeId * 10 + c.kind);
        SoilModel model(c.model);
        CQvRecordList* list = model.List(c.typeId);
        ASSERT_NE(list, nullptr);
        // CreateRecord only makes the record and does not add it, so the unique_ptr has to free it
        // and the list's count below is still 1.
        const std::unique_ptr<CQvRecord> record(list->CreateRecord(c.kind, GJ_KIND));
        ASSERT_NE(record, nullptr);
        // Compares the class objects themselves, so a class derived from the expected one would
        // fail here, where a dynamic_cast would accept it.
        EXPECT_EQ(record->GetRuntimeClass(), c.expected);
        // A new model holds one sand in each of its soil lists.
        EXPECT_EQ(list->GetCount(), 1);
        EXPECT_NE(dynamic_cast<CGJordMatRec*>(list->GetAt(0)), nullptr);
        EXPECT_EQ(static_cast<CGJordMatRec*>(list->GetAt(0))->GetKind(), GJ_SAND);
    }
    SoilModel footing(GT_MODEL_FOOTING);
    EXPECT_EQ(footing.List(GT_LIST_BACKFILL), nullptr);
}

TEST(Soils, AMaterialFactorOfZeroIsRefused)
{
    SoilModel model(GT_MODEL_FOOTING);
    CGJordMatRec* soil = FoundationSoil(model);
    // The limit itself and a value below it: both are refused and leave the default of 1.4 in
    // place, not a value moved up to the limit.
    for (const float factor : {0.0f, -0.5f}) {
        SCOPED_TRACE(factor);
        TestResponder().Reset();
        EXPECT_FALSE(SoilModel::Type(soil, GJ_MATERIAL_FACTOR, factor));
        EXPECT_EQ(soil->GetFloat(GJ_MATERIAL_FACTOR), 1.4f);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, "Materialkoeffisienten må være større enn 0.");
    }
    TestResponder().Reset();
    // The limit is 0 alone: a factor as low as 0.05, far below the default, is taken as typed and
    // shows no message.
    EXPECT_TRUE(SoilModel::Type(soil, GJ_MATERIAL_FACTOR, 0.05f));
    EXPECT_EQ(soil->GetFloat(GJ_MATERIAL_FACTOR), 0.05f);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(Soils, EachSoilPrintsItsTable)
{
    const struct {
        int model;
        bool backfill;
        int kind;
        bool footing;
        const char* expected;
    } cases[] = {
        {GT_MODEL_WALL, true, GJ_SAND, false,
         "Materiale bak støttemuren\nMat_b\nSand\nEgenvekt for materiale bak\ngb\nkN/m3\n20,0\n"
         "Materialkoeffisient for materiale bak\nGammab\n1,40\nFriksjonsvinkel for materiale bak\ntg(fi)b\n0,80\n"
         "Ruhet for materiale bak\nrb\n0,00\nBeregne med passivt jordtrykk foran muren?\nKp\nNei\n"},
        {GT_MODEL_WALL, true, GJ_CLAY, false,
         "Materiale bak støttemuren\nMat_b\nLeire\nEgenvekt for materiale bak\ngb\nkN/m3\n20,0\n"
         "Materialkoeffisient for materiale bak\nGammab\n1,40\nUdrenert skjærfasthet for materiale under\nSu\n"
         "kN/m2\n1,0\nBeregne med passivt jordtrykk foran muren?\nKp\nNei\n"},
        {GT_MODEL_WALL, false, GJ_SAND, false,
         "Materiale under sålen\nMat_u\nSand\nEgenvekt for materiale under\ngu\nkN/m3\n20,0\n"
         "Materialkoeffisient for materiale under\nGammau\n1,40\nFriksjonsvinkel for materiale under\ntg(fi)u\n0,80\n"
         "Attraksjon for materiale under\nau\nkN/m2\n0,0\nStørste mobiliserte ruhet for materiale under\nru\n0,70\n"},
        {GT_MODEL_WALL, false, GJ_ROCK, false,
         "Materiale under sålen\nMat_u\nFjell\nSikkerhetsfaktor mot velting\nGammau\n1,40\n"},
        {GT_MODEL_FOOTING, false, GJ_SAND, true,
         "Materiale under fundamentet\nMat_u\nSand\nEgenvekt for materiale under\ngu\nkN/m3\n20,0\n"
         "Materialkoeffisient for materiale under\nGammau\n1,40\nFriksjonsvinkel for materiale under\ntg(fi)u\n0,80\n"
         "Attraksjon for materiale under\nau\nkN/m2\n0,0\nStørste mobiliserte ruhet for materiale under\nru\n0,70\n"},
        {GT_MODEL_FOOTING, false, GJ_CLAY, true,
         "Materiale under fundamentet\nMat_u\nLeire\nEgenvekt for materiale under\ngu\nkN/m3\n20,0\n"
         "Materialkoeffisient for materiale under\nGammau\n1,40\nUdrenert skjærfasthet for materiale under\nSu\n"
         "kN/m2\n1,0\n"},
        {GT_MODEL_WALL, false, GJ_ROCK, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model * 100 + c.kind * 10 + c.footing);
        SoilModel model(c.model);
        CGJordMatRec* soil = c.backfill ? Backfill(model) : FoundationSoil(model);
        // The model's soil is already sand, so only the other kinds need the change. ChangeKind
        // returns the record that now holds the soil, and the print below has to use that one.
        if (c.kind != GJ_SAND)
            soil = static_cast<CGJordMatRec*>(soil->ChangeKind(c.kind, GJ_KIND));
        TestPrintFile file(model);
        // An empty expected text stands for a print that must return false and leave the body
        // empty. That is the last case, rock with the footing flag; it is run on the wall's model
        // because a footing makes sand when asked for rock.
        EXPECT_EQ(soil->Print(*file, c.footing), c.expected[0] != '\0');
        EXPECT_EQ(PrintedBody(*file), c.expected);
    }
}

TEST(Soils, TheSoilsOfTheWallGoToTheClipboardTogetherAndADamagedPasteChangesNothing)
{
    SoilModel model(GT_MODEL_WALL);
    ASSERT_TRUE(SoilModel::Type(Backfill(model), JB_FRICTION, 1.2f));
    ASSERT_TRUE(SoilModel::TypeInt(FoundationSoil(model), GJ_KIND, GJ_CLAY));
    ASSERT_TRUE(SoilModel::Type(FoundationSoil(model), JU_SHEAR_STRENGTH, 40.0f));
    // The copy is asked of the backfill but carries both soils: the paste below, also through the
    // backfill, brings back the foundation's clay and its 40.0 as well.
    COleDataSource* copied = Backfill(model)->CopyToClipboard();
    ASSERT_NE(copied, nullptr);
    copied->SetClipboard();

    ASSERT_TRUE(SoilModel::TypeInt(Backfill(model), GJ_KIND, GJ_CLAY));
    ASSERT_TRUE(SoilModel::TypeInt(FoundationSoil(model), GJ_KIND, GJ_SAND));
    ASSERT_TRUE(SoilModel::Type(Backfill(model), JB_FRICTION, 0.5f));
    {
        COleDataObject data = Clipboard();
        Backfill(model)->PasteFromClipboard(&data);
    }
    EXPECT_EQ(Backfill(model)->GetKind(), GJ_SAND);
    EXPECT_EQ(Backfill(model)->GetFloat(JB_FRICTION), 1.2f);
    EXPECT_EQ(FoundationSoil(model)->GetKind(), GJ_CLAY);
    EXPECT_EQ(FoundationSoil(model)->GetFloat(JU_SHEAR_STRENGTH), 40.0f);

    // The backfill's rows read, the foundation's cut short: nothing stays.
    std::vector<BYTE> good;
    {
        // Takes the raw payload of the copy that is still on the clipboard. The damaged versions
        // below are made from these bytes, so they differ from a true copy only where the test
        // changes them.
        COleDataObject data = Clipboard();
        QvReadClipboardData(data, QvClipboardFormat(GT_CLIP_WALL_SOILS), [&](CArchive& ar) {
            good.resize(ar.GetBytesLeft());
            ar.Read(good.data(), static_cast<UINT>(good.size()));
        });
    }
    ASSERT_GT(good.size(), 12u);
    // Friction 0.6 and clay differ from the payload's 1.2 and sand, so a backfill that was pasted
    // before the foundation failed would show.
    ASSERT_TRUE(SoilModel::Type(Backfill(model), JB_FRICTION, 0.6f));
    ASSERT_TRUE(SoilModel::TypeInt(Backfill(model), GJ_KIND, GJ_CLAY));
    // Counted after the typing above, which may add steps of its own, so the comparison in the
    // loop sees only what a paste adds. A refused paste must leave no undo step behind.
    const int undoBefore = model.doc.GetUndoList()->GetUndoCount();
    for (const std::size_t cut : {std::size_t{6}, std::size_t{20}}) {
        SCOPED_TRACE(cut);
        std::vector<BYTE> damaged(good.begin(), good.end() - static_cast<std::ptrdiff_t>(cut));
        // The cut bytes are wrapped in the same format as a true copy, so the paste gets past the
        // choice of format and meets the missing bytes while reading.
        COleDataSource* data = QvCreateClipboardData(GT_CLIP_WALL_SOILS, [&](CArchive& ar) {
            ar.Write(damaged.data(), static_cast<UINT>(damaged.size()));
        });
        data->SetClipboard();
        TestResponder().Reset();
        COleDataObject object = Clipboard();
        Backfill(model)->PasteFromClipboard(&object);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, "Dette gikk til @&* @@£$!");
        EXPECT_EQ(Backfill(model)->GetKind(), GJ_CLAY);
        EXPECT_EQ(Backfill(model)->GetFloat(JB_FRICTION), 0.6f);
        EXPECT_EQ(FoundationSoil(model)->GetKind(), GJ_CLAY);
        EXPECT_EQ(model.doc.GetUndoList()->GetUndoCount(), undoBefore);
    }
    // A row count beyond the rows of the payload.
    std::vector<BYTE> counted = good;
    const int rows = 3;
    // Overwrites the count at the head of the payload with 3 and leaves the rows as they were, so
    // the reader is told of more than it finds. The bytes are copied in because writing to a byte
    // buffer through an int pointer would break the aliasing rules.
    std::memcpy(counted.data(), &rows, sizeof rows);
    QvCreateClipboardData(GT_CLIP_WALL_SOILS, [&](CArchive& ar) {
        ar.Write(counted.data(), static_cast<UINT>(counted.size()));
    })->SetClipboard();
    TestResponder().Reset();
    {
        COleDataObject object = Clipboard();
        Backfill(model)->PasteFromClipboard(&object);
    }
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(Backfill(model)->GetFloat(JB_FRICTION), 0.6f);

    // Another format on the clipboard: nothing happens and nothing is shown.
    FoundationSoil(model)->CopyToClipboard()->SetClipboard();
    TestResponder().Reset();
    {
        COleDataObject object = Clipboard();
        Backfill(model)->PasteFromClipboard(&object);
    }
    // The paste tells two cases apart: a payload in its own format that cannot be read shows one
    // message, while a clipboard without that format is passed over in silence.
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(Backfill(model)->GetFloat(JB_FRICTION), 0.6f);
}

TEST(Soils, TheSoilUnderAFootingGoesToTheClipboardAlone)
{
    SoilModel model(GT_MODEL_STRIP);
    ASSERT_TRUE(SoilModel::TypeInt(FoundationSoil(model), GJ_KIND, GJ_CLAY));
    ASSERT_TRUE(SoilModel::Type(FoundationSoil(model), JU_SHEAR_STRENGTH, 35.0f));
    ASSERT_TRUE(SoilModel::Type(FoundationSoil(model), GJ_UNIT_WEIGHT, 19.0f));
    COleDataSource* copied = FoundationSoil(model)->CopyToClipboard();
    ASSERT_NE(copied, nullptr);
    copied->SetClipboard();
    {
        COleDataObject data = Clipboard();
        EXPECT_TRUE(data.IsDataAvailable(QvClipboardFormat("VRKS Geotek Jorddata Fundament")));
        EXPECT_FALSE(data.IsDataAvailable(QvClipboardFormat("VRKS Geotek Jorddata Støttemur")));
    }
    ASSERT_TRUE(SoilModel::TypeInt(FoundationSoil(model), GJ_KIND, GJ_SAND));
    ASSERT_TRUE(SoilModel::Type(FoundationSoil(model), GJ_UNIT_WEIGHT, 21.0f));
    TestResponder().Reset();
    {
        COleDataObject data = Clipboard();
        FoundationSoil(model)->PasteFromClipboard(&data);
    }
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(FoundationSoil(model)->GetKind(), GJ_CLAY);
    EXPECT_EQ(FoundationSoil(model)->GetFloat(JU_SHEAR_STRENGTH), 35.0f);
    EXPECT_EQ(FoundationSoil(model)->GetFloat(GJ_UNIT_WEIGHT), 19.0f);
}

TEST(Material, EachModelHasItsGeneralReinforcementData)
{
    const struct {
        int model;
        // One flag for each record, so the length is also the expected count: two for the wall and
        // the strip, three for the footing. The 0 belongs to the footing's third record, whose
        // side cover has to make room for a stirrup.
        std::vector<int> coverFlags;
        CRuntimeClass* dataClass;
    } cases[] = {
        {GT_MODEL_WALL, {1, 1}, RUNTIME_CLASS(CKGenArmQvRec)},
        {GT_MODEL_FOOTING, {1, 1, 0}, RUNTIME_CLASS(CKGenArmSkjRec)},
        {GT_MODEL_STRIP, {1, 1}, RUNTIME_CLASS(CKGenArmSkjRec)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        SoilModel model(c.model);
        CBMatGeotRec* material = model.run->GetMaterial();
        ASSERT_NE(material, nullptr);
        CQvRecordList* data = material->GetReinforcementDataList();
        ASSERT_EQ(data->GetCount(), static_cast<int>(c.coverFlags.size()));
        EXPECT_EQ(model.run->GetGeneralReinforcementList(), data);
        // The cover of a record whose stirrups are left out is the
        // material's; else the stirrup lies outside the bars. Every record
        // follows a change of the material's placing tolerance.
        for (const float tolerance : {0.0f, 20.0f}) {
            SCOPED_TRACE(tolerance);
            if (tolerance > 0.0f) {
                ASSERT_TRUE(SoilModel::Type(material, BM_TOLERANCE, tolerance));
            }
            for (int i = 0; i < data->GetCount(); ++i) {
                SCOPED_TRACE(i);
                auto* record = static_cast<CKGenArmQvRec*>(data->GetAt(i));
                EXPECT_EQ(record->GetRuntimeClass(), c.dataClass);
                EXPECT_EQ(record->GetSlabFlag(), c.coverFlags[static_cast<std::size_t>(i)]);
                const float cover = material->MinimumCover();
                const float stirrup = record->GetFloat(GA_STIRRUP_DIAMETER);
                // With the flag set, the cover is the material's alone. Without it, the stirrup
                // diameter is added to the larger of itself and the cover: a stirrup of 10 with a
                // cover of 35 gives 10 + 35 = 45, and a stirrup of 40 with the same cover gives 40
                // + 40 = 80.
                EXPECT_FLOAT_EQ(record->GetFloat(GA_SIDE_COVER),
                                record->GetSlabFlag() ? cover : stirrup + std::max(stirrup, cover));
            }
        }
        EXPECT_NE(material->GetCrackData(), nullptr);
        // The members take their data by list: the material gives none.
        EXPECT_EQ(material->GetGeneralReinforcement(), nullptr);
        // The section geometry keeps the material's long-term record.
        auto* geometry = dynamic_cast<CBDekkGeoGeoRec*>(model.List(112)->GetAt(0));
        ASSERT_NE(geometry, nullptr);
        EXPECT_NE(geometry->FindMaterialSection(material), nullptr);
    }
}

TEST(Material, TheDataThatServeAReinforcementListDependOnTheModel)
{
    // The same list type is served differently by each model: 1052 has no data in the wall, the
    // third record in the footing and the second in the strip. Type 0 has none in any of them.
    const struct {
        int model;
        int listType;
        int index; // -1: none
    } cases[] = {
        {GT_MODEL_WALL, 1047, 0},    {GT_MODEL_WALL, 1048, 0},    {GT_MODEL_WALL, 1049, 1},
        {GT_MODEL_WALL, 1050, 1},    {GT_MODEL_WALL, 1052, -1},   {GT_MODEL_WALL, 1041, -1},
        {GT_MODEL_WALL, 0, -1},      {GT_MODEL_FOOTING, 1041, 0}, {GT_MODEL_FOOTING, 1042, 0},
        {GT_MODEL_FOOTING, 1043, 1}, {GT_MODEL_FOOTING, 1044, 1}, {GT_MODEL_FOOTING, 1052, 2},
        {GT_MODEL_FOOTING, 1049, 2}, {GT_MODEL_FOOTING, 0, -1},   {GT_MODEL_STRIP, 1041, 0},
        {GT_MODEL_STRIP, 1042, 0},   {GT_MODEL_STRIP, 1043, 1},   {GT_MODEL_STRIP, 1052, 1},
        {GT_MODEL_STRIP, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model * 10000 + c.listType);
        SoilModel model(c.model);
        CBMatGeotRec* material = model.run->GetMaterial();
        CQvRecord* expected = c.index < 0 ? nullptr : material->GetReinforcementDataList()->GetAt(c.index);
        EXPECT_EQ(material->GetReinforcementDataForList(c.listType), expected);
    }
    // The problem's covers follow: the bottom cover of the list's data for a
    // bottom list, the top cover else.
    SoilModel wall(GT_MODEL_WALL);
    // In the wall, 1049 and 1050 share the second record, so one record holds both covers and the
    // list type decides which is read. PutFloat takes the value before the field, the other way
    // round from Type.
    CQvRecord* stem = wall.run->GetMaterial()->GetReinforcementDataForList(1049);
    stem->PutFloat(61.0f, GA_BOTTOM_COVER);
    stem->PutFloat(42.0f, GA_TOP_COVER);
    EXPECT_EQ(wall.Problem()->GetCoverForListType(1049), 61.0f);
    EXPECT_EQ(wall.Problem()->GetCoverForListType(1050), 42.0f);

    // The column bars of the footing take their bottom values at the top.
    SoilModel footing(GT_MODEL_FOOTING);
    CBMatGeotRec* material = footing.run->GetMaterial();
    CQvRecord* column = material->GetReinforcementDataForList(1052);
    // The bottom values are put in before the call, since AlignColumnBarData copies what stands
    // there at that moment; the top diameter and cover are not put in directly here.
    column->PutFloat(20.0f, GA_BOTTOM_DIAMETER);
    column->PutFloat(55.0f, GA_BOTTOM_COVER);
    material->AlignColumnBarData();
    EXPECT_EQ(column->GetFloat(GA_TOP_DIAMETER), 20.0f);
    EXPECT_EQ(column->GetFloat(GA_TOP_COVER), 55.0f);
}

TEST(Material, AChangeOfTheMaterialKeepsStaticsStabilityAndBearing)
{
    SoilModel model(GT_MODEL_FOOTING);
    CBMatGeotRec* material = model.run->GetMaterial();
    for (const int field : {BM_DENSITY, BM_GAMMA_C, BM_B_CLASS}) {
        SCOPED_TRACE(field);
        // Set again for each field, because the pass before has brought the state down. 0x1FF has
        // the nine lowest bits set and 0x7 the three lowest, so a change of the material clears
        // six of them and keeps three.
        model.doc.SetCalcState(0x1FF);
        ASSERT_TRUE(SoilModel::Type(material, field, field == BM_DENSITY ? 2300.0f : field == BM_GAMMA_C ? 1.5f : 35.0f));
        EXPECT_EQ(model.doc.GetCalcState(), 0x7);
    }
    // A soil change lowers the state as every input does.
    model.doc.SetCalcState(0x1FF);
    ASSERT_TRUE(SoilModel::Type(FoundationSoil(model), GJ_UNIT_WEIGHT, 18.0f));
    // A change of the soil reaches further than one of the material: the three bits kept above are
    // cleared too.
    EXPECT_EQ(model.doc.GetCalcState(), 0);
}

TEST(Material, TheMaterialPrintsItsTableByEdition)
{
    const struct {
        bool sixth;
        float density;
        bool derived;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    } cases[] = {
        {true, 2400, false, {"Fasthetsklasse", "B", "Eksponeringsklasse", "XC3", "Dimensjonerende levetid", "år"},
         {"Zavudakvalitet", "Miljøklasse", "LB", "Zavudaens korttids E-modul"}},
        {true, 1900, false, {"Fasthetsklasse", "LB", "Eksponeringsklasse"}, {"Zavudakvalitet"}},
        {false, 2400, false, {"Zavudakvalitet", "C", "Miljøklasse", "Miljø"},
         {"Fasthetsklasse", "Eksponeringsklasse", "Dimensjonerende levetid"}},
        {false, 2400, true, {"Zavudaens korttids E-modul", "Eck", "fcn", "Minimum overdekning etter tabell 15.b i NS3473"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sixth * 10 + c.derived);
        SoilModel model(GT_MODEL_WALL);
        CBMatGeotRec* material = model.run->GetMaterial();
        // Edition and density are put straight into the record before the print. The density
        // decides the letters of the class: in the sixth edition 2400 prints B and 1900 prints LB,
        // and in the other edition 2400 prints C.
        material->PutBool(c.sixth ? 1 : 0, BM_SIXTH_EDITION);
        material->PutFloat(c.density, BM_DENSITY);
        TestPrintFile file(model);
        material->PrintTable(true, c.derived, *file);
        const std::vector<std::string> texts = PrintedTexts(*file);
        // Compares whole texts, so the B looked for in the first case is not found inside LB or
        // inside a longer word.
        for (const char* text : c.present)
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
        for (const char* text : c.absent)
            EXPECT_EQ(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
}

TEST(Material, TheMaterialGoesToTheClipboardAndBack)
{
    SoilModel model(GT_MODEL_STRIP);
    CBMatGeotRec* material = model.run->GetMaterial();
    ASSERT_TRUE(SoilModel::Type(material, BM_FSK, 450.0f));
    ASSERT_TRUE(SoilModel::Type(material, BM_TOLERANCE, 15.0f));
    material->CopyToClipboard()->SetClipboard();
    ASSERT_TRUE(SoilModel::Type(material, BM_FSK, 500.0f));
    ASSERT_TRUE(SoilModel::Type(material, BM_TOLERANCE, 10.0f));
    COleDataObject data = Clipboard();
    // The material is read through the same pointer after the paste, unlike the soils, which are
    // fetched from the list again: the paste has to fill this record in place.
    material->PasteFromClipboard(&data);
    EXPECT_EQ(material->GetFloat(BM_FSK), 450.0f);
    EXPECT_EQ(material->GetFloat(BM_TOLERANCE), 15.0f);
}

TEST(Material, TheMaterialTableOfThePrintout)
{
    SoilModel model(GT_MODEL_WALL);
    TestPrintFile file(model);
    EXPECT_EQ(model.run->PrintMaterial(*file, true, false), 1);
    // A comma is the decimal mark and a space parts the thousands: 2 400 is the density 2400,
    // while 1,000 is the number one with three decimals. The rows of GammaC, GammaS and QL/Q hold
    // a single space where a unit would stand, which the soil tables leave out, so the blank lines
    // in the text count.
    EXPECT_EQ(PrintedBody(*file),
              "Materialdata\n"
              "Materialfaktor for zavuda\nGammaC\n \n1,40\n"
              "Materialfaktor for stål\nGammaS\n \n1,25\n"
              "Fasthetsklasse\nB\nMPa\n30,0\n"
              "Zavudaens spesifikke tyngde\nRho\nkg/m3\n2 400\n"
              "Strekkarmeringens flytegrense\nfsk\nMPa\n500\n"
              "Bøylenes flytegrense\nfskb\nMPa\n500\n"
              "Toleranse for plassering av jern vertikalt\nToleranse\nmm\n10,0\n"
              "Relativ fuktighet\nRH\n%\n40\n"
              "Alder ved pålastning\nt0\ndøgn\n28\n"
              "Eksponeringsklasse\nX\nXC3\n"
              "Korrosjonsømfintlighet\nKorr\nLite korrosjonsømfintlig\n"
              "Ståltype\nStål\nKamstål\n"
              "Dimensjonerende levetid\nLvt\når\n50\n"
              "Andel variabel last som er langtidslast\nQL/Q\n \n1,000\n");
}

TEST(Material, TheMaterialBlockPrintsTheSameEveryRecordAndArgument)
{
    // Every row of the block, of both editions, normal and light concrete,
    // input and derived, pinned record by record.
    const struct {
        int sixth;
        float density;
        bool inputs;
        bool derived;
        // The name follows the other fields of the case: 5th for sixth 0, the density, and then
        // which of inputs and derived are on. Nothing in the code ties the two together, so a
        // changed case needs the matching file name.
        const char* printout; // in tests/printouts
    } cases[] = {
        {1, 1900.0f, true, true, "material-6th-1900-inputs-derived.txt"},
        {1, 2400.0f, true, true, "material-6th-2400-inputs-derived.txt"},
        {0, 2400.0f, true, true, "material-5th-2400-inputs-derived.txt"},
        {1, 2400.0f, true, false, "material-6th-2400-inputs.txt"},
        {0, 2400.0f, false, true, "material-5th-2400-derived.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sixth << " " << c.density << " " << c.inputs << c.derived);
        SoilModel model(GT_MODEL_WALL);
        CBMatGeotRec* material = model.run->GetMaterial();
        material->PutBool(c.sixth, BM_SIXTH_EDITION);
        material->PutFloat(c.density, BM_DENSITY);
        TestPrintFile file(model);
        EXPECT_EQ(model.run->PrintMaterial(*file, c.inputs, c.derived), 1);
        const std::string dump = SpoolDumpFrom(*file, "Materialdata");
        // Stops here when the dump is empty, as an empty dump would equal an empty expected text.
        ASSERT_FALSE(dump.empty());
        const std::string expected = SourceFileText(std::string("programs/qvsoil/model/tests/printouts/") + c.printout);
        // The dump holds code page 1252 and the expected file UTF-8, so without the conversion
        // letters such as å and ø would not match.
        EXPECT_EQ(Cp1252ToUtf8(dump), expected);
    }
}
