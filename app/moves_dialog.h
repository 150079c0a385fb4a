#pragma once

// "Ввести ходы…": a line of moves in digits or letters. OK is refused while the text
// holds a bad token: the token is selected and the reason shown.

#include <QDialog>

#include "model/move.h"

class QLabel;
class QLineEdit;

class CMovesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CMovesDialog(QWidget* parent = nullptr);

  // The moves read when the dialog was accepted.
  const MoveList& Moves() const { return m_moves; }
  QLineEdit* Edit() const { return m_pEdit; }
  QLabel* Error() const { return m_pError; }

 public slots:
  void accept() override;

 private:
  QLineEdit* m_pEdit = nullptr;
  QLabel* m_pError = nullptr;
  MoveList m_moves;
};
