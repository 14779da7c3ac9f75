// What the records and lists of the geotechnics program share: the view
// classes of their places in the project tree (found by name, since the
// windows belong to the program above the model), their clipboard formats
// by name, and the copy and paste of rows through layouts, a paste being
// one undoable action that a payload it cannot read takes back whole.
#pragma once

#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/WinTypes.h"

#include <functional>
#include <vector>

class CArchive;
class COleDataObject;
class COleDataSource;
class CQvChangeView;
class CQvDataSource;
class CQvSpreadInfo;
class CRuntimeClass;

// The run-time class of the name; null while the program has none of it.
CRuntimeClass* SoilViewClass(const char* name);

// The id of a clipboard format (the same id for the same name).
UINT SoilClipboardFormat(const char* name);
// Gives the view's copy, paste and drop the format, once.
void AddSoilClipboardFormat(CQvChangeView* view, const char* name);

// A data source of the format holding what the writer writes; null when
// the writing failed.
COleDataSource* CreateSoilData(const char* format, const std::function<void(CArchive&)>& write);
// The rows of each layout in turn, under the format.
COleDataSource* CopyLayoutsToClipboard(const char* format, const std::vector<CQvSpreadInfo*>& layouts);

// Reads the format's payload through the reader as one undoable action
// "Lim inn" of the source's document. A payload the reader cannot read to
// its end shows "Dette gikk til @&* @@£$!" and everything the paste changed
// is taken back.
QvPasteResult PasteSoilData(CQvDataSource& source, const COleDataObject& data, const char* format,
                            const std::function<void(CArchive&)>& read);
// The rows of the payload into each layout in turn.
QvPasteResult PasteLayoutsFromClipboard(CQvDataSource& source, const COleDataObject& data, const char* format,
                                        const std::vector<CQvSpreadInfo*>& layouts);

// A count of records in a payload: an int32 that may not be negative.
int ReadRecordCount(CArchive& ar);
