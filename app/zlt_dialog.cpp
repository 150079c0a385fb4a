/*
 * Applies what opening and saving share first, then the mode pair that tells them apart, then the
 * folder, and last the proposed name, which only saving has.
 */
#include "app/zlt_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>

void SetUpZltDialog(QFileDialog& dialog, ZltChoice choice, const QString& startFolder,
                    const QString& proposedName) {
  // Set before the other properties, as Qt asks for this option.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(QStringLiteral("Zelto Files (*.zlt)"));
  dialog.setDefaultSuffix(QStringLiteral("zlt"));
  if (choice == ZltChoice::kSave) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (!startFolder.isEmpty()) dialog.setDirectory(startFolder);
  // After the folder, so that the bare name is proposed there. The fallback name is looked up in
  // the "CCubeDlg" translation context; a caller's name is used untranslated.
  if (choice == ZltChoice::kSave)
    dialog.selectFile(proposedName.isEmpty() ? QCoreApplication::translate("CCubeDlg", "кубик.zlt")
                                             : proposedName);
}
