// The wait cursor: shown while a long step runs. Requests are counted, so
// nested steps keep it until the outermost ends.
#pragma once

// +1 shows (or keeps) the wait cursor, -1 ends one request, 0 shows it again
// after something (a message box) changed the cursor.
void AfxDoWaitCursor(int code);
// How many requests are open.
int AfxWaitCursorDepth();

class CWaitCursor {
public:
    CWaitCursor() { AfxDoWaitCursor(1); }
    ~CWaitCursor() { AfxDoWaitCursor(-1); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() { AfxDoWaitCursor(0); }
};
