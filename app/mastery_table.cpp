/*
 * Shows the learner's record as a read-only table, one row for each MasteryRow. The constructor
 * sets columns, headers and selection once; Show turns the record into rows and may be called
 * again whenever the record changes. The widget keeps the texts, not the record.
 */
#include "app/mastery_table.h"

#include <QHeaderView>

#include "i18n/learn_i18n.h"

namespace {

// The header labels and the cells array in Show follow this order by position, so a new column
// goes into all three at the same place, before kColumns, which is the count.
enum Column { kStage, kFormula, kLetters, kBox, kAttempts, kClean, kBest, kDay, kColumns };

}  // namespace

CMasteryTable::CMasteryTable(QWidget* parent) : QTableWidget(parent) {
  setObjectName(QStringLiteral("masteryTable"));
  setAccessibleName(tr("Освоено"));
  setColumnCount(kColumns);
  setHorizontalHeaderLabels({tr("Этап"), tr("Формула"), tr("Буквы"), tr("Уверенность"), tr("Попыток"),
                             tr("Без подсказок"), tr("Лучшее время"), tr("Последний раз")});
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setStretchLastSection(true);
}

void CMasteryTable::Show(const learn::Mastery& mastery) {
  const std::vector<learn::MasteryRow> rows = learn::MasteryRows(mastery, &TranslateLearnText);
  setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < rowCount(); ++r) {
    const learn::MasteryRow& row = rows[static_cast<std::size_t>(r)];
    const learn::CaseRecord& record = row.record;
    const QString cells[kColumns] = {
        QString::number(row.stage + 1),
        QString::fromStdString(row.name),
        QString::fromStdString(row.letters),
        tr("%1 из %2").arg(record.box).arg(learn::kLastBox),
        QString::number(record.attempts),
        QString::number(record.clean),
        record.best ? tr("%1 с").arg(*record.best, 0, 'f', 0) : QStringLiteral("—"),
        record.day.empty() ? tr("не было") : QString::fromStdString(record.day),
    };
    for (int c = 0; c < kColumns; ++c) {
      // setItem gives the item to the table, which deletes the one it replaces, so a repeated Show
      // needs no clearing.
      auto* item = new QTableWidgetItem(cells[c]);
      if (c != kFormula && c != kLetters) item->setTextAlignment(Qt::AlignCenter);
      setItem(r, c, item);
    }
  }
}
