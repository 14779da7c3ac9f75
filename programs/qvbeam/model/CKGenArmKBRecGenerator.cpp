// The reinforcement proposal of the general reinforcement data: bottom bars
// per span, top bars over the supports, stirrups per span and anchorage
// bars at the beam ends, from the required reinforcement of the sections.
// Everything is gathered first and written only when the whole proposal
// could be made, so a failed proposal leaves the lists as they were.
#include "concrete/members/CBetTGQvRec.h"
#include "programs/qvbeam/model/BeamGenerator.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CStavQvElem.h"

#include <algorithm>

float CKGenArmKBRec::GetSpanLevel(int index, bool withHeight) const
{
    const int n = SpanCount();
    int span = withHeight || index == 1 ? index : index - 1;
    if (index > n + 1)
        span = n;
    span = std::clamp(span, 1, std::max(n, 1));
    CStatikkBetStavKB* member = MemberOf(span);
    if (!member)
        return 0.0f;
    float level = member->GetFloat(SK_OFFSET);
    if (withHeight)
        if (auto* section = dynamic_cast<CBetTGQvRec*>(SpanAt(span)->FindSectionAt(0.0f, true)))
            level += static_cast<float>(section->GetHeight());
    return level;
}

int CKGenArmKBRec::GenerateMainReinforcement(UINT* message)
{
    if (message)
        *message = 0;
    CBetBjelkeQvRec* run = Run();
    if (!run || SpanCount() == 0)
        return 0;
    BeamGenerator generator(*this, *run);
    if (!generator.Generate(GetInt(GA_FLANGE_DISTRIBUTION) != 0)) {
        if (message)
            *message = generator.Message();
        return 0;
    }
    generator.Write();
    return 1;
}

int CKGenArmKBRec::GenerateStirrups()
{
    CBetBjelkeQvRec* run = Run();
    if (!run || SpanCount() == 0)
        return 1;
    BeamGenerator generator(*this, *run);
    if (!generator.GenerateStirrups())
        return 0;
    generator.Write();
    return 1;
}

int CKGenArmKBRec::GenerateEndAnchorages()
{
    CBetBjelkeQvRec* run = Run();
    if (!run || SpanCount() == 0)
        return 1;
    BeamGenerator generator(*this, *run);
    generator.EndAnchorages();
    generator.Write();
    return 1;
}
