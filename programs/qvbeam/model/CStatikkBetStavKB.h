// The statics companion of a span of the concrete beam or slab (the one
// record of the span's list 146). It moves the span's end sections onto
// the support faces, turns the envelopes into the section forces of the
// capacity and crack checks, gathers its sections' summaries into the
// span's summary record (list 1342) and answers where along the span the
// reinforcement generator finds reinforcement required.
#pragma once

#include "statics/model/CStatikkStavKB.h"

#include <utility>
#include <vector>

class CKnuteQvElem;
class CQvTverrElem;
class CStatikkBetTverrKB;

// Positions of a zone not yet found.
constexpr float SB_POSITION_UNSET = -1000.0f;

class CStatikkBetStavKB : public CStatikkStavKB {
    DECLARE_SERIAL(CStatikkBetStavKB)
public:
    // The shape of a span's moment line: which of the largest and the
    // smallest moment lie between the support faces.
    enum MomentShape : int { BothInside = 0, SaggingInside = 1, HoggingInside = 2, NoneInside = 3 };

    // What the classification of the moment line found.
    struct MomentLine {
        int shape = NoneInside;
        float largest = -1e19f, largestAt = 0.0f;
        float smallest = 1e19f, smallestAt = 0.0f;
        float leftLargest = 0.0f, leftSmallest = 0.0f;
        float rightLargest = 0.0f, rightSmallest = 0.0f;
        float LeftSpread() const { return leftSmallest - leftLargest; }
        float RightSpread() const { return rightSmallest - rightLargest; }
        // The position of the extreme that lies inside (shapes 1 and 2).
        float InsideExtremeAt() const { return shape == HoggingInside ? largestAt : smallestAt; }
    };

    CStatikkBetStavKB() = default;

    // After the bar has rebuilt its sections (beam and slab models only):
    // the first and the last section move onto the support faces, or just
    // inside a free cantilever end.
    void AdjustEndSections(CStavQvElem* bar);
    void OnStationsBuilt(CStavQvElem* bar) override { AdjustEndSections(bar); }

    // The capacity-check section forces (list 135) of every section from
    // envelope number index of list 141, or (index -1) from the records of
    // the combination in list 134; 1.
    int BuildCapacitySectionForces(CKombQvRec* combination, int flag, int index);
    MomentLine ClassifyMomentLine(CKombQvRec* combination, int index) const;
    // The reduction of the support moment at the left (end 0) or right
    // (end 1) end: 0 or minus the share of the end section's largest moment.
    float SupportMomentReduction(int end) const;

    // The crack-check section forces (list 136) of the serviceability
    // combinations (kinds 1, 7 and 8): mode 1 of all combinations, each
    // section's list emptied first; mode -1 of the given one, appended; 1.
    int BuildServiceabilitySectionForces(CKombQvRec* combination, int mode);

    // The sections' summaries, then the span's summary of them; 1.
    int BuildSpanSummary();
    // Every section's crack result; the AND of the answers.
    int UpdateCrackResults();

    // Every section's companion evaluates its required and laid-in
    // reinforcement; the AND of the answers.
    int UpdateRequiredReinforcement();
    // The sections whose position along the beam (the span's left node
    // plus the section's position) lies in [x1, x2] evaluate the
    // reinforcement of the kind; 1 at once when the span lies outside.
    int UpdateReinforcementInRange(float x1, float x2, int kind);

    // What the reinforcement generator asks of a span (positions in mm
    // from the left node; SB_POSITION_UNSET while not found).
    // The zone of the smallest stirrup requirement and the largest
    // requirements before and after it; 0 when a section has no list of
    // required stirrups.
    int FindStirrupZones(float& min, CQvRecord*& group, float& zoneStart, float& zoneEnd, float& maxBefore,
                         float& maxAfter);
    // The smallest and largest bottom requirement and the list of the
    // largest; 1.
    int GetBottomRequirementRange(float& min, float& max, CQvRecordList*& maxList);
    // The one zone where the bottom requirement exceeds the area; 0 when
    // none or more than one.
    int FindBottomRequirementZone(float area, float& start, float& end);
    // The top (or flange) requirement's low zone with the largest
    // requirements left and right of it; 0 when a section lacks the flange
    // list asked for.
    int FindTopRequirementZones(float& min, float& maxLeft, CQvRecordList*& leftList, float& maxRight,
                                CQvRecordList*& rightList, bool flange);
    // The one zone where the top (or flange) requirement is below the
    // area; 0 when none or more than one.
    int FindTopLowZone(float area, float& start, float& end, bool flange);
    // Whether the bars may run on over the support into the neighbouring
    // span (continuous), and 0 when they run on without a change of
    // section.
    int CheckContinuityAtSupport(bool towardsLeft, bool compareSize, bool strict, float& halfWidth,
                                 int& continuous);

    // The concrete member makes six passes over the section results.
    int GetDisplacementPasses() override { return 6; }
    int GetPassCount() { return GetDisplacementPasses(); }

    // The span's summary record; null before the first reset.
    CQvRecord* GetSummary() const;

    // While one lives, every member reads the requirements of each required
    // list once: the generation of the bars asks for them again and again
    // and writes none of them.
    class RequirementsHeld {
    public:
        RequirementsHeld();
        ~RequirementsHeld();
        RequirementsHeld(const RequirementsHeld&) = delete;
        RequirementsHeld& operator=(const RequirementsHeld&) = delete;

    private:
        unsigned m_previous;
    };

    void Initialize() override;
    // A new companion holds one summary record.
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

private:
    template <class Visit>
    int ForEachSectionCompanion(Visit visit) const;
    std::vector<CQvTverrElem*> Sections() const;
    // Asks for the records of the lists, a node of every list at one step
    // before the next node of any: the lists of a span's sections lie far
    // apart in a long model, and reads that do not wait on one another
    // overlap.
    static void PrefetchRecords(const std::vector<CQvRecordList*>& lists);
    // The span's end node (0 left, 1 right) and its support type and width.
    CKnuteQvElem* EndNode(int end) const;
    int SupportTypeAt(int end) const;
    float SupportWidthAt(int end) const;
    // The offset of an end section from the node: just inside a free
    // cantilever end, else half the support width.
    float EndOffset(int end) const;
    void ReduceSupportMoments(const MomentLine& line, CKombQvRec* combination, int index);
    // The requirement of the list type at every section; a section without
    // the list gives no value (has = false).
    struct Requirement {
        float position = 0.0f;
        float area = 0.0f;
        CQvRecordList* list = nullptr;
    };
    std::vector<Requirement> Requirements(int listType) const;
    std::vector<Requirement> ReadRequirements(int listType) const;
    static Requirement ReadRequirement(CQvTverrElem& section, int listType);
    // The requirements of the lists every span is asked for, read under a
    // hold.
    void ReadHeldRequirements() const;
    // The hold the requirements were read under (0: none) and what they
    // were, by list type.
    static unsigned& CurrentHold();
    mutable unsigned m_hold = 0;                                               // not stored
    mutable std::vector<std::pair<int, std::vector<Requirement>>> m_requirements; // not stored

    CQvRecordList* m_summary = nullptr; // 1342
};
