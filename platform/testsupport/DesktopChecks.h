// What a program's start leaves on the desktop, as the tests of each
// program check it: its entry, the type of its documents and the icons of
// both, in the desktop's data folder.
#pragma once

#include <filesystem>
#include <string>

struct ShownOnTheDesktop {
    const char* program;   // "qvbeam": the entry vkalo-qvbeam.desktop and its icon
    const char* name;      // the name the entry shows
    const char* type;      // "vkalomodul3": the documents' type application/x-vkalomodul3
    const char* extension; // "qv3"
};

// The entry shows the name and the icon and opens the documents' type; the
// type takes the files of the extension and has its icon; both icons are
// drawings (SVG).
void ExpectOnTheDesktop(const ShownOnTheDesktop& expected);
