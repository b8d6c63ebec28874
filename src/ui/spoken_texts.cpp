// Russian number agreement for litres, and what each kind of move says.
#include "ui/spoken_texts.h"

#include "ui/text.h"

namespace emk::spoken {

QString litres(int amount)
{
    const int lastTwo = amount % 100, last = amount % 10;
    const char* word = "литров";
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            word = "литр";
        else if (last >= 2 && last <= 4)
            word = "литра";
    }
    return QStringLiteral("%1 %2").arg(amount).arg(QString::fromUtf8(word));
}

QString vessel(const QString& letter, int litresHeld, int capacity)
{
    return QStringLiteral("Сосуд %1, %2 из %3").arg(letter, litres(litresHeld)).arg(capacity);
}

QString pour(const Move& move)
{
    const QString from = qText(vesselLetter(move.from));
    const QString to = qText(vesselLetter(move.to));
    switch (move.kind) {
    case MoveKind::Empty:
        return QStringLiteral("Вылить всё из %1").arg(from);
    case MoveKind::Fill:
        return QStringLiteral("Наполнить %1 доверху").arg(to);
    case MoveKind::Pour:
        break;
    }
    return QStringLiteral("Перелить из %1 в %2").arg(from, to);
}

} // namespace emk::spoken
