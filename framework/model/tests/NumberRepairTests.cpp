// The numbers of a model read from a file, set to their fields' defaults
// where typing would refuse them: a typed number that is none, infinite or
// beyond its limits as the field shows it, a result or a derived value that
// is not finite; each record of the tree looked at once, the steps the
// repairs invalidate dropped, and the message that names what was found.
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvNumberRepair.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// Named, so that its names stand apart from those of the other tests built
// with it in one unit.
namespace numberrepair {

constexpr WORD kLimits = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER;
constexpr int kStepA = 0x2;
constexpr int kStepB = 0x4;

// A size 10 .. 1000 with the default 50, a count 1 .. 20, a force shown
// negated -100 .. 50, a factor without limits, a value it derives (limits
// 0 .. 1), a result of step A, and a byte 0 .. 3.
enum { kSize = 0, kCount = 1, kForce = 2, kFactor = 3, kDerived = 4, kResult = 5, kChoice = 6 };

class CRepairPart : public CQvRecord {
    DECLARE_DYNAMIC(CRepairPart)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        DefineFloatField(dx, m_size, kSize,
                         {.flags = kLimits | QV_FIELD_HAS_DEFAULT, .format = "%.0f", .initial = 50.0f, .lower = 10.0f,
                          .upper = 1000.0f});
        DefineIntField(dx, m_count, kCount, {.flags = kLimits, .lower = 1, .upper = 20});
        DefineFloatField(dx, m_force, kForce,
                         {.flags = kLimits | QV_FIELD_NEGATED, .format = "%.0f", .lower = -100.0f, .upper = 50.0f});
        DefineDoubleField(dx, m_factor, kFactor);
        DefineFloatField(dx, m_derived, kDerived, {.flags = kLimits, .format = "%.2f", .upper = 1.0f});
        DefineFloatField(dx, m_result, kResult, {.mask = kStepA});
        DefineByteField(dx, m_choice, kChoice, {.flags = kLimits, .lower = 0, .upper = 3});
    }
    // Asked of each number field a look at the record reads.
    bool IsDerivedField(int fieldId) const override
    {
        ++m_looks;
        return fieldId == kDerived;
    }

    mutable int m_looks = 0;
    float m_size = 100.0f;
    int m_count = 2;
    float m_force = 10.0f;
    double m_factor = 1.0;
    float m_derived = 0.5f;
    float m_result = 3.0f;
    BYTE m_choice = 1;
};
IMPLEMENT_DYNAMIC(CRepairPart, CQvRecord)
IMPLEMENT_FIELD_MAP(CRepairPart)

class CRepairRun : public CKjoringRecord {
    DECLARE_DYNAMIC(CRepairRun)
public:
    ~CRepairRun() override
    {
        if (m_parts != nullptr) {
            RemoveChildList(m_parts);
            delete m_parts;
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
        return list == m_parts ? new CRepairPart : CKjoringRecord::CreateChild(list, kind, fieldId);
    }
    CRepairPart* Add() { return static_cast<CRepairPart*>(m_parts->GetRecordAt(m_parts->AddTail(nullptr))); }

    CQvRecordList* m_parts = nullptr;
};
IMPLEMENT_DYNAMIC(CRepairRun, CKjoringRecord)

// A list that lets go of its records without deleting them.
class CHoldingList : public CQvRecordList {
public:
    using CQvRecordList::ForgetRecords;
};

// A run with two parts; the second holds a list of its own with a third
// part in it.
struct RepairModel {
    RepairModel() : run(new CRepairRun)
    {
        run->SetDocument(&doc);
        run->Initialize();
        doc.SetRootRecord(run);
        first = run->Add();
        second = run->Add();
        second->AddChildList(&below);
        deep = new CRepairPart;
        below.AddTail(deep);
    }
    ~RepairModel()
    {
        second->RemoveChildList(&below);
        below.RemoveAll(); // with the third part
        delete run;        // with its lists and parts
    }
    RepairModel(const RepairModel&) = delete;
    RepairModel& operator=(const RepairModel&) = delete;

