// Ordered lists with positions. A position stays valid while other elements
// are inserted or removed; only removing its own element ends it.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"

#include <utility>

template <class T, class ARG = const T&>
class CList : public CObject {
    struct Node {
        Node* next;
        Node* prev;
        T data;

        VKALO_POOLED_ALLOCATION()
    };

public:
    CList() = default;
    ~CList() override { RemoveAll(); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    int GetCount() const { return m_count; }
    int GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    T& GetHead() { return m_head->data; }
    const T& GetHead() const { return m_head->data; }
    T& GetTail() { return m_tail->data; }
    const T& GetTail() const { return m_tail->data; }

    T RemoveHead() { T value = m_head->data; RemoveAt(ToPos(m_head)); return value; }
    T RemoveTail() { T value = m_tail->data; RemoveAt(ToPos(m_tail)); return value; }

    POSITION AddHead(ARG value) { return InsertBefore(GetHeadPosition(), value); }
    POSITION AddTail(ARG value) { return InsertAfter(GetTailPosition(), value); }
    void AddHead(const CList& other)
    {
        for (POSITION pos = other.GetTailPosition(); pos;)
            AddHead(other.GetPrev(pos));
    }
    void AddTail(const CList& other)
    {
        for (POSITION pos = other.GetHeadPosition(); pos;)
            AddTail(other.GetNext(pos));
    }

    void RemoveAll()
    {
        for (Node* node = m_head; node;) {
            Node* next = node->next;
            delete node;
            node = next;
        }
        m_head = m_tail = nullptr;
        m_count = 0;
    }

    POSITION GetHeadPosition() const { return ToPos(m_head); }
    POSITION GetTailPosition() const { return ToPos(m_tail); }
    T& GetNext(POSITION& pos) { Node* node = ToNode(pos); pos = ToPos(node->next); return node->data; }
    const T& GetNext(POSITION& pos) const { Node* node = ToNode(pos); pos = ToPos(node->next); return node->data; }
    T& GetPrev(POSITION& pos) { Node* node = ToNode(pos); pos = ToPos(node->prev); return node->data; }
    const T& GetPrev(POSITION& pos) const { Node* node = ToNode(pos); pos = ToPos(node->prev); return node->data; }
    T& GetAt(POSITION pos) { return ToNode(pos)->data; }
    const T& GetAt(POSITION pos) const { return ToNode(pos)->data; }
    void SetAt(POSITION pos, ARG value) { ToNode(pos)->data = value; }

    void RemoveAt(POSITION pos)
    {
        Node* node = ToNode(pos);
        (node->prev ? node->prev->next : m_head) = node->next;
        (node->next ? node->next->prev : m_tail) = node->prev;
        delete node;
        --m_count;
    }

    // Inserts before the position (at the head for a null position).
    POSITION InsertBefore(POSITION pos, ARG value)
    {
        Node* at = pos ? ToNode(pos) : m_head;
        Node* node = new Node{at, at ? at->prev : nullptr, value};
        if (!at) {
            m_head = m_tail = node;
        } else {
            (at->prev ? at->prev->next : m_head) = node;
            at->prev = node;
        }
        ++m_count;
        return ToPos(node);
    }

    // Inserts after the position (at the tail for a null position).
    POSITION InsertAfter(POSITION pos, ARG value)
    {
        Node* at = pos ? ToNode(pos) : m_tail;
        Node* node = new Node{at ? at->next : nullptr, at, value};
        if (!at) {
            m_head = m_tail = node;
        } else {
            (at->next ? at->next->prev : m_tail) = node;
            at->next = node;
        }
        ++m_count;
        return ToPos(node);
    }

    // The position of the first element equal to the value after startAfter.
    POSITION Find(ARG value, POSITION startAfter = nullptr) const
    {
        Node* node = startAfter ? ToNode(startAfter)->next : m_head;
        for (; node; node = node->next) {
            if (node->data == value)
                return ToPos(node);
        }
        return nullptr;
    }

    // The position of the element at the index; null for an index outside
    // the list, negative ones included.
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        Node* node = m_head;
        while (index-- > 0)
            node = node->next;
        return ToPos(node);
    }

private:
    static POSITION ToPos(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* ToNode(POSITION pos) { return reinterpret_cast<Node*>(pos); }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};

// A list of objects it does not own. Stored as a count and the objects.
class CObList : public CList<CObject*, CObject*> {
    DECLARE_SERIAL(CObList)
public:
    void Serialize(CArchive& ar) override;

    // Free for a walk over a graph of objects to mark the lists it has met:
    // each walk marks with a number of its own, so that no walk clears the
    // marks another left; a new list carries 0. It lies in room the list
    // has spare, so a list is no larger for it.
    unsigned m_nWalkMark = 0;
};

class CPtrList : public CList<void*, void*> {
    DECLARE_DYNAMIC(CPtrList)
};

class CStringList : public CList<CString, LPCTSTR> {
    DECLARE_SERIAL(CStringList)
public:
    void Serialize(CArchive& ar) override;
};
