#pragma once
// The rows of a list read whole at the list's width: a long text wraps at its spaces, and a word wider than the list,
// as a long file path, wraps where the width ends, rather than being cut off at the list's right edge.

class QListWidget;

namespace morvex {

void WrapRowsAtListWidth(QListWidget& list);

}  // namespace morvex
