// The records of the beam model as a new document makes them: the section
// geometry and the material with the beam statics' descriptors, and the
// factories of the run record and the element administrators for every
// record-type id.
#include "BeamModel.h"

#include "platform/testsupport/TestSupport.h"
#include "statics/model/CAppAdministrator.h"
#include "statics/model/CGenMatKBRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// The class of the record the list makes for the kind, made and dropped.
std::string RecordClassOf(CQvRecordList* list, int kind = -1, int fieldId = -1)
{
    // The smart pointer owns the record for the length of the call, so the class name has to be
    // taken before the return drops it. A null list makes no record, and ClassOf is then given
    // null.
    std::unique_ptr<CQvRecord> record(list ? list->CreateRecord(kind, fieldId) : nullptr);
    return ClassOf(record.get());
}

} // namespace

TEST(ModelRecords, NewSectionGeometryHasTheStaticsDefaults)
{
    BeamModel model;
    CTGeomKBRec* geometry = model.AddGeometry();
    EXPECT_EQ(geometry->GetString(TG_NAME), CString("Navn på tverrsnittsgeometri"));
    EXPECT_EQ(geometry->GetFloat(TG_AREA), 180000.0f);
    EXPECT_EQ(geometry->GetFloat(TG_INERTIA), 5400000000.0f);
    EXPECT_EQ(geometry->IsStandardSection(), 0);
    EXPECT_EQ(geometry->GetInt(TG_KIND), 0);

    const CQvColInfo* area = geometry->GetRecordInfo()->GetColInfo(TG_AREA);
    EXPECT_EQ(area->GetDisplayFormat(), CString("%.2e"));
    // The range is closed at both ends: 99 lies just under the lower limit of 100, 1e8 is the
    // upper limit itself and is taken, and 1.5e8 is beyond it.
    EXPECT_FALSE(area->IsFloatValid(99.0f));
    EXPECT_TRUE(area->IsFloatValid(100000000.0f));
    EXPECT_FALSE(area->IsFloatValid(1.5e8f));
    const CQvColInfo* inertia = geometry->GetRecordInfo()->GetColInfo(TG_INERTIA);
    EXPECT_FALSE(inertia->IsFloatValid(2e15f));
}

