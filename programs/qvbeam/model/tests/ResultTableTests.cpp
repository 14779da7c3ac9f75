// The tables of a span's sections: which result field each layout column
// shows, the crack columns of older documents and the marking of
// utilisations above 1.
#include "BeamModel.h"

#include "programs/qvbeam/model/BeamSectionInfos.h"
#include "programs/qvbeam/model/CBeamResultRec.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"

#include <cstring>
#include <memory>

namespace {

// A section's results hang on its companion record, the first in its companion list, and the tests
// reach GetResult() through it. The cast gives null if that record is of another class.
CStatikkBetTverrKB* Companion(CQvTverrElem* section)
{
    return dynamic_cast<CStatikkBetTverrKB*>(section->GetList(ST_LIST_COMPANION)->GetAt(0));
}

struct OneSpan : BeamModel {
    OneSpan()
    {
        // The cross-section comes before the span, because a span added without a kind takes the
        // kind of the standard section.
        AddGeometry(QB_KIND_RECTANGLE);
        AppendSpan(6000.0f);
        GenerateSections(1000.0f);
    }
};

} // namespace

TEST(ResultTables, TheFieldOfEachLayoutColumn)
{
    struct Case {
        const char* name;
        std::unique_ptr<CBeamSectionInfo> layout;
        int resultType;
        std::vector<int> fields; // of layout columns 1, 2, ...
    };
    Case cases[] = {
        {"required", std::make_unique<CNodvKBResultInfo>(), QB_LIST_REQUIRED, {0, 1, 2, 3, 4, 5}},
        {"moment", std::make_unique<CMomentKBResultInfo>(), QB_LIST_MOMENT_RESULTS, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"shear", std::make_unique<CSkjaerKBResultInfo>(), QB_LIST_SHEAR_RESULTS, {0, 1, 2, 3, 4, 5}},
        // The cover ratio (8) before the shrinkage strain (7).
        {"crack", std::make_unique<CRissKBResultInfo>(), QB_LIST_CRACK_RESULTS, {0, 1, 2, 3, 4, 5, 6, 8, 7}},
    };
    OneSpan model;
    CQvTverrElem* section = model.Station(0, 1);
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvRecord* result = Companion(section)->GetResult(c.resultType);
        ASSERT_NE(result, nullptr);
        // Each field gets a value that tells its id, such as 108 in field 8, so a column that
        // shows the wrong field also shows a wrong number.
        for (int id = 0; id < static_cast<int>(c.fields.size()); ++id)
            result->PutFloat(100.0f + static_cast<float>(id), id);
        c.layout->BindSpan(model.Span(0));
        // The extra column is column 0, the position, which is not a field of the result record.
        ASSERT_EQ(c.layout->GetColumnCount(), static_cast<int>(c.fields.size()) + 1);
        EXPECT_EQ(c.layout->GetFieldIdOfColumn(0), TV_POSITION);
        for (size_t i = 0; i < c.fields.size(); ++i) {
            const int column = static_cast<int>(i) + 1;
            SCOPED_TRACE(column);
            const int field = c.layout->GetFieldIdOfColumn(column);
            EXPECT_EQ(field, c.fields[i]);
            // For the crack layout, column 8 gives field 8 with the value 108, and column 9 gives
            // field 7 with 107. The linked record must be the companion's result, not the section
            // that was passed in.
            const CQvRecord* shown = c.layout->GetLinkedRecord(column, section);
            ASSERT_EQ(shown, result);
            EXPECT_FLOAT_EQ(shown->GetFloat(field), 100.0f + static_cast<float>(c.fields[i]));
        }
    }
}

