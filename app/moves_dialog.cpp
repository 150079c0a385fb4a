/*
 * Asks for a line of moves and accepts it only when it parses to at least one move. OK runs the
 * overridden accept, which either shows the reason and keeps the dialog open, or stores the moves
 * for Moves() and closes. Cancel leaves m_moves as it was.
 */
#include "app/moves_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/message_words.h"

CMovesDialog::CMovesDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Ввести ходы"));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(tr("Ходы цифрами 1..6 или буквами U R F D L B, например R U R' U' "
                               "или 3 6 3' 6'.\nШтрих ' — против часовой стрелки, 2 — пол-оборота."),
                            this);
  layout->addWidget(prompt);
  m_pEdit = new QLineEdit(this);
  m_pEdit->setObjectName(QStringLiteral("moves"));
  m_pEdit->setMinimumWidth(360);
  prompt->setBuddy(m_pEdit);
  layout->addWidget(m_pEdit);
  m_pError = new QLabel(this);
  m_pError->setObjectName(QStringLiteral("error"));
  m_pError->setStyleSheet(QStringLiteral("color: #b00000;"));
  layout->addWidget(m_pError);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("Сыграть"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &CMovesDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CMovesDialog::reject);
  layout->addWidget(buttons);
  // A new text is judged again on OK; the old reason would only mislead.
  connect(m_pEdit, &QLineEdit::textEdited, m_pError, &QLabel::clear);
}

void CMovesDialog::accept() {
  const std::string text = m_pEdit->text().toStdString();
  const ParseResult parsed = ParseMoves(text);
  if (!parsed.ok) {
    // The parser counts characters from 1; the edit counts UTF-16 units from 0, the
    // same for every character a keyboard gives here.
    const int length = static_cast<int>(QString::fromStdString(parsed.badToken).size());
    m_pEdit->setFocus();
    // A one-character token reported at position 3 is selected from index 2 with length 1, so the
    // next key typed replaces it.
    m_pEdit->setSelection(parsed.badPosition - 1, length);
    m_pError->setText(MessageString(MoveErrorMessage(parsed)));
    return;
  }
  // A text may parse without error and still give no moves; that is refused too, so m_moves is
  // never set to an empty list.
  if (parsed.moves.empty()) {
    m_pEdit->setFocus();
    m_pError->setText(tr("Не введено ни одного хода."));
    return;
  }
  // Stored before the base call, which emits accepted: a slot may read Moves() at once.
  m_moves = parsed.moves;
  QDialog::accept();
}
