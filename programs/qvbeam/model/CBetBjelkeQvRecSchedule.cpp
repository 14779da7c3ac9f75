// The bending schedule of the beam or slab: the frame of the ".vrl" file
// around the entries of the bar and stirrup lists.
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvRecordInfo.h"
#include "platform/base/CTime.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BendingScheduleIndex.h"
#include "programs/qvbeam/model/BendingScheduleLines.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"

namespace {

// Both the date and the time come from one reading of the clock, so the two can't fall on either
// side of midnight. The bar section's title closes the header, so the entries must follow it
// directly.
void WriteHeader(CArchive& ar)
{
    WriteScheduleText(ar, LoadStringText(IDS_QB_VRL_START));
    const CQvCountrySettings& settings = CQvCountrySettings::Instance();
    const CTime now = CTime::GetCurrentTime();
    CString date, time, line;
    settings.FormatDate(now, date, settings.GetShortDateFormat());
    settings.FormatTime(now, time);
    line.Format(IDS_QB_VRL_DATE, date.c_str(), time.c_str());
    WriteScheduleText(ar, line);
    line.Format(IDS_QB_VRL_PROGRAM, LoadStringText(IDS_QB_PROGRAM_TITLE).c_str());
    WriteScheduleText(ar, line);
    line.Format(IDS_QB_VRL_VERSION, 1);
    WriteScheduleText(ar, line);
    WriteScheduleText(ar, LoadStringText(IDS_QB_VRL_BARS));
}

} // namespace

// Steel types 0, 1 and 2 become codes 1, 2 and 0, and a higher type such as 3 passes through
// unchanged. Without a concrete material the type counts as 0, which gives code 1.
int CBetBjelkeQvRec::GetScheduleSteelCode() const
{
    const auto* material = dynamic_cast<const CBMatQvRec*>(GetFirstMaterial());
    const int steelType = material ? material->GetInt(BM_STEEL_TYPE) : 0;
    switch (steelType) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 0;
    default:
        return steelType;
    }
}

bool CBetBjelkeQvRec::WriteBendingSchedule(CArchive& ar)
{
    WriteHeader(ar);

    // Declared outside the if because options may point to it until the last list is written.
    CBoyeListeKonvRec defaults;
    const CBoyeListeKonvRec* options = GetBendingOptions();
    if (!options) {
        defaults.GetRecordInfo()->ApplyDefaults(&defaults);
        options = &defaults;
    }
    const int steelCode = GetScheduleSteelCode();
    const BendingScheduleIndex index(*this);
    // Clears the member on every way out, an exception included, since it points to a local index.
    // Being declared after the index, the scope is destroyed before it.
    struct IndexScope {
        const BendingScheduleIndex*& slot;
        ~IndexScope() { slot = nullptr; }
    } scope{m_scheduleIndex};
    m_scheduleIndex = &index;
    int mark = 1;
    bool written = true;
    for (const CKLArmSKBListe* bars : {GetBottomBars(), GetTopBars(), GetFlangeBars()}) {
        // The call stands left of the &&, so a list that fails doesn't keep the later ones from
        // being written.
        if (bars)
            written = bars->WriteBendingSchedule(ar, *options, steelCode, mark) && written;
    }
    if (const CKLArmBKBListe* stirrups = GetStirrups())
        written = stirrups->WriteBendingSchedule(ar, *options, steelCode, mark) && written;

    WriteScheduleText(ar, LoadStringText(IDS_QB_VRL_END));
    return written;
}
