// Copy and paste of records through the clipboard: the payload is written
// through an archive over a shared memory file and offered under a
// registered clipboard format; a paste reads it back through a loading
// archive over the clipboard's data. A paste that fails tells the user so.
#pragma once

#include "platform/base/WinTypes.h"

#include <functional>
#include <vector>

class CArchive;
class COleDataObject;
class COleDataSource;
class CQvChangeView;
class CQvDataSource;
class CQvSpreadInfo;

// The id of the clipboard format of the name (the same id for the same
// name).
UINT QvClipboardFormat(LPCSTR name);
// Gives the place's copy, paste and drop the format of the name, once.
void QvAddClipboardFormat(CQvChangeView* view, LPCSTR name);

// A new data source that holds the payload under the format, ready to be
// put on the clipboard; null (and nothing offered) when writing failed.
COleDataSource* QvCreateClipboardData(UINT format, const std::function<void(CArchive&)>& write);
COleDataSource* QvCreateClipboardData(LPCSTR format, const std::function<void(CArchive&)>& write);

enum class QvPasteResult { kNoData, kPasted, kFailed };

// Reads the payload of the format through the reader: kNoData when the
// data object does not offer the format; an exception while reading shows
// "Dette gikk til @&* @@£$!" in a plain box and answers kFailed.
QvPasteResult QvReadClipboardData(const COleDataObject& data, UINT format,
                                  const std::function<void(CArchive&)>& read);

// Reads the payload of the format through the reader as one undoable
// action "Lim inn" of the source's document. A payload the reader cannot
// read to its end shows the failure box, and everything the paste changed
// before is taken back.
QvPasteResult QvPasteClipboardData(CQvDataSource& source, const COleDataObject& data, UINT format,
                                   const std::function<void(CArchive&)>& read);
QvPasteResult QvPasteClipboardData(CQvDataSource& source, const COleDataObject& data, LPCSTR format,
                                   const std::function<void(CArchive&)>& read);
// A count of records in a payload: an int32 that may not be negative (a
// negative one throws an archive exception).
int QvReadRecordCount(CArchive& ar);

// The rows of each layout in turn (CQvSpreadInfo::CopyRows) under the
// format; null when writing failed.
COleDataSource* QvCopyLayoutRows(UINT format, const std::vector<CQvSpreadInfo*>& layouts);
COleDataSource* QvCopyLayoutRows(LPCSTR format, const std::vector<CQvSpreadInfo*>& layouts);
// The rows of the format's payload into each layout in turn, replacing the
// rows of the list or the record each shows (CQvSpreadInfo::PasteRows), as
// one undoable action of the source's document. A payload that cannot be
// read shows the failure box, and everything the paste changed before is
// taken back.
QvPasteResult QvPasteLayoutRows(CQvDataSource& source, const COleDataObject& data, UINT format,
                                const std::vector<CQvSpreadInfo*>& layouts);
QvPasteResult QvPasteLayoutRows(CQvDataSource& source, const COleDataObject& data, LPCSTR format,
                                const std::vector<CQvSpreadInfo*>& layouts);
