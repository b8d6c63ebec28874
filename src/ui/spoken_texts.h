// The Russian texts a screen reader speaks for what the windows show in numbers and arrows.
#pragma once

#include "content/moves.h"

#include <QString>

namespace emk::spoken {

// "1 литр", "3 литра", "5 литров".
QString litres(int amount);

// "Сосуд A, 3 литра из 5".
QString vessel(const QString& letter, int litres, int capacity);

// "Перелить из A в B", "Вылить всё из A", "Наполнить A доверху".
QString pour(const Move& move);

} // namespace emk::spoken
