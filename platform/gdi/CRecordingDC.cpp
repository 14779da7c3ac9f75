#include "platform/gdi/CRecordingDC.h"

IMPLEMENT_DYNAMIC(CRecordingDC, CImageDC)

CString CDCCall::ToString() const
{
    CString line = name;
    for (const long arg : args) {
        CString number;
        number.Format(" %ld", arg);
        line += number;
    }
    if (!text.IsEmpty())
        line += " \"" + text + "\"";
    return line;
}

CRecordingDC::CRecordingDC(int width, int height, int dotsPerInch) : CImageDC(width, height, dotsPerInch) {}

std::vector<CDCCall> CRecordingDC::GetCalls(LPCTSTR name) const
{
    std::vector<CDCCall> calls;
    for (const CDCCall& call : m_calls)
        if (call.name == name)
            calls.push_back(call);
    return calls;
}

std::vector<CString> CRecordingDC::GetLines() const
{
    std::vector<CString> lines;
    for (const CDCCall& call : m_calls)
        lines.push_back(call.ToString());
    return lines;
}

void CRecordingDC::OnCall(const char* name, std::initializer_list<long> args, LPCTSTR text)
{
    m_calls.push_back(CDCCall{CString(name), std::vector<long>(args), CString(text ? text : "")});
}
