/*
 * Ties a beam run to its document as the root record. Calculate turns the run's success into a
 * state bit and failure into 0; OnCalculated reports that 0 or adds the bits to the state.
 */
#include "programs/qvdemo/CDemoDoc.h"

#include "programs/qvdemo/CDemoResult.h"
#include "programs/qvdemo/CDemoRun.h"
#include "programs/qvdemo/DemoResources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CDemoDoc, CVrkDocument)

CDemoDoc::CDemoDoc()
{
    auto* run = new CDemoRun;
    run->SetDocument(this);
    run->Initialize();
    SetRootRecord(run);
}

CDemoRun* CDemoDoc::Run() const
{
    // The unchecked cast relies on the constructor having set a CDemoRun as root.
    return static_cast<CDemoRun*>(GetRootRecord());
}

BOOL CDemoDoc::OnNewDocument()
{
    return CVrkDocument::OnNewDocument() && OpenNewFrame();
}

int CDemoDoc::Calculate()
{
    return Run() && Run()->Calculate() ? DEMO_CALC_REACTIONS : 0;
}

void CDemoDoc::OnCalculated(int bits)
{
    if (bits == 0) {
        ReportCalculationFailed(IDS_DEMO_CALC_FAILED);
        return;
    }
    AddCalcState(bits);
}
