// Every text of the step table, made from the Game when the view asks for it; a press tells the
// view of the one column it wrote, a change of the whole table is a reset begun before it.
#include "ui/step_model.h"

#include "content/moves.h"
#include "ui/text.h"

namespace emk {

StepModel::StepModel(Game& game, QObject* parent)
    : QAbstractTableModel(parent)
    , m_game(game)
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
    const int step = index.column() + 1;
    const QString text =
        step > m_game.writtenColumns()
            ? QString()
            : QString::number(m_game.stepColumn(step)[static_cast<std::size_t>(index.row())]);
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
                                         : qText(rowHeader(m_game.puzzle(), section));
}

Qt::ItemFlags StepModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

PressResult StepModel::press(int button)
{
    // The press is tried on a copy first: a press that fills the table starts it afresh, and
    // the view must hear of that before the game changes.
    Game pressed = m_game;
    const PressResult result = pressed.press(button);
    if (result == PressResult::Refused)
        return result;
    const int written = pressed.writtenColumns();
    if (written == m_game.writtenColumns() + 1) {
        m_game = pressed;
        emit dataChanged(index(0, written - 1), index(rowCount() - 1, written - 1),
                         {Qt::DisplayRole, Qt::EditRole});
    } else {
        beginResetModel();
        m_game = pressed;
        endResetModel();
    }
    return result;
}

void StepModel::restart()
{
    beginResetModel();
    m_game.restart();
    endResetModel();
}

} // namespace emk
