// What the punching model asks of the running program: the status text
// while the printout is written, and the graphic figure of the punching
// geometry (load area, plate edges and openings), which belongs to the
// program's windows. The program registers itself at start-up; without one
// no status text shows and the geometry drawing holds the results alone.
#pragma once

class CQvDrawing;
class CQvTextPlaces;
class CStatGjenPlate;

// The rectangle of the plate a printed figure shows, in plan coordinates
// (mm from the centre of the load area, z downwards): a side without a
// plate edge ends at its side of the rectangle.
struct GjenFigureFrame {
    double left = 0.0;
    double top = 0.0;    // the smallest z
    double right = 0.0;
    double bottom = 0.0; // the largest z
};

class IGjenProgram {
public:
    virtual ~IGjenProgram() = default;
    // Shows the text in the status bar of the main window.
    virtual void ShowStatusText(const char* text) = 0;
    // Creates the figure of the plate model's geometry on the surface in
    // the frame and draws its objects; line names the failure line the
    // drawing shows after it (0 straight, 1 oblique, -1 both). The places
    // its labels take are noted in places.
    virtual void DrawGeometryFigure(CQvDrawing& drawing, CStatGjenPlate& model, const GjenFigureFrame& frame,
                                    int line, CQvTextPlaces& places) = 0;
};

// Registers the running program (null: none); answers the one it replaces.
IGjenProgram* SetGjenProgram(IGjenProgram* program);
IGjenProgram* GetGjenProgram();
// The status text through the registered program; nothing without one.
void ShowGjenStatusText(const char* text);
