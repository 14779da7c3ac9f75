/*
 * Passes the punching model's status texts and geometry drawing on to the main frame and to a
 * temporary figure.
 */
#include "programs/qvpunch/ui/CPunchProgram.h"

#include "framework/ui/CQvMDIFrameWnd.h"
#include "programs/qvpunch/ui/CGjenFigure.h"

void CPunchProgram::ShowStatusText(const char* text)
{
    if (CQvMDIFrameWnd* frame = CQvMDIFrameWnd::GetMainFrame())
        frame->SetMessageText(0, reinterpret_cast<LPARAM>(text), TRUE);
}

void CPunchProgram::DrawGeometryFigure(CQvDrawing& drawing, CStatGjenPlate& model, const GjenFigureFrame& frame, int,
                                       CQvTextPlaces& places)
{
    // The figure lives for this call only; the text places remain the caller's.
    CGjenFigure figure;
    figure.SetPrintFrame(frame);
    figure.SetTextPlaces(&places);
    figure.BindToModel(model);
    figure.CreateObjects();
    figure.DrawAll(&drawing);
}
