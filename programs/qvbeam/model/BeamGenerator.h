// The work of one reinforcement proposal of the beam: it reads the required
// reinforcement through the spans' members and the options through the
// general reinforcement data, gathers the bar groups and stirrups it
// proposes, and writes them into the root record's lists at the end.
#pragma once

#include "platform/base/WinTypes.h"

#include <unordered_map>
#include <vector>

class CBetBjelkeQvRec;
class CKGenArmKBRec;
class CQvRecord;
class CQvRecordList;
class CStatikkBetStavKB;
class CStavQvElem;

class BeamGenerator {
public:
    BeamGenerator(CKGenArmKBRec& data, CBetBjelkeQvRec& run);

    // The bottom and top bars and, in beams, the stirrups; false after a
    // failure (with its message in Message() when it has one), nothing
    // gathered then counts.
    bool Generate(bool flangeBars);
    // The string id of the failure's message for the caller to show; 0
    // when the failure has none.
    UINT Message() const { return m_message; }
    // The stirrups alone; false when a spacing spoils the proposal.
    bool GenerateStirrups();
    // The anchorage bars at the two beam ends.
    void EndAnchorages();
    // What was gathered, appended to the root record's lists.
    void Write();

    // A proposed bar group: list 1324, 1325 or 1327.
    struct Bars {
        int list = 0;
        float diameter = 0.0f;
        int count = 0;
        float level = 0.0f;
        float spacing = 0.0f;
        float start = 0.0f;
        float end = 0.0f;
        int index = 0;
        float startFactor = 0.0f;
        float endFactor = 0.0f;
        // Bottom bars: the spans whose requirement they carry, and the bars
        // their layer holds (0 where not known).
        int first = 0;
        int last = 0;
        int fit = 0;
    };
    struct Stirrups {
        int span = 0;
        float diameter = 0.0f;
        int legs = 0;
        float cover = 0.0f;
        float spacing = 0.0f;
        float start = 0.0f;
        float end = 0.0f;
    };
    const std::vector<Bars>& GetBars() const { return m_bars; }
    const std::vector<Stirrups>& GetStirrups() const { return m_stirrups; }

private:
    // A layer of a required list: room for bars, cover, spacing, and the
    // bars the layer holds at most.
    struct Group {
        int room = 0;
        float cover = 0.0f;
        float spacing = 0.0f;
        int fit = 0;
    };
    struct Demand {
        float min = 0.0f;      // the larger of the two spans' minima
        float minLeft = 0.0f;  // the minimum of the span left of a support
        float minRight = 0.0f; // and of the span right of it
        float max = 0.0f;
        std::vector<Group> groups;
    };
    struct Joint {
        int result = 0;
        float dist = 0.0f;
        int cont = 1;
        int stop = 0;
        float xa = 0.0f;
        float xb = 0.0f;
    };

    // The bottom bars of a span, or of a range from it, by the span's kind
    // (CKGenArmKBRec::ClassifySpan).
    struct BottomSpan {
        int first = 0; // the span
        int last = 0;  // the last span of its range
        int kind = 0;
        float xL = 0.0f, xR = 0.0f; // the span's ends
        float xEnd = 0.0f;          // the range's right end
        float top = 0.0f;
        float amin = 0.0f; // the area laid over the whole span or range
        float amax = 0.0f; // the largest area
        float xa = 0.0f, xb = 0.0f; // the zone of the extra bars
        std::vector<Group> groups;
    };