TEST(ModelRecords, NumberFieldsHaveTheirFormatsDefaultsAndLimits)
{
    // A record of every kind the user types numbers into, as a new document
    // makes it: each float field's format, starting value and limits, and
    // that the limits themselves are taken and the next value beyond them
    // is refused.
    BeamModel model;
    CTGeomKBRec* geometry = model.AddGeometry();
    CStavQvElem* span = model.AppendSpan(6000.0f);
    CLastKBRec* loadCase = model.AddLoadCase("Q");
    CQvRecordList* loads = loadCase->GetLoads();
    // AddTail gets no record to add, and the position it returns is what GetRecordAt needs to
    // reach the new one. The load therefore still has its starting values, where one made with
    // chosen values would not show the defaults. The cast is unchecked and holds only while the
    // list makes load records.
    auto* fresh = static_cast<CEnkLastQvRec*>(loads->GetRecordAt(loads->AddTail(nullptr)));
    CEnkKombQvRec* entry = model.AddEntry(model.AddCombination(0), loadCase, 1, 1.0f, 1.0f);
    CQvRecordList* columns = model.run->GetColumns();
    CQvRecord* column = columns->GetRecordAt(columns->AddTail(nullptr));
    CQvRecord* node = model.Node(0);
    CQvRecord* material = model.run->GetFirstMaterial();
    // The table below reads through these pointers, so a missing record has to end the test here.
    ASSERT_TRUE(span && fresh && entry && column && node && material);

    // One number field of one record. The name only labels failures, and both limits belong to the
    // valid range.
    struct Field {
        const char* name;
        CQvRecord* record;
        int id;
        const char* format;
        float initial;
        float lower;
        float upper;
    };
    const Field fields[] = {
        {"section A", geometry, TG_AREA, "%.2e", 180000.0f, 100.0f, 1e8f},
        {"section I", geometry, TG_INERTIA, "%.2e", 5400000000.0f, 100.0f, 1e15f},
        {"material E", material, GM_E, "%.0f", 20000.0f, 1.0f, 1000000.0f},
        {"material weight", material, GM_WEIGHT, "%.0f", 2500.0f, 100.0f, 9000.0f},
        {"load x1", fresh, EL_X1, "%.0f", 0.0f, 0.0f, 99000.0f},
        {"load length", fresh, EL_LENGTH, "%.0f", 0.0f, 0.0f, 99000.0f},
        {"load q1", fresh, EL_Q1, "%.1f", 0.0f, -9000.0f, 9000.0f},
        {"load q2", fresh, EL_Q2, "%.1f", 0.0f, -9000.0f, 9000.0f},
        {"entry max factor", entry, EK_MAX_FACTOR, "%.2f", 1.0f, -3.0f, 3.0f},
        {"entry min factor", entry, EK_MIN_FACTOR, "%.2f", 1.0f, -3.0f, 3.0f},
        {"entry psi", entry, EK_PSI, "%.2f", 1.0f, -1.0f, 1.0f},
        {"column length", column, SO_LENGTH, "%.0f", 2500.0f, 100.0f, 30000.0f},
        {"column Is", column, SO_INERTIA, "%.2e", 675000000.0f, 100.0f, 1e15f},
        {"column ks", column, SO_FIXITY, "%.2f", 0.0f, 0.0f, 1.0f},
        {"column E", column, SO_E, "%.0f", 20000.0f, 100.0f, 1000000.0f},
        {"column b", column, SO_WIDTH, "%.0f", 300.0f, 60.0f, 10000.0f},
        {"column h", column, SO_DEPTH, "%.0f", 300.0f, 60.0f, 10000.0f},
        {"column dy", column, SO_OUTER_DIAMETER, "%.0f", 300.0f, 60.0f, 10000.0f},
        {"column di", column, SO_INNER_DIAMETER, "%.0f", 0.0f, 0.0f, 10000.0f},
        {"node spring", node, KO_SPRING, "%.0f", 0.0f, 0.0f, 1e19f},
        {"node deviation", node, KO_OFFSET, "%.0f", 0.0f, -5000.0f, 5000.0f},
        {"node width", node, KO_WIDTH, "%.0f", 300.0f, 0.0f, 10000.0f},
    };
    for (const Field& f : fields) {
        // Every row runs through the same checks, so only this label tells which field failed.
        SCOPED_TRACE(f.name);
        const CQvColInfo* info = f.record->GetRecordInfo()->GetColInfo(f.id);
        // A failed ASSERT leaves the whole test, not just this round, so the rows after a field
        // without column information are not checked.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetDisplayFormat(), CString(f.format));
        EXPECT_EQ(f.record->GetFloat(f.id), f.initial);
        EXPECT_EQ(info->GetFloatEffectiveLowerLimit(), f.lower);
        EXPECT_EQ(info->GetFloatEffectiveUpperLimit(), f.upper);
        EXPECT_TRUE(info->IsFloatValid(f.lower));
        EXPECT_TRUE(info->IsFloatValid(f.upper));
        // The step beyond a limit grows with the limit, because a fixed small step would vanish in
        // float rounding at large values. It is a thousandth of the limit's size and at least
        // 0.01: a lower limit of 100 is tried at 99.9, -9000 at -9009, and 0 at -0.01. The
        // absolute value keeps the step positive for negative limits.
        const float step = std::max(std::fabs(f.lower) * 1e-3f, 0.01f);
        EXPECT_FALSE(info->IsFloatValid(f.lower - step));
        // The upper limits in the table are all positive, so no absolute value is needed. For psi
        // the limit 1 gives the least step and 1.01 is tried; for the node spring 1e19 the step is
        // 1e16, where adding 0.01 would leave the float unchanged.
        EXPECT_FALSE(info->IsFloatValid(f.upper + std::max(f.upper * 1e-3f, 0.01f)));
    }
    // The whole numbers of a load start at 1; the statics limits no
    // serviceability value of an entry.
    EXPECT_EQ(fresh->GetInt(EL_VALUE_2), 1);
    EXPECT_EQ(fresh->GetInt(EL_VALUE_3), 1);
    // The value 7 would be refused by the entry's other limits, which end at 3 for the factors and
    // at 1 for psi.
    EXPECT_TRUE(entry->GetRecordInfo()->GetColInfo(EK_LONG_TERM)->IsFloatValid(7.0f));
    EXPECT_EQ(column->GetInt(SO_KIND), SO_KIND_GENERAL);
    EXPECT_EQ(node->GetInt(KO_TYPE), ST_FREE);

    // A section's A and I show in the exponent form, with three exponent
    // digits as every number of the system in that form.
    CString text;
    // The text also has a decimal comma, though the format is "%.2e": 180000 is 1.8 times ten to
    // the fifth, hence "1,80e+005".
    geometry->FormatField(text, TG_AREA, 0, 0);
    EXPECT_EQ(text, "1,80e+005");
    geometry->FormatField(text, TG_INERTIA, 0, 0);
    EXPECT_EQ(text, "5,40e+009");
}

