#include "programs/qvbeam/ui/CArmGrafFrame.h"

IMPLEMENT_DYNCREATE(CArmGrafView, CStaticsGraphicView)
IMPLEMENT_DYNCREATE(CArmGrafFrame, CStaticsGraphicFrame)
