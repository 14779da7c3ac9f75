// The concrete records in the document file: a model with every kind of
// material, geometry, bar, section and reinforcement record reads back with
// its values and writes the same bytes again.
#include "ConcreteModel.h"

#include "concrete/members/CBBjelkeTverr.h"
#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBBjeTGQvRec.h"
#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmSSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBTMinArmBjelkeRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/CEnkMinRec.h"
#include "concrete/members/CKFlensQvRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/CKLArmBQvRec.h"
#include "concrete/members/CKLArmSQvListe.h"
#include "concrete/members/CKLArmSQvRec.h"
#include "concrete/members/CMinArmBjeRec.h"
#include "concrete/members/CMinArmDekRec.h"
#include "concrete/members/CRissdataQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteListTypes.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

namespace {

// Passing nullptr leaves it to the list to create a record of its own kind, and the position
// AddTail returns leads back to it. Callers cast the result to the kind they expect from that
// list.
CQvRecord* Append(CQvRecordList* list)
{
    return list->GetRecordAt(list->AddTail(nullptr));
}

// Every kind of the library's records, with values of their own.
void BuildModel(ConcreteModel& model)
{
    // The order of the calls below fixes the indices the test reads by: this material is record 0
    // and the light one record 1. Both must exist before the creep value is typed, because a
    // geometry holds one section record per material.
    CBMatQvRec* material = model.Material();
    ConcreteModel::Type(material, BM_B_CLASS, 35.0f);
    ConcreteModel::TypeInt(material, BM_EXPOSURE, 7);
    material->GetCrackData()->PutFloat(0.25f, RD_USER_CRACK_WIDTH);
    CBMatQvRec* light = model.AddMaterial();
    ConcreteModel::Type(light, BM_DENSITY, 1800.0f);
    CQvRecordList* data = light->GetReinforcementDataList();
    // The list is emptied first so that the beam record becomes the material's general
    // reinforcement, which the test later casts to CKGenArmBjeQvRec.
    data->RemoveAll();
    auto* beamData = new CKGenArmBjeQvRec;
    data->AddTail(beamData);
    beamData->PutBool(1, GA_FLANGE_IN_CRACK_CHECK);
    beamData->SetCoverFlag(1);

    // Indices count from zero, so Geometry(4) is kind 5, Geometry(6) is kind 7 and the eighth
    // record, index 7, is kind 11.
    for (const int kind : {1, 2, 3, 4, 5, 6, 7, 11})
        model.AddGeometry(kind);
    ConcreteModel::Type(model.Geometry(4), RT_WIDTH, 350.0f);
    ConcreteModel::Type(model.Geometry(5), TT_LEFT_FLANGE, 400.0f);
    auto* polygon = dynamic_cast<CBVBjeTGQvRec*>(model.Geometry(6));
    for (const auto& [z, y] : {std::pair{0.0f, 0.0f}, {350.0f, 0.0f}, {350.0f, 700.0f}, {0.0f, 700.0f}}) {
        CQvRecord* point = Append(polygon->GetPoints());
        point->PutFloat(z, PT_Z);
        point->PutFloat(y, PT_Y);
    }
    // The corners above form a rectangle of 350 by 700. Moving the last one from z 0 to 10 cuts
    // off a triangle, so the area becomes 245000 - 10 * 700 / 2 = 241500, which tells the polygon
    // from a plain rectangle.
    ConcreteModel::Type(polygon->GetPoints()->GetAt(3), PT_Z, 10.0f);
    // The bar diameter goes in before the minimum reinforcement is computed. The test later
    // expects 2 bottom bars in this record, a number nothing here puts directly.
    dynamic_cast<CBBjeTGQvRec*>(model.Geometry(4))->GetBeamMinimum()->SetBottomBarDiameter(16.0f);
    model.Geometry(4)->ComputeMinimumReinforcement(0);
    dynamic_cast<CBDekkTGQvRec*>(model.Geometry(2))->GetSlabMinimum()->SetBottomBarDiameter(10.0f);
    model.Geometry(2)->ComputeMinimumReinforcement(0);
    ConcreteModel::Type(model.Geometry(4)->FindMaterialSection(material), MS_CREEP, 1.75f);

    for (const int kind : {1, 2, 3, 4, 5, 6, 7}) {
        // Lengths run from 3500 for kind 1 to 6500 for kind 7. The sections must be generated
        // before any bars are placed, since placing fills the bar lists of the stations.
        CStavQvElem* span = model.AppendSpan(kind, 3000.0f + 500.0f * kind);
        span->GenerateSections(1000.0f);
        Append(*span->GetChildList(CM_LIST_FLANGES))->PutFloat(800.0f, FL_VALUE);
        for (const int typeId : {CM_LIST_BOTTOM_BAR_DATA, CM_LIST_TOP_BAR_DATA, CM_LIST_FLANGE_BAR_DATA}) {
            CQvRecordList* list = *span->GetChildList(typeId);
            // Not every kind of span need have all three lists; a missing one shows as null and is
            // passed over.
            if (!list)
                continue;
            auto* bars = dynamic_cast<CKLArmSQvRec*>(Append(list));
            // The diameter depends on the list, so bars that end up in the wrong list show. The
            // flange list's id is two above the bottom list's, which gives 16 + 2 = 18.
            bars->PutFloat(static_cast<float>(16 + typeId - CM_LIST_BOTTOM_BAR_DATA), LS_DIAMETER);
            bars->PutInt(3, LS_BARS);
            bars->PutFloat(45.0f, LS_COVER);
            bars->PutFloat(150.0f, LS_SPACING);
            bars->PutFloat(0.0f, LS_START);
            bars->PutFloat(2000.0f, LS_END);
            bars->PutFloat(0.3f, LS_START_FACTOR);
            // Placing comes last because it carries the values set above into the stations between
            // start and end. Later changes to this record would need another call.
            bars->PlaceInSections();
        }
        if (CQvRecordList* stirrups = *span->GetChildList(CM_LIST_STIRRUP_DATA)) {
            auto* record = dynamic_cast<CKLArmBQvRec*>(Append(stirrups));
            record->PutFloat(10.0f, LB_DIAMETER);
            record->PutInt(4, LB_LEGS);
            record->PutFloat(250.0f, LB_SPACING);
            record->PutFloat(5000.0f, LB_END);
            record->PlaceInSections();
        }
        // The casts pick out the stations of the right class, so spans with other sections are
        // left as they are.
        if (auto* section = dynamic_cast<CZavudaTverr*>(span->GetStation(1)))
            section->GetMinReinforcement()->SetBottomBarDiameter(20.0f);
        if (auto* section = dynamic_cast<CBDekBjeTverr*>(span->GetStation(2))) {
            // Created here instead of through Append, so that the list holds a record of this
            // particular class and reading has to restore the class as well as the values.
            auto* circle = new CBTArmSSQvRec;
            section->GetBarListById(CM_LIST_REQUIRED_BOTTOM)->AddTail(circle);
            circle->PutInt(8, BA_BARS);
        }
    }
}

} // namespace

