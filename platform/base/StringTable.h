// String tables: every text the user sees is loaded by its numeric id. The
// framework and each program register their tables at start-up; a table
// registered later is asked first, so a program's own text wins over the
// framework's text of the same id. The class library's own texts
// (PlatformStrings.h) answer last.
#pragma once

#include "platform/base/WinTypes.h"

class CString;

struct StringTableEntry {
    UINT id;
    const char* text; // Windows-1252
};

class CStringTableRegistry {
public:
    // Registers a table (kept by pointer: it must live as long as the
    // program). Registering the same table again does nothing.
    static void Register(const StringTableEntry* entries, std::size_t count);
    template <std::size_t N>
    static void Register(const StringTableEntry (&entries)[N]) { Register(entries, N); }
    static void Unregister(const StringTableEntry* entries);

    static const char* Find(UINT id);
};

// Loads the text of an id; false and an empty text when no table holds it.
bool AfxLoadString(UINT id, CString& out);
// The text of an id, or the empty text.
CString LoadStringText(UINT id);
// The line of a multi-line text: line 0 is the text before the first "\n".
CString LoadStringLine(UINT id, int line);
