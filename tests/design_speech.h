// What a pupil who cannot see the screen hears of the design's facts, written out here once:
// Russian litres, the vessels' letters, and each announcement built from the design's numbers.
#pragma once

#include "design_catalogue.h"
#include "rules_oracle.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace design {

// How Russian says an amount of litres, for every amount a vessel can hold: "литр" after 1 and
// 21, "литра" after 2 to 4, "литров" after 0, 5 to 20 and so after 11 to 14, whatever their last
// digit.
inline const QList<QPair<int, QString>> kLitres = {
    {0, "0 литров"},   {1, "1 литр"},     {2, "2 литра"},    {3, "3 литра"},    {4, "4 литра"},
    {5, "5 литров"},   {6, "6 литров"},   {7, "7 литров"},   {8, "8 литров"},   {9, "9 литров"},
    {10, "10 литров"}, {11, "11 литров"}, {12, "12 литров"}, {13, "13 литров"}, {14, "14 литров"},
    {15, "15 литров"}, {16, "16 литров"}, {17, "17 литров"}, {18, "18 литров"}, {19, "19 литров"},
    {20, "20 литров"}, {21, "21 литр"},
};

inline QString litresSaid(int amount)
{
    for (const auto& [litres, said] : kLitres)
        if (litres == amount)
            return said;
    return QString();
}

// A, B and the Cyrillic Es.
inline const QStringList kVesselLetters = {QStringLiteral("A"), QStringLiteral("B"),
                                           QStringLiteral("\u0421")};

// "A: 3 литра из 3".
inline QString amountSaid(const RulesOracle& game, int vessel)
{
    return kVesselLetters[vessel] + QStringLiteral(": ") + litresSaid(game.litres(vessel)) +
           QStringLiteral(" из ") + QString::number(game.capacity(vessel));
}

// After a press that moved water: each vessel that changed, then the congratulation.
inline QString pressSaid(const RulesOracle& before, const RulesOracle& after)
{
    QStringList changed;
    for (int v = 0; v < after.vessels(); ++v)
        if (after.litres(v) != before.litres(v))
            changed << amountSaid(after, v);
    QString said = changed.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (after.solved())
        said += QLatin1Char(' ') + kCompletionMessage;
    return said;
}

// After "Заново": no moves, A and B empty, and C, where there is one, full.
inline QString restartSaid(const RulesOracle& restarted)
{
    QString said = QStringLiteral("Всё сначала: ходов нет, A и B пусты");
    if (restarted.vessels() == 3)
        said += QStringLiteral(", ") + amountSaid(restarted, 2);
    return said + QLatin1Char('.');
}

// A refused pour out of an empty vessel.
inline QString emptyRefusalSaid(int vessel)
{
    return QStringLiteral("Так нельзя: ") + kVesselLetters[vessel] + QStringLiteral(" пуст.");
}

// An empty step-table cell.
inline const QString kEmptyCellSaid = QStringLiteral("пусто");

// A step-table cell with its vessel's row header and its step.
inline QString cellSaid(const RulesOracle& game, int column, int row)
{
    const QString litres = game.cell(column, row);
    return game.puzzle().vessels[row - 1].rowHeader + QStringLiteral(", шаг ") +
           QString::number(column) + QStringLiteral(": ") +
           (litres.isEmpty() ? kEmptyCellSaid : litres);
}

} // namespace design
