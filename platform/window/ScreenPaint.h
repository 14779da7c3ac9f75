// Waiting for a window's first picture on the screen, and a main window of
// the toolkit alone to compare a program's start with: what start-up
// benchmarks measure.
#pragma once

#include "platform/base/WinHandles.h"

#include <memory>
#include <vector>

// Notes, from its construction on, which top-level windows have painted.
class CScreenPaintWatch {
public:
    CScreenPaintWatch();
    ~CScreenPaintWatch();
    CScreenPaintWatch(const CScreenPaintWatch&) = delete;
    CScreenPaintWatch& operator=(const CScreenPaintWatch&) = delete;

    // Lets the screen's events happen until the top-level window of the
    // window has painted (at once when it already has), at most the
    // milliseconds given; whether it painted.
    bool WaitUntilPainted(HWND window, int milliseconds = 10000);

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

// What a bare main window of the toolkit holds.
struct BareMainWindowShape {
    int width = 1000;
    int height = 700;
    int menus = 1;                     // menus of the menu bar
    int itemsPerMenu = 1;              // items of each menu
    std::vector<int> toolBars = {1};   // buttons of each tool bar (16 x 16 images)
    int statusPanes = 0;               // panes of the status bar besides its message
    int dockPanes = 0;                 // stacked panes of a window docked at the side
    bool documentArea = false;         // a client area for document windows
};

// The main window of the shape built with the toolkit alone, shown and kept
// until it has painted once, then closed; whether it painted.
bool ShowBareMainWindowUntilPainted(const BareMainWindowShape& shape);
