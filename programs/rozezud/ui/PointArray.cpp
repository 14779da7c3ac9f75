/*
 * Grows the array on access, so operator[] can change the capacity and move the elements; a
 * reference taken earlier may then dangle.
 */
#include "programs/rozezud/ui/PointArray.h"

#include <algorithm>

double& PointArray::operator[](int i)
{
    if (i < 0)
        i = 0;
    if (!m_pData || i >= m_nCapacity)
        Reserve(i);
    // Reads count too, not just writes.
    m_nHighest = std::max(m_nHighest, i);
    return m_pData[i];
}

void PointArray::Reserve(int index)
{
    if (m_pData && index < m_nCapacity)
        return;
    // With a step of 100, index 250 gives 400 and index 100 gives 200; new elements start at zero.
    const int capacity = (index + m_nStep) / m_nStep * m_nStep;
    auto data = std::make_unique<double[]>(capacity);
    if (m_pData)
        std::copy(m_pData.get(), m_pData.get() + m_nCapacity, data.get());
    m_pData = std::move(data);
    m_nCapacity = capacity;
}
