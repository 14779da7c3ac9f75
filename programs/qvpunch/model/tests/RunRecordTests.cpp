// The run record of a punching document: a new document's records, the
// default records made once, the lists it makes by record-type id and the
// records of its own lists, the administrator of the plate, the program's
// formats of the record kinds, and the accessors of the model's parts.
#include "PunchModel.h"

#include "concrete/members/CBToveisTGQvRec.h"
#include "concrete/members/CBTArmNodvStrekk.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmNodvSkjaer.h"
#include "concrete/plates/CBTArmSGjRec.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "concrete/plates/CTGPResult.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/CAAStavGjen.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CBTMinArmSkGjRec.h"
#include "programs/qvpunch/model/CGjenUtsRec.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <memory>

TEST(RunRecord, ANewDocumentHoldsItsDefaultRecords)
{
    PunchModel m;
    ASSERT_NE(m.run->GetPrintContents(), nullptr);
    ASSERT_NE(m.run->GetMaterial(), nullptr);
    ASSERT_NE(m.run->GetSectionGeometry(), nullptr);
    ASSERT_NE(m.Plate(), nullptr);
    EXPECT_NE(dynamic_cast<CBToveisTGQvRec*>(m.run->GetSectionGeometry()), nullptr);
    for (const int typeId : {int{QP_LIST_PRINT}, int{ST_LIST_MATERIALS}, int{ST_LIST_SECTION_GEOMETRIES}, int{ST_LIST_SPANS}})
        EXPECT_EQ((*m.run->GetChildList(typeId))->GetCount(), 1) << typeId;

    // The material: bent-up bars of 16 at 45 degrees, and the cover flag.
    CKGenArmSkjRec* data = m.run->GetPunchingData();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->GetFloat(GS_PUNCHING_DIAMETER), 16.0f);
    EXPECT_FLOAT_EQ(data->GetFloat(GS_PUNCHING_ANGLE), 45.0f);
    EXPECT_EQ(data->GetInt(GS_SINGLE_LEG), 1);
    EXPECT_FALSE(m.run->UsesStirrups());
    EXPECT_NEAR(m.run->GetMaterial()->GetFloat(BM_FTN), 1.80, 0.005);
    EXPECT_NE(m.run->GetSectionMaterial(), nullptr);

    // The plate: the material, its plate model object with the load area,
    // and a base section at 0 in both lists 113 on the section geometry.
    CBPlate* plate = m.Plate();
    EXPECT_EQ(plate->GetRecordPtr(SB_MATERIAL), m.run->GetMaterial());
    EXPECT_NE(dynamic_cast<CAAStavGjen*>(plate->GetAdministrator()), nullptr);
    CStatGjenPlate* model = m.Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(plate->GetList(ST_LIST_COMPANION)->GetCount(), 1);
    EXPECT_EQ(model->GetLoadAreas()->GetCount(), 1);
    ASSERT_NE(m.LoadArea()->GetShape(), nullptr);
    for (CQvRecordList* sections : {plate->GetStations(), model->GetSections()}) {
        ASSERT_EQ(sections->GetCount(), 1);
        auto* base = dynamic_cast<CBPlateTverr*>(sections->GetAt(0));
        ASSERT_NE(base, nullptr);
        EXPECT_FLOAT_EQ(base->GetPosition(), 0.0f);
        EXPECT_EQ(base->GetRecordPtr(TV_GEOMETRY), m.run->GetSectionGeometry());
    }
    EXPECT_EQ(model->GetDiagonalSections()->GetCount(), 0);
    EXPECT_FALSE(m.run->HasObliqueFailureLine());
}

TEST(RunRecord, DefaultRecordsAreMadeOnce)
{
    PunchModel m;
    CBPlate* plate = m.Plate();
    m.run->GetPunchingData()->SetCoverFlag(0);
    m.run->CreateDefaultRecords();
    for (const int typeId : {int{QP_LIST_PRINT}, int{ST_LIST_MATERIALS}, int{ST_LIST_SECTION_GEOMETRIES}, int{ST_LIST_SPANS}})
        EXPECT_EQ((*m.run->GetChildList(typeId))->GetCount(), 1) << typeId;
    EXPECT_EQ(m.Plate(), plate);
    EXPECT_EQ(plate->GetList(ST_LIST_COMPANION)->GetCount(), 1);
    EXPECT_EQ(m.Model()->GetLoadAreas()->GetCount(), 1);
    EXPECT_EQ(plate->GetStations()->GetCount(), 1);
    EXPECT_EQ(m.Model()->GetSections()->GetCount(), 1);
    // Only the cover flag is set again.
    EXPECT_EQ(m.run->GetPunchingData()->GetSlabFlag(), 1);
}
