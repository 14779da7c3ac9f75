// The general reinforcement data of a material: default diameters, the
// covers from the material's requirement and the stirrups, the reactions
// to edits, the beam's flange data, and the slab flag after the fields in
// the file.
#include "ConcreteModel.h"

#include "concrete/members/CKFlensQvRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/CRissdataQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"

#include <gtest/gtest.h>

namespace {

// The material's cover requirement: minimum cover of the crack data plus
// the placing tolerance.
void SetRequirement(CBMatQvRec* material, float cover, float tolerance)
{
    material->GetCrackData()->PutFloat(cover, RD_COVER);
    material->PutFloat(tolerance, BM_TOLERANCE);
}

} // namespace

TEST(ReinforcementData, CoversFollowTheRequirementAndTheStirrups)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    CKGenArmQvRec* data = material->GetGeneralReinforcement();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetMaterial(), material);
    // A beam: bottom and top 16, stirrups 10; 25 + 10 required:
    // a = 10 + max(10, 35) = 45.
    EXPECT_EQ(data->GetSlabFlag(), 0);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_DIAMETER), 16.0f);
    EXPECT_EQ(data->GetFloat(GA_TOP_DIAMETER), 16.0f);
    EXPECT_EQ(data->GetFloat(GA_STIRRUP_DIAMETER), 10.0f);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 45.0f);
    EXPECT_EQ(data->GetFloat(GA_TOP_COVER), 45.0f);
    EXPECT_EQ(data->GetFloat(GA_SIDE_COVER), 45.0f);
    EXPECT_FLOAT_EQ(data->BarCentreDistance(true), 53.0f);
    EXPECT_FLOAT_EQ(data->BottomStirrupCover(), 35.0f);
    EXPECT_FLOAT_EQ(material->GetBarCentreDepthSum(), 106.0f);

    // Stirrups of 40 and a requirement of 30: a = 40 + 40 = 80.
    SetRequirement(material, 20.0f, 10.0f);
    ASSERT_TRUE(data->SetFloat(40.0f, kTyped, nullptr, GA_STIRRUP_DIAMETER));
    EXPECT_EQ(data->GetFloat(GA_SIDE_COVER), 80.0f);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 80.0f);

    // A slab with the same material: a = 35 without stirrups; a bottom bar
    // of 40 sets its own cover.
    SetRequirement(material, 25.0f, 10.0f);
    data->SetCoverFlag(1);
    EXPECT_EQ(data->GetSlabFlag(), 1);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_DIAMETER), 12.0f);
    EXPECT_EQ(data->GetFloat(GA_TOP_DIAMETER), 12.0f);
    EXPECT_EQ(data->GetFloat(GA_STIRRUP_DIAMETER), 0.0f);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 35.0f);
    data->PutFloat(40.0f, GA_BOTTOM_DIAMETER);
    data->ComputeCovers(material);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 40.0f);
    EXPECT_EQ(data->GetFloat(GA_TOP_COVER), 35.0f);
    EXPECT_EQ(data->GetFloat(GA_SIDE_COVER), 35.0f);
    data->SetCoverFlag(0);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 45.0f);
}

TEST(ReinforcementData, TypedCoversStayUntilTheNextRecomputation)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    CKGenArmQvRec* data = material->GetGeneralReinforcement();
    ASSERT_TRUE(data->SetFloat(60.0f, kTyped, nullptr, GA_BOTTOM_COVER));
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 60.0f);
    ASSERT_TRUE(data->SetFloat(20.0f, kTyped, nullptr, GA_BOTTOM_DIAMETER));
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 60.0f);
    // A diameter above the cover raises the cover to it.
    ASSERT_TRUE(data->SetFloat(50.0f, kTyped, nullptr, GA_TOP_DIAMETER));
    EXPECT_EQ(data->GetFloat(GA_TOP_COVER), 50.0f);
    // The material's next request for covers computes them again.
    ASSERT_TRUE(model.Type(material, BM_TOLERANCE, 10.0f + 5.0f));
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 50.0f);
    EXPECT_EQ(data->GetFloat(GA_TOP_COVER), 50.0f);
    EXPECT_EQ(data->GetFloat(GA_SIDE_COVER), 50.0f);
}

