// What the concrete sections ask of the program's run record: the report of
// a failed design or check, the collection of unmet requirements and the
// two crack-load values of new crack sections. The beam design program's
// run record implements it; without it the sections show the failures in a
// plain message box, collect nothing and take the values they have.
#pragma once

#include "platform/base/WinTypes.h"

class CQvDataSource;

class IConcreteRunServices {
public:
    virtual ~IConcreteRunServices() = default;

    // Shows a failed design or check of a section: the message id, its
    // flags, the values (for the bottom bars their anchored area and
    // smallest cover, then the same for the top bars), the 1-based number of
    // the bar that holds the section and the section's position.
    virtual int ShowCalcError(UINT messageId, UINT flags, int valueCount, const double* values, int barNumber,
                              double position) = 0;
    // Appends an unmet requirement to the program's list; 1 when taken.
    virtual int ReportShortfall(UINT code, int barNumber, double position, double value) = 0;
    // The long-term share and the crack-load coefficient that new crack
    // sections take; false when the program gives none.
    virtual bool GetCrackLoadFactors(float& longTermShare, float& crackLoad) = 0;
};

// The services of the run record of the source's document; null when that
// run record gives none.
IConcreteRunServices* ConcreteRunServicesOf(const CQvDataSource* source);
