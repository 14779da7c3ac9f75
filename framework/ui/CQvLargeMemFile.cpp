/*
 * Supplies print spool files with global memory stores: UseForPrintSpool hands CQvPrintFile a
 * maker, which creates a new object on each call.
 */
#include "framework/ui/CQvLargeMemFile.h"

#include "framework/model/CQvPrintFile.h"

IMPLEMENT_DYNAMIC(CQvLargeMemFile, CSharedFile)

CQvLargeMemFile::CQvLargeMemFile(UINT growBytes) : CSharedFile(GMEM_MOVEABLE | GMEM_SHARE, growBytes) {}

CQvLargeMemFile::~CQvLargeMemFile()
{
    Close();
}

void CQvLargeMemFile::UseForPrintSpool()
{
    CQvPrintFile::SetLargeStoreMaker([](UINT growBytes) -> CFile* { return new CQvLargeMemFile(growBytes); });
}
