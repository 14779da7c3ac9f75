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
class CQvDataSource;
class CQvSpreadInfo;

// A new data source that holds the payload under the format, ready to be
// put on the clipboard; null (and nothing offered) when writing failed.
COleDataSource* QvCreateClipboardData(UINT format, const std::function<void(CArchive&)>& write);

enum class QvPasteResult { kNoData, kPasted, kFailed };

// Reads the payload of the format through the reader: kNoData when the
// data object does not offer the format; an exception while reading shows
// "Dette gikk til @&* @@£$!" in a plain box and answers kFailed.
QvPasteResult QvReadClipboardData(const COleDataObject& data, UINT format,
                                  const std::function<void(CArchive&)>& read);

// The rows of each layout in turn (CQvSpreadInfo::CopyRows) under the
// format; null when writing failed.
COleDataSource* QvCopyLayoutRows(UINT format, const std::vector<CQvSpreadInfo*>& layouts);
// The rows of the format's payload into each layout in turn, replacing the
// rows of the list or the record each shows (CQvSpreadInfo::PasteRows), as
// one undoable action of the source's document. A payload that cannot be
// read shows the failure box, and everything the paste changed before is
// taken back.
QvPasteResult QvPasteLayoutRows(CQvDataSource& source, const COleDataObject& data, UINT format,
                                const std::vector<CQvSpreadInfo*>& layouts);
