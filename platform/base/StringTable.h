// String tables: every text the user sees is loaded by its numeric id. Each
// program registers every table it loads once, at start-up, by one list in
// its user interface: the libraries' tables first, then its own; code that
// loads a text registers none. A library's registration registers the
// tables of the libraries it needs before its own, so a list names only the
// libraries the program uses directly. A program's tables are asked before every library's, whenever either was
// registered, so a program's own text wins over a library's text of the
// same id; among tables of one kind the one registered later is asked
// first. The class library's own texts (PlatformStrings.h) answer last.
#pragma once

#include "platform/base/WinTypes.h"

class CString;

struct StringTableEntry {
    UINT id;
    const char* text; // Windows-1252
};

enum class StringTableOwner { Library, Program };

class CStringTableRegistry {
public:
    // Registers a table (kept by pointer: it must live as long as the
    // program). Registering the same table again does nothing.
    static void Register(const StringTableEntry* entries, std::size_t count,
                         StringTableOwner owner = StringTableOwner::Library);
    template <std::size_t N>
    static void Register(const StringTableEntry (&entries)[N]) { Register(entries, N); }
    // A program's own table: asked before every library's table.
    template <std::size_t N>
    static void RegisterProgram(const StringTableEntry (&entries)[N])
    {
        Register(entries, N, StringTableOwner::Program);
    }
    static void Unregister(const StringTableEntry* entries);

    static const char* Find(UINT id);
    // The text of an id in the tables of one kind alone; null when none of
    // them holds it.
    static const char* FindOf(StringTableOwner owner, UINT id);
};

// Loads the text of an id; false and an empty text when no table holds it.
bool AfxLoadString(UINT id, CString& out);
// The text of an id, or the empty text.
CString LoadStringText(UINT id);
// The line of a multi-line text: line 0 is the text before the first "\n".
CString LoadStringLine(UINT id, int line);
