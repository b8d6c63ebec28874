// The tests' one breadth-first search: the fewest presses, by the design's rules, from a
// position to one the caller wants. Every test that needs a way through a puzzle takes it here.
#pragma once

#include "rules_oracle.h"

#include <QList>
#include <QSet>

#include <deque>
#include <optional>

namespace design {

// wanted(const RulesOracle&) is asked after every press that is not refused.
template <typename Wanted>
std::optional<QList<int>> shortestPlay(const RulesOracle& from, Wanted wanted)
{
    struct Way {
        RulesOracle end;
        QList<int> presses;
    };
    std::deque<Way> ways = {{from, {}}};
    QSet<QString> seen = {from.position()};
    while (!ways.empty()) {
        const Way way = ways.front();
        ways.pop_front();
        for (int button = 1; button <= kPourButtons; ++button) {
            Way next = way;
            if (next.end.press(button) == Press::Refused)
                continue;
            next.presses << button;
            if (wanted(next.end))
                return next.presses;
            if (!seen.contains(next.end.position())) {
                seen.insert(next.end.position());
                ways.push_back(next);
            }
        }
    }
    return std::nullopt;
}

// A shortest solution from a restart.
inline QList<int> solution(int index)
{
    return shortestPlay(oracleOf(index), [](const RulesOracle& o) { return o.solved(); })
        .value_or(QList<int>{});
}

// From a restart, a play that meets the goal first in this column of the step table.
inline std::optional<QList<int>> playSolvedInColumn(int index, int column)
{
    return shortestPlay(oracleOf(index), [column](const RulesOracle& o) {
        return o.solved() && o.writtenColumns() == column;
    });
}

} // namespace design
