// Feeds arbitrary bytes to the punching program's document (.qv4) as the
// program opens a file: the header, the calculation state and the record
// tree of the punching run record. A document that was read must write a
// file that reads back to the same file; it is then calculated as the
// calculation command runs it, and its geometry is drawn with the results
// on a recording surface. Reading must end in the document or in a
// refusal, the calculation in results whose numbers are finite or in none;
// never in a crash, a hang, a leak or an allocation of a size taken from
// the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, a new document and the calculated columns, and ends.
#include "framework/app/testprogram/DocumentFuzzing.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/model/testmodel/ModelWalk.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "programs/qvpunch/model/fuzz/PunchFuzzModels.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchStringTables.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A new document with the program's default records, as the program makes
// it without its window.
void MakeNew(CQvPunchDoc& doc)
{
    doc.CVrkDocument::OnNewDocument();
    doc.GetRun()->CreateDefaultRecords();
}

void WriteSeeds(const char* folder)
{
    {
        CQvPunchDoc doc;
        MakeNew(doc);
        WriteBytesFile(folder, "new", StoreSeedDocument(doc));
    }
    for (int column = 0; column < PunchFuzzModels::kColumns; ++column) {
        CQvPunchDoc doc;
        MakeNew(doc);
        PunchFuzzModels::TypeColumn(doc.GetRun(), column);
        doc.SetCalcState(PunchFuzzModels::Calculate(doc.GetRun()) ? QP_CALC_PUNCHING : 0);
        WriteBytesFile(folder, "column-" + std::to_string(column), StoreSeedDocument(doc));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartDocumentFuzzing(4, WriteSeeds, RegisterPunchStringTables); // the punching program's module
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CQvPunchDoc doc;
    if (!ReadDocumentInput(doc, data, size))
        return 0;
    CQvGjennomKjor* run = doc.GetRun();
    const bool done = KeepCalculatedBits(doc, PunchFuzzModels::Calculate(run) ? QP_CALC_PUNCHING : 0) != 0;
    if (CStatGjenPlate* model = run->GetPlateModel()) {
        CRecordingDrawing drawing;
        model->DrawGeometry(drawing, done, -1);
    }
    return 0;
}
