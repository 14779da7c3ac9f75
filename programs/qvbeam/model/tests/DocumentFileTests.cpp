// Documents of older data versions read by the beam design program.
#include "BeamModel.h"

#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CMinArmBjeRec.h"
#include "concrete/members/CMinArmT_BjeRec.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvDeletedRecords.h"
#include "framework/model/CQvRecordInfo.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMap.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

namespace {

// A beam minimum as files up to data version 612 hold it: the plain
// library class, with 8 bytes of an earlier layout after field 5.
class COldBeamMinimum : public CMinArmBjeRec {
public:
    // Answers the plain library class, so the archive stores the record under that name and a
    // reader creates CMinArmBjeRec, not this test class.
    CRuntimeClass* GetRuntimeClass() const override { return RUNTIME_CLASS(CMinArmBjeRec); }

    // Writes bare values in the order the field map hands them out, with no field ids between
    // them. A reader can only match values to fields by walking a map of the same order.
    void Serialize(CArchive& ar) override
    {
        const CMapWordToOb& fields = GetRecordInfo()->GetFieldMap();
        WORD id = 0;
        CObject* info = nullptr;
        for (POSITION pos = fields.GetStartPosition(); pos;) {
            fields.GetNextAssoc(pos, id, info);
            if (static_cast<const CQvColInfo*>(info)->GetType() == QV_TYPE_INT)
                ar << GetInt(id);
            else
                ar << GetFloat(id);
            if (id == MB_TOP_BARS)
                ar << 0 << 0;
        }
        ar.WriteObject(nullptr); // no back-references
    }
};

} // namespace

// The list is given a plain minimum, and after reading it must hold the program's T-beam class
// with the values intact. Values that follow the 8 extra bytes would come out shifted if the
// reader did not step over them.
TEST(BeamDocumentFile, ATBeamOfAFileOfVersion612GetsTheTBeamMinimumOfTheProgram)
{
    const std::vector<BYTE> bytes = OldFile({1327, 1316}, [](BeamModel& old) {
        auto* tbeam = dynamic_cast<CBTBjeTGQvRec*>(old.AddGeometry(QB_KIND_TBEAM));
        tbeam->PutString("T1", TG_NAME);
        CQvRecordList* list = tbeam->GetBeamMinimumList();
        // Emptied first, so that the old record is the only one stored and the count of 1 below
        // refers to it.
        list->RemoveAll();
        auto* plain = new COldBeamMinimum;
        list->AddTail(plain);
        plain->PutFloat(412.5f, MB_BOTTOM_AREA);
        plain->PutInt(3, MB_BOTTOM_BARS);
        plain->PutFloat(206.0f, MB_TOP_AREA);
        plain->PutFloat(1.5f, MB_SIDE);
    });
    ReadBeamModel read(bytes, 612);
    auto* tbeam = dynamic_cast<CBTBjeTGQvRec*>(read.run->GetSectionGeometries()->GetAt(0));
    ASSERT_NE(tbeam, nullptr);
    EXPECT_EQ(tbeam->GetString(TG_NAME), "T1");
    ASSERT_EQ(tbeam->GetBeamMinimumList()->GetCount(), 1);
    const CQvRecord* minimum = tbeam->GetBeamMinimumList()->GetAt(0);
    EXPECT_EQ(minimum->GetRuntimeClass()->m_lpszClassName, std::string("CMinArTBjeKBRec"));
    // Exact comparison works because 412.5, 206 and 1.5 have exact float representations.
    EXPECT_EQ(minimum->GetFloat(MB_BOTTOM_AREA), 412.5f);
    EXPECT_EQ(minimum->GetInt(MB_BOTTOM_BARS), 3);
    EXPECT_EQ(minimum->GetFloat(MB_TOP_AREA), 206.0f);
    EXPECT_EQ(minimum->GetFloat(MB_SIDE), 1.5f);
    EXPECT_EQ(read.run->GetBendingOptionsList()->GetCount(), 1);
    // The store is a single instance that outlives this test, so what it holds for read.doc is
    // removed while that document still exists.
    CQvDeletedRecords::Instance().DeleteRecordsOf(&read.doc);
}
