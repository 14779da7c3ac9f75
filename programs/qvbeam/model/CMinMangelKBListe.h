// The unmet minimum and detailing requirements of a calculation (list 331
// of the root record): one record per finding with the span, the position,
// the string id of the requirement and the value found.
#pragma once

#include "framework/model/CQvRecordList.h"

class CVrkPrintFile;

class CMinMangelKBListe : public CQvRecordList {
    DECLARE_SERIAL(CMinMangelKBListe)
public:
    CMinMangelKBListe() = default;

    // Appends a finding: 1-based span number, position (mm), requirement
    // text id and value; the new record, null when none could be made.
    CQvRecord* AddShortfall(UINT textId, int span, float position, float value);

    // In order exactly when nothing is unmet.
    int GetCalcStateVirtual() const override;
    // The table of the findings with the support graphic below.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

    // The findings as a table of the report: span, position, requirement
    // and value under "Minimumskrav til armering som ikke er oppfylt".
    void PrintTable(CVrkPrintFile& file, int level = 0, int flags = 0);
};
