/*
 * Adds self-weight updating and clipboard transfer to the general material. Copy and paste both go
 * through a temporary CGenMatKBInfo, so the same columns are written and read in the same order.
 */
#include "statics/model/CGenMatKBRec.h"

#include "platform/base/CArchive.h"
#include "statics/model/CGenMatKBInfo.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/StaticsClipboard.h"

IMPLEMENT_SERIAL(CGenMatKBRec, CGenMatQvRec, 510 | VERSIONABLE_SCHEMA)

bool CGenMatKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (!CGenMatQvRec::OnChanged(value, flags, sender, fieldId))
        return false;
    // Runs only after the base class has accepted the change, and only in the post-hook call for
    // the specific weight. Outside a beam run there is nothing to update.
    if (fieldId == GM_WEIGHT && (flags & QV_CHANGE_POST_HOOK)) {
        if (CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord()))
            run->UpdateSelfWeight();
    }
    return true;
}

COleDataSource* CGenMatKBRec::CopyToClipboard()
{
    return CreateStaticsData(StaticsFormat::kMaterial, [this](CArchive& ar) {
        CGenMatKBInfo layout;
        layout.BindRecord(this);
        layout.CopyRows(ar);
        // Detaches the material before the local layout goes out of scope.
        layout.SetSource(nullptr);
    });
}

QvPasteResult CGenMatKBRec::Paste(const COleDataObject& data)
{
    return PasteStaticsData(GetDocument(), data, StaticsFormat::kMaterial, [this](CArchive& ar) {
        CGenMatKBInfo layout;
        layout.BindRecord(this);
        layout.PasteRowsOver(ar);
        layout.SetSource(nullptr);
    });
}

void CGenMatKBRec::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}
