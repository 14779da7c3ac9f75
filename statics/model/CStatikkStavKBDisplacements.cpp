// The displacements of a span of the continuous beam: the curvature M/EI of
// each station, lumped at the stations, loads the span's conjugate beam;
// the conjugate beam's moments are the displacements and its reactions the
// end rotations.
#include "statics/model/CStatikkStavKB.h"

#include "statics/model/CForskyFeltKBRec.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrForskyKBRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

#include <vector>

namespace {

// A code of the curvature computation that stops the displacements.
constexpr int kLastCurvatureFailure = 20039;

bool IsServiceability(const CKombQvRec* combination)
{
    const int kind = combination->GetKind();
    return kind == KB_KIND_SLS || kind == KB_KIND_DISPLACEMENTS_ONLY;
}

// The combinations handled: with mode 1 every serviceability combination of
// the model in list order, else the given one when it is such.
std::vector<CKombQvRec*> HandledCombinations(CStavQvElem* bar, CKombQvRec* combination, int mode)
{
    std::vector<CKombQvRec*> handled;
    if (mode == 1) {
        CStatBjelkQvRec* run = bar ? CStatBjelkQvRec::AsStatBjelkRec(bar->GetRootRecord()) : nullptr;
        for (CKombQvRec* each : RecordsOf<CKombQvRec>(run ? run->GetCombinations() : nullptr)) {
            if (IsServiceability(each))
                handled.push_back(each);
        }
    } else if (combination && IsServiceability(combination)) {
        handled.push_back(combination);
    }
    return handled;
}

struct StationRecord {
    float x = 0.0f;
    CTverrForskyKBRec* record = nullptr;
};

// Every station of the span with its displacement record of the
// combination; empty when a station lacks one.
std::vector<StationRecord> StationRecords(CStavQvElem* bar, CKombQvRec* combination)
{
    std::vector<StationRecord> records;
    for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(bar->GetStations())) {
        auto* record = dynamic_cast<CTverrForskyKBRec*>(station->FindDisplacementRecord(combination));
        if (!record)
            return {};
        records.push_back({station->GetPosition(), record});
    }
    return records;
}

// One pass of the integration over the span: every segment between
// neighbouring stations puts half its curvature area on each of its
// stations, and every station takes the conjugate moment of those loads.
// The sums are kept in double precision and stored once per station.
bool IntegratePass(const std::vector<StationRecord>& stations, float length, int pass)
{
    std::vector<double> displacement(stations.size(), 0.0);
    double startRotation = 0.0;
    double endRotation = 0.0;
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        const StationRecord& a = stations[i];
        const StationRecord& b = stations[i + 1];
        double rightA = 0.0;
        double rightB = 0.0;
        const double left = a.record->SegmentLoads(rightA, length, a.x, b.x, pass) +
                            b.record->SegmentLoads(rightB, length, b.x, a.x, pass);
        const double right = rightA + rightB;
        startRotation += left;
        endRotation += right;
        for (size_t c = 0; c < stations.size(); ++c)
            displacement[c] += a.record->ConjugateMoment(length, a.x, b.x, stations[c].x, left, right);
    }
    for (size_t c = 0; c < stations.size(); ++c) {
        if (!stations[c].record->AddByType(displacement[c], pass))
            return false;
    }
    return stations.front().record->AddByType(startRotation, -pass) &&
           stations.back().record->AddByType(endRotation, -pass);
}

// The modulus of the span's material; 0 without one.
float MaterialModulus(CStavQvElem* bar)
{
    auto* material = dynamic_cast<CGenMatQvRec*>(bar->GetRecordPtr(SB_MATERIAL));
    return material ? material->GetEModulus() : 0.0f;
}

CTverrForskyKBRec* StationRecordAt(CStavQvElem* span, int index, CKombQvRec* combination)
{
    CQvTverrElem* station = span ? span->GetStation(index) : nullptr;
    return station ? dynamic_cast<CTverrForskyKBRec*>(station->FindDisplacementRecord(combination)) : nullptr;
}

} // namespace

int CStatikkStavKB::ComputeDisplacementCurvature(CStavQvElem* bar, CKombQvRec* combination, int mode)
{
    if (!bar)
        return 0;
    const float length = bar->GetLength();
    const float modulus = MaterialModulus(bar);
    int handled = 0;
    for (CKombQvRec* each : HandledCombinations(bar, combination, mode)) {
        const std::vector<StationRecord> stations = StationRecords(bar, each);
        if (stations.size() < 2 || !(length > 0.0f))
            return 0;
        for (const StationRecord& station : stations) {
            station.record->Reset();
            int code = 0;
            station.record->ComputeCurvatures(modulus, code);
            if (code >= 1 && code <= kLastCurvatureFailure)
                return 0;
        }
        for (int pass = 1; pass <= GetDisplacementPasses(); ++pass) {
            if (!IntegratePass(stations, length, pass))
                return 0;
        }
        handled = 1;
    }
    return handled;
}

