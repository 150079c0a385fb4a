#pragma once

// The log panel: the move log's records, shown in capitals one line per record, in
// face digits or in letters ("Вид" → "Буквенная запись ходов").

#include <QPlainTextEdit>
#include <vector>

#include "run/move_log.h"

class CLogPanel : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit CLogPanel(QWidget* parent = nullptr);

  // The log's changes, as the run control tells them: emptied, a record added at the
  // end, the last record grown by a move or closed. Each costs the size of the record,
  // not of the log, and leaves the user's scroll position alone unless the panel was
  // following the newest line.
  void Clear();
  void Add(const LogRecord& record);
  void Update(const LogRecord& record);

  // Shows the whole log again in the chosen notation, at the same place.
  void SetLetters(bool letters);
  bool Letters() const { return m_bLetters; }

  const std::vector<LogRecord>& Records() const { return m_records; }

 private:
  LogNotation Notation() const;
  // Appends text at the end as the panel shows it.
  void Append(const std::string& text);

  std::vector<LogRecord> m_records;
  bool m_bLetters = false;
};
