// The clipboard formats of the beam statics, by name; the statics
// application registers them in their fixed order at its start, and the
// same name always gives the same id. A paste that changes several records
// is one undoable action, and a payload that cannot be read to its end
// changes nothing.
#pragma once

#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/WinTypes.h"

#include <functional>

class CArchive;
class COleDataObject;
class COleDataSource;
class CQvRecordDocument;

constexpr LPCTSTR ST_CLIP_ALL_LOAD_CASES = "VRKS DozeRovez Alle Lasttilfeller";
constexpr LPCTSTR ST_CLIP_ONE_LOAD_CASE = "VRKS DozeRovez Et Lasttilfelle";
constexpr LPCTSTR ST_CLIP_ALL_COMBINATIONS = "VRKS DozeRovez Alle Kombinasjoner";
constexpr LPCTSTR ST_CLIP_ONE_COMBINATION = "VRKS DozeRovez En Kombinasjon";

// The id of the format.
UINT StaticsClipboardFormat(LPCTSTR name);

// The formats in the order of their registration.
enum class StaticsFormat {
    kMaterial,               // "VRKS DozeRovez Materialdata"
    kMainGeometry,           // "VRKS DozeRovez Hovedgeometri": spans and nodes
    kAllSectionGeometries,   // "VRKS DozeRovez Alle Tverrsnittsgeometrier"
    kOneSectionGeometry,     // "VRKS DozeRovez En Tverrsnittsgeometri"
    kAllColumnGeometries,    // "VRKS DozeRovez Alle Søylegeometrier"
    kOneColumnGeometry,      // "VRKS DozeRovez En Søylegeometri"
    kAllLoadCases,           // "VRKS DozeRovez Alle Lasttilfeller"
    kOneLoadCase,            // "VRKS DozeRovez Et Lasttilfelle"
    kAllCombinations,        // "VRKS DozeRovez Alle Kombinasjoner"
    kOneCombination          // "VRKS DozeRovez En Kombinasjon"
};

// The format's id; the first call registers all ten in their order.
UINT StaticsClipboardFormat(StaticsFormat format);

// A data source that holds what the writer writes under the format, for
// the clipboard; null when the writing failed.
COleDataSource* CreateStaticsData(StaticsFormat format, const std::function<void(CArchive&)>& write);

// Whether the data object offers the format.
bool IsStaticsDataAvailable(const COleDataObject& data, StaticsFormat format);

// Reads the data object's payload of the format through the reader, inside
// one undo action "Lim inn" of the document. A payload the reader cannot
// read to its end shows "Dette gikk til @&* @@£$!" and the action is rolled
// back, so that nothing of it stays.
QvPasteResult PasteStaticsData(CQvRecordDocument* document, const COleDataObject& data, StaticsFormat format,
                               const std::function<void(CArchive&)>& read);
