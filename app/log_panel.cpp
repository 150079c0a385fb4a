#include "app/log_panel.h"

#include <QScrollBar>
#include <QTextCursor>

namespace {

// The panel shows the log in capitals and one line per CR LF.
QString Shown(const std::string& text) {
  QString shown = QString::fromStdString(text).toUpper();
  shown.remove(QLatin1Char('\r'));
  return shown;
}

}  // namespace

CLogPanel::CLogPanel(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTabChangesFocus(true);
  setFocusPolicy(Qt::StrongFocus);
  setUndoRedoEnabled(false);
  setAccessibleName(tr("Журнал ходов"));
  setAccessibleDescription(tr("Все повороты и события с последнего нажатия «Новый»"));
}

LogNotation CLogPanel::Notation() const {
  return m_bLetters ? LogNotation::kLetters : LogNotation::kDigits;
}

void CLogPanel::Clear() {
  m_records.clear();
  setPlainText(QString());
}

void CLogPanel::Add(const LogRecord& record) {
  m_records.push_back(record);
  Append(RenderLogRecord(record, Notation(), LogWords::kTranslated));
}

void CLogPanel::Update(const LogRecord& record) {
  if (m_records.empty()) {
    Add(record);
    return;
  }
  // A record only ever grows at its end: the new piece is what its text gained.
  const std::string before = RenderLogRecord(m_records.back(), Notation(), LogWords::kTranslated);
  const std::string after = RenderLogRecord(record, Notation(), LogWords::kTranslated);
  m_records.back() = record;
  if (after.starts_with(before)) {
    Append(after.substr(before.size()));
  } else {
    SetLetters(m_bLetters);
  }
}

void CLogPanel::Append(const std::string& text) {
  // The panel follows the newest line unless the user has scrolled up.
  QScrollBar* bar = verticalScrollBar();
  const bool atEnd = bar->value() >= bar->maximum();
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  end.insertText(Shown(text));
  if (atEnd) bar->setValue(bar->maximum());
}

void CLogPanel::SetLetters(bool letters) {
  m_bLetters = letters;
  QScrollBar* bar = verticalScrollBar();
  const bool atEnd = bar->value() == bar->maximum();
  const int position = bar->value();
  setPlainText(Shown(RenderLog(m_records, Notation(), LogWords::kTranslated)));
  // The same place in the log as before: the lines are the same, only their moves
  // read differently.
  bar->setValue(atEnd ? bar->maximum() : position);
}
