#include "programs/qvpunch/ui/PunchLayers.h"

#include "framework/app/CVrkWinApp.h"

COLORREF PunchLayerColour(int layer)
{
    const CVrkWinApp* app = dynamic_cast<CVrkWinApp*>(AfxGetApp());
    return app ? app->GetColor(layer) : 0;
}
