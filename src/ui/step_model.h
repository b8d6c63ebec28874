// The step table's model: a Game's written columns as Qt's table model, addressed as Qt
// addresses it, (row, column) from 0: row r is vessel r, column c is step c + 1.
#pragma once

#include "engine/game.h"

#include <QAbstractTableModel>

namespace emk {

class StepModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The game stays the window's; its changes go through the model, which tells the view of
    // each as Qt asks.
    StepModel(Game& game, QObject* parent);

    const Game& game() const { return m_game; }

    // Rows: the vessels; columns: steps 1 … 24. The headers are the step numbers and the
    // vessels' row headers.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Selectable, never editable.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The game's pour button: the view is told of the one column the press writes, of nothing
    // when it is refused, and of a table started afresh when it fills the table without meeting
    // the goal.
    PressResult press(int button);
    // The game's restart, a table started afresh.
    void restart();

private:
    Game& m_game;
};

} // namespace emk
