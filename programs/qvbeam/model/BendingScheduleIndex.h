// What the entries of a bending schedule look up along the beam, gathered
// once per schedule so that a beam of many spans is written in one pass:
// the span that holds a distance from the beam's start with its top-face
// level and the height and width of its section at its start (as
// CKGenArmKBRec::GetLevelAt and GetWidthAt answer them), and the bar groups
// of the bottom and top faces by the positions of their ends (as
// CKLArmSKBListe::CountHairpins counts them).
#pragma once

#include <utility>
#include <vector>

class CBetBjelkeQvRec;
class CKLArmSKBListe;
class CKLArmSKBRec;

class BendingScheduleIndex {
public:
    explicit BendingScheduleIndex(const CBetBjelkeQvRec& run);

    float LevelAt(float x, bool withHeight) const;
    float WidthAt(float x) const;
    // The hairpin bars of the face's list (bottom or top) at the position.
    int CountHairpins(bool bottom, float position, float limit, float stripWidth, bool atStart) const;

private:
    struct Span {
        float reach;  // the cumulated length to its end
        float level;  // of its top face
        float height; // of its section at its start
        float width;
        bool hasMember; // without its member the level is 0
    };
    using Ends = std::vector<std::pair<float, const CKLArmSKBRec*>>;

    const Span* SpanAt(float x) const;
    void IndexEnds(const CKLArmSKBListe* list, Ends& starts, Ends& ends);

    std::vector<Span> m_spans;
    // By face (0 top, 1 bottom) and end (0 the ends, 1 the starts), sorted.
    Ends m_ends[2][2];
};
