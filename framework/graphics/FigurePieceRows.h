// How a figure's part follows the rows of the list its pieces stand for:
// the piece of a record inserted goes where the insertion put the record,
// and the pieces of the rows removed go with them.
#pragma once

class CQvDrawObject;
class CQvFigureObject;
class CQvRecordRange;
class CQvRecordRow;

// Puts the piece at the end for a record appended, before or after the row
// for one inserted before or after it, else at the front.
void InsertPieceOfRow(CQvFigureObject& part, const CQvRecordRow& row, CQvDrawObject* piece);
// Deletes the pieces of the rows removed, as far as the part has them.
void DeletePiecesOfRange(CQvFigureObject& part, const CQvRecordRange& range);
