// The program's own icon: the bytes of an image file (PNG or BMP), kept by
// pointer. Every window of the program shows it, and the desktop entry the
// program writes names it.
#pragma once

#include <cstddef>
#include <filesystem>

// Sets the icon (null: none, the windows show no icon).
void SetProgramIcon(const unsigned char* bytes, std::size_t size);
const unsigned char* GetProgramIcon(std::size_t* size);
// Writes the icon as a PNG file of size x size pixels; false without an
// icon, with bytes that are no image, or when the file cannot be written.
bool SaveProgramIconAsPng(const std::filesystem::path& file, int size);
