// Items of a tree as a test finds them: the texts of an item's children,
// and the item of a path of texts from the first item at the root. For any
// reference to a tree item that walks to its first child and next sibling
// and tells its text.
#pragma once

#include "platform/base/CString.h"

#include <cstddef>
#include <string>
#include <vector>

template <class Item>
std::vector<CString> ChildTextsOf(const Item& item)
{
    std::vector<CString> texts;
    for (Item child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling())
        texts.push_back(child.GetText());
    return texts;
}

// The texts of the item, its siblings after it and all their descendants,
// depth first, each indented by two blanks per level below the item's.
template <class Item>
void AddIndentedTexts(Item item, int depth, std::vector<std::string>& texts)
{
    for (; !item.IsNull(); item = item.GetNextSibling()) {
        texts.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + item.GetText().c_str());
        AddIndentedTexts(item.GetChild(), depth + 1, texts);
    }
}

template <class Item>
std::vector<std::string> IndentedTextsOf(Item first)
{
    std::vector<std::string> texts;
    AddIndentedTexts(first, 0, texts);
    return texts;
}

// A null reference when no item has the path.
template <class Item>
Item FindItemOfPath(Item item, const std::vector<const char*>& path)
{
    bool first = true;
    for (const char* text : path) {
        if (!first)
            item = item.GetChild();
        first = false;
        while (!item.IsNull() && item.GetText() != text)
            item = item.GetNextSibling();
        if (item.IsNull())
            return {};
    }
    return item;
}
