/*
 * Names the clipboard format and the form view of the T-beam geometry, and puts the shared beam
 * helpers in front of the base class when a file's format and lists are asked for.
 */
#include "programs/qvsect/model/CBTBjeTGB1Rec.h"

#include "programs/qvsect/model/SectBeamFiles.h"

IMPLEMENT_SERIAL(CBTBjeTGB1Rec, CBTBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)

const char* CBTBjeTGB1Rec::GetFormatName() const
{
    return "VRKS Ruvoze Geometri T Bjelke";
}

const char* CBTBjeTGB1Rec::GetViewName() const
{
    return "CBTBjeTGB1View";
}

int CBTBjeTGB1Rec::GetFileFormatFlags(int& flags)
{
    return BeamFileFormatFlags(*this, flags, [this](int& f) { return CBTBjeTGQvRec::GetFileFormatFlags(f); });
}

bool CBTBjeTGB1Rec::IsMemberInFile(CObject* member) const
{
    return IsBeamListInFile(*this, member) && CBTBjeTGQvRec::IsMemberInFile(member);
}
