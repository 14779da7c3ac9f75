// A growable array of doubles: the drawings keep the x and the y coordinates
// of their points in two of these. Reading an element past the end grows the
// array in whole steps, so a drawing may fill it in any order.
#pragma once

#include <memory>

class PointArray {
public:
    explicit PointArray(int step = 100) : m_nStep(step > 0 ? step : 100) {}

    // The element i (a negative i reads element 0), growing the array to hold it.
    double& operator[](int i);
    // Room for the element of the index: a new capacity of whole steps above
    // it, the elements held so far kept. An index below the capacity changes
    // nothing.
    void Reserve(int index);

    int GetCapacity() const { return m_nCapacity; }
    int GetHighestIndex() const { return m_nHighest; }

private:
    std::unique_ptr<double[]> m_pData;
    int m_nCapacity = 0;
    int m_nHighest = 0;
    int m_nStep;
};
