// The list of the given stirrups of a section of a beam or a column (list
// 258), and the printed block of its first record.
#pragma once

#include "concrete/members/CBTArmBoyleRec.h"

class CVrkPrintFile;

class CBTArmBB1List : public CBTArmBoyleRec {
    DECLARE_SERIAL(CBTArmBB1List)
public:
    CBTArmBB1List() = default;

    // The block "Bøylearmering" of the model of the file's run record:
    // the diameter, the cover and the spacing of its stirrups.
    static void PrintStirrups(CVrkPrintFile& file);
};
