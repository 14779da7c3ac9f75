/*
 * Flattens a beam's results into one ordered list of labelled numbers and compares two such lists
 * entry by entry. AllResults walks the spans with their stations, then the nodes, in the order the
 * record lists hold them, and nothing is sorted, so both beams must be walked by this same code
 * for their entries to pair up. A result that is missing adds no entry, and the difference then
 * shows in the comparison as another length or label.
 */
#include "BeamResults.h"

#include "framework/model/CQvRecordList.h"
#include "statics/model/CForskyFeltKBRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/COpplExtKreftKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTExtrKBSnittRec.h"
#include "statics/model/CTLastKBSnittRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Field numbers start at 1 and count is included, so 3 reads fields 1, 2 and 3. A null record adds
// nothing.
void Collect(std::vector<Value>& values, const std::string& where, CQvRecord* record, int count)
{
    for (int field = 1; record && field <= count; ++field)
        values.push_back({where + " field " + std::to_string(field), record->GetFloat(field)});
}

} // namespace

std::vector<Value> AllResults(CStatBjelkQvRec* run)
{
    std::vector<Value> values;
    CQvRecordList* cases = run->GetLoadCases();
    for (int s = 0; s < run->GetSpans()->GetCount(); ++s) {
        auto* span = static_cast<CStavQvElem*>(run->GetSpans()->GetAt(s));
        CQvRecordList* stations = span->GetStations();
        for (POSITION pos = stations->GetHeadPosition(); pos;) {
            auto* station = static_cast<CQvTverrElem*>(stations->GetNextRecord(pos));
            // Spans are numbered from 1 and std::to_string gives six decimals, so a label reads
            // "span 1 x 6000.000000".
            const std::string at = "span " + std::to_string(s + 1) + " x " + std::to_string(station->GetPosition());
            values.push_back({at, station->GetPosition()});
            for (int c = 0; c < cases->GetCount(); ++c) {
                float x = 0.0f;
                auto* lc = static_cast<CLastKBRec*>(cases->GetAt(c));
                auto* result = dynamic_cast<CTLastKBSnittRec*>(station->FindLoadCaseResult(x, lc));
                // The three fields share one label, and only their order tells them apart.
                for (int field = 1; result && field <= 3; ++field)
                    values.push_back({at + " case " + lc->GetString(LCF_NAME).c_str(), result->GetValue(field)});
            }
            for (const int kind : {ST_ENVELOPE_ULS, ST_ENVELOPE_SLS}) {
                auto* e = dynamic_cast<CTExtrKBSnittRec*>(station->GetCombinationResult(nullptr, kind));
                for (int field = 1; e && field <= 16; ++field)
                    values.push_back({at + " envelope " + std::to_string(kind) + " field " + std::to_string(field),
                                      e->GetValue(field)});
            }
        }
        // A span without this list is skipped, as is an entry of another class.
        CQvRecordList* displacements = span->GetList(ST_LIST_SPAN_DISPLACEMENTS);
        for (int i = 0; displacements && i < displacements->GetCount(); ++i) {
            auto* d = dynamic_cast<CForskyFeltKBRec*>(displacements->GetAt(i));
            for (int field = 1; d && field <= 3; ++field)
                values.push_back({"span " + std::to_string(s + 1) + " displacement " + std::to_string(i),
                                  d->GetValue(field)});
        }
    }
    for (int n = 0; n < run->GetNodes()->GetCount(); ++n) {
        auto* node = static_cast<CKnuteOpplKBElem*>(run->GetNodes()->GetAt(n));
        const std::string at = "node " + std::to_string(n + 1);
        // The case is named by its index from 0 here, not by its name as at the stations.
        for (int c = 0; c < cases->GetCount(); ++c)
            Collect(values, at + " case " + std::to_string(c), node->GetLoadCaseSupportForces(static_cast<CLastKBRec*>(cases->GetAt(c))), 3);
        CQvRecordList* envelopes = node->GetList(ST_LIST_SUPPORT_ENVELOPES);
        for (int i = 0; envelopes && i < envelopes->GetCount(); ++i) {
            auto* e = dynamic_cast<COpplExtKreftKBRec*>(envelopes->GetAt(i));
            for (int field = 1; e && field <= 20; ++field)
                values.push_back({at + " envelope " + std::to_string(i) + " field " + std::to_string(field),
                                  e->GetValue(field)});
        }
    }
    return values;
}

void ExpectSameResults(const std::vector<Value>& actual, const std::vector<Value>& expected)
{
    // Checked first, since the loop indexes both lists by the length of actual.
    ASSERT_EQ(actual.size(), expected.size());
    // Two empty lists would also agree; at least 101 entries are required.
    ASSERT_GT(actual.size(), 100u);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(actual[i].where, expected[i].where);
        // The margin is relative plus a small fixed part: 45e6 may differ by about 4500, while an
        // expected 0 still allows 0.001.
        EXPECT_NEAR(actual[i].value, expected[i].value, 1e-4 * std::fabs(expected[i].value) + 1e-3f) << actual[i].where;
    }
}

