/*
 * Maps one error bit to its message. The switch compares the whole value, so bits must come one at
 * a time: 0x400 | 0x800 = 0xC00 matches no case and gives 0.
 */
#include "programs/qvsect/model/SectCalcErrors.h"

#include "concrete/plates/PlateStrings.h"
#include "programs/qvsect/model/SectStrings.h"

UINT SectCalcErrorText(int bit, bool flag)
{
    if (flag)
        return 0;
    switch (bit) {
    case 0x20:
        return IDS_CP_COMPRESSION_EXCEEDED;
    case 0x400:
        return IDS_QS_MOMENT_EXCEEDED;
    case 0x800:
        return IDS_QS_SHEAR_EXCEEDED;
    case 0x1000:
        return IDS_QS_CRACK_EXCEEDED;
    case 0x8000:
        return IDS_QS_LARGER_COMPRESSION_BARS;
    case 0x200000:
        return IDS_QS_SAME_SIGN;
    case 0x400000:
        return IDS_QS_TENSION_NO_SHEAR;
    default:
        return 0;
    }
}
