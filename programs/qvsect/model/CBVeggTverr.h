// The cross-sections of the walls: column sections of a strip 1000 mm long
// (kind 12), without stirrups (a wall section makes no stirrup records).
// The double-reinforced wall (13) has bars at its left and its right face,
// required (251, 252) and given (254, 255), as a rectangular column has;
// the single-reinforced wall (14) has one layer in the middle, required
// (251) and given (254). Each makes the minimum record of its kind.
#pragma once

#include "concrete/plates/CBSoyleTverr.h"

class CBVeggTverr : public CBSoyleTverr {
    DECLARE_SERIAL(CBVeggTverr)
public:
    CBVeggTverr() { m_nKindCode = 12; }

    // The bar lists of the set that the checks and the design work on.
    CBTArmStrekk* GetBarListById(int typeId) const;

    // No record for the stirrup lists; group records for the bar lists.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    // The bar lists of the kind, in the order the section makes them.
    virtual std::vector<int> GetBarListTypes() const { return {}; }
    std::vector<std::pair<int, int>> GetColumnLists() const override;
};

class CBVeggDobbelTverr : public CBVeggTverr {
    DECLARE_SERIAL(CBVeggDobbelTverr)
public:
    CBVeggDobbelTverr() { m_nKindCode = 13; }

    // The left face (the second working list) for the flag, else the right
    // face (the first).
    CBTArmStrekk* GetBarList(bool left) const override { return left ? m_activeLeft : m_activeRight; }
    // The diameter of the minimum record: side 1 its left face (field 2),
    // side 2 its right face (field 5); 0 for another side.
    double GetMinBarDiameter(int side) const override;

    // The faces of the bar lists: 251 and 254 the left (1), 252 and 255 the
    // right (0).
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    std::vector<int> GetBarListTypes() const override;
    CBTArmStrekk* GetEngineBottomList() const override { return m_activeLeft; }
    CBTArmStrekk* GetEngineTopList() const override { return m_activeRight; }
    void SelectBars(bool required) override;

    CQvRecordList* m_requiredRight = nullptr; // 252
    CQvRecordList* m_requiredLeft = nullptr;  // 251
    CQvRecordList* m_givenRight = nullptr;    // 255
    CQvRecordList* m_givenLeft = nullptr;     // 254
    CBTArmStrekk* m_activeRight = nullptr;    // not stored
    CBTArmStrekk* m_activeLeft = nullptr;     // not stored
};

class CBVeggEnkelTverr : public CBVeggTverr {
    DECLARE_SERIAL(CBVeggEnkelTverr)
public:
    CBVeggEnkelTverr() { m_nKindCode = 14; }

    // The one layer of the working set, whatever the face.
    CBTArmStrekk* GetBarList(bool bottom) const override
    {
        (void)bottom;
        return m_activeLayer;
    }
    // Field 2 of the minimum record, whatever the side.
    double GetMinBarDiameter(int side) const override;

    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    std::vector<int> GetBarListTypes() const override;
    CBTArmStrekk* GetEngineBottomList() const override { return m_activeLayer; }
    void SelectBars(bool required) override;

    CQvRecordList* m_requiredLayer = nullptr; // 251
    CQvRecordList* m_givenLayer = nullptr;    // 254
    CBTArmStrekk* m_activeLayer = nullptr;    // not stored
};
