// The content text chosen in "Beregningsmodell" for the next new document,
// kept by the application between the dialog's OK and the document's
// creation.
#pragma once

#include "platform/base/CString.h"

class IBeamNewContent {
public:
    virtual ~IBeamNewContent() = default;

    virtual void SetNewContent(const CString& content) = 0;
    // The text, taken once (empty afterwards).
    virtual CString TakeNewContent() = 0;
};
