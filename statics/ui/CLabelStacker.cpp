#include "statics/ui/CLabelStacker.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells are numbered within these bounds; a label beyond them shares the
// outermost cell.
constexpr double kCellBound = 4.0e18;

} // namespace

CLabelStacker::CLabelStacker(float line, float gap, const Window& window)
    : m_line(line), m_gap(gap), m_window(window)
{
}

void CLabelStacker::Place(std::vector<Label>& labels)
{
    m_widest = 0.0f;
    for (Label& label : labels) {
        label.shown = true;
        if (std::isfinite(label.width))
            m_widest = std::max(m_widest, label.width);
    }
    m_cellWidth = std::max(static_cast<double>(m_widest), 1.0e-30);
    m_extents.assign(labels.size(), Extent());
    m_cells.clear();
    for (std::size_t i = 0; m_line > 0.0f && i < labels.size(); ++i) {
        Label& label = labels[i];
        Extent extent = ExtentOf(label);
        // Away from the axis, past the texts it would cover...
        while (Crossed(extent) != npos) {
            label.y += Upward(label) ? m_line : -m_line;
            extent = ExtentOf(label);
        }
        // ... but inside the window: there it goes beside them instead.
        const bool beyond = Upward(label) ? label.y + m_line > m_window.top : label.y - m_line < m_window.bottom;
        if (beyond) {
            label.y = Upward(label) ? m_window.top - m_line : m_window.bottom + m_line;
            extent = ExtentOf(label);
            label.shown = MoveAside(label, extent);
        }
        if (label.shown)
            Keep(i, extent);
    }
}

bool CLabelStacker::MoveAside(Label& label, Extent& extent) const
{
    const bool leftward = (label.align & TA_RIGHT) != 0;
    for (std::size_t other = Crossed(extent); other != npos; other = Crossed(extent)) {
        const Extent& covered = m_extents[other];
        label.x += leftward ? covered.left - m_gap - extent.right : covered.right + m_gap - extent.left;
        extent = ExtentOf(label);
        if (leftward ? extent.left < m_window.left : extent.right > m_window.right)
            return false;
    }
    return true;
}

CLabelStacker::Extent CLabelStacker::ExtentOf(const Label& label) const
{
    Extent extent;
    const UINT across = label.align & (TA_LEFT | TA_RIGHT | TA_CENTER);
    extent.left = across == TA_LEFT    ? label.x
                  : across == TA_RIGHT ? label.x - label.width
                                       : label.x - 0.5f * label.width;
    extent.right = extent.left + label.width;
    // Each text's band from its anchor: up for one written above its
    // point, down for one written below.
    extent.bottom = Upward(label) ? label.y : label.y - m_line;
    return extent;
}

bool CLabelStacker::Meet(const Extent& a, const Extent& b, float line)
{
    return a.left < b.right && b.left < a.right && a.bottom < b.bottom + line && b.bottom < a.bottom + line;
}

std::int64_t CLabelStacker::CellOf(double x) const
{
    return static_cast<std::int64_t>(std::clamp(std::floor(x / m_cellWidth), -kCellBound, kCellBound));
}

std::size_t CLabelStacker::Crossed(const Extent& extent) const
{
    // A label that another meets has its left edge less than a widest
    // label's width before the other's left edge, and before its right.
    if (!std::isfinite(extent.left) || !std::isfinite(extent.right) || m_cells.empty())
        return npos;
    std::size_t first = npos;
    const std::int64_t last = CellOf(extent.right) + 1;
    for (std::int64_t cell = CellOf(static_cast<double>(extent.left) - m_widest) - 1; cell <= last; ++cell) {
        const auto found = m_cells.find(cell);
        if (found == m_cells.end())
            continue;
        for (const std::size_t index : found->second) {
            if (index < first && Meet(extent, m_extents[index], m_line))
                first = index;
        }
    }
    return first;
}

void CLabelStacker::Keep(std::size_t index, const Extent& extent)
{
    m_extents[index] = extent;
    if (std::isfinite(extent.left) && std::isfinite(extent.right))
        m_cells[CellOf(extent.left)].push_back(index);
}
