// The minimum longitudinal reinforcement of a beam geometry (list 291): the
// bottom and top minimum areas with the bars of the chosen diameters, and
// the side reinforcement of deep webs. Files before data version 613 hold
// 8 bytes after field 5, which reading drops.
#pragma once

#include "framework/model/CQvRecord.h"

class CBMatQvRec;
class CBetTGQvRec;

// Field ids.
enum MinArmBjeField : int {
    MB_BOTTOM_AREA = 0,     // float, mm2
    MB_BOTTOM_DIAMETER = 1, // float, mm (set before computing)
    MB_BOTTOM_BARS = 2,     // int
    MB_TOP_AREA = 3,        // float, mm2
    MB_TOP_DIAMETER = 4,    // float, mm (set before computing)
    MB_TOP_BARS = 5,        // int
    MB_SIDE = 6             // float, side reinforcement of the web
};

class CMinArmBjeRec : public CQvRecord {
    DECLARE_SERIAL(CMinArmBjeRec)
    DECLARE_FIELD_MAP()
public:
    CMinArmBjeRec() = default;

    void SetBottomBarDiameter(float diameter) { m_bottomDiameter = diameter; }
    void SetTopBarDiameter(float diameter) { m_topDiameter = diameter; }

    // The whole minimum at the bottom, half of it at the top.
    virtual void Compute(CBetTGQvRec* geometry, CBMatQvRec* material);

    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    void OnFieldRead(int fieldId, CArchive& ar) override;

protected:
    // What the program takes from its reinforcement data before computing;
    // nothing here.
    virtual void RefreshBottomDiameter() {}
    virtual void RefreshTopDiameter() {}
    // The fields of the class and its bases, in order.
    virtual void DeclareFields(CQvDataExchange& dx);
    // The id its column formats are registered under.
    virtual int GetFormatTypeId() const;

    float m_bottomArea = 0.0f;
    float m_bottomDiameter = 0.0f;
    int m_bottomBars = 0;
    float m_topArea = 0.0f;
    float m_topDiameter = 0.0f;
    int m_topBars = 0;
    float m_side = 0.0f;
};
