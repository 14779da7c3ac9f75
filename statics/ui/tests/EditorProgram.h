// The statics program with its main-geometry window below the tables: the
// beam figure and the load figure of the graphic view, the user's mouse on
// them in model coordinates, the tools of the window's commands, and what
// a figure draws, recorded call by call.
#pragma once

#include "TableProgram.h"

#include "framework/model/testmodel/CRecordingDrawing.h"
#include "platform/testsupport/WhenDialogRuns.h"

#include <functional>

class CDialog;

class CBeamFigObj;
class CBeamFigure;
class CKnuteOpplKBGrafFrame;
class CKnuteOpplKBGrafView;
class CLastKBRec;
class CLoadFigure;
class CQvFigure;
class CSupportFigObj;

class EditorProgram : public TableProgram {
protected:
    // A statics document with its first section, in a large window.
    void SetUp() override;

    // The main geometry (the tree's place of the supports, where the beam
    // may be edited); the loads of a load case (where they may be edited).
    CKnuteOpplKBGrafView* ShowMainGeometry();
    CKnuteOpplKBGrafView* ShowLoads(CLastKBRec* loadCase);
    CKnuteOpplKBGrafView* GraphView() const;
    CKnuteOpplKBGrafFrame* GraphFrame() const;
    CBeamFigure* Beam() const;
    CLoadFigure* Loads() const;
    CBeamFigObj* SpanPart(int index) const;
    CSupportFigObj* SupportPart(int index) const;

    // The spans as typed into the table, left to right.
    void BuildSpans(std::initializer_list<float> lengths);
    std::vector<float> SpanLengths() const;
    std::vector<int> SupportTypes() const;
    // A load of a load case as typed into its table (span from 0).
    CQvRecord* AddLoad(CLastKBRec* loadCase, int type, int span, float x1, float q1, float extent = 0.0f,
                       float q2 = 0.0f);

    // The client point of a model point of the figure; the view painted
    // first, so that the pieces know where they are.
    CPoint At(CQvFigure* figure, float x, float y);
    // The window's tool of the command.
    void UseTool(UINT command);
    // The mouse on the view.
    void ClickAt(CQvFigure* figure, float x, float y, bool control = false);
    void DragFromTo(CQvFigure* figure, float x, float y, float toX, float toY);
    void DragPixels(CPoint from, CPoint to);
    void Paint();

    // What the figure draws on a recording surface.
    static CRecordingDrawing Record(CQvFigure* figure);
    // The texts of the message boxes shown since the last call.
    std::vector<CString> Messages();
    // Undo of the document's last action.
    void Undo();
    // A number as the user's settings write it (the decimal separator of
    // the country settings in place of the point).
    static std::string Number(const char* text);
};
