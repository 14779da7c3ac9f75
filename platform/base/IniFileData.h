// The contents of an ini-format file: sections of "key=value" lines, with
// names matched without regard to case, as the system's profile functions
// match them. The file is UTF-8 on the disk and Windows-1252 here; lines it
// does not understand are kept as they are.
#pragma once

#include "platform/base/CString.h"

#include <functional>
#include <string>
#include <vector>

class CIniFileData {
public:
    // Reads a file; a missing file gives empty contents (and false).
    bool Load(LPCTSTR path);
    // Writes the contents safely in place of the file (creating its folder);
    // throws CFileException when that fails.
    void Save(LPCTSTR path) const;

    // Changes a file that several programs may change at once: under a lock
    // on the file's folder, which every program of the suite takes for it,
    // the file is read, change alters the contents and answers whether they
    // are to be written, and they are written safely in place of the file.
    // So no program's change is lost to another's, and a program that stops
    // half-way leaves the file as it was. Throws CFileException when the
    // folder cannot be locked within a few seconds or the file not written.
    static void Update(LPCTSTR path, const std::function<bool(CIniFileData&)>& change);

    // Names and values that read back as they were written: a section name
    // without ']' and line breaks, a key without '=' and line breaks that
    // does not start as a section or a comment, neither of them empty or
    // with blanks at their ends, and a value without line breaks.
    static bool IsSectionName(LPCTSTR section);
    static bool IsKeyName(LPCTSTR key);
    static bool IsValueText(LPCTSTR value);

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
    // Reads the file at the system's path, without the contents kept of
    // the files read last.
    bool LoadFromDisk(const std::string& systemPath);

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
