// Labels of a figure placed one after another, each clear of those placed
// before it. A label that would cover an earlier one moves on away from the
// axis by a line until it is clear; one that would then leave the figure's
// window through its top or bottom stays at that edge and goes beside the
// labels it would cover, on the side its text reaches to; one that finds no
// room there inside the window is left out. Only the labels near a label
// are looked at (the placed labels are kept in cells along the beam), so
// that a long beam's labels are placed in time that grows with their number.
#pragma once

#include "platform/base/GdiTypes.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CLabelStacker {
public:
    // A label: its anchor (model units), the alignment its text is written
    // with (TA_LEFT, TA_RIGHT or TA_CENTER across; TA_BOTTOM for a text
    // above its anchor, else below), the width of its text; shown false
    // for one left out.
    struct Label {
        float x = 0.0f;
        float y = 0.0f;
        UINT align = 0;
        float width = 0.0f;
        bool shown = true;
    };
    // The figure's window in model units: a label goes no farther than its
    // edges when it moves.
    struct Window {
        float left = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        float top = 0.0f;
    };

    // A line of text (no label moves when it is not positive) and the gap
    // left between two labels side by side.
    CLabelStacker(float line, float gap, const Window& window);

    // Places the labels in their order.
    void Place(std::vector<Label>& labels);

private:
    struct Extent {
        float left = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };
    Extent ExtentOf(const Label& label) const;
    static bool Upward(const Label& label) { return (label.align & TA_BOTTOM) != 0; }
    static bool Meet(const Extent& a, const Extent& b, float line);
    // The lowest index of a placed label that the label's extent meets;
    // npos for none.
    std::size_t Crossed(const Extent& extent) const;
    void Keep(std::size_t index, const Extent& extent);
    std::int64_t CellOf(double x) const;
    // Moves the label at the window's edge beside the labels it covers;
    // false when that takes it out of the window.
    bool MoveAside(Label& label, Extent& extent) const;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    float m_line;
    float m_gap;
    Window m_window;
    // The widest label and the width of a cell (no less).
    float m_widest = 0.0f;
    double m_cellWidth = 1.0;
    std::vector<Extent> m_extents;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> m_cells;
};
