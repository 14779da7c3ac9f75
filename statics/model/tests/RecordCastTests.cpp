// A record told as a class with the answers for the last classes met kept:
// every answer is dynamic_cast's, whatever classes came before, in whatever order,
// for a class of records and for an interface reached by a cross-cast (the
// combination and envelope results, which lie behind the record's own base).
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CQvCombinationResult.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTExtrKBSnittRec.h"
#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/CTLastKBSnittRec.h"
#include "statics/model/RecordCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Records of several classes, related and not: a node and its supported
// subclass, a station, load-case, combination and envelope results; runs of
// one class, classes alternating, null among them.
struct MixedRecords {
    MixedRecords()
    {
        auto add = [this](CQvRecord* record) { owned.emplace_back(record); };
        add(new CKnuteOpplKBElem);
        add(new CKnuteQvElem);
        add(new CQvTverrElem);
        add(new CTLastKBSnittRec);
        add(new CTKombKBSnittRec);
        add(new CTExtrKBSnittRec);
        add(new CStavQvElem);
        const size_t order[] = {0, 0, 1, 0, 1, 1, 2, 3, 3, 4, 3, 5, 4, 6, 0, 2, 2, 3, 6, 5};
        for (const size_t i : order) {
            walk.push_back(owned[i].get());
            if (i == 3)
                walk.push_back(nullptr);
        }
    }

    std::vector<std::unique_ptr<CQvRecord>> owned;
    std::vector<CQvRecord*> walk;
};

template <class T>
void ExpectDynamicCastsAnswers(const std::vector<CQvRecord*>& walk)
{
    CachedRecordCast<T> cached;
    for (size_t i = 0; i < walk.size(); ++i) {
        const std::string where = std::string(typeid(T).name()) + " at " + std::to_string(i);
        EXPECT_EQ(cached(walk[i]), dynamic_cast<T*>(walk[i])) << where;
        EXPECT_EQ(RecordCast<T>(walk[i]), dynamic_cast<T*>(walk[i])) << where;
    }
}

template <class... T>
void ExpectDynamicCastsAnswersFor(const std::vector<CQvRecord*>& walk)
{
    (ExpectDynamicCastsAnswers<T>(walk), ...);
}

} // namespace

TEST(RecordCast, EveryAnswerIsDynamicCastsWhateverCameBefore)
{
    const MixedRecords records;
    ExpectDynamicCastsAnswersFor<CQvRecord, CQvElemData, CKnuteQvElem, CKnuteOpplElem, CKnuteOpplKBElem, CQvTverrElem,
                                 CTLastSnittRec, CTLastKBSnittRec, CTKombSnittRec, CTKombKBSnittRec, CTExtrKBSnittRec,
                                 CStavQvElem, CQvCombinationResult, CQvEnvelopeResult>(records.walk);
}
