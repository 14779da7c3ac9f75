// A beam section that copies another section: from a section that is not a
// beam's, its capacity sections are of the beam's own class with the values
// copied.
#include "ConcreteModel.h"

#include "concrete/members/CBBjelkeTverr.h"
#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CTKapBDSnittRec.h"
#include "concrete/members/CTTorBDSnittRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteListTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

namespace {

CZavudaTverr* FirstSection(CStavQvElem* span)
{
    span->GenerateSections(1000.0f);
    return dynamic_cast<CZavudaTverr*>(span->GetStation(0));
}

CQvRecordList* CapacitySections(CZavudaTverr* section)
{
    return section->GetList(ST_LIST_CAPACITY_SECTIONS);
}

} // namespace

TEST(ConcreteSectionCopy, ABeamSectionCopiesTheCapacitySectionsOfASlabInItsOwnClass)
{
    ConcreteModel model;
    CZavudaTverr* slab = FirstSection(model.AppendSpan(3, 4000.0f));
    CZavudaTverr* beam = FirstSection(model.AppendSpan(5, 4000.0f));
    ASSERT_NE(dynamic_cast<CBBjelkeTverr*>(beam), nullptr);
    ASSERT_EQ(dynamic_cast<CBBjelkeTverr*>(slab), nullptr);
    CQvRecordList* given = CapacitySections(slab);
    for (const float moment : {12.5f, -40.0f}) {
        CQvRecord* record = given->GetRecordAt(given->AddTail(nullptr));
        ASSERT_EQ(record->GetRuntimeClass(), RUNTIME_CLASS(CTKapBDSnittRec));
        record->PutInt(1, 1);
        record->PutFloat(moment, KS_MOMENT);
        record->PutFloat(7.5f, KS_STIRRUP_SHEAR);
        // Its result: the moment utilisation.
        static_cast<CTKapBDSnittRec*>(record)->GetResult()->PutFloat(moment / 100.0f, 1);
    }

    beam->CopyFrom(slab);
    CQvRecordList* copied = CapacitySections(beam);
    ASSERT_EQ(copied->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const CQvRecord* record = copied->GetAt(i);
        EXPECT_EQ(record->GetRuntimeClass(), RUNTIME_CLASS(CTTorBDSnittRec)) << i;
        EXPECT_EQ(record->GetFloat(KS_MOMENT), given->GetAt(i)->GetFloat(KS_MOMENT)) << i;
        EXPECT_EQ(record->GetFloat(KS_STIRRUP_SHEAR), 7.5f) << i;
        EXPECT_EQ(record->GetInt(1), 1) << i;
        // Each has a result of its own in the section, with the values of
        // the result copied.
        const CQvRecord* result = static_cast<const CTKapBDSnittRec*>(record)->GetResult();
        ASSERT_NE(result, nullptr) << i;
        EXPECT_EQ(result->GetFloat(1), given->GetAt(i)->GetFloat(KS_MOMENT) / 100.0f) << i;
        EXPECT_EQ(beam->GetList(CM_LIST_CAPACITY_RESULTS)->IndexOf(result), i) << i;
    }
    EXPECT_EQ(beam->GetList(CM_LIST_CAPACITY_RESULTS)->GetCount(), 2);
}
