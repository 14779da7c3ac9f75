// Copy and paste of records through the clipboard: the payload is written
// through an archive over a shared memory file and offered under a
// registered clipboard format; a paste reads it back through a loading
// archive over the clipboard's data. A paste that fails tells the user so.
#pragma once

#include "platform/base/WinTypes.h"

#include <functional>

class CArchive;
class COleDataObject;
class COleDataSource;

// A new data source that holds the payload under the format, ready to be
// put on the clipboard; null (and nothing offered) when writing failed.
COleDataSource* QvCreateClipboardData(UINT format, const std::function<void(CArchive&)>& write);

enum class QvPasteResult { kNoData, kPasted, kFailed };

// Reads the payload of the format through the reader: kNoData when the
// data object does not offer the format; an exception while reading shows
// "Dette gikk til @&* @@£$!" in a plain box and answers kFailed.
QvPasteResult QvReadClipboardData(const COleDataObject& data, UINT format,
                                  const std::function<void(CArchive&)>& read);
