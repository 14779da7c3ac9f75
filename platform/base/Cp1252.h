// The one table between the programs' Windows-1252 text and Unicode. Text
// crosses it only on its way to the screen, the settings stores and back.
#pragma once

#include <string>
#include <string_view>

// UTF-8 of Windows-1252 bytes. The five bytes the code page leaves unused
// become the control characters of the same number.
std::string Cp1252ToUtf8(std::string_view text);
// Windows-1252 of UTF-8; characters outside the code page become '?'.
std::string Utf8ToCp1252(std::string_view text);
// Windows-1252 of UTF-8 when every character has its place in the code page;
// false, with out untouched, for any other character or for bytes that are
// not UTF-8. Names of files cross this way: a name that would come back as
// another name is refused instead.
bool Utf8ToCp1252Exact(std::string_view text, std::string& out);
// The Unicode code point of a Windows-1252 byte, and back (0 when none).
char32_t Cp1252ToCodePoint(unsigned char byte);
int CodePointToCp1252(char32_t codePoint);
