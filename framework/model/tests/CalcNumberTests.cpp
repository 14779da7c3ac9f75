// The numbers of a calculation: its input checked against the fields before
// a run, as typing would take them (finite, within the limits, as the field
// shows them; a field the record derives only finite), with the message
// that names the value and the limits; and the steps whose results are not
// finite numbers dropped after it.
#include "framework/model/CKjoringRecord.h"
#include "framework/model/QvNumberChecks.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/MessageBox.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr WORD kPartLimits = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER;
constexpr int kStepA = 0x2;
constexpr int kStepB = 0x4;

// An input record: a size 10 .. 1000 mm, a count 1 .. 20, a force shown
// negated -100 .. 50, a factor without limits, a value it derives (limits
// 0 .. 1), and a result of each step.
enum { kPartSize = 0, kPartCount = 1, kPartForce = 2, kPartFactor = 3, kPartDerived = 4, kPartResultA = 5, kPartResultB = 6, kPartTotal = 7 };

class CCalcPart : public CQvRecord {
    DECLARE_DYNAMIC(CCalcPart)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        DefineFloatField(dx, m_size, kPartSize, {.flags = kPartLimits, .format = "%.0f", .lower = 10.0f, .upper = 1000.0f});
        DefineIntField(dx, m_count, kPartCount, {.flags = kPartLimits, .lower = 1, .upper = 20});
        DefineFloatField(dx, m_force, kPartForce,
                         {.flags = kPartLimits | QV_FIELD_NEGATED, .format = "%.0f", .lower = -100.0f, .upper = 50.0f});
        DefineDoubleField(dx, m_factor, kPartFactor);
        DefineFloatField(dx, m_derived, kPartDerived, {.flags = kPartLimits, .format = "%.0f", .upper = 1.0f});
        DefineFloatField(dx, m_resultA, kPartResultA, {.mask = kStepA});
        DefineFloatField(dx, m_resultB, kPartResultB, {.mask = kStepB});
        DefineDoubleField(dx, m_total, kPartTotal, {.mask = kStepA | kStepB});
    }
    bool IsDerivedField(int fieldId) const override { return fieldId == kPartDerived; }

    float m_size = 100.0f;
    int m_count = 2;
    float m_force = 10.0f;
    double m_factor = 1.0;
    float m_derived = 0.5f;
    float m_resultA = 0.0f;
    float m_resultB = 0.0f;
    double m_total = 0.0;
};
IMPLEMENT_DYNAMIC(CCalcPart, CQvRecord)
IMPLEMENT_FIELD_MAP(CCalcPart)

// A run record with a list of parts, whose first part is the input; every
// part's own list of parts (the second level) is read as well.
class CCalcRun : public CKjoringRecord {
    DECLARE_DYNAMIC(CCalcRun)
public:
    ~CCalcRun() override
    {
        if (m_parts != nullptr) {
            RemoveChildList(m_parts);
            delete m_parts; // with its parts
        }
    }
    void Initialize() override
    {
        CKjoringRecord::Initialize();
        m_parts = new CQvRecordList;
        AddChildList(m_parts);
    }
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override
    {
        return list == m_parts ? new CCalcPart : CKjoringRecord::CreateChild(list, kind, fieldId);
    }
    void GetCalcInput(CQvCalcInput& input) const override { input.AddTree(m_parts); }

    CCalcPart* Add()
    {
        return static_cast<CCalcPart*>(m_parts->GetRecordAt(m_parts->AddTail(nullptr)));
    }
    CQvRecordList* m_parts = nullptr;
};
IMPLEMENT_DYNAMIC(CCalcRun, CKjoringRecord)

struct CalcModel {
    CalcModel() : run(new CCalcRun)
    {
        run->SetDocument(&doc);
        run->Initialize();
        doc.SetRootRecord(run);
        part = run->Add();
    }
    ~CalcModel() { delete run; } // with its lists and parts
    CalcModel(const CalcModel&) = delete;
    CalcModel& operator=(const CalcModel&) = delete;
    CTestDocument doc;
    CCalcRun* run;
    CCalcPart* part;
};

} // namespace