    CTestDocument doc;
    CRepairRun* run;
    CRepairPart* first;
    CRepairPart* second;
    CQvRecordList below;
    CRepairPart* deep;
};

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

std::vector<std::string> FoundLines(const CQvNumberRepair& repair)
{
    std::vector<std::string> lines;
    for (const CQvNumberRepair::Found& found : repair.GetFound())
        lines.push_back(std::string(found.record.c_str()) + " " + std::to_string(found.fieldId) + " " +
                        found.value.c_str());
    return lines;
}

TEST(NumberRepair, EachNumberTypingWouldRefuseTakesItsDefaultAndIsNamed)
{
    struct Case {
        const char* what;
        std::function<void(RepairModel&)> damage;
        std::vector<std::string> found;
        std::function<bool(const RepairModel&)> repaired;
        int kept; // of the steps A and B
    };
    const Case cases[] = {
        {"as typed", [](RepairModel&) {}, {}, [](const RepairModel&) { return true; }, kStepA | kStepB},
        {"a size that is no number", [](RepairModel& m) { m.first->m_size = kNan; },
         {"CRepairPart 0 ikke et tall"}, [](const RepairModel& m) { return m.first->m_size == 50.0f; }, 0},
        {"a size above its limit takes its default", [](RepairModel& m) { m.deep->m_size = 1001.0f; },
         {"CRepairPart 0 1001"}, [](const RepairModel& m) { return m.deep->m_size == 50.0f; }, 0},
        {"10^8 in a count takes the lower limit", [](RepairModel& m) { m.second->m_count = 100000000; },
         {"CRepairPart 1 100000000"}, [](const RepairModel& m) { return m.second->m_count == 1; }, 0},
        {"a force beyond its limit as shown", [](RepairModel& m) { m.first->m_force = -80.0f; },
         {"CRepairPart 2 80"}, [](const RepairModel& m) { return m.first->m_force == 0.0f; }, 0},
        {"a force within its limits as shown", [](RepairModel& m) { m.first->m_force = 80.0f; }, {},
         [](const RepairModel& m) { return m.first->m_force == 80.0f; }, kStepA | kStepB},
        {"an infinite factor without limits", [](RepairModel& m) { m.deep->m_factor = -HUGE_VAL; },
         {"CRepairPart 3 minus uendelig"}, [](const RepairModel& m) { return m.deep->m_factor == 0.0; }, 0},
        {"a factor of 1e300 without limits stays", [](RepairModel& m) { m.deep->m_factor = 1e300; }, {},
         [](const RepairModel& m) { return m.deep->m_factor == 1e300; }, kStepA | kStepB},
        {"a derived value beyond its limits stays", [](RepairModel& m) { m.first->m_derived = 12.0f; }, {},
         [](const RepairModel& m) { return m.first->m_derived == 12.0f; }, kStepA | kStepB},
        {"a derived value that is infinite", [](RepairModel& m) { m.first->m_derived = kInf; },
         {"CRepairPart 4 uendelig"}, [](const RepairModel& m) { return m.first->m_derived == 0.0f; }, 0},
        {"a result that is no number drops its step only", [](RepairModel& m) { m.second->m_result = kNan; },
         {"CRepairPart 5 ikke et tall"}, [](const RepairModel& m) { return m.second->m_result == 0.0f; },
         kStepB},
        {"a byte above its limit", [](RepairModel& m) { m.deep->m_choice = 200; }, {"CRepairPart 6 200"},
         [](const RepairModel& m) { return m.deep->m_choice == 0; }, 0},
        {"several, in the order of the tree",
         [](RepairModel& m) {
             m.deep->m_size = kInf;
             m.first->m_count = 0;
             m.second->m_result = kNan;
         },
         {"CRepairPart 1 0", "CRepairPart 5 ikke et tall", "CRepairPart 0 uendelig"},
         [](const RepairModel& m) { return m.deep->m_size == 50.0f && m.first->m_count == 1; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RepairModel model;
        c.damage(model);
        CQvNumberRepair repair;
        repair.Repair(model.run);
        EXPECT_EQ(FoundLines(repair), c.found);
        EXPECT_EQ(repair.IsEmpty(), c.found.empty());
        EXPECT_TRUE(c.repaired(model));
        EXPECT_EQ(repair.GetKeptCalcState() & (kStepA | kStepB), c.kept);
    }
}

TEST(NumberRepair, ARecordHeldTwiceIsLookedAtOnce)
{
    // The third part is held by the first part's list as well as by the
    // second's: it is looked at (and its numbers named) once.
    RepairModel model;
    CHoldingList again;
    model.first->AddChildList(&again);
    again.AddTail(model.deep);
    model.deep->m_size = kNan;
    CQvNumberRepair repair;
    repair.Repair(model.run);
    EXPECT_EQ(FoundLines(repair), std::vector<std::string>{"CRepairPart 0 ikke et tall"});
    EXPECT_GT(model.second->m_looks, 0);
    EXPECT_EQ(model.deep->m_looks, model.second->m_looks);
    model.first->RemoveChildList(&again);
    again.ForgetRecords();
    model.deep->SetOwnerList(&model.below);
}

TEST(NumberRepair, EachRepairLooksAtEveryRecordAgain)
{
    // The opening repairs twice, before and after the links are resolved:
    // what the first met must not keep the second from the record.
    RepairModel model;
    CQvNumberRepair first;
    first.Repair(model.run);
    EXPECT_TRUE(first.IsEmpty());
    const int looks = model.deep->m_looks;
    EXPECT_GT(looks, 0);
    model.deep->m_size = kNan;
    CQvNumberRepair second;
    second.Repair(model.run);
    EXPECT_EQ(FoundLines(second), std::vector<std::string>{"CRepairPart 0 ikke et tall"});
    EXPECT_GT(model.deep->m_looks, looks);
}

TEST(NumberRepair, TheMessageNamesWhatWasFoundAndCountsWhatItLeavesOut)
{
    RepairModel model;
    EXPECT_EQ(CQvNumberRepair().GetMessage(), "");
    model.first->m_size = kNan;
    model.second->m_count = 30;
    CQvNumberRepair repair;
    repair.Repair(model.run);
    EXPECT_EQ(repair.GetMessage(),
              "Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor grensene. De er satt til "
              "standardverdien:\nCRepairPart, felt 0: ikke et tall\nCRepairPart, felt 1: 30");

    RepairModel many;
    for (int i = 0; i < 25; ++i)
        many.run->Add()->m_count = 21 + i;
    CQvNumberRepair all;
    all.Repair(many.run);
    ASSERT_EQ(all.GetFound().size(), 25u);
    const CString text = all.GetMessage();
    EXPECT_NE(text.Find("CRepairPart, felt 1: 40\n"), -1);
    EXPECT_EQ(text.Find("CRepairPart, felt 1: 41"), -1);
    EXPECT_EQ(text.Right(9), "og 5 til.");
}

} // namespace numberrepair
