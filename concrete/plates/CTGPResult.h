// The result of one side of one control perimeter for one load (list 314 of
// a plate section, type 314): the load (field 0), the values of the check
// and the name of the perimeter and side (field 12). Fields 6 to 12 are
// absent in files before data version 604. Its changes leave the
// calculation state as it is.
#pragma once

#include "framework/model/CQvRecord.h"
#include "platform/base/CString.h"

// Field ids.
enum TGPResultField : int {
    PR_LOAD = 0,               // pointer to the load (CTGPLastRec)
    PR_FORCE_PER_LENGTH = 1,   // float, v / L, kN/m
    PR_REQUIRED_AREA = 2,      // float, required punching reinforcement Asw of the side, mm2
    PR_UTILISATION = 3,        // float
    PR_COMPRESSION_RATIO = 4,  // float, own perimeter only
    PR_CAPACITY = 5,           // float, capacity per length without kv, kN/m
    PR_CAPACITY_KV = 6,        // float, capacity per length with kv, kN/m
    PR_COMPRESSION_CAPACITY = 7, // float, own perimeter only, kN/m
    PR_LARGEST_BAR_AREA = 8,   // float, largest bar area that counts, mm2/m
    PR_UPPER_CAPACITY = 9,     // float, upper capacity per length, kN/m
    PR_SIDE_LENGTH = 10,       // float, L, mm
    PR_REQUIRED_PER_METRE = 11, // float, Asw per metre, mm2/m
    PR_NAME = 12               // string, distance text and side text
};

class CTGPResult : public CQvRecord {
    DECLARE_SERIAL(CTGPResult)
    DECLARE_FIELD_MAP()
public:
    CTGPResult() = default;

    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

    // Where the side of the perimeter lies along it: the smallest and
    // largest z of a side in X (right or left), x of a side in Z, in the
    // plate's coordinates. Known only in the run that made the result.
    void SetSideExtent(double lower, double upper);
    bool GetSideExtent(double& lower, double& upper) const;

private:
    CQvRecordPtr m_load;
    float m_values[11] = {};
    CString m_name;
    // Not stored.
    double m_extent[2] = {};
    bool m_hasExtent = false;
};
