// Russian number agreement for litres, and what each kind of move and press says.
#include "ui/spoken_texts.h"

#include "ui/text.h"

#include <QStringList>

namespace emk::spoken {
namespace {

// A vessel's letter as the pupil sees it in the window, from the same source as the window's
// labels.
QString letterOf(int vessel)
{
    return qText(vesselLetter(vessel));
}

// "A: 3 литра из 3".
QString amount(const Game& game, int vessel)
{
    return QStringLiteral("%1: %2 из %3")
        .arg(letterOf(vessel), litres(game.litres(vessel)))
        .arg(capacity(game.puzzle(), vessel));
}

// The vessels a refused press could not take from or give to, as the pupil sees them.
QString refusal(const Game& game, int button)
{
    // The button's move follows the puzzle's family. A fill takes from no vessel, so it can only
    // be refused because its target is full. Any other move is blamed on an empty source first,
    // then on a full target.
    const Move move = moveOf(game.puzzle().family, button);
    const bool takesFrom = move.kind != MoveKind::Fill;
    if (takesFrom && game.litres(move.from) == 0)
        return QStringLiteral("Так нельзя: %1 пуст.").arg(letterOf(move.from));
    return QStringLiteral("Так нельзя: %1 полон.").arg(letterOf(move.to));
}

} // namespace

QString litres(int amount)
{
    // Last two digits from 11 to 14 always take "литров". Otherwise the last digit decides: 1
    // gives "литр", and 2 to 4 give "литра". For example, 21 has lastTwo 21 and last 1, so it
    // gives "21 литр"; 12 gives "12 литров"; 103 has lastTwo 3, so it gives "103 литра".
    const int lastTwo = amount % 100, last = amount % 10;
    const char* word = "литров";
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            word = "литр";
        else if (last >= 2 && last <= 4)
            word = "литра";
    }
    // The word is a UTF-8 byte literal, so it is decoded explicitly rather than taken as Latin-1.
    return QStringLiteral("%1 %2").arg(amount).arg(QString::fromUtf8(word));
}

QString vessel(const QString& letter, int litresHeld, int capacity)
{
    return QStringLiteral("Сосуд %1, %2 из %3").arg(letter, litres(litresHeld)).arg(capacity);
}

QString pour(const Move& move)
{
    const QString from = letterOf(move.from);
    const QString to = letterOf(move.to);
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

QString afterPress(const Game& before, const Game& after, int button, PressResult result)
{
    if (result == PressResult::Refused)
        return refusal(before, button);
    // The praise stays empty unless the press solved the puzzle. It comes first when the table
    // restarts and last after a listed move.
    const QString praise = result == PressResult::Solved ? qText(kCompletionMessage) : QString();
    // The move that wrote the last column restarts the table at once.
    if (after.writtenColumns() <= before.writtenColumns()) {
        const QString fresh = QStringLiteral("Таблица заполнена. ") + restarted(after);
        return praise.isEmpty() ? fresh : praise + QLatin1Char(' ') + fresh;
    }
    QStringList changed;
    // Only the vessels whose litres differ are listed, in vessel order. Pouring 3 litres from A
    // into an empty B lists both A and B; filling A lists A alone.
    for (int v = 0; v < after.vesselCount(); ++v)
        if (after.litres(v) != before.litres(v))
            changed << amount(after, v);
    const QString moved = changed.join(QStringLiteral(", ")) + QLatin1Char('.');
    return praise.isEmpty() ? moved : moved + QLatin1Char(' ') + praise;
}

QString cell(const QString& rowHeader, int step, const QString& litres)
{
    return QStringLiteral("%1, шаг %2: %3")
        .arg(rowHeader)
        .arg(step)
        .arg(litres.isEmpty() ? QStringLiteral("пусто") : litres);
}

QString restarted(const Game& game)
{
    QStringList empty, held;
    for (int v = 0; v < game.vesselCount(); ++v) {
        if (game.litres(v) == 0)
            empty << letterOf(v);
        else
            held << amount(game, v);
    }
    // Empty vessels are grouped before the held ones. With A and B empty and C full this gives
    // "Всё сначала: ходов нет, A и B пусты, C: …"; a single empty vessel takes "пуст".
    QStringList parts{QStringLiteral("Всё сначала: ходов нет")};
    if (empty.size() == 1)
        parts << empty.first() + QStringLiteral(" пуст");
    else if (!empty.isEmpty())
        parts << empty.join(QStringLiteral(" и ")) + QStringLiteral(" пусты");
    parts << held;
    return parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace emk::spoken
