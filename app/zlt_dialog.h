#pragma once

// The file dialog for cube files, set up the same way wherever one is chosen: the
// main window's "Открыть" and "Сохранить" and the colour editor's.

#include <QString>

class QFileDialog;

enum class ZltChoice { kOpen, kSave };

// The toolkit's own dialog (also where the desktop would offer another), showing
// "Zelto Files (*.zlt)" and adding ".zlt" to a name typed without it. Open takes an
// existing file; Save any name, with proposedName or else "кубик.zlt" proposed: Enter
// alone must not write a hidden nameless file. It starts in startFolder, or where the
// dialog itself would when that is empty.
void SetUpZltDialog(QFileDialog& dialog, ZltChoice choice, const QString& startFolder,
                    const QString& proposedName = QString());
