/*
 * Throws the archive exception by value, with its cause and file name.
 */
#include "platform/base/CArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

void AfxThrowArchiveException(int cause, LPCTSTR fileName)
{
    throw CArchiveException(cause, fileName);
}
