#include "programs/qvpunch/ui/PunchLayers.h"

#include "framework/app/CVrkWinApp.h"

namespace {

// The default colours of the layers, in layer order.
constexpr COLORREF kDefaultColors[QP_LAYER_COUNT] = {
    RGB(192, 192, 192), // grid lines
    RGB(203, 205, 180), // the concrete ("Zavuda")
    RGB(255, 255, 255), // openings
    RGB(128, 0, 0),     // load areas
    RGB(128, 0, 128),   // forces
    RGB(0, 0, 0),       // outlines
    RGB(128, 128, 128), // help lines
    RGB(255, 128, 128), // exceedances
    RGB(0, 0, 0),       // dimension lines
    RGB(0, 0, 0),       // dimension texts
    RGB(128, 128, 128), // axis lines
    RGB(128, 128, 128), // axis texts
    RGB(0, 64, 128),    // reinforcing bars
    RGB(0, 0, 255),     // the highlighted drawing object
    RGB(0, 0, 255),     // the critical failure line
    RGB(128, 255, 255), // the window of help information
    RGB(128, 255, 255), // fields with results
};

} // namespace

COLORREF PunchDefaultLayerColour(int layer)
{
    return layer >= 0 && layer < QP_LAYER_COUNT ? kDefaultColors[layer] : 0;
}

COLORREF PunchLayerColour(int layer)
{
    const CVrkWinApp* app = dynamic_cast<CVrkWinApp*>(AfxGetApp());
    return app ? app->GetColor(layer) : 0;
}
