/*
 * Adds to the shared geometry handling a recalculation of the reinforcement data when the user
 * stores a new thickness.
 */
#include "programs/qvsect/model/CBEVegTGB1Rec.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"

IMPLEMENT_SERIAL(CBEVegTGB1Rec, CBVeggEnkGQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// A user's edit: typed or pasted, and stored or reported by a child.
constexpr UINT kByUser = QV_CHANGE_PASTED | QV_CHANGE_ECHO;
constexpr UINT kStored = QV_CHANGE_CHILD_REMOVED | QV_CHANGE_POST_HOOK;

} // namespace

const char* CBEVegTGB1Rec::GetFormatName() const
{
    return "VRKS Ruvoze Geometri Vegg";
}

const char* CBEVegTGB1Rec::GetViewName() const
{
    return "CBVeggTGB1View";
}

bool CBEVegTGB1Rec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    const bool accepted = SectGeometryLayer::OnChanged(value, flags, sender, fieldId);
    // A validation pass only asks for a verdict, so nothing is recomputed.
    if (flags & QV_CHANGE_VALIDATE)
        return accepted;
    // One flag from each group is needed: a pasted value with only the post hook qualifies, a
    // stored one without a user flag does not.
    if (fieldId == VG_THICKNESS && (flags & kByUser) && (flags & kStored)) {
        const CZavudaa1QvRec* run = CZavudaa1QvRec::Of(this);
        CKGenArmQvRec* data = run ? run->GetGeneralReinforcement() : nullptr;
        if (data)
            data->RecomputeFromParent();
    }
    return true;
}
