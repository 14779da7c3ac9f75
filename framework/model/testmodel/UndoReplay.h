// Edits made one user action each, with the bytes the document's record
// tree writes after each; then every action the undo stack keeps undone and
// redone, the bytes the tree writes checked at each step against those it
// wrote when the model stood there before. What a random editor of a
// program's model gives back must be exactly what it left.
#pragma once

#include "platform/base/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

class CObject;
class CQvRecord;
class CQvUndoList;

class UndoReplay {
public:
    using Bytes = std::vector<BYTE>;

    // The tree under the root as the document file holds it after its
    // header, written with the document as the archive's.
    static Bytes TreeBytes(CQvRecord& root, CObject* document);

    UndoReplay(CQvUndoList& undo, std::function<Bytes()> save);

    // The edit as one action, the changes of commands inside it joined to
    // it (as a dialog joins them); true when the action entered the undo
    // stack (it changed something).
    bool Act(int nameId, const std::function<void()>& edit);
    int Actions() const { return static_cast<int>(m_states.size()) - 1; }

    // Undoes every action the stack keeps, then redoes them all, then undoes
    // them all again; the first step whose bytes differ, described, or
    // empty when every step matched.
    std::string UndoAndRedoAll();
    // Edits, each an action "Skrive data", until so many actions entered
    // the undo stack (ten tries each at most), then UndoAndRedoAll.
    std::string EditThenUndoAndRedo(int actions, const std::function<void()>& edit);

private:
    // The actions the undo stack keeps.
    int Kept() const;
    std::string UndoAll(const char* step);
    std::string RedoAll();
    // The bytes now against those after the action numbered state (0: before
    // the first).
    std::string Check(const char* step, int action, int state) const;

    CQvUndoList& m_undo;
    std::function<Bytes()> m_save;
    std::vector<Bytes> m_states; // before the first action, then after each
};
