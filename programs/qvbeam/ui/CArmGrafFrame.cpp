#include "programs/qvbeam/ui/CArmGrafFrame.h"

IMPLEMENT_DYNCREATE(CArmGrafView, CBjelkeGraphicsView)
IMPLEMENT_DYNCREATE(CArmGrafFrame, CBjelkeGraphicsFrame)
