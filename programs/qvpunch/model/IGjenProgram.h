// What the punching model asks of the running program: the status text
// while the printout is written, and the graphic figure of the punching
// geometry (load area, plate edges and openings), which belongs to the
// program's windows. The program registers itself at start-up; without one
// no status text shows and the geometry drawing holds the results alone.
#pragma once

class CQvDrawing;
class CStatGjenPlate;

class IGjenProgram {
public:
    virtual ~IGjenProgram() = default;
    // Shows the text in the status bar of the main window.
    virtual void ShowStatusText(const char* text) = 0;
    // Creates the figure of the plate model's geometry on the surface,
    // with the section highlighted (-1 for none), and draws its objects.
    virtual void DrawGeometryFigure(CQvDrawing& drawing, CStatGjenPlate& model, int highlighted) = 0;
};

// Registers the running program (null: none); answers the one it replaces.
IGjenProgram* SetGjenProgram(IGjenProgram* program);
IGjenProgram* GetGjenProgram();
// The status text through the registered program; nothing without one.
void ShowGjenStatusText(const char* text);
