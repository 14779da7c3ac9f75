// The three models of the program, each a problem with the lists of its
// own (its soils and the reinforcement lists of its concrete parts) and the
// record factory that gives the lists of the problem the model's classes:
// the retaining wall (CGStotteProblem.h), the rectangular footing and the
// strip footing. Their geometry, statics model and calculation steps are
// the models' own.
#pragma once

#include "programs/qvsoil/model/CGeotekProblem.h"

#include <utility>
#include <vector>

// The problem of the model kind (0 wall, 1 rectangular footing, 2 strip
// footing); null for another kind.
CGeotekProblem* CreateGeotekProblem(int kind);

// What the three models share: their own lists after those of the base,
// the soils they start with, and the classes of the lists of the base.
class CGeotekModelProblem : public CGeotekProblem {
    DECLARE_SERIAL(CGeotekModelProblem)
public:
    CGeotekModelProblem() = default;

    void Initialize() override;
    // A new model gets one soil of kind 0 in each of its soil lists.
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    // The ids of the model's own lists, in the order it makes them; the
    // top lists among them.
    virtual std::vector<int> GetOwnListTypes() const { return {}; }
    virtual bool IsTopList(int typeId) const;
    // The record of the model for a list of the base or its own; null
    // leaves it to the base.
    virtual CQvRecord* CreateModelChild(int typeId, int kind);
    // A new section geometry of the kind at the end of the section list,
    // named by the text; null when it could not be made.
    CQvRecord* AppendSectionGeometry(int kind, UINT nameId);

private:
    // Owned lists of the model, by record-type id.
    std::vector<std::pair<int, CQvRecordList*>> m_ownLists;
};

class CGStripeProblem : public CGeotekModelProblem {
    DECLARE_SERIAL(CGStripeProblem)
public:
    CGStripeProblem() { m_nModelKind = m_kind = 2; }

protected:
    std::vector<int> GetOwnListTypes() const override;
    CQvRecord* CreateModelChild(int typeId, int kind) override;
};
