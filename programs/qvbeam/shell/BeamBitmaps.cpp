#include "programs/qvbeam/shell/BeamBitmaps.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/ProductPicture.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "programs/qvbeam/shell/BeamShellResources.h"
#include "programs/qvbeam/ui/CBetBjeUtsDial.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsTreeImages.h"
#include "statics/ui/StaticsUiResources.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>

namespace {

using Colour = std::uint32_t; // 0xRRGGBB

constexpr int kToolWidth = 16;
constexpr int kToolHeight = 15;
constexpr Colour kToolClear = 0xC0C0C0; // the tool bars leave it transparent
constexpr Colour kMaskClear = 0x008080; // the mask colour 0x808000 as RGB
constexpr Colour kInk = 0x202830;
constexpr Colour kPaper = 0xFFFFFF;
constexpr Colour kBeam = 0x5A6E82;
constexpr Colour kConcrete = 0xB0B0A8;
constexpr Colour kSupport = 0x8C8C8C;
constexpr Colour kLoad = 0x80208A;
constexpr Colour kResult = 0x1E5AB4;
constexpr Colour kYellow = 0xF0C830;
constexpr Colour kGreen = 0x208020;
constexpr Colour kRed = 0xD02020;
constexpr Colour kSteel = 0xC03C28;
constexpr Colour kSelected = 0x2060C8;

// One picture of a strip of pictures side by side.
class Picture {
public:
    Picture(std::vector<Colour>& strip, int stripWidth, int left, int height)
        : m_strip(strip), m_stripWidth(stripWidth), m_left(left), m_height(height)
    {
    }

