/*
 * Names the format and the view of a rectangular beam, and lets the shared beam helpers settle
 * which of its lists an older file holds.
 */
#include "programs/qvsect/model/CBRBjeTGB1Rec.h"

#include "programs/qvsect/model/SectBeamFiles.h"

IMPLEMENT_SERIAL(CBRBjeTGB1Rec, CBRBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)

const char* CBRBjeTGB1Rec::GetFormatName() const
{
    return "VRKS Ruvoze Geometri Rekt Bjelke";
}

const char* CBRBjeTGB1Rec::GetViewName() const
{
    return "CBRBjeTGB1View";
}

int CBRBjeTGB1Rec::GetFileFormatFlags(int& flags)
{
    return BeamFileFormatFlags(*this, flags, [this](int& f) { return CBRBjeTGQvRec::GetFileFormatFlags(f); });
}

bool CBRBjeTGB1Rec::IsMemberInFile(CObject* member) const
{
    // The beam check runs first; the base class is not asked about a list that it rules out.
    return IsBeamListInFile(*this, member) && CBRBjeTGQvRec::IsMemberInFile(member);
}
