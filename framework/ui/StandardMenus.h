// The menus the framework programs share, "&Fil", "&Rediger", "V&is",
// "&Vindu" and "&Hjelp", their keys, and the prompts of their commands and of
// the tool bars' standard buttons (the status text, then "\n" and the tool
// tip). A program builds each of its menu bars from these menus and puts its
// own menus between them; its string table holds the prompts of its own
// commands only, so a shared command shows one text in every program.
#pragma once

#include "platform/app/Resources.h"
#include "platform/base/StringTable.h"
#include "platform/base/WinTypes.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

using MenuList = std::vector<MenuTemplateItem>;

// The two menu bars of a program: while no document is open, and with one.
enum class MenuBar { WithoutDocument, WithDocument };

// The shared prompts (a string table, registered by
// RegisterFrameworkUiStrings).
const StringTableEntry* StandardCommandPrompts(std::size_t& count);

// "&Fil"; the program's extra items follow "Lagre &som...".
MenuList StandardFileMenu(MenuBar bar, const MenuList& afterSaveAs = {});
// "&Rediger"; with a document the program's items, each group closed by a
// separator, come before "&Endre grenser...".
MenuList StandardEditMenu(MenuBar bar, const MenuList& beforeLimits = {});
// How a context menu spells cut, copy and paste: as "&Rediger" does, with
// the keys; without them; or without them and without the mnemonic of cut.
enum class ClipboardSpelling { WithKeys, WithoutKeys, PlainCut };
// Cut, copy and paste, for "&Rediger" and the programs' context menus.
MenuList StandardClipboardItems(ClipboardSpelling spelling = ClipboardSpelling::WithKeys);
// "V&is": the bars, the help pane and the drawings' options and colours.
MenuList StandardViewMenu();
// "&Vindu".
MenuList StandardWindowMenu(MenuBar bar);
// "&Hjelp", ending in the program's About item ("&Om QvStat...").
MenuList StandardHelpMenu(const char* about);

// A shared menu cut down to its title and the items of these commands, a
// separator kept between two groups that keep items: the short menus of the
// test and demonstration programs.
MenuList StandardItems(const MenuList& menu, std::initializer_list<UINT> commands);

// The menus one after the other, as one menu bar.
MenuList JoinMenus(std::initializer_list<MenuList> menus);

// The keys of the shared commands, then the program's own.
std::vector<ACCEL> StandardKeys(std::initializer_list<ACCEL> own = {});
