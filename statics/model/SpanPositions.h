// Where a span lies along the beam: the x of its start node, and that plus
// the span's length. The load figure places every load by them.
#pragma once

class CQvRecord;

// The x (float field 0) of the node that the record's pointer field 6
// points to; 0 without record or node.
float StartNodePosition(CQvRecord* record);
// That x plus the record's float field 2 (its length); 0 without record or
// node.
float EndPositionByLength(CQvRecord* record);