    void Dot(int x, int y, Colour colour)
    {
        if (x >= 0 && x < 16 && y >= 0 && y < m_height)
            m_strip[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_stripWidth) +
                    static_cast<std::size_t>(m_left + x)] = colour;
    }
    void Fill(int left, int top, int right, int bottom, Colour colour)
    {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                Dot(x, y, colour);
    }
    void Line(int x0, int y0, int x1, int y1, Colour colour)
    {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        for (int error = dx + dy;;) {
            Dot(x0, y0, colour);
            if (x0 == x1 && y0 == y1)
                return;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }
    void Frame(int left, int top, int right, int bottom, Colour colour)
    {
        Line(left, top, right, top, colour);
        Line(left, bottom, right, bottom, colour);
        Line(left, top, left, bottom, colour);
        Line(right, top, right, bottom, colour);
    }
    void Box(int left, int top, int right, int bottom, Colour fill)
    {
        Fill(left, top, right, bottom, fill);
        Frame(left, top, right, bottom, kInk);
    }
    void Triangle(int x, int top, Colour colour)
    {
        for (int row = 0; row < 4; ++row)
            Line(x - row, top + row, x + row, top + row, colour);
    }
    void ArrowDown(int x, int top, int bottom, Colour colour)
    {
        Line(x, top, x, bottom, colour);
        Line(x - 2, bottom - 2, x, bottom, colour);
        Line(x + 2, bottom - 2, x, bottom, colour);
    }

private:
    std::vector<Colour>& m_strip;
    int m_stripWidth;
    int m_left;
    int m_height;
};

void Page(Picture& p)
{
    p.Box(3, 1, 12, 13, kPaper);
}

void BeamOnSupports(Picture& p)
{
    p.Fill(1, 6, 14, 7, kBeam);
    p.Triangle(2, 8, kSupport);
    p.Triangle(13, 8, kSupport);
}

// A concrete beam seen from the side with the bars of a face.
void ConcreteBeam(Picture& p, bool bottom, bool top)
{
    p.Box(1, 3, 14, 11, kConcrete);
    if (bottom)
        p.Line(2, 9, 13, 9, kSteel);
    if (top)
        p.Line(2, 5, 13, 5, kSteel);
}

void Stirrups(Picture& p)
{
    p.Box(1, 3, 14, 11, kConcrete);
    for (int x = 3; x <= 12; x += 3)
        p.Line(x, 4, x, 10, kSteel);
}

void Table(Picture& p, Colour heading)
{
    p.Box(1, 2, 14, 12, kPaper);
    p.Fill(2, 3, 13, 4, heading);
    for (int y = 6; y <= 10; y += 2)
        p.Line(2, y, 13, y, kSupport);
}

void Curve(Picture& p, Colour colour)
{
    p.Line(1, 7, 14, 7, kInk);
    const int ys[] = {7, 9, 11, 12, 11, 9, 6, 3, 6, 9, 11, 12, 11, 9, 7};
    for (int x = 0; x < 14; ++x)
        p.Line(x + 1, ys[x], x + 2, ys[x + 1], colour);
}

void Magnifier(Picture& p, bool plus)
{
    const int xs[] = {6, 8, 9, 10, 10, 10, 9, 8, 6, 4, 3, 2, 2, 2, 3, 4};
    const int ys[] = {2, 2, 3, 4, 6, 8, 9, 10, 10, 10, 9, 8, 6, 4, 3, 2};
    for (int a = 0; a < 16; ++a)
        p.Dot(xs[a], ys[a], kInk);
    p.Line(4, 6, 8, 6, kInk);
    if (plus)
        p.Line(6, 4, 6, 8, kInk);
    p.Line(10, 10, 14, 14, kInk);
}

void Help(Picture& p, bool pointer)
{
    p.Box(3, 1, 12, 13, kYellow);
    p.Line(6, 4, 9, 4, kInk);
    p.Line(9, 4, 9, 7, kInk);
    p.Line(9, 7, 7, 7, kInk);
    p.Line(7, 7, 7, 9, kInk);
    p.Dot(7, 11, kInk);
    if (pointer)
        p.Line(1, 1, 4, 4, kInk);
}

// The statics' own buttons.
bool DrawStaticsCommand(Picture& p, UINT id)
{
    switch (id) {
    case ID_FILE_NEW: Page(p); return true;
    case ID_FILE_OPEN:
        p.Box(1, 5, 10, 12, kYellow);
        p.Line(4, 12, 7, 7, kInk);
        p.Line(7, 7, 15, 7, kInk);
        p.Line(15, 7, 12, 12, kInk);
        return true;
    case ID_FILE_SAVE:
        p.Box(1, 1, 14, 13, kResult);
        p.Fill(4, 2, 11, 6, kPaper);
        p.Fill(4, 9, 11, 13, kSupport);
        return true;
    case ID_QV_PRINT_CONTENTS:
        Page(p);
        for (int y = 4; y <= 10; y += 3)
            p.Line(5, y + 1, 8, y, kGreen);
        return true;
    case ID_FILE_PRINT_DIRECT:
        p.Box(4, 1, 11, 6, kPaper);
        p.Box(1, 6, 14, 11, kSupport);
        p.Box(4, 10, 11, 14, kPaper);
        return true;
    case ID_FILE_PRINT_PREVIEW:
        Page(p);
        Magnifier(p, false);
        return true;
    case ID_EDIT_UNDO:
        p.Line(2, 6, 11, 6, kResult);
        p.Line(11, 6, 13, 9, kResult);
        p.Line(13, 9, 13, 12, kResult);
        p.Line(2, 6, 5, 3, kResult);
        p.Line(2, 6, 5, 9, kResult);
        return true;
    case ID_EDIT_REDO:
        p.Line(13, 6, 4, 6, kResult);
        p.Line(4, 6, 2, 9, kResult);
        p.Line(2, 9, 2, 12, kResult);
        p.Line(13, 6, 10, 3, kResult);
        p.Line(13, 6, 10, 9, kResult);
        return true;
    case ID_BJ_MATERIAL:
        p.Box(2, 2, 13, 12, kConcrete);
        p.Dot(5, 5, kInk);
        p.Dot(9, 8, kInk);
        p.Dot(6, 10, kInk);
        return true;
    case ID_BJ_SECTIONS:
    case ID_BJ_TOOL_SECTION:
        p.Box(2, 1, 13, 4, kConcrete);
        p.Box(6, 4, 9, 13, kConcrete);
        return true;
    case ID_BJ_MAIN_GEOMETRY: BeamOnSupports(p); return true;
    case ID_BJ_LOAD_CASES:
        BeamOnSupports(p);
        for (int x = 3; x <= 12; x += 3)
            p.ArrowDown(x, 0, 5, kLoad);
        return true;
    case ID_BJ_COMBINATIONS: Table(p, kLoad); return true;
    case ID_QV_CALCULATE:
        p.Box(3, 1, 12, 13, 0xD8D8D0);
        p.Fill(5, 3, 10, 5, kGreen);
        for (int y = 7; y <= 11; y += 2)
            for (int x = 5; x <= 10; x += 2)
                p.Dot(x, y, kInk);
        return true;
    case ID_BJ_SPAN_FORCES: Table(p, kResult); return true;
    case ID_BJ_DISPLACEMENTS: Curve(p, kGreen); return true;
    case ID_BJ_SUPPORT_FORCES:
        BeamOnSupports(p);
        p.Line(2, 12, 2, 14, kRed);
        p.Line(13, 12, 13, 14, kRed);
        return true;
    case ID_BJ_MOMENT_SHEAR: Curve(p, kRed); return true;
    case ID_HELP_INDEX: Help(p, false); return true;
    case ID_CONTEXT_HELP: Help(p, true); return true;
    default: return false;
    }
}

// The tools of the graphic windows.
bool DrawTool(Picture& p, UINT id)
{
    switch (id) {
    case ID_BJ_TOOL_SELECT:
        p.Line(4, 1, 4, 12, kInk);
        p.Line(4, 1, 12, 9, kInk);
        p.Line(12, 9, 4, 12, kInk);
        return true;
    case ID_QV_DRAW_ZOOM_IN:
    case ID_QV_DRAW_ZOOM_OUT: Magnifier(p, id == ID_QV_DRAW_ZOOM_IN); return true;
    case ID_QV_DRAW_OPTIONS:
        for (int x = 2; x <= 13; x += 3)
            for (int y = 2; y <= 13; y += 3)
                p.Dot(x, y, kInk);
        return true;
    case ID_BJ_TOOL_CANTILEVER:
        p.Fill(1, 6, 14, 7, kBeam);
        p.Triangle(4, 8, kSupport);
        return true;
    case ID_BJ_TOOL_SIMPLE:
        p.Fill(2, 5, 13, 6, kBeam);
        p.Triangle(7, 7, kSupport);
        return true;
    case ID_BJ_TOOL_FIXED:
        p.Fill(4, 6, 14, 7, kBeam);
        p.Fill(2, 2, 3, 12, kSupport);
        return true;
    case ID_BJ_TOOL_COLUMN_BELOW:
    case ID_BJ_TOOL_COLUMN_ABOVE:
    case ID_BJ_TOOL_COLUMN_BOTH:
        p.Fill(1, 6, 14, 7, kBeam);
        if (id != ID_BJ_TOOL_COLUMN_ABOVE)
            p.Fill(6, 8, 9, 14, kSupport);
        if (id != ID_BJ_TOOL_COLUMN_BELOW)
            p.Fill(6, 0, 9, 5, kSupport);
        return true;
    case ID_BJ_TOOL_POINT_LOAD:
        p.Fill(1, 11, 14, 12, kBeam);
        p.ArrowDown(7, 1, 10, kLoad);
        return true;
    case ID_BJ_TOOL_MOMENT_LOAD:
        p.Fill(1, 11, 14, 12, kBeam);
        p.Line(3, 6, 5, 3, kLoad);
        p.Line(5, 3, 10, 3, kLoad);
        p.Line(10, 3, 12, 6, kLoad);
        return true;
    case ID_BJ_TOOL_UNIFORM_LOAD:
        p.Fill(1, 11, 14, 12, kBeam);
        p.Line(1, 2, 14, 2, kLoad);
        for (int x = 2; x <= 13; x += 4)
            p.ArrowDown(x, 2, 9, kLoad);
        return true;
    case ID_BJ_TOOL_TRAPEZOID_LOAD:
        p.Fill(1, 11, 14, 12, kBeam);
        p.Line(1, 7, 14, 1, kLoad);
        for (int x = 2; x <= 13; x += 4)
            p.ArrowDown(x, 7 - (x - 1) / 2, 9, kLoad);
        return true;
    case ID_QVB_TOOL_NEW_POINT:
        p.Frame(2, 2, 12, 12, kInk);
        p.Fill(11, 11, 14, 14, kRed);
        return true;
    case ID_QVB_TOOL_BARS:
        ConcreteBeam(p, true, false);
        p.Line(12, 0, 14, 2, kInk);
        return true;
    case ID_QVB_TOOL_SECTION:
        ConcreteBeam(p, true, true);
        p.Line(7, 0, 7, 14, kRed);
        return true;
    case ID_QVB_TOOL_AUTO:
        ConcreteBeam(p, true, false);
        p.Fill(10, 0, 14, 3, kGreen);
        return true;
    default: return false;
    }
}

// The concrete commands of the beam tool bar.
bool DrawConcreteCommand(Picture& p, UINT id)
{
    switch (id) {
    case ID_QVB_GENERAL_DATA:
        p.Box(2, 2, 13, 12, kPaper);
        p.Line(4, 5, 11, 5, kSteel);
        p.Line(4, 9, 11, 9, kSteel);
        return true;
    case ID_QVB_BOTTOM_BARS: ConcreteBeam(p, true, false); return true;
    case ID_QVB_TOP_BARS: ConcreteBeam(p, false, true); return true;
    case ID_QVB_STIRRUPS: Stirrups(p); return true;
    case ID_QVB_REQUIRED:
        ConcreteBeam(p, true, true);
        p.Fill(6, 12, 9, 14, kRed);
        return true;
    case ID_QVB_SUMMARY_1: Table(p, kSteel); return true;
    case ID_QVB_SUMMARY_2:
        Table(p, kSteel);
        p.Line(7, 5, 7, 12, kSupport);
        return true;
    default: return false;
    }
}

void DrawCommand(Picture& p, UINT id)
{
    if (!DrawStaticsCommand(p, id) && !DrawTool(p, id) && !DrawConcreteCommand(p, id))
        p.Box(3, 3, 12, 11, kPaper);
}

// The pictures of the concrete items of the tree, by the first of their
// three pictures (complete, incomplete, selected).
void DrawTreeKind(Picture& p, int first)
{
    switch (first) {
    case 60: DrawConcreteCommand(p, ID_QVB_GENERAL_DATA); break;
    case 63: ConcreteBeam(p, true, true); break;
    case 66: Stirrups(p); break;
    case 69: DrawConcreteCommand(p, ID_QVB_REQUIRED); break;
    case 72: Table(p, kSteel); break;
    case 75: Curve(p, kRed); break;
    case 78: Curve(p, kResult); break;
    case 81:
        ConcreteBeam(p, true, false);
        p.Line(5, 11, 6, 7, kInk);
        p.Line(10, 11, 9, 7, kInk);
        break;
    case 84:
        Table(p, kRed);
        break;
    case 87:
        p.Box(1, 3, 14, 5, kConcrete);
        p.Box(6, 5, 9, 12, kConcrete);
        p.Line(1, 1, 14, 1, kResult);
        break;
    default: Table(p, kSupport); break;
    }
}

// The tree's pictures: the statics' 48, then the concrete ones in threes.
std::vector<Colour> TreeStrip()
{
    constexpr int size = QVB_IMAGE_SIZE;
    constexpr int width = size * QVB_TREE_IMAGE_COUNT;
    std::vector<Colour> strip(static_cast<std::size_t>(width * size), kMaskClear);
    const std::vector<std::uint32_t> statics = StaticsTreeImageStrip(kMaskClear);
    constexpr int staticsWidth = size * STATICS_TREE_IMAGE_COUNT;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < staticsWidth; ++x)
            strip[static_cast<std::size_t>(y * width + x)] = statics[static_cast<std::size_t>(y * staticsWidth + x)];
    for (int first = STATICS_TREE_IMAGE_COUNT; first < QVB_TREE_IMAGE_COUNT; first += 3) {
        for (int n = 0; n < 3; ++n) {
            Picture picture(strip, width, size * (first + n), size);
            DrawTreeKind(picture, first);
            if (n == 0)
                picture.Fill(12, 12, 15, 15, 0x28A040);
            else if (n == 1)
                picture.Fill(12, 12, 15, 15, 0xD83C2C);
            else
                picture.Frame(0, 0, size - 1, size - 1, kSelected);
        }
    }
    return strip;
}

