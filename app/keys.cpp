/*
 * Gives the finished main window its keyboard access by rewriting menu texts with "&", setting
 * shortcuts on menu items and adding hidden actions that click the buttons. The order matters:
 * menus are recognised by their plain titles before these change, the fixed item texts come next,
 * and the remaining items get letters last, when the taken ones are known. A second run would add
 * another action with the same keys for the buttons, and Qt fires neither of two equal shortcuts.
 */
#include "app/keys.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>

#include "app/cube_dlg.h"
#include "app/ids.h"

namespace {

// Access keys: Qt underlines the letter only while Alt is held, so the texts read
// as before.
struct AccessKey {
  int id;
  const char* text;
};
// Each text replaces the item's whole text, not just its access letter. Within one menu the
// letters have to differ.
constexpr AccessKey kItemKeys[] = {
    {ids::kMenuNew, "&Новый"},
    {ids::kMenuOpen, "&Открыть"},
    {ids::kMenuSave, "&Сохранить"},
    {ids::kMenuExit, "&Выход"},
    {ids::kMenuSmallStep, "&Маленький шаг"},
    {ids::kMenuBigStep, "&Большой шаг"},
    {ids::kMenuAuto, "&Автосборка"},
    {146, "&100 мс"},
    {147, "&200 мс"},
    {148, "&300 мс"},
    {149, "&400 мс"},
    {150, "&500 мс"},
    {ids::kMenuLogPanel, "&Панель лога"},
    {ids::kMenuAbout, "&О программе..."},
};
struct MenuKey {
  const char* title;
  const char* text;
};
// The title must equal the menu's text exactly to be matched. "Помощь" is marked at "м" because
// "Правка" already takes "П".
constexpr MenuKey kMenuKeys[] = {{"Файл", "&Файл"},         {"Правка", "&Правка"}, {"Шаги", "&Шаги"},
                                 {"Задержка", "&Задержка"}, {"Вид", "&Вид"},       {"Помощь", "По&мощь"}};

// Gives every item of a menu that has no access key yet the first letter of its text
// that no other item of the menu uses.
void AddMissingAccessKeys(QMenu* menu) {
  // Letters already marked are collected in a pass of their own, so an early item cannot take the
  // letter of a later one.
  QSet<QString> used;
  for (const QAction* item : menu->actions()) {
    // The mnemonic is an Alt+letter sequence in upper case, so "н" and "Н" count as the same key.
    const QKeySequence key = QKeySequence::mnemonic(item->text());
    if (!key.isEmpty()) used.insert(key.toString());
  }
  for (QAction* item : menu->actions()) {
    if (item->isSeparator() || !QKeySequence::mnemonic(item->text()).isEmpty()) continue;
    const QString text = item->text();
    // With Alt+О taken, "Открыть" moves on to "т" and becomes "О&ткрыть". If every letter is
    // taken, the text stays as it was.
    for (int i = 0; i < text.size(); ++i) {
      if (!text[i].isLetterOrNumber()) continue;
      const QString candidate = QKeySequence::mnemonic(QStringLiteral("&") + text[i]).toString();
      if (candidate.isEmpty() || used.contains(candidate)) continue;
      used.insert(candidate);
      item->setText(text.left(i) + QLatin1Char('&') + text.mid(i));
      break;
    }
  }
}

struct ItemShortcut {
  int id;
  QKeyCombination key;
};

struct ButtonKeys {
  int id;
  const char* caption;  // nullptr: keeps its caption
  const char* tip;
  QKeyCombination key;  // {}: the menu item of the same command carries it
};

class CAltUnderlineStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // The modifiers are read at each query, so the answer follows Alt whenever a widget is painted
    // again.
    if (hint == SH_UnderlineShortcut) return (QGuiApplication::keyboardModifiers() & Qt::AltModifier) ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

// With no base style given, the proxy wraps the application's default one. The caller owns the
// result until QApplication::setStyle takes it over.
QStyle* AltUnderlineStyle() {
  return new CAltUnderlineStyle;
}

void AddKeysAndTips(CCubeDlg& dlg) {
  QMenuBar* bar = dlg.MenuBar();
  // By title: other parts of the window add menus of their own.
  QMenu* viewMenu = nullptr;
  for (QAction* menu : bar->actions()) {
    for (const MenuKey& k : kMenuKeys) {
      if (menu->text() != QString::fromUtf8(k.title)) continue;
      // Compared before setText below, since afterwards the text would be "&Вид".
      if (menu->text() == QStringLiteral("Вид")) viewMenu = menu->menu();
      menu->setText(QString::fromUtf8(k.text));
      break;
    }
  }
  for (const AccessKey& k : kItemKeys)
    if (QAction* a = dlg.MenuAction(k.id)) a->setText(QString::fromUtf8(k.text));

  // Ctrl+1 to Ctrl+5 follow the delay ids in order: Ctrl+3 is item 148, the 300 ms delay.
  const ItemShortcut shortcuts[] = {
      {ids::kMenuSmallStep, Qt::Key_F6},
      {ids::kMenuBigStep, Qt::Key_F7},
      {ids::kMenuAuto, Qt::Key_F5},
      {146, Qt::CTRL | Qt::Key_1},
      {147, Qt::CTRL | Qt::Key_2},
      {148, Qt::CTRL | Qt::Key_3},
      {149, Qt::CTRL | Qt::Key_4},
      {150, Qt::CTRL | Qt::Key_5},
      {ids::kMenuLogPanel, Qt::CTRL | Qt::Key_L},
  };
  for (const ItemShortcut& s : shortcuts)
    if (QAction* a = dlg.MenuAction(s.id)) a->setShortcut(QKeySequence(s.key));

  // "Вид" → "Исходный вид".
  if (viewMenu != nullptr) {
    QAction* home = viewMenu->addAction(QStringLiteral("&Исходный вид"));
    home->setObjectName(QStringLiteral("homeView"));
    home->setShortcut(QKeySequence(Qt::Key_Home));
    // Passing dlg as the context object ends the connection with the window, so the captured
    // reference is not used after it.
    QObject::connect(home, &QAction::triggered, &dlg, [&dlg] { dlg.OnHomeView(); });
  }

  // The step and auto buttons have no key here because F5 to F7 already sit on their menu items;
  // the tips still name them.
  const ButtonKeys buttons[] = {
      {ids::kViewUp, "↑", "Повернуть кубик верхом к себе (Ctrl+↑; ↑ над видом)", Qt::CTRL | Qt::Key_Up},
      {ids::kViewDown, "↓", "Повернуть кубик низом к себе (Ctrl+↓; ↓ над видом)", Qt::CTRL | Qt::Key_Down},
      {ids::kViewLeft, "←", "Повернуть кубик вправо, к себе левой гранью (Ctrl+←; ← над видом)",
       Qt::CTRL | Qt::Key_Left},
      {ids::kViewRight, "→", "Повернуть кубик влево, к себе правой гранью (Ctrl+→; → над видом)",
       Qt::CTRL | Qt::Key_Right},
      {ids::kSmallStep, nullptr, "Маленький шаг: одна формула сборки (F6)", {}},
      {ids::kBigStep, nullptr, "Большой шаг: весь текущий этап сборки (F7)", {}},
      {ids::kAuto, nullptr, "Собрать кубик до конца, поворот за поворотом (F5)", {}},
      {ids::kPause, nullptr, "Приостановить или продолжить автосборку (F8)", Qt::Key_F8},
      {ids::kShuffle, nullptr, "Перемешать кубик случайными поворотами (Ctrl+R)", Qt::CTRL | Qt::Key_R},
  };
  // Runs after the home item is added, so that its "И" counts as taken in that menu.
  for (QAction* menu : bar->actions())
    if (menu->menu() != nullptr) AddMissingAccessKeys(menu->menu());

  for (const ButtonKeys& b : buttons) {
    QPushButton* button = dlg.Button(b.id);
    if (button == nullptr) continue;
    if (b.caption != nullptr) button->setText(QString::fromUtf8(b.caption));
    button->setToolTip(QString::fromUtf8(b.tip));
    if (b.key == QKeyCombination()) continue;
    // The button owns the action, while addAction below only attaches it to the window; without
    // that the shortcut would not be active.
    auto* action = new QAction(button);
    action->setObjectName(QStringLiteral("key%1").arg(b.id));
    action->setShortcut(QKeySequence(b.key));
    // The key works wherever the focus is within the window.
    action->setShortcutContext(Qt::WindowShortcut);
    dlg.addAction(action);
    // Going through click gives the key the same effect as the mouse, and a disabled button
    // ignores both.
    QObject::connect(action, &QAction::triggered, button, [button] {
      if (button->isEnabled()) button->click();
    });
  }
}