TEST(ReinforcementData, BeamDataAddTheFlange)
{
    ConcreteModel model;
    CBMatQvRec* material = model.Material();
    CQvRecordList* list = material->GetReinforcementDataList();
    list->RemoveAll();
    auto* beam = new CKGenArmBjeQvRec;
    list->AddTail(beam);
    EXPECT_EQ(beam->GetFloat(GA_FLANGE_DIAMETER), 12.0f);
    EXPECT_EQ(beam->GetFloat(GA_FLANGE_COVER), 35.0f);
    EXPECT_EQ(beam->GetFloat(GA_SIDE_COVER), 45.0f);
    EXPECT_FALSE(beam->KeepsTopBarsInWeb());
    EXPECT_FALSE(beam->FlangeInCrackCheck());
    beam->PutBool(0, GA_TOP_BARS_IN_FLANGE);
    beam->PutBool(1, GA_FLANGE_IN_CRACK_CHECK);
    EXPECT_TRUE(beam->KeepsTopBarsInWeb());
    EXPECT_TRUE(beam->FlangeInCrackCheck());
    // Older files lack the flange fields; newer than the program are refused.
    struct Case {
        int version;
        int accepted;
        bool flange;
    };
    for (const Case c : {Case{612, 1, false}, Case{613, 1, true}, Case{QV_PROGRAM_VERSION + 1, 0, true}}) {
        model.doc.m_nDataVersion = c.version;
        int flags = 0;
        EXPECT_EQ(beam->GetFileFormatFlags(flags), c.accepted) << c.version;
        EXPECT_EQ(beam->IsFieldInFile(GA_FLANGE_DIAMETER), c.flange) << c.version;
        EXPECT_EQ(beam->IsFieldInFile(GA_FLANGE_IN_CRACK_CHECK), c.flange) << c.version;
        EXPECT_TRUE(beam->IsFieldInFile(GA_BOTTOM_COVER));
    }
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}

TEST(ReinforcementData, SlabFlagFollowsTheFieldsInTheFile)
{
    ConcreteModel model;
    CKGenArmQvRec* data = model.Material()->GetGeneralReinforcement();
    data->SetCoverFlag(1);
    const std::vector<BYTE> saved = StoreRecord(*data, model.doc);
    // The flag is the file's last four bytes.
    ASSERT_GE(saved.size(), 4u);
    EXPECT_EQ(std::vector<BYTE>(saved.end() - 4, saved.end()), (std::vector<BYTE>{1, 0, 0, 0}));

    CKGenArmQvRec copy;
    copy.SetDocument(&model.doc);
    {
        CMemFile file(saved.data(), static_cast<UINT>(saved.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &model.doc;
        copy.Serialize(ar);
    }
    EXPECT_EQ(copy.GetSlabFlag(), 1);
    EXPECT_EQ(copy.GetFloat(GA_BOTTOM_COVER), data->GetFloat(GA_BOTTOM_COVER));
    EXPECT_EQ(StoreRecord(copy, model.doc), saved);

    // Files of the oldest format hold the flag in two bytes.
    std::vector<BYTE> oldest(saved.begin(), saved.end() - 4);
    oldest.insert(oldest.end(), {1, 0});
    model.doc.m_nDataVersion = 0;
    CKGenArmQvRec old;
    old.SetDocument(&model.doc);
    {
        CMemFile file(oldest.data(), static_cast<UINT>(oldest.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &model.doc;
        old.Serialize(ar);
    }
    EXPECT_EQ(old.GetSlabFlag(), 1);

    // A file the document refuses to read raises the bad-schema exception.
    model.doc.m_nDataVersion = -1;
    CKGenArmQvRec refused;
    refused.SetDocument(&model.doc);
    CMemFile file(saved.data(), static_cast<UINT>(saved.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = &model.doc;
    try {
        refused.Serialize(ar);
        ADD_FAILURE() << "read";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}

TEST(ReinforcementData, FlangeRecordOfAConcreteBar)
{
    ConcreteModel model;
    CStavQvElem* span = model.AppendSpan(6, 6000.0f);
    CQvRecordList* flanges = *span->GetChildList(CM_LIST_FLANGES);
    ASSERT_NE(flanges, nullptr);
    auto* flange = dynamic_cast<CKFlensQvRec*>(flanges->GetRecordAt(flanges->AddTail(nullptr)));
    ASSERT_NE(flange, nullptr);
    flange->PutFloat(1200.0f, FL_VALUE);
    EXPECT_EQ(flange->GetValue(), 1200.0f);
    EXPECT_EQ(flange->IsFlangeInUse(), 0);
}
