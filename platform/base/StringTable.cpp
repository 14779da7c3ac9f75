/*
 * Keeps the registered string tables in one process-wide list, each with a hash index from id to
 * text, and answers lookups by walking the list from its end. The lookup by id tries the program's
 * tables, then the libraries', then the platform's own texts, and the loaders that return a
 * CString all go through it. The conflict check walks the same list forwards.
 */
#include "platform/base/StringTable.h"

#include "platform/base/CString.h"
#include "platform/base/PlatformStrings.h"
#include "platform/base/StringTableConflicts.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// The entries pointer is also the table's identity for Register and Unregister. The index points
// at the same texts, so the array must outlive its registration.
struct Table {
    const StringTableEntry* entries;
    std::size_t count;
    StringTableOwner owner;
    std::unordered_map<UINT, const char*> index;
};

std::vector<Table>& Tables()
{
    // Built at the first call, so a table can be registered even during static initialisation.
    static std::vector<Table> tables;
    return tables;
}

} // namespace

void CStringTableRegistry::Register(const StringTableEntry* entries, std::size_t count, StringTableOwner owner)
{
    auto& tables = Tables();
    if (std::any_of(tables.begin(), tables.end(), [&](const Table& t) { return t.entries == entries; }))
        return;
    Table table{entries, count, owner, {}};
    // emplace keeps the first text of an id repeated within one table, though between tables the
    // later one wins.
    for (std::size_t i = 0; i < count; ++i)
        table.index.emplace(entries[i].id, entries[i].text);
    tables.push_back(std::move(table));
}

void CStringTableRegistry::Unregister(const StringTableEntry* entries)
{
    auto& tables = Tables();
    tables.erase(std::remove_if(tables.begin(), tables.end(), [&](const Table& t) { return t.entries == entries; }),
                 tables.end());
}

const char* CStringTableRegistry::FindOf(StringTableOwner owner, UINT id)
{
    const auto& tables = Tables();
    for (auto it = tables.rbegin(); it != tables.rend(); ++it) {
        if (it->owner != owner)
            continue;
        const auto hit = it->index.find(id);
        if (hit != it->index.end())
            return hit->second;
    }
    return nullptr;
}

std::vector<StringTableConflict> StringTableConflicts()
{
    std::vector<StringTableConflict> conflicts;
    std::unordered_map<UINT, const char*> seen;
    for (const Table& table : Tables()) {
        for (std::size_t i = 0; i < table.count; ++i) {
            const StringTableEntry& entry = table.entries[i];
            // The first text stays in the map: with texts A, B, A in three tables only the second
            // is reported.
            const auto [it, added] = seen.emplace(entry.id, entry.text);
            if (!added && std::strcmp(it->second, entry.text) != 0)
                conflicts.push_back({entry.id, it->second, entry.text});
        }
    }
    return conflicts;
}

std::size_t RegisteredStringTableCount()
{
    return Tables().size();
}

const char* CStringTableRegistry::Find(UINT id)
{
    for (const StringTableOwner owner : {StringTableOwner::Program, StringTableOwner::Library}) {
        if (const char* text = FindOf(owner, id))
            return text;
    }
    return FindPlatformText(id);
}

bool AfxLoadString(UINT id, CString& out)
{
    const char* text = CStringTableRegistry::Find(id);
    out = text ? text : "";
    return text != nullptr;
}

CString LoadStringText(UINT id)
{
    CString text;
    AfxLoadString(id, text);
    return text;
}

CString LoadStringLine(UINT id, int line)
{
    const CString text = LoadStringText(id);
    int start = 0;
    for (int i = 0; i < line; ++i) {
        const int lf = text.Find('\n', start);
        if (lf < 0)
            return CString();
        start = lf + 1;
    }
    const int end = text.Find('\n', start);
    return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}
