// The load combinations of a geotechnical model (list 119). Their copying,
// printing and the conversion of older documents come with the
// combinations of the models.
#pragma once

#include "framework/model/CQvRecordList.h"

class CVrkPrintFile;

class CKomberGeoList : public CQvRecordList {
    DECLARE_SERIAL(CKomberGeoList)
public:
    CKomberGeoList() = default;

    // Documents of data version 603 and below: each combination served
    // every check and is split in two. Nothing is split yet.
    void SplitOldCombinations();
    // Every combination in its order; true.
    bool PrintAll(CVrkPrintFile& file);
};
