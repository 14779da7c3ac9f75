/*
 * Carries a change of list rows over to a part's drawing objects, so that drawing and row keep the
 * same index.
 */
#include "framework/graphics/FigureRowDrawings.h"

#include "framework/graphics/CQvFigureObject.h"
#include "framework/model/CQvNotifications.h"

void InsertDrawingOfRow(CQvFigureObject& part, const CQvRecordRow& row, CQvDrawObject* drawing)
{
    switch (row.m_nKind) {
    case CQvRecordRow::kAppended: part.AddPiece(drawing); break;
    case CQvRecordRow::kBefore: part.InsertPiece(row.m_nIndex, drawing); break;
    case CQvRecordRow::kAfter: part.InsertPiece(row.m_nIndex + 1, drawing); break;
    default: part.InsertPiece(0, drawing); break;
    }
}

void DeleteDrawingsOfRange(CQvFigureObject& part, const CQvRecordRange& range)
{
    // The later drawings move down at each deletion, so the index stays: rows 2 to 4 go by three
    // deletions at 2.
    for (int i = 0; i < range.m_nCount && range.m_nFirst < part.GetPieceCount(); ++i)
        part.DeletePiece(range.m_nFirst);
}