TEST(CalcInput, ANumberTypingWouldRefuseStopsTheRunWithItsValueAndLimits)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void(CCalcPart&)> damage;
        int field; // -1: none refused
        const char* message;
    };
    const Case cases[] = {
        {"as typed", [](CCalcPart&) {}, -1, ""},
        {"a size of 1e30", [](CCalcPart& p) { p.m_size = 1e30f; }, kPartSize,
         "Noen inndata har en verdi som ikke er tillatt (1E+030).\n"
         "Grensene for gyldige verdier er 10 og 1000."},
        {"an infinite size", [](CCalcPart& p) { p.m_size = inf; }, kPartSize,
         "Noen inndata har en verdi som ikke er tillatt (uendelig).\nGrensene for gyldige verdier er 10 og 1000."},
        {"a size that is no number", [](CCalcPart& p) { p.m_size = nan; }, kPartSize,
         "Noen inndata har en verdi som ikke er tillatt (ikke et tall).\n"
         "Grensene for gyldige verdier er 10 og 1000."},
        {"10^8 bars", [](CCalcPart& p) { p.m_count = 100000000; }, kPartCount,
         "Noen inndata har en verdi som ikke er tillatt (100000000).\nGrensene for gyldige verdier er 1 og 20."},
        // Stored -80 shows as 80, beyond 50; stored 80 shows as -80, within.
        {"a force beyond its limit as shown", [](CCalcPart& p) { p.m_force = -80.0f; }, kPartForce,
         "Noen inndata har en verdi som ikke er tillatt (80).\nGrensene for gyldige verdier er -100 og 50."},
        {"a force within its limits as shown", [](CCalcPart& p) { p.m_force = 80.0f; }, -1, ""},
        {"a factor without limits of 1e300", [](CCalcPart& p) { p.m_factor = 1e300; }, -1, ""},
        {"an infinite factor without limits", [](CCalcPart& p) { p.m_factor = -HUGE_VAL; }, kPartFactor,
         "Noen inndata har en verdi som ikke er tillatt (minus uendelig)."},
        {"a derived value beyond its limits", [](CCalcPart& p) { p.m_derived = 12.0f; }, -1, ""},
        {"a derived value that is no number", [](CCalcPart& p) { p.m_derived = nan; }, kPartDerived,
         "Noen inndata har en verdi som ikke er tillatt (ikke et tall).\nGrensene for gyldige verdier er 0 og 1."},
        {"a result that is no number", [](CCalcPart& p) { p.m_resultA = nan; }, -1, ""},
        // The value typed is told before the value derived from it.
        {"a derived value that is no number of a size of 1e30",
         [](CCalcPart& p) {
             p.m_derived = nan;
             p.m_size = 1e30f;
         },
         kPartSize,
         "Noen inndata har en verdi som ikke er tillatt (1E+030).\n"
         "Grensene for gyldige verdier er 10 og 1000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalcModel model;
        c.damage(*model.part);
        CQvCalcInput input;
        model.run->GetCalcInput(input);
        const QvFieldRef invalid = input.FindInvalidNumber();
        EXPECT_EQ(invalid.fieldId, c.field);
        EXPECT_EQ(invalid.record, c.field >= 0 ? model.part : nullptr);
        TestResponder().Reset();
        EXPECT_EQ(model.run->CheckCalcInput(), c.field < 0);
        if (c.field < 0) {
            EXPECT_TRUE(TestResponder().Shown().empty());
            continue;
        }
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, c.message);
        EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, UINT(MB_ICONERROR));
    }
}