TEST(ModelRecords, StandardSectionIsOneGeometryAtATime)
{
    BeamModel model;
    CTGeomKBRec* first = model.AddGeometry();
    CTGeomKBRec* second = model.AddGeometry();
    EXPECT_EQ(model.run->FindStandardSection(), first); // none marked: the first
    second->SetInt(1, kTyped, nullptr, TG_STANDARD);
    EXPECT_EQ(model.run->FindStandardSection(), second);
    // Marking one geometry must take the mark from the other, though nothing here clears it by
    // hand.
    first->SetInt(1, kTyped, nullptr, TG_STANDARD);
    // This check is needed beside the search below: the first geometry is also the answer when
    // none is marked, so the search alone would not show that the second lost its mark.
    EXPECT_EQ(second->IsStandardSection(), 0);
    EXPECT_EQ(model.run->FindStandardSection(), first);
}

TEST(ModelRecords, MaterialRefusesAModulusOutsideItsLimits)
{
    BeamModel model;
    auto* material = static_cast<CGenMatKBRec*>(model.run->GetFirstMaterial());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetEModulus(), 20000.0f);
    EXPECT_EQ(material->GetSpecificWeight(), 2500.0f);

    // A modulus to try, and whether the material is to take it.
    struct Case {
        float value;
        bool taken;
    };
    // The values stand on both sides of the limits 1 and 1000000, with a negative one and an
    // ordinary one besides. A float holds 1000001 exactly, so that case really lies beyond the
    // limit.
    for (const Case c : {Case{0.5f, false}, Case{1.0f, true}, Case{1000000.0f, true}, Case{1000001.0f, false},
                         Case{-5.0f, false}, Case{30000.0f, true}}) {
        // Each case starts from 20000 again, so that a refused value is known by the old one still
        // standing. Without this, the refused 1000001 would find the 1000000 taken just before it,
        // and the check of the modulus would fail.
        material->PutFloat(20000.0f, GM_E);
        EXPECT_EQ(material->SetFloat(c.value, kTyped, nullptr, GM_E), c.taken) << c.value;
        EXPECT_EQ(material->GetEModulus(), c.taken ? c.value : 20000.0f) << c.value;
    }
    // The weight has limits of its own, and 50 is under its lower limit of 100.
    EXPECT_FALSE(material->SetFloat(50.0f, kTyped, nullptr, GM_WEIGHT));
}

