/*
 * Gives the neutral answers a derived administrator falls back on for hooks it does not override.
 * The only state is the record remembered by OnInitialize, which GetRunRecord starts from, so an
 * override must call the base first.
 */
#include "statics/model/CAppAdministrator.h"

#include "framework/model/CQvRecord.h"
#include "statics/model/CTekKjoringRec.h"

IMPLEMENT_DYNCREATE(CAppAdministrator, CObject)

void CAppAdministrator::OnInitialize(CQvRecord* record, bool)
{
    m_pRecord = record;
}

void CAppAdministrator::OnClose(CQvRecord*, bool) {}

void CAppAdministrator::DefineFields(CQvRecord*, CQvDataExchange&) {}

CQvRecord* CAppAdministrator::CreateChild(int, int, int)
{
    return nullptr;
}

CQvRecordList* CAppAdministrator::CreateList(int)
{
    return nullptr;
}

int CAppAdministrator::OnFieldChanged(CQvRecord*, void*, UINT, CObject*, int)
{
    return 0;
}

bool CAppAdministrator::GetFileFormatFlags(CQvRecord*, int&)
{
    // True with the flags untouched adds nothing to the element's own format.
    return true;
}

bool CAppAdministrator::IsFieldInFile(const CQvRecord*, int) const
{
    return true;
}

bool CAppAdministrator::IsMemberInFile(const CQvRecord*, CObject*) const
{
    return true;
}

void CAppAdministrator::SetupChangeView(CQvRecord*, CQvChangeView*, int, bool) {}

CObject* CAppAdministrator::CreateTreeNode(CQvRecord*, CQvChangeView*)
{
    return nullptr;
}

CTekKjoringRec* CAppAdministrator::GetRunRecord() const
{
    // Null until OnInitialize has remembered a record.
    return m_pRecord ? CTekKjoringRec::Of(m_pRecord) : nullptr;
}
