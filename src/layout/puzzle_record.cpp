// Joins a puzzle's rows of the content and layout tables by its identity.
#include "layout/puzzle_record.h"

#include "content/catalogue.h"

namespace emk {

PuzzleRecord puzzleRecord(PuzzleId id)
{
    const Puzzle& content = puzzle(id);
    return {id, content, puzzleLayout(id), familyLayout(content.family), menuRow(id)};
}

} // namespace emk
