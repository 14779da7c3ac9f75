// The pictures of the beam design program's windows, drawn when they are
// first registered: the project tree's 90 pictures as bitmap 338 (16 x 16
// on the mask colour 0x808000: the statics' pictures, then those of the
// reinforcement and the design results, each complete, incomplete and
// selected), the check boxes of the print contents' tree as bitmap 341 (the
// statics' own), and the pictures of the concrete commands, which the tree
// and the program's tool bar share.
#pragma once

#include "framework/ui/PixelPicture.h"
#include "platform/base/WinTypes.h"

// The colours of the beam's pictures.
namespace BeamPictureColours {
constexpr PixelPicture::Colour kInk = 0x202830;
constexpr PixelPicture::Colour kPaper = 0xFFFFFF;
constexpr PixelPicture::Colour kConcrete = 0xB0B0A8;
constexpr PixelPicture::Colour kSupport = 0x8C8C8C;
constexpr PixelPicture::Colour kResult = 0x1E5AB4;
constexpr PixelPicture::Colour kGreen = 0x208020;
constexpr PixelPicture::Colour kRed = 0xD02020;
constexpr PixelPicture::Colour kSteel = 0xC03C28;
constexpr PixelPicture::Colour kSelected = 0x2060C8;
} // namespace BeamPictureColours

// A concrete beam seen from the side with the bars of a face.
void DrawConcreteBeamPicture(PixelPicture& p, bool bottom, bool top);
// The picture of a concrete command of the beam tool bar; false for any
// other command.
bool DrawConcreteCommandPicture(PixelPicture& p, UINT id);
// Registers the tree's pictures and the check boxes (once).
void RegisterBeamTreeImages();
