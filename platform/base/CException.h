// The class library's exceptions. They are thrown by value and caught by
// reference; the run-time class tells their kind, which is how the error
// reports choose their texts.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // The text of the error for the user; false when the exception has none.
    virtual bool GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const;
};

// The silent exception: it unwinds a command the user cancelled and is never
// reported.
class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
};

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
};

[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowResourceException();
