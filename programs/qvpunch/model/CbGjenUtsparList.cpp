/*
 * Prints the openings by themselves, but copies and pastes them together with the plate's own row,
 * so two layouts are bound to the same run. Both are local to the call and are rebuilt each time.
 */
#include "programs/qvpunch/model/CbGjenUtsparList.h"

#include "concrete/plates/CQvGeoFlate.h"
#include "framework/model/QvPrintHelpers.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/PunchClipboard.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"
#include "programs/qvpunch/model/PunchStrings.h"

IMPLEMENT_SERIAL(CbGjenUtsparList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

void CbGjenUtsparList::PrintOpenings(CVrkPrintFile& file)
{
    CbGjenUtsparInfo layout;
    layout.SetMainSource(CQvGjennomKjor::Of(this));
    const PunchText shape{IDS_QP_OPENING_SHAPE};
    std::vector<QvPrintTableColumn> columns = {
        {GF_KIND, shape.id, shape.Symbol(), shape.Unit(), static_cast<int>(IDS_QP_OPENING_SHAPE_TEXTS)}};
    int column = GF_LENGTH;
    // CbGjenUtsparInfo binds each shape field to the column of its own number, so the texts must
    // follow the order of the fields: hu goes to GF_LENGTH, bu to GF_LENGTH + 1 and so on up to Zu
    // at GF_LENGTH + 4.
    for (const PunchText text : {PunchText{IDS_QP_HU}, {IDS_QP_BU}, {IDS_QP_DU}, {IDS_QP_XU}, {IDS_QP_ZU}})
        columns.push_back({column++, text.id, text.Symbol(), text.Unit()});
    QvPrintRecordTable(file, layout, IDS_QP_OPENINGS, IDS_QP_OPENING_ROW, columns);
}

COleDataSource* CbGjenUtsparList::CopyToClipboard()
{
    CStatGjenPlateInfo plate;
    CbGjenUtsparInfo openings;
    plate.SetMainSource(CQvGjennomKjor::Of(this));
    openings.SetMainSource(CQvGjennomKjor::Of(this));
    return QvCopyLayoutRows(PunchClipboardFormat(QP_FORMAT_GEOMETRY), {&plate, &openings});
}

void CbGjenUtsparList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

QvPasteResult CbGjenUtsparList::Paste(const COleDataObject& data)
{
    CStatGjenPlateInfo plate;
    CbGjenUtsparInfo openings;
    plate.SetMainSource(CQvGjennomKjor::Of(this));
    openings.SetMainSource(CQvGjennomKjor::Of(this));
    // The layouts stand in the same order as in CopyToClipboard, the plate before the openings;
    // keep the two lists alike.
    return QvPasteLayoutRows(*this, data, PunchClipboardFormat(QP_FORMAT_GEOMETRY), {&plate, &openings});
}
