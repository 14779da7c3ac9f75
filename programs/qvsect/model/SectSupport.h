// What the records and lists of the section program share: their places in
// the project tree (the view classes are found by name, since the windows
// belong to the program above the model), their clipboard formats by name,
// and the copy and paste of rows through layouts under one format.
#pragma once

#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/WinTypes.h"

#include <functional>
#include <vector>

class COleDataObject;
class COleDataSource;
class CQvChangeView;
class CQvDataSource;
class CQvSpreadInfo;
class CRuntimeClass;

// The run-time class of the name; null while the program has none of it.
CRuntimeClass* SectViewClass(const char* name);

// The id of a clipboard format (the same id for the same name).
UINT SectClipboardFormat(const char* name);

// The change view of the index; the setup runs once, on the one that was
// made by this call (none is made when only looked up).
CQvChangeView* SectChangeView(CQvDataSource& source, int index, bool lookupOnly,
                              const std::function<CQvChangeView*(int, bool)>& base,
                              const std::function<void(CQvChangeView&)>& setup);

// The rows of each layout in turn into a clipboard data source of the
// format; null when the writing failed.
COleDataSource* CopyLayoutsToClipboard(const char* format, const std::vector<CQvSpreadInfo*>& layouts);
// The rows of the format's payload into each layout in turn (replacing the
// rows of the list or of the record shown), as one undoable action of the
// document of the source. A payload that cannot be read shows the
// framework's failure box and everything the paste changed is taken back.
QvPasteResult PasteLayoutsFromClipboard(CQvDataSource& source, const COleDataObject& data, const char* format,
                                        const std::vector<CQvSpreadInfo*>& layouts);
