// How a figure's part follows the rows of the list its drawing objects
// stand for: the drawing of a record inserted goes where the insertion put
// the record, and the drawings of the rows removed go with them.
#pragma once

class CQvDrawObject;
class CQvFigureObject;
class CQvRecordRange;
class CQvRecordRow;

// Puts the drawing at the end for a record appended, before or after the
// row for one inserted before or after it, else at the front.
void InsertDrawingOfRow(CQvFigureObject& part, const CQvRecordRow& row, CQvDrawObject* drawing);
// Deletes the drawings of the rows removed, as far as the part has them.
void DeleteDrawingsOfRange(CQvFigureObject& part, const CQvRecordRange& range);
