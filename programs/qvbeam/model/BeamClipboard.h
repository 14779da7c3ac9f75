// The clipboard formats of the beam design program's concrete data, by
// name. The program registers them after the ten formats of the beam
// statics, in their fixed order; the same name always gives the same id.
// A paste that changes several records is one undoable action, and a
// payload that cannot be read to its end changes nothing.
#pragma once

#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/WinTypes.h"

#include <functional>

class CArchive;
class COleDataObject;
class COleDataSource;
class CQvRecordDocument;
class CQvSpreadInfo;

// The formats in the order of their registration.
enum class BeamFormat {
    kMaterial,          // "VRKS DozeRovez Zavuda Materialdata"
    kAllSlabSections,   // "VRKS DozeRovez Alle Dekketverrsnitt"
    kAllBeamSections,   // "VRKS DozeRovez Alle bjelketverrsnitt"
    kSlabSection,       // "VRKS DozeRovez Dekketverrsnitt"
    kRectangleSection,  // "VRKS DozeRovez Rektangulært bjelketverrsnitt"
    kTBeamSection,      // "VRKS DozeRovez T-formet bjelketverrsnitt"
    kArbitrarySection,  // "VRKS DozeRovez Vilkårlig bjelketverrsnitt"
    kGeneralData,       // "VRKS DozeRovez Generelle armeringsdata"
    kBottomBeamBars,    // "VRKS DozeRovez Strekkarmering i UK for bjelke"
    kTopBeamBars,       // "VRKS DozeRovez Strekkarmering i OK for bjelke"
    kBottomSlabBars,    // "VRKS DozeRovez Strekkarmering i UK for dekke"
    kTopSlabBars,       // "VRKS DozeRovez Strekkarmering i OK for dekke"
    kFlangeBars,        // "VRKS DozeRovez Strekkarmering i flens for T-bjelke"
    kStirrups,          // "VRKS DozeRovez Bøylearmering"
    kGenArmering        // "VRKS DozeRovez GenArmering"
};

constexpr int QB_FORMAT_COUNT = 15;

// The format's name, and its id; the first call registers the ten formats
// of the statics and then all fifteen in their order.
LPCTSTR BeamFormatName(BeamFormat format);
UINT BeamClipboardFormat(BeamFormat format);

// A data source that holds what the writer writes under the format, for
// the clipboard; null when the writing failed.
COleDataSource* CreateBeamData(BeamFormat format, const std::function<void(CArchive&)>& write);

// Whether the data object offers the format.
bool IsBeamDataAvailable(const COleDataObject& data, BeamFormat format);

// Reads the data object's payload of the format through the reader, inside
// one undo action "Lim inn" of the document. A payload the reader cannot
// read to its end shows "Dette gikk til @&* @@£$!" and the action is rolled
// back, so that nothing of it stays.
QvPasteResult PasteBeamData(CQvRecordDocument* document, const COleDataObject& data, BeamFormat format,
                            const std::function<void(CArchive&)>& read);

// The rows of the payload into the layout's source: in place of its rows
// (PasteLayoutRows) or over them from the first on (PasteLayoutRowsOver).
// Either way, also when the payload cannot be read, the layout lets go of
// its source.
void PasteLayoutRows(CQvSpreadInfo& layout, CArchive& ar);
void PasteLayoutRowsOver(CQvSpreadInfo& layout, CArchive& ar);
