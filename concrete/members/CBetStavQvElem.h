// The concrete bar element (kind 1): a span of a concrete member. Its
// stations are concrete sections, and besides the lists of a bar it owns
// its flange list (333). The concrete bar kinds derive from it, each with
// its kind code, the section kind it creates and lists of its own, made by
// the run record's list factory (or the library's own lists).
#pragma once

#include "statics/model/CStavQvElem.h"

#include <vector>

class CBetStavQvElem : public CStavQvElem {
    DECLARE_SERIAL(CBetStavQvElem)
public:
    CBetStavQvElem() { m_nKindCode = 1; }

    CQvRecordList* GetFlanges() const { return m_flanges; }

    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    // The records of the lists of the kind: flange records here.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // The bar's fields and lists, and the lists of its own kind.
    void CopyFrom(CQvRecord* other) override;

    // The design sections, each with the lists of the design active.
    void GenerateSections(float spacing) override;
    // Each section in turn; the first that fails ends the walk (false).
    // The design makes the lists of the design active, the checks those of
    // the given bars.
    virtual bool DesignSections(CQvRecord* key, int mode);
    virtual bool CheckSectionCapacities(CQvRecord* key, int mode);
    virtual bool CheckSectionCracks(CQvRecord* key, int mode);
    bool ClearFirstPairs();
    // The first section's answer; 0 without sections.
    int SuppressCapacityWarnings();

protected:
    CQvTverrElem* CreateSection() override;
    // Every concrete section of the bar, in order, while the visit answers
    // true; false when one answered false.
    template <class Visit>
    bool ForEachSection(Visit visit) const;
    // The record-type ids of the lists of the kind, in the order the bar
    // makes them (after those of every bar).
    virtual std::vector<int> GetOwnListTypes() const;
    // A record of one of the kind's own lists; null for another list.
    virtual CQvRecord* CreateOwnChild(int typeId);

    CQvRecordList* m_flanges = nullptr; // 333
};
