/*
 * Prints, copies and pastes the loads through one column layout, CTGjenSnittInfo, which each call
 * builds anew and binds to the run found from the list. Copy and paste give the shared helpers the
 * same layout and format name, so a change to the layout's columns reaches both.
 */
#include "programs/qvpunch/model/CTGjenSnittList.h"

#include "framework/model/QvPrintHelpers.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/PunchClipboard.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"
#include "programs/qvpunch/model/PunchStrings.h"

IMPLEMENT_SERIAL(CTGjenSnittList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

void CTGjenSnittList::PrintLoads(CVrkPrintFile& file)
{
    CTGjenSnittInfo layout;
    layout.SetMainSource(CQvGjennomKjor::Of(this));
    std::vector<QvPrintTableColumn> columns;
    int column = 0;
    // The texts get the columns 0 to 3 in this order, which has to stay the order of the load
    // fields from PL_FORCE on.
    for (const PunchText text : {PunchText{IDS_QP_N}, {IDS_QP_MX}, {IDS_QP_MZ}, {IDS_QP_P}})
        columns.push_back({column++, text.id, text.Symbol(), text.Unit()});
    QvPrintRecordTable(file, layout, IDS_QP_FORCES, IDS_QP_LOAD_ROW, columns);
}

COleDataSource* CTGjenSnittList::CopyToClipboard()
{
    CTGjenSnittInfo layout;
    layout.SetMainSource(CQvGjennomKjor::Of(this));
    return QvCopyLayoutRows(PunchClipboardFormat(QP_FORMAT_FORCES), {&layout});
}

void CTGjenSnittList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

QvPasteResult CTGjenSnittList::Paste(const COleDataObject& data)
{
    CTGjenSnittInfo layout;
    layout.SetMainSource(CQvGjennomKjor::Of(this));
    return QvPasteLayoutRows(*this, data, PunchClipboardFormat(QP_FORMAT_FORCES), {&layout});
}