    bool BottomBars();
    BottomSpan BottomSpanOf(int span, int kind, const Demand& demand, float previousMin) const;
    // A range takes the largest requirement of its spans.
    void WidenToRange(BottomSpan& bottom, int rangeEnd) const;
    // The zone where the requirement rises above the minimum laid (the
    // whole span or range where no bars are curtailed); false when a span
    // inside a curtailed range needs no extra bars.
    bool FindExtraZone(BottomSpan& bottom);
    void LayBottomBars(const BottomSpan& bottom);
    // Half the bars from each end, lapped over the zone of the largest
    // requirement (all of them over the whole span when half is too few).
    void StaggeredBottomBars(const BottomSpan& bottom);
    // Where the bottom bars of two spans lap over a support, no more of
    // them than the layer holds beside the other span's bars.
    void FitBottomLaps();
    void FitBottomLapsAt(int support, float x, const std::vector<size_t>& near, std::vector<size_t>& origin);
    // The top bars over the supports, or (flange) the flange top bars of
    // the spans with a flange.
    bool TopBars(bool flange);
    bool StirrupsOfSpans();
    void AddEndAnchorage(int span, float area, bool bottom, bool leftEnd);
    // Anchors the area more at a beam end, the end section at the position
    // of the span.
    void AnchorByBends(int span, float position, bool leftEnd, bool bottom, float shortfall);

    CStavQvElem* SpanAt(int number) const; // 1-based; null outside
    CStatikkBetStavKB* MemberOf(int number) const;
    float SpanLevel(int index, bool withHeight) const;
    // The groups of a required list, read once a proposal: the bottom bars,
    // the top bars and the joints ask for those of one list again and
    // again, and nothing changes them before Write.
    const std::vector<Group>& GroupsOf(const CQvRecordList* list) const;
    static std::vector<Group> ReadGroups(const CQvRecordList* list);
    // CStatikkBetStavKB::CheckContinuityAtSupport of the span, asked of the
    // member once a proposal for each kind of question.
    int ContinuityAt(int span, bool towardsLeft, bool compareSize, bool strict, float& halfWidth,
                     int& continuous) const;
    bool BottomDemand(int span, Demand& demand) const;
    bool SupportTopDemand(int support, Demand& demand, bool flange) const;
    // The zone about a support where the requirement rises above the area
    // (left span) and the right area (right span).
    void SupportTopZone(int support, float leftArea, float rightArea, float& xs, float& xe, bool flange) const;
    // With flange, a span without a flange counts as absent.
    Joint SupportJoint(int support, bool leftSide, bool flange) const;
    float MeetingPoint(int span) const;
    // Whether the bars stop at the span's end (0 left, 1 right), with the
    // half support width there.
    bool StopsAt(int span, int end, float& dist) const;
    float LeftEnd(int span) const;
    float RightEnd(int span) const;
    float NodeX(int span) const;
    float Extension(int span, int end) const;
    void WriteTopMain(int& index, float area, float start, float end, float level, const std::vector<Group>& groups,
                      bool flange);
    void WriteTopExtra(int index, float from, float to, float start, float end, float level,
                       const std::vector<Group>& groups, bool flange);
    void Add(const Bars& bars);
    // A spacing that rounds below the lists' smallest spacing, or has no
    // finite value, spoils the proposal.
    void CheckSpacing(float spacing);

    CKGenArmKBRec& m_data;
    CBetBjelkeQvRec& m_run;
    int m_spans = 0;
    bool m_slab = false;
    float m_cover = 0.0f;
    bool m_spoilt = false;
    UINT m_message = 0;
    std::vector<CStavQvElem*> m_spanRecords;
    std::vector<CStatikkBetStavKB*> m_members;
    std::vector<CQvRecord*> m_nodes;
    std::vector<Bars> m_bars;
    std::vector<Stirrups> m_stirrups;
    // Anchorage factors given to bars already in the lists.
    struct Factor {
        CQvRecord* record = nullptr;
        int field = 0;
        float value = 0.0f;
    };
    std::vector<Factor> m_factors;
    mutable std::unordered_map<const CQvRecordList*, std::vector<Group>> m_groups;
    struct Continuity {
        int result = 0;
        float halfWidth = 0.0f;
        int continuous = 0;
    };
    mutable std::unordered_map<int, Continuity> m_continuity;
};