TEST(ModelRecords, NameOfASectionGeometryIsUniqueInItsList)
{
    BeamModel model;
    CTGeomKBRec* first = model.AddGeometry();
    CTGeomKBRec* second = model.AddGeometry();
    first->PutString("HEB 300", TG_NAME);
    // The answer has to be ready before the name is set, since the refusal puts up its message
    // during SetString.
    TestResponder().Answer(IDOK);
    EXPECT_FALSE(second->SetString("HEB 300", kTyped, nullptr, TG_NAME));
    // Comparing the whole list of texts also shows that the refusal gave exactly one message.
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>{"Dette navnet er allerede i bruk"});
    // A free name is taken by the same record, so it was the duplicate that was refused and not
    // every change of name.
    EXPECT_TRUE(second->SetString("HEB 400", kTyped, nullptr, TG_NAME));
}

TEST(ModelRecords, FactoriesMakeTheListsRecordsAndAdministratorsOfEveryType)
{
    BeamModel model;
    model.AddGeometry();
    CStavQvElem* span = model.AppendSpan(6000.0f);
    // The sections are generated before the first station is fetched, as that station owns several
    // of the lists in the rows below.
    span->GenerateSections(0.0f);
    CLastKBRec* loadCase = model.AddLoadCase("G");
    CKombKBRec* combination = model.AddCombination(0);
    auto* station = span->GetStation(0);
    CKnuteOpplKBElem* node = model.Node(0);
    CStaBjeUtsRec* print = model.run->GetPrintOptions();
    ASSERT_TRUE(station && print);

    // What one record-type id gives with one owner: the class of the list, of the record that list
    // makes when no kind is named, and of the administrator the run record makes. "(none)" stands
    // for no administrator.
    struct Row {
        int typeId;
        CQvRecord* owner;
        const char* listClass;
        const char* recordClass;
        const char* administrator;
    };
    // The id alone does not settle the record class: 146 gives CStatikkStavKB under a span but
    // CStatikkTverr under a station. Only 111 and 113 have an administrator.
    const Row rows[] = {
        {111, model.run, "CStavKBList", "CStavQvElem", "CAppAdmKBStav"},
        {112, model.run, "CTverrGeomKBList", "CTGeomKBRec", "(none)"},
        {113, span, "CTverrKBList", "CQvTverrElem", "CAppAdmKBTverr"},
        {114, model.run, "CQvRecordList", "CGenMatKBRec", "(none)"},
        {115, model.run, "CKnuteOpplKBList", "CKnuteOpplKBElem", "(none)"},
        {117, model.run, "CLasterKBList", "CLastKBRec", "(none)"},
        {118, loadCase, "CEnkLastKBList", "CJevnLastKBRec", "(none)"},
        {119, model.run, "CKombinasjonerKBList", "CKombKBRec", "(none)"},
        {120, combination, "CQvRecordList", "CEnkKombQvRec", "(none)"},
        {121, span, "CQvRecordList", "CStavAvsPrismKBRec", "(none)"},
        {123, span, "CQvRecordList", "CKSnittDelKBRec", "(none)"},
        {124, span, "CQvRecordList", "CFeltKreftKBRec", "(none)"},
        {131, span, "CQvRecordList", "CQvKStivhetRec", "(none)"},
        {132, span, "CQvRecordList", "CQvKEndKreftRec", "(none)"},
        {133, station, "CQvRecordList", "CTLastKBSnittRec", "(none)"},
        {134, station, "CQvRecordList", "CTKombKBSnittRec", "(none)"},
        {137, node, "CQvRecordList", "COpplLKreftKBRec", "(none)"},
        {138, node, "CQvRecordList", "COpplKKreftKBRec", "(none)"},
        {139, node, "CQvRecordList", "CKnutLForskyKBRec", "(none)"},
        {140, node, "CQvRecordList", "CKnutKForskyKBRec", "(none)"},
        {141, station, "CQvRecordList", "CTExtrKBSnittRec", "(none)"},
        {142, node, "CQvRecordList", "COpplExtKreftKBRec", "(none)"},
        {143, node, "CQvRecordList", "CKnutExtForskyKBRec", "(none)"},
        {144, station, "CQvRecordList", "CTverrForskyKBRec", "(none)"},
        {145, span, "CQvRecordList", "CForskyFeltKBRec", "(none)"},
        {146, span, "CQvRecordList", "CStatikkStavKB", "(none)"},
        {146, station, "CQvRecordList", "CStatikkTverr", "(none)"},
        {147, station, "CQvRecordList", "CTverrForskyExtKBRec", "(none)"},
        {151, loadCase, "CEnkLastKBList", "CJevnLastKBRec", "(none)"},
        {1211, model.run, "CQvRecordList", "CStaBjeBerRec", "(none)"},
        {1212, model.run, "CQvRecordList", "CStaBjeUtsRec", "(none)"},
        {1213, print, "CQvRecordList", "CFeltValgRec", "(none)"},
        {1214, print, "CQvRecordList", "CKombValgRec", "(none)"},
        {1235, model.run, "CSoyleGeomKBList", "CSoylOpplQvElem", "(none)"},
        {1261, model.run, "CQvRecordList", "CLastKBRec", "(none)"},
        {1262, model.run, "CQvRecordList", "CKombKBRec", "(none)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typeId);
        // GetChildList gives the place where the owner keeps the list, so it is read through once
        // more to get the list itself. A row must pair an id with an owner that has such a place.
        CQvRecordList* list = *row.owner->GetChildList(row.typeId);
        ASSERT_NE(list, nullptr);
        // The way back is checked too, from the list to its type id.
        EXPECT_EQ(row.owner->GetChildListType(list), row.typeId);
        EXPECT_EQ(ClassOf(list), row.listClass);
        EXPECT_EQ(RecordClassOf(list), row.recordClass);
        std::unique_ptr<CAppAdministrator> administrator(model.run->CreateAdministrator(row.typeId));
        EXPECT_EQ(ClassOf(administrator.get()), row.administrator);
        // The list came from the owner's administrator, else from the run
        // record's list factory.
        auto* element = dynamic_cast<CQvElemData*>(row.owner);
        // A node, for one, has no administrator, so its lists are compared with what the run
        // record makes.
        CAppAdministrator* owners = element ? element->GetAdministrator() : nullptr;
        // This is a second list, made only for the comparison and dropped at the end of the round;
        // the owner keeps its own.
        std::unique_ptr<CQvRecordList> made(owners ? owners->CreateList(row.typeId) : model.run->CreateList(row.typeId));
        EXPECT_EQ(ClassOf(made.get()), row.listClass);
    }

    // The loads by their type; any other type is a uniform load.
    CQvRecordList* loads = loadCase->GetLoads();
    // The first number is the load type. Type 7 below has no class of its own and falls back to
    // the uniform load, as the default -1 does in the row for 118.
    EXPECT_EQ(RecordClassOf(loads, 1, 0), "CPunktLastKBRec");
    EXPECT_EQ(RecordClassOf(loads, 2, 0), "CMomentLastKBRec");
    EXPECT_EQ(RecordClassOf(loads, 3, 0), "CTrapesLastKBRec");
    EXPECT_EQ(RecordClassOf(loads, 7, 0), "CJevnLastKBRec");

    // What the beam statics does not make: node loads, the concrete
    // stations' check lists and a node's companion.
    for (const int typeId : {125, 135, 136}) {
        std::unique_ptr<CQvRecordList> none(model.run->CreateList(typeId));
        EXPECT_EQ(none.get(), nullptr) << typeId;
    }
    EXPECT_EQ(loadCase->GetNodeLoads(), nullptr);
    // The station does have a place for this list, but the place is empty.
    EXPECT_EQ(*station->GetChildList(135), nullptr);
    EXPECT_EQ(*node->GetChildList(146), nullptr);
    EXPECT_EQ(node->GetAdministrator(), nullptr);
}

TEST(ModelRecords, ANewModelStartsWithReliabilityClassThree)
{
    // The run record is the root of its document, in no list.
    CTestDocument doc;
    auto* run = new CStatBjelkQvRec;
    // The record and the document are tied to each other before the record is initialized, and the
    // new-model values come last.
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    run->InitNewModel();
    EXPECT_EQ(run->GetInt(RB_RELIABILITY_CLASS), 3);
}
