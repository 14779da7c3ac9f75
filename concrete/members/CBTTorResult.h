// The result of the torsion check of one capacity section of a beam (list
// 277): the utilisation of the compression struts, the longitudinal bars
// per side, at the bottom and at the top, the required stirrups and their
// spacings. The torsion check of the section analysis program writes them.
// Its changes leave the calculation state as it is.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum BTTorResultField : int {
    TR_SECTION = 0,           // pointer to its capacity section
    TR_STRUT_UTIL = 1,        // float, "Kapasitetsutnyttelse for trykkbrudd"
    TR_SIDE_AREA = 2,         // float, "Langsgående armeringsareal per side", mm2
    TR_SIDE_BARS = 3,         // int, "Langsgående armeringsstenger per side"
    TR_BOTTOM_AREA = 4,       // float, "Langsgående armeringsareal i underkant", mm2
    TR_BOTTOM_BARS = 5,       // int, "Langsgående armeringsstenger i underkant"
    TR_TOP_AREA = 6,          // float, "Langsgående armeringsareal i overkant", mm2
    TR_TOP_BARS = 7,          // int, "Langsgående armeringsstenger i overkant"
    TR_STIRRUP_AREA = 8,      // float, "Nødvendig bøyleareal", mm2/m
    TR_STIRRUP_SPACING = 9,   // float, "Statisk nødvendig senteravstand for bøyler", mm
    TR_LARGEST_SPACING = 10   // float, "Største tillatte senteravstand", mm
};

class CBTTorResult : public CQvRecord {
    DECLARE_SERIAL(CBTTorResult)
    DECLARE_FIELD_MAP()
public:
    CBTTorResult() = default;

    void DefineFields(CQvDataExchange& dx) override;
    // Kind 0: record number index of the section's list 135.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    // A newer file is refused from data version 610 on; older files are
    // read field by field, without field 10 before 610.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    CQvRecordPtr m_section;
    float m_strutUtil = 0.0f;
    float m_sideArea = 0.0f;
    int m_sideBars = 0;
    float m_bottomArea = 0.0f;
    int m_bottomBars = 0;
    float m_topArea = 0.0f;
    int m_topBars = 0;
    float m_stirrupArea = 0.0f;
    float m_stirrupSpacing = 0.0f;
    float m_largestSpacing = 0.0f;
};
