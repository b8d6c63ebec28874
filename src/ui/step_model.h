// The step table's model: a Game's written columns as Qt's table model, addressed by Qt as
// (row, column) from 0 and by the design as (column, row) with row 0 and column 0 the headers.
#pragma once

#include <QAbstractTableModel>

namespace emk {

class Game;

class StepModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The game stays the window's; the model only shows it.
    StepModel(const Game& game, QObject* parent);

    const Game& game() const { return m_game; }

    // Rows: the vessels; columns: steps 1 … 24. The headers are the design's row 0 and column 0.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Selectable, never editable.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // What the game's last press wrote: one more column, or, where it filled the table without
    // meeting the goal, a table started afresh.
    void pressed();
    // After the game's restart.
    void restarted();

    // A body cell as the game has it: column 1 … 24, row 1 … vessels; empty where unwritten.
    QString stepText(int column, int row) const;
    QString rowHeaderText(int row) const;

private:
    const Game& m_game;
    int m_shownColumns; // the game's written columns as last told
};

} // namespace emk
