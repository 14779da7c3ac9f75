// What a calculation tells the user through its document: kept while the
// steps only tell, shown before a question and when the steps end (also when
// they are cut off), so that the boxes come in the order the steps raised
// them; outside a run every box shows at once.
#include "framework/model/testmodel/TestModel.h"

#include "framework/model/CoreStrings.h"
#include "platform/base/CException.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A document whose warning of bit 4 is a text of the string tables.
class CRunDocument : public CTestDocument {
public:
    int GetCalcStepText(int bit, int) override { return bit == 4 ? static_cast<int>(IDS_QV_ANSWER_YES) : 0; }
};

// A step of a run: tell, ask, warn once, tell through a record, run steps
// inside the run, or cut the run off.
enum class Act { Tell, Ask, Warn, RecordTells, Inner, Cancel };

struct RunAct {
    Act act;
    const char* text;
};

// Runs the steps on the document; the number of boxes shown after each.
std::vector<size_t> RunActs(CRunDocument& doc, CTestItem& record, const std::vector<RunAct>& steps)
{
    std::vector<size_t> shown;
    for (const RunAct& step : steps) {
        switch (step.act) {
        case Act::Tell:
            doc.Tell(step.text, MB_OK | MB_ICONEXCLAMATION);
            break;
        case Act::Ask:
            doc.Ask(step.text, MB_YESNO | MB_ICONQUESTION);
            break;
        case Act::Warn:
            doc.WarnOnce(4, false, 0);
            break;
        case Act::RecordTells:
            record.TellUser(step.text, MB_OK | MB_ICONERROR);
            break;
        case Act::Inner:
            doc.RunCollectingMessages([&] {
                doc.Tell(step.text, MB_OK);
                return 0;
            });
            break;
        case Act::Cancel:
            AfxThrowUserException();
        }
        shown.push_back(TestResponder().Shown().size());
    }
    return shown;
}

} // namespace

TEST(RunMessages, AreShownBeforeEachQuestionAndWhenTheRunEnds)
{
    const std::string warning = static_cast<LPCTSTR>(LoadStringText(IDS_QV_ANSWER_YES));
    const struct {
        const char* what;
        std::vector<RunAct> steps;
        std::vector<size_t> shownAfterEach; // boxes shown when each step is done
        std::vector<std::string> texts;     // every box, in order
    } cases[] = {
        {"tells, asks, tells",
         {{Act::Tell, "A"}, {Act::Ask, "B?"}, {Act::RecordTells, "C"}},
         {0, 2, 2},
         {"A", "B?", "C"}},
        {"only tells", {{Act::Tell, "A"}, {Act::Warn, nullptr}, {Act::Tell, "C"}}, {0, 0, 0}, {"A", warning, "C"}},
        {"steps run inside the run", {{Act::Tell, "A"}, {Act::Inner, "B"}, {Act::Ask, "C?"}}, {0, 0, 3},
         {"A", "B", "C?"}},
        {"asks twice", {{Act::Ask, "A?"}, {Act::Tell, "B"}, {Act::Ask, "C?"}}, {1, 1, 3}, {"A?", "B", "C?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRunDocument doc;
        CTestItem record;
        record.SetDocument(&doc);
        TestResponder().Reset();
        std::vector<size_t> shown;
        EXPECT_EQ(doc.RunCollectingMessages([&] {
            shown = RunActs(doc, record, c.steps);
            return 7;
        }),
                  7);
        EXPECT_EQ(shown, c.shownAfterEach);
        EXPECT_EQ(ShownTexts(), c.texts);
        record.SetDocument(nullptr);
    }
    TestResponder().Reset();
}

TEST(RunMessages, ARunCutOffShowsWhatItToldAndOutsideARunBoxesShowAtOnce)
{
    CRunDocument doc;
    CTestItem record;
    record.SetDocument(&doc);
    TestResponder().Reset();
    EXPECT_THROW(doc.RunCollectingMessages([&] {
        RunActs(doc, record, {{Act::Tell, "A"}, {Act::RecordTells, "B"}, {Act::Cancel, nullptr}});
        return 1;
    }),
                 CUserException);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"A", "B"}));
    // The run has ended: what follows shows at once, with its type and the
    // text's id as the help id.
    TestResponder().Reset();
    EXPECT_EQ(RunActs(doc, record, {{Act::Tell, "C"}, {Act::RecordTells, "D"}, {Act::Warn, nullptr}}),
              (std::vector<size_t>{1, 2, 3}));
    doc.Tell(IDS_QV_ANSWER_YES, MB_OK | MB_ICONINFORMATION);
    record.SetDocument(nullptr);
    record.TellUser("E", MB_OK);
    const std::string warning = static_cast<LPCTSTR>(LoadStringText(IDS_QV_ANSWER_YES));
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"C", "D", warning, warning, "E"}));
    const MessageBoxRequest& byId = TestResponder().Shown()[3];
    EXPECT_EQ(byId.type, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(byId.helpId, IDS_QV_ANSWER_YES);
    EXPECT_EQ(TestResponder().Shown()[1].type, MB_OK | MB_ICONERROR);
    EXPECT_EQ(TestResponder().Shown()[1].helpId, 0u);
    TestResponder().Reset();
}
