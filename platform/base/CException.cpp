/*
 * Registers the exception classes with the run-time class system and throws each concrete kind by
 * value; the base class supplies the answer for exceptions without a text.
 */
#include "platform/base/CException.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)

bool CException::GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    // Leaves a terminated empty string, so a caller that ignores the false result reads no stale
    // text.
    if (buffer && maxLength > 0)
        buffer[0] = '\0';
    return false;
}

void AfxThrowUserException() { throw CUserException(); }
void AfxThrowMemoryException() { throw CMemoryException(); }
void AfxThrowNotSupportedException() { throw CNotSupportedException(); }
void AfxThrowResourceException() { throw CResourceException(); }
