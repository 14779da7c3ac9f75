// How long a window takes until it is painted the first time, for the
// start-up benchmarks: a bare main window of the toolkit, made, shown,
// painted and destroyed; and the paints of windows of ours watched from
// before they are made.
#pragma once

#include "platform/window/WindowHandle.h"

#include <memory>

// A main window of the toolkit with nothing in it (or, with text, a status
// line with a word, so that the toolkit's fonts are loaded as for any
// window that shows text), of the given size: made, shown and waited for
// until painted, then destroyed. False when it was not painted within the
// time-out.
bool ShowBareMainWindowUntilPainted(int width, int height, bool withText = false, int timeoutMs = 5000);

// Notes, for as long as it lives, which top-level windows have been painted
// (a paint of the window or of anything in it).
class CFirstPaintWatch {
public:
    CFirstPaintWatch();
    ~CFirstPaintWatch();
    CFirstPaintWatch(const CFirstPaintWatch&) = delete;
    CFirstPaintWatch& operator=(const CFirstPaintWatch&) = delete;

    // Processes events until the top-level window of the window has been
    // painted since the watch began; false after the time-out.
    bool WaitFor(HWND window, int timeoutMs = 5000);

private:
    friend bool ShowBareMainWindowUntilPainted(int width, int height, bool withText, int timeoutMs);
    struct Data;
    std::unique_ptr<Data> m_data;
};