// A bitmap file of 24 bits a pixel, rows from the bottom.
std::vector<unsigned char> BitmapFile(const std::vector<Colour>& pixels, int width, int height)
{
    const int rowBytes = (width * 3 + 3) & ~3;
    const auto imageSize = static_cast<std::uint32_t>(rowBytes * height);
    const std::uint32_t fileSize = 54 + imageSize;
    std::vector<unsigned char> file(fileSize, 0);
    const auto put16 = [&](std::size_t at, std::uint32_t value) {
        file[at] = static_cast<unsigned char>(value & 0xFF);
        file[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
    };
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        put16(at, value & 0xFFFF);
        put16(at + 2, value >> 16);
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, fileSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    put16(26, 1);
    put16(28, 24);
    put32(34, imageSize);
    for (int y = 0; y < height; ++y) {
        std::size_t at = 54 + static_cast<std::size_t>((height - 1 - y) * rowBytes);
        for (int x = 0; x < width; ++x) {
            const Colour c = pixels[static_cast<std::size_t>(y * width + x)];
            file[at++] = static_cast<unsigned char>(c & 0xFF);
            file[at++] = static_cast<unsigned char>((c >> 8) & 0xFF);
            file[at++] = static_cast<unsigned char>((c >> 16) & 0xFF);
        }
    }
    return file;
}

// The bytes of the registered bitmaps, which must live as long as the
// program (the resources hold them by pointer).
void Register(UINT id, std::vector<unsigned char> bytes)
{
    static std::deque<std::vector<unsigned char>> files;
    files.push_back(std::move(bytes));
    RegisterBitmapResource(id, files.back().data(), files.back().size());
}

void RegisterToolBar(UINT id, const UINT* slots, int count)
{
    int images = 0;
    for (int i = 0; i < count; ++i)
        images += slots[i] != ID_SEPARATOR ? 1 : 0;
    const int stripWidth = kToolWidth * images;
    std::vector<Colour> strip(static_cast<std::size_t>(stripWidth * kToolHeight), kToolClear);
    int index = 0;
    for (int i = 0; i < count; ++i) {
        if (slots[i] == ID_SEPARATOR)
            continue;
        Picture picture(strip, stripWidth, kToolWidth * index++, kToolHeight);
        DrawCommand(picture, slots[i]);
    }
    Register(id, BitmapFile(strip, stripWidth, kToolHeight));
}

} // namespace

void RegisterBeamBitmaps(const UINT* mainSlots, int mainCount, const UINT* graphicsSlots, int graphicsCount)
{
    RegisterToolBar(IDR_QVB_MAINFRAME, mainSlots, mainCount);
    RegisterToolBar(IDR_QVB_GRAPHICS_TOOLBAR, graphicsSlots, graphicsCount);
    Register(IDB_QVB_TREE_IMAGES,
             BitmapFile(TreeStrip(), QVB_IMAGE_SIZE * QVB_TREE_IMAGE_COUNT, QVB_IMAGE_SIZE));
    // The check boxes of the print contents' tree: the statics' own.
    Register(IDB_QB_PRINT_CHECK_IMAGES, BitmapFile(StaticsCheckImageStrip(kMaskClear),
                                                   QVB_IMAGE_SIZE * STATICS_CHECK_IMAGE_COUNT, QVB_IMAGE_SIZE));
    RegisterProductPicture(IDB_QVB_SPLASH);
}
