// The result of the crack check of one crack section (list 276 of a
// slab-beam section): crack spacing, crack widths, utilisation, allowed
// width, shrinkage and cover ratio. Its changes leave the calculation
// state as it is.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids (declared in the order 0 to 5, 7, 6).
enum BTRisBDResultField : int {
    RR_SECTION = 0,       // pointer to its crack section
    RR_SPACING = 1,       // float, characteristic crack spacing srk, mm
    RR_WIDTH_W0K = 2,     // float, characteristic crack width w0k, mm
    RR_UTILISATION = 3,   // float, crack width / allowed crack width
    RR_WIDTH_W1K = 4,     // float, computed crack width w1k, mm
    RR_ALLOWED_WIDTH = 5, // float, allowed crack width wd, mm
    RR_SHRINKAGE = 6,     // float, shrinkage strain, per mille
    RR_COVER_RATIO = 7    // float, required / actual cover
};

// The first data version whose files hold the long-term values of the
// crack sections and the last four values of their results.
constexpr int CM_VERSION_WITH_CRACK_SHARES = 607;

class CBTRisBDResult : public CQvRecord {
    DECLARE_SERIAL(CBTRisBDResult)
    DECLARE_FIELD_MAP()
public:
    CBTRisBDResult() = default;

    void DefineFields(CQvDataExchange& dx) override;
    // Kind 0: record number index of the section's list 136.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    CQvRecordPtr m_section;
    float m_values[7] = {};
};
