// The quantities of the beam or slab (the one record of the root record's
// list 1313): the concrete volume, that of the webs and that of the
// flanges, and the weights of the main reinforcement and of the stirrups.
// The quantities step of a calculation fills it.
#pragma once

#include "framework/model/CQvRecord.h"

class CVrkPrintFile;

// Field ids.
enum KMengdeKBField : int {
    QM_VOLUME = 0,         // float, "Bvolum", m3
    QM_WEB_VOLUME = 1,     // float, "BvolumS", m3
    QM_FLANGE_VOLUME = 2,  // float, "BvolumF", m3
    QM_MAIN_WEIGHT = 3,    // float, "Harmer", kg
    QM_STIRRUP_WEIGHT = 4  // float, "Barmer", kg
};

class CKMengdeKBRec : public CQvRecord {
    DECLARE_SERIAL(CKMengdeKBRec)
    DECLARE_FIELD_MAP()
public:
    CKMengdeKBRec() = default;

    // Fields 0 to 4 to 0 (plain stores).
    void Clear();
    // The field grows by the value (a plain store).
    void Add(float value, int fieldId);
    // One group of values titled "Mengder": for beams the web and flange
    // volumes and the two weights, for slabs the volume and the main
    // reinforcement.
    void PrintGroup(CVrkPrintFile& file, int modelKind);

    void DefineFields(CQvDataExchange& dx) override;
    // The beam's or the slab's quantities view.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

private:
    float m_values[5] = {};
};
