// The general reinforcement data of the beam design program (the first
// record of the material's list 334): the data of a beam's material, the
// proposal mode (field 12: 0 the program proposes the reinforcement, 2 it
// does not) and the six options of the proposal (list 1322). It checks the
// options against the beam and generates the proposed bars and stirrups
// from the required reinforcement of the sections.
#pragma once

#include "concrete/members/CKGenArmBjeQvRec.h"
#include "framework/model/QvClipboardHelpers.h"

class CBetBjelkeQvRec;
class CKArmForsKBRec;
class CStatikkBetStavKB;
class CStavQvElem;

// Field id (besides those of CKGenArmBjeQvRec).
constexpr int GA_PROPOSAL_MODE = 12; // int

// The proposal modes.
constexpr int GA_PROPOSE = 0;
constexpr int GA_NO_PROPOSAL = 2;

// The kinds of span of the bottom bars, from the options of the bottom bars.
constexpr int GA_SPAN_INSIDE_RANGE = 0;           // a later span of a range: the range's first lays its bars
constexpr int GA_SPAN_CONTINUOUS = 1;             // bars over the span for its largest requirement
constexpr int GA_SPAN_RANGE_START = 2;            // one set of bars over the range for its largest requirement
constexpr int GA_SPAN_STAGGERED = 3;              // half the bars from each end, lapped in the middle
constexpr int GA_SPAN_CURTAILED = 4;              // bars for the minimum, more where the requirement rises
constexpr int GA_SPAN_CURTAILED_RANGE_START = 5;  // the same over a range
constexpr int GA_SPAN_INSIDE_CURTAILED_RANGE = 6; // a later span of a curtailed range: its extra bars alone

class CKGenArmKBRec : public CKGenArmBjeQvRec {
    DECLARE_SERIAL(CKGenArmKBRec)
    DECLARE_FIELD_MAP()
public:
    CKGenArmKBRec() = default;

    // The slab mode of the model: the flag, the default diameters and the
    // covers.
    void SetSlabMode(int slab) { SetCoverFlag(slab); }

    CQvRecordList* GetOptions() const { return m_options; }
    // The option record of the kind (1 to 6); null without one.
    CKArmForsKBRec* GetOption(int kind) const;
    // The entries of the option of the kind when the option is used, else
    // null.
    CQvRecordList* GetOptionList(int kind) const;

    // The options checked against the beam, their entries sorted first: 0
    // when they agree, else the id of the message that says what is wrong.
    int CheckOptions();

    // The proposal: bottom and top bars, flange top bars and stirrups
    // appended to the root record's lists; 1, or 0 when it failed, with the
    // string id of the failure's message in *message (0 for none) for the
    // caller to show.
    int GenerateMainReinforcement(UINT* message = nullptr);
    // Anchorage bars at the two ends of the beam; 1.
    int GenerateEndAnchorages();
    // The stirrups of the proposal alone, from the sections' required
    // stirrups, appended to the stirrup list; 1, or 0 when a spacing would
    // round below the smallest.
    int GenerateStirrups();

    // The span kinds of the bottom bars (GA_SPAN_...) and the support kinds
    // of the top bars, from the options.
    int ClassifySpan(int span, int& rangeEnd) const;
    int ClassifySupport(int support, int& extraEnd, int& runEnd, bool flangeOnly) const;
    // The level of span number index (1-based) below the reference level,
    // with its section's height when asked.
    float GetSpanLevel(int index, bool withHeight) const;
    // The span that holds the distance x from the beam's start: the first
    // whose cumulated length exceeds x, else the last; 0 without spans.
    int SpanAtDistance(float x) const;
    // That span's level below the reference level, with its section's
    // height at its start when asked; and the width of that section.
    float GetLevelAt(float x, bool withHeight) const;
    float GetWidthAt(float x) const;

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    // A new record gets its six options, none of them used.
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // Complete when the options agree.
    int GetCalcStateVirtual() const override;

    // The clipboard: the record's row under "VRKS DozeRovez GenArmering";
    // a payload that cannot be read changes nothing and says so.
    COleDataSource* CopyToClipboard() override;
    QvPasteResult Paste(const COleDataObject& data);
    void PasteFromClipboard(COleDataObject* data) override;
    bool CanPaste() override { return true; }
    // While a row is pasted, a diameter does not recompute the covers: the
    // covers of the row are the ones pasted, in whatever order they come.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The form of the model: the slab's or the beam's, with the support
    // graphic below and the clipboard format.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

    // The beam's spans, numbered from 1; null outside.
    CBetBjelkeQvRec* Run() const;
    int SpanCount() const;
    CStavQvElem* SpanAt(int number) const;
    CStatikkBetStavKB* MemberOf(int number) const;
    // Whether the first section of span number has a flange.
    bool SpanHasFlange(int number) const;

private:
    // The check without sorting the entries first.
    int FindOptionProblem() const;
    int CheckOptionConflicts() const;
    int CheckOptionJoints() const;

    int m_proposalMode = 0;
    bool m_pasting = false;
    CQvRecordList* m_options = nullptr; // 1322
};
