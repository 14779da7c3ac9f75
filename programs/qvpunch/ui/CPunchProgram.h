// What the punching model asks of the running program: its status texts go
// to the main window's status bar, and the geometry figure it prints and
// shows in result windows is the program's figure of the punching geometry
// drawn without a window.
#pragma once

#include "programs/qvpunch/model/IGjenProgram.h"

class CPunchProgram : public IGjenProgram {
public:
    void ShowStatusText(const char* text) override;
    void DrawGeometryFigure(CQvDrawing& drawing, CStatGjenPlate& model, const GjenFigureFrame& frame, int line,
                            CQvTextPlaces& places) override;
};
