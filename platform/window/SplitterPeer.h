// The Qt side of splitters (platform sources only).
#pragma once

#include "platform/base/WinHandles.h"

#include <vector>

namespace vkalo::peer {

// One direction: across for several columns, down for several rows.
void PeerSetupSplitter(HWND splitter, int rows, int cols);
// Puts a pane at its place among the panes (the order of their ids).
void PeerPlacePane(HWND splitter, HWND pane);
void PeerLayOutSplitter(HWND splitter, const std::vector<int>& ideal, const std::vector<int>& minimum);
int PeerSplitterPaneSize(HWND splitter, int index);
// The splitter's size across (false) or down (true).
int PeerSplitterLength(HWND splitter, bool down);

} // namespace vkalo::peer
