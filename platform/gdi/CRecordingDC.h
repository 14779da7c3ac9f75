// A device context that records every drawing and state call with its
// arguments in logical units, for tests of figures. It also draws on an
// image of its own, so measurements and pictures are those of a screen (or
// of the resolution given).
#pragma once

#include "platform/gdi/CImageDC.h"

#include <vector>

struct CDCCall {
    CString name;
    std::vector<long> args;
    CString text;

    // "LineTo 10 20", "TextOut 5 5 \"abc\"".
    CString ToString() const;
};

class CRecordingDC : public CImageDC {
    DECLARE_DYNAMIC(CRecordingDC)
public:
    CRecordingDC(int width = 800, int height = 600, int dotsPerInch = 96);

    const std::vector<CDCCall>& GetCalls() const { return m_calls; }
    // The calls of one name, in order.
    std::vector<CDCCall> GetCalls(LPCTSTR name) const;
    // Every call as a line of text.
    std::vector<CString> GetLines() const;
    void ClearCalls() { m_calls.clear(); }

protected:
    void OnCall(const char* name, std::initializer_list<long> args, LPCTSTR text) override;

private:
    std::vector<CDCCall> m_calls;
};
