/*
 * Passes callbacks about cells, rows, the selection and source notices on to the figure it was
 * made with, and does nothing when that figure is null.
 */
#include "framework/graphics/CQvFigDestination.h"

#include "framework/graphics/CQvFigure.h"
#include "framework/model/CQvDataSource.h"

IMPLEMENT_DYNAMIC(CQvFigDestination, CQvDataDestination)

CObject* CQvFigDestination::GetTarget()
{
    return m_pFigure;
}

void CQvFigDestination::OnChange(CQvDataCell& cell)
{
    // The destination hands itself over too, so the figure and its parts can tell which one the
    // change came through.
    if (m_pFigure)
        m_pFigure->OnDataChanged(cell, this);
}

void CQvFigDestination::OnRecordInserted(CQvRecordRow& row)
{
    if (m_pFigure)
        m_pFigure->OnRecordInserted(row);
}

void CQvFigDestination::OnRecordsRemoved(CQvRecordRange& range)
{
    if (m_pFigure && CQvDataSource::GetDocumentOperation() != QV_DOCOP_CLOSING)
        m_pFigure->OnRecordsRemoved(range);
}

void CQvFigDestination::OnSelectionChanged(CQvSelectRange& selection)
{
    if (m_pFigure)
        m_pFigure->OnSelectionChanged(selection);
}

void CQvFigDestination::OnSourceNotify(LPARAM argument)
{
    if (m_pFigure)
        m_pFigure->OnSourceNotify(argument);
}
