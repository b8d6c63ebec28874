// The Russian texts a screen reader speaks for what the windows show in numbers and arrows.
#pragma once

#include "content/moves.h"
#include "engine/game.h"

#include <QString>

namespace emk::spoken {

// "1 литр", "3 литра", "5 литров".
QString litres(int amount);

// "Сосуд A, 3 литра из 5".
QString vessel(const QString& letter, int litres, int capacity);

// "Перелить из A в B", "Вылить всё из A", "Наполнить A доверху".
QString pour(const Move& move);

// What the pupil hears at once after pressing pour button `button` (1 … 6), `before` being
// the game as it was: each vessel that changed, "A: 3 литра из 3, B: 2 литра из 5.", then the
// congratulation on a solve; a refusal with its reason; or, where the press filled the table,
// that it starts afresh.
QString afterPress(const Game& before, const Game& after, int button, PressResult result);

// A step-table cell with its headers: "3-литровый, шаг 1: 3", "5-литровый, шаг 2: пусто".
QString cell(const QString& rowHeader, int step, const QString& litres);

// After "Заново": no moves, and what each vessel holds.
QString restarted(const Game& game);

} // namespace emk::spoken
