// A small beam design program for the tests of the beam views: an
// application, its main frame, and a document template per view, whose new
// document is of the model kind the test names (beam or slab) and opens in
// a child frame that shows the view.
#pragma once

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/app/CVrkDocument.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "framework/ui/IQvHelpPane.h"
#include "framework/ui/CVrkAlfaFormView.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/model/testmodel/DecimalText.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "platform/testsupport/FormControls.h"
#include "platform/window/WinMessages.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"

#include <functional>
#include <string>
#include <vector>

class CBeamViewDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CBeamViewDoc)
public:
    CBeamViewDoc();
    CBetBjelkeQvRec* Run() { return static_cast<CBetBjelkeQvRec*>(GetRootRecord()); }
    // The model kind chosen, what the test builds, the undo list cleared,
    // then the frame opened.
    BOOL OnNewDocument() override;

    // The model kind of the next new document and what is built in it
    // before its frame opens.
    static int s_modelKind;
    static std::function<void(CBetBjelkeQvRec&)> s_build;
};

// The views the program's templates show.
enum class BeamView { SlabSection, RectangleSection, Material, BeamQuantities, SlabQuantities, Stirrups,
    Geometry,
    Summary,
    RequiredTable,
    MomentTable,
    ShearTable,
    CrackTable,
    SectionSummaryTable,
    SpanSummaryTable,
    DisplacementTable,
    FlangeWidthTable,
    TSection,
    ArbitrarySection,
    BeamTopBars,
    BeamBottomBars,
    SlabTopBars,
    SlabBottomBars,
    FlangeBars,
    SectionMark,
    SectionMarks,
    SectionMarksDrawn,
    SectionEditor, // in its own graphic frame
    MinimumBeam,
    MinimumSlab,
    MinimumStirrups,
    GeneralDataBeam,
    Reinforcement // the reinforcement window in its own frame
};

class CBeamViewApp : public CVrkWinApp {
public:
    CBeamViewApp();
    CBeamViewDoc* NewDocument(BeamView view, int modelKind);
    // The beam programs' default colours of the slots.
    COLORREF GetColor(int kind) const override;

private:
    std::vector<CQvMultiDocTemplate*> m_templates;
};

class BeamViewProgram {
public:
    BeamViewProgram();
    ~BeamViewProgram();
    BeamViewProgram(const BeamViewProgram&) = delete;
    BeamViewProgram& operator=(const BeamViewProgram&) = delete;

    // A new document of the model kind in a frame showing the view, the
    // frame filling the main frame; the builder makes its records first.
    CVrkAlfaFormView* Open(BeamView view, int modelKind,
                           const std::function<void(CBetBjelkeQvRec&)>& build = nullptr);
    // The same for a view that is not a form; its first view.
    CView* OpenView(BeamView view, int modelKind, const std::function<void(CBetBjelkeQvRec&)>& build = nullptr);
    CBeamViewDoc* Document() { return m_doc; }
    CBetBjelkeQvRec* Run() { return m_doc->Run(); }

    CBeamViewApp m_app;
    CQvMDIFrameWnd* m_main = nullptr;
    CBeamViewDoc* m_doc = nullptr;
};

class CSpreadControl;

// Follows the pen stack of a recording: a pushed pen (penOf the call) goes
// on it, a set pen replaces its top, a pop takes the top off; every other
// call is drawn with the pen on top.
template <class Pen, class PenOf, class Draw>
void FollowPenStack(const CRecordingDrawing& surface, Pen first, PenOf penOf, Draw draw)
{
    std::vector<Pen> pens = {first};
    for (const CRecordedCall& call : surface.calls) {
        if (call.name == "PushPenStyle") {
            const Pen pen = penOf(call);
            if (call.values[3] != 0)
                pens.push_back(pen);
            else
                pens.back() = pen;
        } else if (call.name == "PopPen" && pens.size() > 1) {
            pens.pop_back();
        } else {
            draw(call, pens.back());
        }
    }
}

// The dimensions a recorded sketch draws in the highlight pen.
std::vector<CRecordedCall> LitDimensions(const CRecordingDrawing& surface);

// Clicks the cell of the grid, then lets the messages run.
void ClickCell(CSpreadControl& grid, long column, long row);
// Clicks the cell, types the text and leaves the cell with the key.
void TypeInCell(CSpreadControl& grid, long column, long row, const char* text, UINT leaveKey = VK_TAB);

class CTegneInfo;

// A help pane for the tests: it keeps the description a view shows and
// gives it the focus the view reports, as the main frame's pane does.
class TestHelpPane : public IQvHelpPane {
public:
    void ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId) override;
    void ForgetDrawingInfo(CTegneInfo* info) override;

    CTegneInfo* m_info = nullptr;
    UINT m_templateId = 0;
};

// Draws the description's sketch as the help pane does on a pane of the
// size, in the help window's colour, and saves the picture under the test
// output folder.
void SaveSketchPicture(CTegneInfo& info, const char* name, int width = 400, int height = 300);
