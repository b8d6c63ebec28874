// Every text of the step table, made from the Game when the view asks for it; a press tells the
// view of the one column it wrote.
#include "ui/step_model.h"

#include "content/moves.h"
#include "engine/game.h"
#include "ui/text.h"

namespace emk {

StepModel::StepModel(const Game& game, QObject* parent)
    : QAbstractTableModel(parent)
    , m_game(game)
    , m_shownColumns(game.writtenColumns())
{
}

int StepModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_game.vesselCount();
}

int StepModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kStepColumns;
}

QVariant StepModel::data(const QModelIndex& index, int role) const
{
    // Every cell answers a text, an empty one where unwritten, so that the delegate treats
    // every cell alike; a screen reader hears an unwritten one as empty.
    if (!index.isValid())
        return {};
    const QString text = stepText(index.column() + 1, index.row() + 1);
    if (role == Qt::AccessibleTextRole)
        return text.isEmpty() ? QStringLiteral("пусто") : text;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return text;
}

QVariant StepModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A step's number is heard as the step it is.
    if (role == Qt::AccessibleTextRole && orientation == Qt::Horizontal)
        return QStringLiteral("шаг %1").arg(section + 1);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return orientation == Qt::Horizontal ? QString::number(section + 1)
                                         : rowHeaderText(section + 1);
}

Qt::ItemFlags StepModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void StepModel::pressed()
{
    const int written = m_game.writtenColumns();
    if (written != m_shownColumns + 1) {
        restarted();
        return;
    }
    m_shownColumns = written;
    emit dataChanged(index(0, written - 1), index(rowCount() - 1, written - 1),
                     {Qt::DisplayRole, Qt::EditRole});
}

void StepModel::restarted()
{
    beginResetModel();
    m_shownColumns = m_game.writtenColumns();
    endResetModel();
}

QString StepModel::stepText(int column, int row) const
{
    if (column > m_game.writtenColumns())
        return QString();
    return QString::number(m_game.stepColumn(column)[static_cast<std::size_t>(row - 1)]);
}

QString StepModel::rowHeaderText(int row) const
{
    return qText(rowHeader(m_game.puzzle(), row - 1));
}

} // namespace emk
