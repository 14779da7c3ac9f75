// Where along the beam a bar lies: the span, its level and its width.
#include "programs/qvbeam/model/CKGenArmKBRec.h"

#include "concrete/members/CBetTGQvRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CStavQvElem.h"

namespace {

CBetTGQvRec* SectionAtStart(CStavQvElem* span)
{
    return span ? dynamic_cast<CBetTGQvRec*>(span->FindSectionAt(0.0f, true)) : nullptr;
}

} // namespace

// The comparison is strict, so a joint belongs to the span on its right. With spans of 4000 and
// 5000, x = 4000 gives span 2, and x = 9000 passes the loop and also gives 2.
int CKGenArmKBRec::SpanAtDistance(float x) const
{
    const int n = SpanCount();
    float reach = 0.0f;
    for (int number = 1; number <= n; ++number) {
        reach += SpanAt(number)->GetFloat(SB_LENGTH);
        if (reach > x)
            return number;
    }
    return n;
}

float CKGenArmKBRec::GetLevelAt(float x, bool withHeight) const
{
    const int number = SpanAtDistance(x);
    const CStatikkBetStavKB* member = MemberOf(number);
    // Without spans the number is 0 and there is no member, so the level is 0.
    if (!member)
        return 0.0f;
    float level = member->GetFloat(SK_OFFSET);
    if (withHeight) {
        if (CBetTGQvRec* section = SectionAtStart(SpanAt(number)))
            level += static_cast<float>(section->GetHeight());
    }
    return level;
}

// The width is read at the start of the span, so it is the same for every x within one span.
float CKGenArmKBRec::GetWidthAt(float x) const
{
    const CBetTGQvRec* section = SectionAtStart(SpanAt(SpanAtDistance(x)));
    return section ? static_cast<float>(section->GetWidth()) : 0.0f;
}
