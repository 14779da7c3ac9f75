// The contents of an ini-format file: sections of "key=value" lines, with
// names matched without regard to case, as the system's profile functions
// match them. The file is UTF-8 on the disk and Windows-1252 here; lines it
// does not understand are kept as they are.
#pragma once

#include "platform/base/CString.h"

#include <vector>

class CIniFileData {
public:
    // Reads a file; a missing file gives empty contents (and false).
    bool Load(LPCTSTR path);
    // Writes the contents safely in place of the file (creating its folder);
    // throws CFileException when that fails.
    void Save(LPCTSTR path) const;

    bool HasSection(LPCTSTR section) const;
    // The value as written after '=', with surrounding blanks removed.
    bool Get(LPCTSTR section, LPCTSTR key, CString& value) const;
    void Set(LPCTSTR section, LPCTSTR key, LPCTSTR value);
    void AddSection(LPCTSTR section);
    bool RemoveKey(LPCTSTR section, LPCTSTR key);
    bool RemoveSection(LPCTSTR section);
    // Removes every section whose name starts with the prefix (no case).
    void RemoveSectionsStartingWith(LPCTSTR prefix);

    std::vector<CString> SectionNames() const;
    std::vector<CString> KeyNames(LPCTSTR section) const;

private:
    struct Line {
        CString key; // empty for comments and blank lines
        CString text;
    };
    struct Section {
        CString name;
        std::vector<Line> lines;
    };

    Section* FindSection(LPCTSTR name);
    const Section* FindSection(LPCTSTR name) const;

    std::vector<Line> m_leading; // lines before the first section
    std::vector<Section> m_sections;
};
