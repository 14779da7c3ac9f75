// The reinforcement window of the beam program for its tests: a beam of
// spans built as the user types them, its bars, stirrups and sections, the
// window opened on it, the mouse on its figures in model coordinates, what
// a figure draws recorded call by call, and the property dialogs run.
#pragma once

#include "BeamViewProgram.h"

#include "framework/model/testmodel/CRecordingDrawing.h"
#include "platform/testsupport/WhenDialogRuns.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

class CArmGrafFrame;
class CArmGrafView;
class CArmSnittFigure;
class CBArmFigure;
class CDialog;
class CLArmFigure;
class CQvFigure;
class CQvRecord;
class CStavQvElem;

// A rectangular section 300 x 600 and the spans with stations every step.
void BuildSpans(CBetBjelkeQvRec& run, std::initializer_list<float> lengths, float step = 500.0f);
// A two-span beam of 6 m under 30 kN/m, designed (bars, stirrups and the
// required reinforcement), with a section at midspan of each span.
void BuildDesignedBeam(CBetBjelkeQvRec& run);
// Records at the end of their lists, as a table would give them.
CQvRecord* AddStirrups(CBetBjelkeQvRec& run, int span, float x1, float x2, float spacing, float diameter = 10.0f);
CQvRecord* AddBars(CBetBjelkeQvRec& run, bool bottom, float x1, float x2, int layer, float diameter = 16.0f);
CQvRecord* AddSection(CBetBjelkeQvRec& run, const char* name, int span, int station);

class ReinforcementWindow : public ::testing::Test {
protected:
    void Open(const std::function<void(CBetBjelkeQvRec&)>& build, int modelKind = QB_MODEL_BEAM);
    CBetBjelkeQvRec* Run() { return m_program.Run(); }
    CArmGrafView* View() const { return m_view; }
    CArmGrafFrame* Frame() const;
    CLArmFigure* Bars() const;
    CBArmFigure* Stirrups() const;
    CArmSnittFigure* Sections() const;

    // The view painted, so that the pieces know where they are.
    void Paint();
    CPoint At(CQvFigure* figure, float x, float y);
    void UseTool(UINT command);
    void ClickAt(CQvFigure* figure, float x, float y, bool control = false);
    void DragFromTo(CQvFigure* figure, float x, float y, float toX, float toY);
    void DragPixels(CPoint from, CPoint to);
    void MoveMouseTo(CQvFigure* figure, float x, float y);
    static CRecordingDrawing Record(CQvFigure* figure);
    int UndoCount() const;
    void Undo();
    void SetCalcState(int state);

    BeamViewProgram m_program;
    CArmGrafView* m_view = nullptr;
};