TEST(CalcInput, TheRecordsAddedAreTheOnesChecked)
{
    // A record alone, a list without the lists below its records, and a
    // tree with them: the damaged part is found only where it is read.
    CalcModel model;
    CCalcPart* second = model.run->Add();
    CQvRecordList below;
    second->AddChildList(&below);
    auto* deep = new CCalcPart;
    below.AddTail(deep);
    deep->m_count = 0;
    const auto found = [&](const std::function<void(CQvCalcInput&)>& add) {
        CQvCalcInput input;
        add(input);
        return input.FindInvalidNumber().record;
    };
    EXPECT_EQ(found([&](CQvCalcInput& in) { in.AddRecord(second); }), nullptr);
    EXPECT_EQ(found([&](CQvCalcInput& in) { in.AddList(model.run->m_parts); }), nullptr);
    EXPECT_EQ(found([&](CQvCalcInput& in) { in.AddTree(model.run->m_parts); }), deep);
    EXPECT_EQ(found([&](CQvCalcInput& in) { in.AddRecord(deep); }), deep);
    second->RemoveChildList(&below);
    below.RemoveAll();
}

TEST(CalcResults, AStepWhoseResultsAreNotFiniteIsDropped)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(CCalcPart&)> result;
        int kept;
        int state; // the document's afterwards
    };
    // A step of the run feeds the next, a field's mask may carry a
    // library's bit rather than the program's step, and the run may have
    // written over the results of a step valid before (0x8): a result that
    // is none leaves no step valid.
    const Case cases[] = {
        {"finite results", [](CCalcPart&) {}, kStepA | kStepB, kStepA | kStepB | 0x8},
        {"a result of A that is no number", [](CCalcPart& p) { p.m_resultA = nan; }, 0, 0},
        {"an infinite result of B", [](CCalcPart& p) { p.m_resultB = -INFINITY; }, 0, 0},
        {"a result of both that is no number", [](CCalcPart& p) { p.m_total = NAN; }, 0, 0},
        // The input is checked whole before a run: a number that is none
        // where no result is written came of the run.
        {"a number that is none in a field that is no result", [](CCalcPart& p) { p.m_size = nan; }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalcModel model;
        CCalcPart* second = model.run->Add();
        c.result(*second);
        model.doc.SetCalcState(kStepA | kStepB | 0x8);
        TestResponder().Reset();
        EXPECT_EQ(model.run->KeepFiniteResults(kStepA | kStepB), c.kept);
        EXPECT_EQ(model.doc.GetCalcState(), c.state);
        EXPECT_FALSE(FindNonFiniteResultOfValidStep(*model.run, model.doc.GetCalcState()));
        const bool dropped = c.state != (kStepA | kStepB | 0x8);
        ASSERT_EQ(TestResponder().Shown().size(), dropped ? 1u : 0u);
        if (dropped) {
            EXPECT_EQ(TestResponder().Shown()[0].text,
                      "Beregningen ga resultater som ikke er gyldige tall. Resultatene kan ikke brukes.");
        }
    }
    // A step that did not run keeps what it has: its results are not
    // looked at.
    CalcModel model;
    model.part->m_resultB = nan;
    TestResponder().Reset();
    EXPECT_EQ(model.run->KeepFiniteResults(kStepA), kStepA);
    EXPECT_TRUE(TestResponder().Shown().empty());
    // A run that reached no step leaves the state alone.
    model.doc.SetCalcState(kStepB | 0x8);
    EXPECT_EQ(model.run->KeepFiniteResults(0), 0);
    EXPECT_EQ(model.doc.GetCalcState(), kStepB | 0x8);
    EXPECT_TRUE(TestResponder().Shown().empty());
    // One that the document holds valid from before, with such a result
    // (a file's), is valid no longer.
    model.doc.SetCalcState(kStepB | 0x8);
    EXPECT_EQ(model.run->KeepFiniteResults(kStepA), kStepA);
    EXPECT_EQ(model.doc.GetCalcState(), 0x8);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
}