int CStatikkStavKB::CorrectFreeEnd(CStavQvElem* bar, int whichEnd, CKombQvRec* combination, int mode)
{
    if (!bar)
        return 0;
    const int codes = bar->GetEndCodes();
    const bool freeStart = whichEnd != 0;
    const int endType = freeStart ? codes % SB_END_CODE_FACTOR : codes / SB_END_CODE_FACTOR;
    if (endType != 0)
        return 0;
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(bar->GetRootRecord());
    CStavKBList* spans = run ? run->GetSpans() : nullptr;
    const int index = spans ? spans->IndexOf(bar) : -1;
    auto* neighbourSpan =
        spans && index >= 0 ? dynamic_cast<CStavQvElem*>(spans->GetAt(freeStart ? index + 1 : index - 1)) : nullptr;
    const int stationCount = bar->GetStations() ? bar->GetStations()->GetCount() : 0;
    const float length = bar->GetLength();
    for (CKombQvRec* each : HandledCombinations(bar, combination, mode)) {
        // The support end of the span and the neighbouring span's station
        // at the same support.
        CTverrForskyKBRec* own = StationRecordAt(bar, freeStart ? stationCount - 1 : 0, each);
        CTverrForskyKBRec* neighbour = nullptr;
        if (neighbourSpan) {
            const int neighbourCount = neighbourSpan->GetStations() ? neighbourSpan->GetStations()->GetCount() : 0;
            neighbour = StationRecordAt(neighbourSpan, freeStart ? 0 : neighbourCount - 1, each);
        }
        if (!own)
            continue;
        const std::vector<StationRecord> stations = StationRecords(bar, each);
        for (int pass = 1; pass <= GetDisplacementPasses(); ++pass) {
            const double support = neighbour ? -neighbour->GetByType(-pass, 1) : 0.0;
            const double rotation = support - own->GetByType(-pass, 0);
            for (const StationRecord& station : stations)
                station.record->AddByType(rotation * (freeStart ? length - station.x : station.x), pass);
        }
    }
    return 1;
}

int CStatikkStavKB::GatherSpanDisplacements(CStavQvElem* bar, CKombQvRec* combination, int mode)
{
    CQvRecordList* spanRecords = bar ? bar->GetList(ST_LIST_SPAN_DISPLACEMENTS) : nullptr;
    if (!spanRecords)
        return 0;
    const std::vector<CQvTverrElem*> stations = RecordsOf<CQvTverrElem>(bar->GetStations());
    CForskyFeltKBRec* envelope = nullptr;
    if (mode == 1) {
        spanRecords->RemoveAll();
        envelope = dynamic_cast<CForskyFeltKBRec*>(spanRecords->GetRecordAt(spanRecords->AddTail(nullptr)));
        if (!envelope)
            return 0;
        envelope->ResetExtremes();
        for (CQvTverrElem* station : stations) {
            CQvRecordList* list = station->GetList(ST_LIST_STATION_ENVELOPE);
            if (auto* stationEnvelope = list ? dynamic_cast<CGenForskyRec*>(list->GetAt(0)) : nullptr)
                stationEnvelope->Reset();
        }
    }
    for (CKombQvRec* each : HandledCombinations(bar, combination, mode)) {
        // The combination's record starts again, also when it was there:
        // the extremes of an earlier computation are no longer valid.
        auto* record = dynamic_cast<CForskyFeltKBRec*>(FindLinkedRecord(spanRecords, each));
        if (!record)
            record = dynamic_cast<CForskyFeltKBRec*>(AddLinkedRecord(spanRecords, each, -1));
        if (!record)
            return 0;
        record->ResetExtremes();
        for (CQvTverrElem* station : stations) {
            CQvRecord* stationRecord = station->FindDisplacementRecord(each);
            if (!record->MergeExtremes(stationRecord))
                return 0;
            if (mode != 1)
                continue;
            CQvRecordList* list = station->GetList(ST_LIST_STATION_ENVELOPE);
            if (auto* stationEnvelope = list ? dynamic_cast<CQvEnvelopeResult*>(list->GetAt(0)) : nullptr)
                stationEnvelope->GatherEnvelope(stationRecord);
            if (!envelope->MergeExtremes(stationRecord))
                return 0;
        }
    }
    return 1;
}
