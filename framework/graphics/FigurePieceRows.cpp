/*
 * Carries a change of list rows over to a part's pieces, so that piece and row keep the same
 * index.
 */
#include "framework/graphics/FigurePieceRows.h"

#include "framework/graphics/CQvFigureObject.h"
#include "framework/model/CQvNotifications.h"

void InsertPieceOfRow(CQvFigureObject& part, const CQvRecordRow& row, CQvDrawObject* piece)
{
    switch (row.m_nKind) {
    case CQvRecordRow::kAppended: part.AddPiece(piece); break;
    case CQvRecordRow::kBefore: part.InsertPiece(row.m_nIndex, piece); break;
    case CQvRecordRow::kAfter: part.InsertPiece(row.m_nIndex + 1, piece); break;
    default: part.InsertPiece(0, piece); break;
    }
}

void DeletePiecesOfRange(CQvFigureObject& part, const CQvRecordRange& range)
{
    // The later pieces move down at each deletion, so the index stays: rows 2 to 4 go by three
    // deletions at 2.
    for (int i = 0; i < range.m_nCount && range.m_nFirst < part.GetPieceCount(); ++i)
        part.DeletePiece(range.m_nFirst);
}
