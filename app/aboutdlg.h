#pragma once

#include <QDialog>

// The About box: the icon, the program's title, its version, one line on what it
// does, and an OK button.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};
