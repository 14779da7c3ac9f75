/*
 * Supplies the neutral defaults of the run record: the factories answer null, the broadcasts do
 * nothing and the combination steps answer 0. As 1 stands for success in those steps, a program
 * that leaves one of them as it is here reports no success to its caller. Of finds the run record
 * from any data source, and ShowMessage chooses between telling and asking.
 */
#include "statics/model/CTekKjoringRec.h"

#include "framework/model/CQvDataSource.h"
#include "platform/base/MessageBox.h"

IMPLEMENT_DYNCREATE(CTekKjoringRec, CKjoringRecord)

CTekKjoringRec* CTekKjoringRec::Of(const CQvDataSource* source)
{
    // A null source, a missing root record and a root of another class all give null, so callers
    // need only one check.
    return source ? dynamic_cast<CTekKjoringRec*>(source->GetRootRecord()) : nullptr;
}

void CTekKjoringRec::DefineChildFields(CQvDataExchange&, CQvRecord*, int) {}

CQvRecordList* CTekKjoringRec::CreateList(int)
{
    return nullptr;
}

CAppAdministrator* CTekKjoringRec::CreateAdministrator(int)
{
    return nullptr;
}

CQvRecord* CTekKjoringRec::GetNextSpan(CQvRecord*)
{
    return nullptr;
}

void CTekKjoringRec::OnLoadCaseAdded(CLastQvRec*, int) {}
void CTekKjoringRec::OnLoadCaseRemoved(CLastQvRec*, int) {}
void CTekKjoringRec::OnAllLoadCasesRemoved() {}
void CTekKjoringRec::OnCombinationAdded(CKombQvRec*, int) {}
void CTekKjoringRec::OnCombinationKindChanged(CKombQvRec*, int, int) {}
void CTekKjoringRec::OnCombinationRemoved(CKombQvRec*, int) {}
void CTekKjoringRec::OnAllCombinationsRemoved() {}
void CTekKjoringRec::PrepareLoadCaseSections(CLastQvRec*) {}
void CTekKjoringRec::ResetLoadCaseEndForces(CLastQvRec*) {}
void CTekKjoringRec::ResetLoadCaseSections(CLastQvRec*) {}
void CTekKjoringRec::ResetCombination(CKombQvRec*, int) {}

int CTekKjoringRec::AddCombinationToCombination(CKombQvRec*, CKombQvRec*, float, UINT)
{
    return 0;
}

int CTekKjoringRec::AddLoadCaseToCombination(CKombQvRec*, CLastQvRec*, int, float, UINT)
{
    return 0;
}

int CTekKjoringRec::AddSpanwiseCombination(CKombQvRec*, CKombQvRec*, CEnkKombQvRec*, UINT)
{
    return 0;
}

int CTekKjoringRec::AddLoadCaseEntry(CKombQvRec*, CLastQvRec*, CEnkKombQvRec*, UINT)
{
    return 0;
}

int CTekKjoringRec::ResetSectionResults(CKombQvRec*, int)
{
    return 0;
}

int CTekKjoringRec::AccumulateLoadCase(CKombQvRec*, CLastQvRec*, float, int)
{
    return 0;
}

int CTekKjoringRec::UpdateSectionEnvelopes(CKombQvRec*)
{
    return 0;
}

int CTekKjoringRec::ShowMessage(UINT messageId, UINT style)
{
    // Only the button bits decide. MB_OK is 0, so a style with just an icon still tells, while
    // MB_YESNO asks and hands back the user's answer.
    if ((style & MB_TYPEMASK) != MB_OK)
        return AskUser(messageId, style);
    TellUser(messageId, style);
    return IDOK;
}

bool CTekKjoringRec::GetEntryServiceValues(float&, float&)
{
    // Both references stay untouched, so the caller's own values stand when the answer is false.
    return false;
}
