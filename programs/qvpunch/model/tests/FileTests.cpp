// Punching documents in their files: a calculated model stored, read back
// and stored again to the same bytes with its results; the plate model
// object of a file of data version 603, which lacks the side and minimum
// lists; the print contents of a file of data version 610, which lacks the
// result parts; files of a newer program refused.
#include "PunchModel.h"

#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CException.h"
#include "platform/base/CMemFile.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CGjenUtsRec.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <gtest/gtest.h>

namespace {

// Reads the record from the bytes as a file of the data version of the
// model's document; the number of bytes read, -1 when reading failed.
int ReadRecord(CQvRecord& record, PunchModel& m, const std::vector<BYTE>& bytes, int version)
{
    m.doc.m_nDataVersion = version;
    CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    int read = -1;
    try {
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &m.doc;
        record.Serialize(ar);
        ar.Close();
        read = static_cast<int>(file.GetPosition());
    } catch (const CException&) {
    }
    m.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    return read;
}

} // namespace

TEST(PunchFile, ACalculatedModelReadsBackWithItsResultsAndWritesTheSameBytes)
{
    TestResponder().Reset();
    PunchModel m;
    m.SetUpColumn();
    m.AddLoad(600.0f);
    m.SetEdge(1, 500.0f);
    m.SetEdge(2, -500.0f);
    ASSERT_TRUE(m.run->Calculate());
    const std::vector<BYTE> bytes = StoreRecord(*m.run, m.doc);
    ReadPunchModel read(bytes);
    ASSERT_NE(read.run->GetPlateModel(), nullptr);
    for (const int kind : {QP_KIND_X, QP_KIND_Z, QP_KIND_OBLIQUE}) {
        EXPECT_EQ(read.run->GetShearReinforcement(kind)->GetCount(), m.run->GetShearReinforcement(kind)->GetCount());
        EXPECT_EQ(read.run->GetShearCapacities(kind)->GetCount(), m.run->GetShearCapacities(kind)->GetCount());
    }
    EXPECT_EQ(read.run->GetMinimumReinforcement()->GetCount(), 4);
    EXPECT_TRUE(read.run->HasObliqueFailureLine());
    EXPECT_EQ(read.run->GetPlate()->GetRecordPtr(SB_MATERIAL), read.run->GetMaterial());
    // Reading added nothing: no second load area, no further sections.
    EXPECT_EQ(read.run->GetPlateModel()->GetLoadAreas()->GetCount(), 1);
    EXPECT_EQ(read.run->GetPlate()->GetStations()->GetCount(), m.Plate()->GetStations()->GetCount());
    EXPECT_EQ(StoreRecord(*read.run, read.doc), bytes);
}

TEST(PunchFile, AFileOfDataVersion603HasNoSideOrMinimumLists)
{
    PunchModel m;
    CStatGjenPlate stored;
    stored.SetDocument(&m.doc);
    stored.Initialize();
    std::vector<BYTE> bytes = StoreRecord(stored, m.doc);
    // The four lists are the last of the object; an empty list takes the
    // bytes of an empty list on its own.
    CQvRecordList empty;
    empty.SetDocument(&m.doc);
    const size_t listBytes = StoreRecord(empty, m.doc).size();
    ASSERT_GT(bytes.size(), 4 * listBytes);
    bytes.resize(bytes.size() - 4 * listBytes);

    CStatGjenPlate old;
    old.SetDocument(&m.doc);
    old.Initialize();
    EXPECT_EQ(ReadRecord(old, m, bytes, 603), static_cast<int>(bytes.size()));
    for (const int kind : {QP_KIND_X, QP_KIND_Z, QP_KIND_OBLIQUE})
        EXPECT_EQ(old.GetShearCapacities(kind)->GetCount(), 0) << kind;
    EXPECT_EQ(old.GetMinimumReinforcement()->GetCount(), 0);
    // A file of 604 holds the lists: the same bytes are short.
    CStatGjenPlate newer;
    newer.SetDocument(&m.doc);
    newer.Initialize();
    EXPECT_EQ(ReadRecord(newer, m, bytes, 604), -1);
}

TEST(PunchFile, APrintContentsOfDataVersion610PrintsEveryResultPart)
{
    PunchModel m;
    CGjenUtsRec* contents = m.run->GetPrintContents();
    for (int field = 0; field < CGjenUtsRec::kFieldCount; ++field)
        contents->PutBool(field < GU_MINIMUM ? 1 : 0, field);
    const std::vector<BYTE> full = StoreRecord(*contents, m.doc);
    // A file of 610 holds the six bools of the input parts: the stored
    // words that are 0 are the result parts.
    const size_t fields = 4 * CGjenUtsRec::kFieldCount;
    ASSERT_GT(full.size(), fields);
    std::vector<BYTE> old;
    for (size_t at = 0; at < fields; at += 4) {
        if (full[at] != 0)
            old.insert(old.end(), full.begin() + static_cast<long>(at), full.begin() + static_cast<long>(at) + 4);
    }
    old.insert(old.end(), full.begin() + static_cast<long>(fields), full.end());
    ASSERT_EQ(old.size(), full.size() - 16);

    for (const int version : {610, 611}) {
        SCOPED_TRACE(version);
        CGjenUtsRec read;
        read.SetDocument(&m.doc);
        const std::vector<BYTE>& bytes = version == 610 ? old : full;
        EXPECT_EQ(ReadRecord(read, m, bytes, version), static_cast<int>(bytes.size()));
        for (int field = 0; field < CGjenUtsRec::kFieldCount; ++field)
            EXPECT_EQ(read.GetInt(field), version == 610 || field < GU_MINIMUM ? 1 : 0) << field;
    }
}

TEST(PunchFile, AFileOfANewerProgramIsRefused)
{
    PunchModel m;
    int flags = 0;
    m.doc.m_nDataVersion = QV_PROGRAM_VERSION + 1;
    EXPECT_EQ(m.run->GetFileFormatFlags(flags), 0);
    m.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    EXPECT_NE(m.run->GetFileFormatFlags(flags), 0);
}