TEST(ResultTables, ADocumentOfDataVersion606HasTheNewerCrackColumnsAtTheirDefaults)
{
    // A crack record with the values 1 to 9 in fields 0 to 8, stored; a
    // file of data version 606 holds the same without the four values of
    // fields 5 to 8, which a document of that version reads as 0.
    OneSpan model;
    CRissKBResult crack;
    crack.SetDocument(&model.doc);
    for (int id = 0; id < 9; ++id)
        crack.PutFloat(1.0f + static_cast<float>(id), id);
    const auto store = [&](CQvRecord& record) {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = &model.doc;
        record.Serialize(ar);
        // Close() flushes the archive's buffer into the file, so it has to come before the bytes
        // are taken out.
        ar.Close();
        return file.Detach();
    };
    std::vector<BYTE> bytes = store(crack);
    std::vector<BYTE> older;
    // The older file is made by cutting the floats 6 to 9 out of the stored bytes. The search
    // moves one byte at a time, because nothing says that the floats start at a multiple of four.
    for (size_t at = 0; at < bytes.size();) {
        // With fewer than four bytes left, the value stays 0 and those last bytes are copied as
        // they are.
        float value = 0.0f;
        if (at + 4 <= bytes.size())
            std::memcpy(&value, &bytes[at], 4);
        if (value >= 6.0f && value <= 9.0f) {
            at += 4;
            continue;
        }
        older.push_back(bytes[at++]);
    }
    // Four floats of four bytes make 16. Any other difference would mean that a value was missed
    // or that unrelated bytes happened to look like one.
    ASSERT_EQ(older.size() + 16, bytes.size());
    const auto read = [&](const std::vector<BYTE>& from, int version) {
        auto record = std::make_unique<CRissKBResult>();
        record->SetDocument(&model.doc);
        // The record reads the version from the document, which both reads share. It is therefore
        // set just for this read and put back afterwards.
        model.doc.m_nDataVersion = version;
        CMemFile file(from.data(), static_cast<UINT>(from.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &model.doc;
        record->Serialize(ar);
        model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
        return record;
    };
    const std::unique_ptr<CRissKBResult> old = read(older, 606);
    const std::unique_ptr<CRissKBResult> current = read(bytes, 607);
    for (int id = 0; id < 9; ++id) {
        SCOPED_TRACE(id);
        // Field 4 still holds 5 in the older record, while field 5, the first one missing from
        // that file, is 0.
        EXPECT_FLOAT_EQ(old->GetFloat(id), id >= 5 ? 0.0f : 1.0f + static_cast<float>(id));
        EXPECT_FLOAT_EQ(current->GetFloat(id), 1.0f + static_cast<float>(id));
    }
}

TEST(ResultTables, UtilisationsAboveOneAreMarked)
{
    struct Case {
        const char* name;
        int resultType;
        int field;
        WORD calcState;
        bool marked; // at 1.01
    };
    // The two unmarked rows are a capacity and a strain. They are not utilisations, so a value
    // above 1 means nothing special there.
    const Case cases[] = {
        {"moment, bottom face", QB_LIST_MOMENT_RESULTS, 1, QB_CALC_ULS_CHECK, true},
        {"moment, top face", QB_LIST_MOMENT_RESULTS, 5, QB_CALC_ULS_CHECK, true},
        {"moment capacity", QB_LIST_MOMENT_RESULTS, 0, QB_CALC_ULS_CHECK, false},
        {"shear, tension", QB_LIST_SHEAR_RESULTS, 3, QB_CALC_ULS_CHECK, true},
        {"shear, compression", QB_LIST_SHEAR_RESULTS, 4, QB_CALC_ULS_CHECK, true},
        {"crack width", QB_LIST_CRACK_RESULTS, 4, QB_CALC_CRACKS, true},
        {"cover ratio", QB_LIST_CRACK_RESULTS, 8, QB_CALC_CRACKS, true},
        {"shrinkage", QB_LIST_CRACK_RESULTS, 7, QB_CALC_CRACKS, false},
        {"summary, shear", QB_LIST_SECTION_SUMMARY, 8, QB_CALC_ULS_CHECK, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case keeps the state bits of one case from reaching the next.
        OneSpan model;
        model.doc.AddCalcState(c.calcState);
        CQvRecord* result = Companion(model.Station(0, 1))->GetResult(c.resultType);
        result->PutFloat(1.01f, c.field);
        EXPECT_EQ(result->IsAboveOneValue(c.field), c.marked);
        // The limit itself is not above one: exactly 1.0 stays unmarked, also in the fields that
        // mark 1.01.
        result->PutFloat(1.0f, c.field);
        EXPECT_FALSE(result->IsAboveOneValue(c.field));
    }
}
