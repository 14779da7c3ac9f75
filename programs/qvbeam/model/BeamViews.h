// The windows that show the beam design program's records, named by class:
// the model names the view classes of its project-tree places and the node
// classes of the tree; the program's user interface registers them. A name
// nobody registered is reported as a fault of the program.
#pragma once

#include "platform/base/WinTypes.h"

class CObject;
class CQvChangeView;
class CRuntimeClass;

// The lower window flags of the beam's result and input places.
constexpr DWORD QB_LOWER_FLAGS = 0x3F;

// The registered class of the name; a name nobody registered is reported.
CRuntimeClass* BeamViewClass(LPCSTR name);
// The place's upper view class with its flags, and its lower window class
// with its flags (null: none).
void SetBeamViews(CQvChangeView* view, LPCSTR upperClass, DWORD flags, LPCSTR lowerClass, DWORD lowerFlags);
// A clipboard format among the place's, once.
void AddBeamFormat(CQvChangeView* view, UINT format);
// A new project-tree node of the class.
CObject* CreateBeamTreeNode(LPCSTR nodeClass);