// Saves the model, reads it into a second one and saves that again. Equal bytes cover every stored
// field at once, but a field left out of both writing and reading would still pass, so selected
// values are checked as well.
TEST(ConcreteModelFile, EveryRecordReadsBackAndSavesTheSameBytes)
{
    ConcreteModel model;
    BuildModel(model);
    const std::vector<BYTE> saved = StoreRecord(*model.run, model.doc);

    ReadConcreteModel read(saved);
    EXPECT_EQ(StoreRecord(*read.run, read.doc), saved);

    // A few values of each kind come back.
    auto* material = dynamic_cast<CBMatQvRec*>(read.run->GetMaterials()->GetAt(0));
    ASSERT_NE(material, nullptr);
    // BuildModel types only the strength class, not this value. Comparing the text without
    // decimals keeps float rounding out of the check.
    EXPECT_EQ(Printed(material->GetFloat(BM_ECK), 0), "27602");
    EXPECT_EQ(material->GetInt(BM_EXPOSURE), 7);
    EXPECT_EQ(material->GetCrackData()->GetFloat(RD_USER_CRACK_WIDTH), 0.25f);
    // A new material starts with a side cover of 45; the edits in BuildModel raised it to 60, and
    // the raised value must survive the file.
    EXPECT_EQ(material->GetGeneralReinforcement()->GetFloat(GA_SIDE_COVER), 60.0f);
    auto* light = dynamic_cast<CBMatQvRec*>(read.run->GetMaterials()->GetAt(1));
    auto* beamData = dynamic_cast<CKGenArmBjeQvRec*>(light->GetGeneralReinforcement());
    ASSERT_NE(beamData, nullptr);
    EXPECT_EQ(beamData->GetSlabFlag(), 1);
    EXPECT_TRUE(beamData->FlangeInCrackCheck());
    EXPECT_STREQ(light->GetStrengthClassSymbol(), "LB");

    CQvRecordList* geometries = read.run->GetSectionGeometries();
    ASSERT_EQ(geometries->GetCount(), 8);
    auto* rectangle = dynamic_cast<CBetTGQvRec*>(geometries->GetAt(4));
    // Only the width of 350 was typed; the height of 600 is the one the geometry was created with.
    EXPECT_NEAR(rectangle->GetArea(), 350.0 * 600.0, 1e-6);
    EXPECT_EQ(rectangle->GetMaterialSections()->GetCount(), 2);
    EXPECT_FLOAT_EQ(rectangle->FindMaterialSection(material)->GetCreep(), 1.75f);
    // Compares pointers: the section must refer to the material object of the model just read, not
    // merely to one with equal values.
    EXPECT_EQ(rectangle->FindMaterialSection(light)->GetMaterial(), light);
    EXPECT_EQ(dynamic_cast<CBBjeTGQvRec*>(rectangle)->GetBeamMinimum()->GetInt(MB_BOTTOM_BARS), 2);
    auto* tbeam = dynamic_cast<CBTBjeTGQvRec*>(geometries->GetAt(5));
    EXPECT_EQ(tbeam->GetLeftFlange(), 400.0f);
    // Of the 700 at this height, 400 is the typed left flange.
    EXPECT_DOUBLE_EQ(tbeam->WidthAt(590.0), 700.0);
    auto* polygon = dynamic_cast<CBVBjeTGQvRec*>(geometries->GetAt(6));
    EXPECT_EQ(polygon->GetPoints()->GetCount(), 4);
    EXPECT_NEAR(polygon->GetArea(), 350.0 * 700.0 - 10.0 * 700.0 / 2.0, 1e-6);

    // Index 5 is the span of kind 6, which has a flange bar list.
    auto* tspan = dynamic_cast<CStavQvElem*>(read.run->GetSpans()->GetAt(5));
    ASSERT_NE(tspan, nullptr);
    auto* flangeData = dynamic_cast<CKLArmSQvListe*>(*tspan->GetChildList(CM_LIST_FLANGE_BAR_DATA));
    EXPECT_EQ(flangeData->GetFlangeFlag(), 1);
    EXPECT_EQ(dynamic_cast<CKLArmSQvRec*>(flangeData->GetAt(0))->GetFlangeFlag(), 1);
    auto* section = dynamic_cast<CBBjelkeTverr*>(tspan->GetStation(1));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetBarListById(CM_LIST_GIVEN_TOP)->GetFaceFlag(), 0);
    CBTArmStrekk* flange = section->GetBarListById(CM_LIST_GIVEN_FLANGE);
    // The bars run from 0 to 2000, so station 1 gets one record. The count is asserted before the
    // record is fetched.
    ASSERT_EQ(flange->GetCount(), 1);
    EXPECT_EQ(flange->GetFlangeFlag(), 1);
    EXPECT_EQ(flange->GetAt(0)->GetFloat(BA_DIAMETER), 18.0f);
    // At the start of the bars their start governs the anchorage.
    auto* first = dynamic_cast<CBBjelkeTverr*>(tspan->GetStation(0));
    EXPECT_EQ(first->GetBarListById(CM_LIST_GIVEN_BOTTOM)->GetAt(0)->GetFloat(BA_ANCHORAGE_FACTOR), 0.3f);
    EXPECT_EQ(section->GetStirrupList(CM_LIST_GIVEN_STIRRUPS)->GetAt(0)->GetInt(BQ_LEGS), 4);
    EXPECT_EQ(dynamic_cast<CBTMinArmBjelkeRec*>(section->GetMinReinforcement())->GetBottomDiameter(), 20.0f);
    EXPECT_EQ((*tspan->GetChildList(CM_LIST_FLANGES))->GetAt(0)->GetFloat(FL_VALUE), 800.0f);
    // The cast succeeds only if the file kept the record's class.
    auto* circle = dynamic_cast<CBTArmSSQvRec*>(
        dynamic_cast<CBDekBjeTverr*>(tspan->GetStation(2))->GetBarListById(CM_LIST_REQUIRED_BOTTOM)->GetAt(0));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetInt(BA_BARS), 8);
}

// Fields are addressed by plain index here, integers at 0 and 2 and floats at 1 and 3. The floats
// have exact binary values, so they can be compared for equality.
TEST(ConcreteModelFile, SimpleMinimumRecordReadsBack)
{
    ConcreteModel model;
    CEnkMinRec record;
    record.PutInt(3840, 0);
    record.PutFloat(1250.0f, 1);
    record.PutInt(2, 2);
    record.PutFloat(412.5f, 3);
    const std::vector<BYTE> saved = StoreRecord(record, model.doc);
    CEnkMinRec copy;
    {
        // The inner block closes the archive before the copy is examined, and the archive,
        // declared last, is destroyed before the file it reads from. The document is set before
        // Serialize because it carries the data version.
        CMemFile file(saved.data(), static_cast<UINT>(saved.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &model.doc;
        copy.Serialize(ar);
    }
    EXPECT_EQ(copy.GetInt(0), 3840);
    EXPECT_EQ(copy.GetFloat(1), 1250.0f);
    EXPECT_EQ(copy.GetInt(2), 2);
    EXPECT_EQ(copy.GetFloat(3), 412.5f);
    EXPECT_EQ(StoreRecord(copy, model.doc), saved);
}
