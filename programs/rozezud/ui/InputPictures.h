// The pictures on the choice buttons of the input pages, drawn by the
// program: the anchorages of a corbel's primary bars (100 x 100 pixels) and
// the forms of a frame-corner joint (40 x 40).
#pragma once

class CBitmap;

// 1 loop "Sløyfe", 2 hoop "Bøyle", 3 end plate "Endeplate", 4 S-hoop
// "S - bøyle"; false when the bitmap cannot be made.
bool MakeAnchoragePicture(CBitmap& bitmap, int anchorageType);
// 1 L-shaped corner, 2 T-joint.
bool MakeJointPicture(CBitmap& bitmap, int jointVariant);
