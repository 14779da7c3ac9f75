/*
 * Answers false only for the two minimum lists of a beam geometry in a file older than data
 * version 613; a null member counts as present.
 */
#include "programs/qvsect/model/SectBeamFiles.h"

#include "concrete/members/ConcreteListTypes.h"

bool IsBeamListInFile(const CBBjeTGQvRec& geometry, CObject* member)
{
    if (geometry.GetFileDataVersion() >= QS_VERSION_WITH_BEAM_MINIMUM || !member)
        return true;
    auto& self = const_cast<CBBjeTGQvRec&>(geometry);
    return member != *self.GetChildList(CM_LIST_BEAM_MINIMUM) && member != *self.GetChildList(CM_LIST_STIRRUP_MINIMUM);
}