TEST(CalcInput, ANumberThatIsNoneAnywhereInTheDocumentStopsTheRun)
{
    // Beyond what the calculation names: the run record's own numbers; a
    // result that is none is the run's to write anew.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(CalcModel&)> damage;
        bool refused;
    };
    const Case cases[] = {
        {"a page margin that is no number", [](CalcModel& m) { m.run->PutFloat(nan, KJ_TOP_MARGIN); }, true},
        {"an infinite pen width", [](CalcModel& m) { m.run->PutFloat(INFINITY, KJ_PEN_WIDTH_2); }, true},
        {"a result that is no number", [](CalcModel& m) { m.part->m_resultA = nan; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalcModel model;
        c.damage(model);
        TestResponder().Reset();
        EXPECT_EQ(model.run->CheckCalcInput(), !c.refused);
        ASSERT_EQ(TestResponder().Shown().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(TestResponder().Shown()[0].text.Left(47), "Noen inndata har en verdi som ikke er tillatt (");
        }
    }
}

TEST(CalcInput, TheInputNumberThatIsNoneFirstMetIsTheOneTold)
{
    // The run, then the records of its list from the last to the first,
    // each record before the records a level below it, again from the
    // last; within a record the fields in their order. The input fields
    // alone count, as the first one of them the whole walk finds.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Tree {
        CalcModel model;
        CCalcPart* middle;
        CCalcPart* last;
        CQvRecordList below;
        CCalcPart* belowFirst;
        CCalcPart* belowLast;
        Tree() : middle(model.run->Add()), last(model.run->Add())
        {
            middle->AddChildList(&below);
            belowFirst = new CCalcPart;
            belowLast = new CCalcPart;
            below.AddTail(belowFirst);
            below.AddTail(belowLast);
        }
        ~Tree()
        {
            middle->RemoveChildList(&below);
            below.RemoveAll();
        }
    };
    struct Case {
        const char* what;
        std::function<void(Tree&)> damage;
        std::function<const CQvRecord*(Tree&)> record; // null: none found
        int field;
    };
    const auto none = [](Tree&) -> const CQvRecord* { return nullptr; };
    const Case cases[] = {
        {"nothing", [](Tree&) {}, none, -1},
        {"results only",
         [](Tree& t) {
             t.model.part->m_resultA = nan;
             t.belowLast->m_total = -HUGE_VAL;
         },
         none, -1},
        {"the first record and the first record below",
         [](Tree& t) {
             t.model.part->m_size = nan;
             t.belowFirst->m_factor = HUGE_VAL;
         },
         [](Tree& t) -> const CQvRecord* { return t.belowFirst; }, kPartFactor},
        {"the record above before the records below",
         [](Tree& t) {
             t.belowLast->m_derived = nan;
             t.middle->m_force = nan;
         },
         [](Tree& t) -> const CQvRecord* { return t.middle; }, kPartForce},
        {"a result before an input in the last record",
         [](Tree& t) {
             t.last->m_resultB = nan;
             t.last->m_derived = nan;
             t.last->m_size = nan;
             t.model.part->m_factor = nan;
         },
         [](Tree& t) -> const CQvRecord* { return t.last; }, kPartSize},
        {"the run before its records",
         [](Tree& t) {
             t.last->m_size = nan;
             t.model.run->PutFloat(nan, KJ_TOP_MARGIN);
         },
         [](Tree& t) -> const CQvRecord* { return t.model.run; }, KJ_TOP_MARGIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree;
        c.damage(tree);
        const QvFieldRef input = FindNonFiniteInputNumber(*tree.model.run);
        const NonFiniteNumbers all = FindNonFiniteNumbers(*tree.model.run);
        EXPECT_EQ(input.record, c.record(tree));
        EXPECT_EQ(input.fieldId, c.field);
        EXPECT_EQ(input.record, all.other.record);
        EXPECT_EQ(input.fieldId, all.other.fieldId);
    }
}
