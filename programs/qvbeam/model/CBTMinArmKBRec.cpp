/*
 * Feeds bar diameters into the minimum-reinforcement records. Each refresh override looks up the
 * diameter for one kind of bar and stores it through the inherited setter, so the calculation in
 * the base class works with this program's bars. The mode argument is ignored.
 */
#include "programs/qvbeam/model/CBTMinArmKBRec.h"

#include "programs/qvbeam/model/BeamDiameters.h"

IMPLEMENT_SERIAL(CBTMinArmKBRec, CBTMinArmQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmDekkeKBRec, CBTMinArmDekkeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmBjelkeKBRec, CBTMinArmBjelkeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmT_BjeKBRec, CBTMinArmT_BjeRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// Takes the minimum record itself, not the section, so the lookup starts from that record.
float Diameter(const CQvRecord& minimum, BeamBarKind kind)
{
    return SectionBarDiameter(minimum, kind);
}

} // namespace

void CBTMinArmDekkeKBRec::RefreshBottomDiameter(int)
{
    SetBottomBarDiameter(Diameter(*this, BeamBarKind::kBottom));
}

void CBTMinArmDekkeKBRec::RefreshTopDiameter(int)
{
    SetTopBarDiameter(Diameter(*this, BeamBarKind::kTop));
}

void CBTMinArmBjelkeKBRec::RefreshBottomDiameter(int)
{
    SetBottomBarDiameter(Diameter(*this, BeamBarKind::kBottom));
}

void CBTMinArmBjelkeKBRec::RefreshTopDiameter(int)
{
    SetTopBarDiameter(Diameter(*this, BeamBarKind::kTop));
}

// This class adds stirrups to the bottom and top bars that the Dekke class refreshes.
void CBTMinArmBjelkeKBRec::RefreshStirrupDiameter(int)
{
    SetStirrupDiameter(Diameter(*this, BeamBarKind::kStirrup));
}

void CBTMinArmT_BjeKBRec::RefreshBottomDiameter(int)
{
    SetBottomBarDiameter(Diameter(*this, BeamBarKind::kBottom));
}

void CBTMinArmT_BjeKBRec::RefreshTopDiameter(int)
{
    SetTopBarDiameter(Diameter(*this, BeamBarKind::kTop));
}

void CBTMinArmT_BjeKBRec::RefreshStirrupDiameter(int)
{
    SetStirrupDiameter(Diameter(*this, BeamBarKind::kStirrup));
}

// The T_Bje class alone refreshes a flange diameter.
void CBTMinArmT_BjeKBRec::RefreshFlangeDiameter(int)
{
    SetFlangeBarDiameter(Diameter(*this, BeamBarKind::kFlange));
}
