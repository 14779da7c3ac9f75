#include "statics/model/GeometryClipboard.h"

#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "statics/model/CGenGeomInfo.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <memory>

namespace {

// The fields of the layout's row. A row whose kind is not the kind the
// record form named (a damaged payload) replaces the geometry in its list
// by a new one of that kind, and the row's other fields go to the geometry
// that left the list; such a row is refused, and the paste's action takes
// the replacement back.
void ReadFields(CArchive& ar, CTGeomQvRec* geometry, int kind)
{
    const CQvRecordList* list = geometry->GetOwnerList();
    CGenGeomInfo layout;
    layout.BindRecord(geometry);
    layout.PasteRowsOver(ar);
    layout.SetSource(nullptr);
    if (geometry->GetOwnerList() != list || geometry->GetInt(TG_KIND) != kind)
        AfxThrowArchiveException(CArchiveException::badClass);
}

} // namespace

void WriteGeometryRecord(CArchive& ar, CTGeomQvRec* geometry)
{
    ar << geometry->GetInt(TG_KIND);
    CGenGeomInfo layout;
    layout.BindRecord(geometry);
    layout.CopyRows(ar);
    layout.SetSource(nullptr);
}

CTGeomQvRec* ReadGeometryRecord(CArchive& ar, CTverrGeomKBList* geometries)
{
    int kind = 0;
    ar >> kind;
    std::unique_ptr<CQvRecord> made(kind >= 0 ? geometries->CreateRecord(kind, TG_KIND) : nullptr);
    if (!dynamic_cast<CTGeomQvRec*>(made.get()))
        AfxThrowArchiveException(CArchiveException::badClass);
    const POSITION pos = geometries->AddTail(made.release());
    auto* geometry = dynamic_cast<CTGeomQvRec*>(pos ? geometries->GetRecordAt(pos) : nullptr);
    if (!geometry)
        AfxThrowArchiveException(CArchiveException::generic);
    ReadFields(ar, geometry, kind);
    return geometry;
}

void ReadGeometryInto(CArchive& ar, CTGeomQvRec* geometry)
{
    int kind = 0;
    ar >> kind;
    if (kind != geometry->GetInt(TG_KIND))
        AfxThrowArchiveException(CArchiveException::badClass);
    ReadFields(ar, geometry, kind);
}
