#include "app/window_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>

#include "run/pace.h"

CWindowActions::CWindowActions(QWidget& window) : QObject(&window), m_window(window) {
  // Access letters: the style underlines them only while Alt is held, so the texts
  // read as they are written.
  m_pNewCube = Make("newCube", "&Новый", {QKeySequence::New});
  m_pOpen = Make("open", "&Открыть", {QKeySequence::Open});
  m_pSave = Make("save", "&Сохранить", {QKeySequence::Save});
  m_pSaveImage = Make("saveImage", "Со&хранить изображение…");
  m_pExit = Make("exit", "&Выход", {Qt::CTRL | Qt::Key_Q});

  m_pUndo = Make("undo", "&Отменить", {QKeySequence::Undo});
  m_pRedo = Make("redo", "&Повторить", {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
  m_pTypeMoves = Make("typeMoves", "&Ввести ходы…", {Qt::CTRL | Qt::Key_M});
  m_pColours = Make("colours", "&Раскрасить кубик…", {Qt::CTRL | Qt::Key_E});
  // Not Ctrl+C and Ctrl+V: those copy the text selected in the log box.
  m_pCopyFacelets = Make("copyFacelets", "&Копировать как строку", {Qt::CTRL | Qt::SHIFT | Qt::Key_C});
  m_pPasteFacelets = Make("pasteFacelets", "В&ставить строку", {Qt::CTRL | Qt::SHIFT | Qt::Key_V});

  m_pSmallStep = Make("smallStep", "&Маленький шаг", {Qt::Key_F6}, "Маленький шаг: одна формула сборки (F6)");
  m_pSmallStep->setIconText(QStringLiteral(">>"));
  m_pBigStep = Make("bigStep", "&Большой шаг", {Qt::Key_F7}, "Большой шаг: весь текущий этап сборки (F7)");
  m_pBigStep->setIconText(QStringLiteral(">>>"));
  m_pAutoRun =
      Make("autoRun", "&Автосборка", {Qt::Key_F5}, "Собрать кубик до конца, поворот за поворотом (F5)");
  m_pPause = Make("pause", "Пауза", {Qt::Key_F8}, "Приостановить или продолжить автосборку (F8)");
  m_pShuffle = Make("shuffle", "Перемешать", {Qt::CTRL | Qt::Key_R},
                    "Перемешать кубик случайными поворотами (Ctrl+R)");

  m_pPaceGroup = new QActionGroup(this);
  m_pPaceGroup->setExclusive(true);
  for (int ms = pace::kFirst, key = Qt::Key_1; ms <= pace::kLast; ms += pace::kStep, ++key) {
    const QByteArray name = QByteArray("pace") + QByteArray::number(ms);
    const QByteArray text = QStringLiteral("&%1 мс").arg(ms).toUtf8();
    QAction* item = Make(name.constData(), text.constData(), {Qt::CTRL | Qt::Key(key)});
    item->setCheckable(true);
    item->setChecked(ms == pace::kDefault);
    m_pPaceGroup->addAction(item);
    connect(item, &QAction::toggled, this, [this, ms](bool on) {
      if (on && !m_bShowingState) emit PaceChosen(ms);
    });
    m_paces.append(item);
  }

  m_pLogPanel = Make("logPanel", "&Панель лога", {Qt::CTRL | Qt::Key_L});
  m_pLogPanel->setCheckable(true);
  m_pLogPanel->setChecked(true);
  m_pLetters = Make("letters", "&Буквенная запись ходов");
  m_pLetters->setCheckable(true);
  m_pStickerLetters = Make("stickerLetters", "Буквы на &наклейках", {},
                           "Буква грани на каждой наклейке: U R F D L B — для тех, кто путает цвета");
  m_pStickerLetters->setCheckable(true);
  m_pOrange = Make("orange", "Оран&жевый вместо пурпурного", {},
                   "Показывать пурпурные наклейки оранжевыми, как на обычном кубике");
  m_pOrange->setCheckable(true);
  m_pHomeView = Make("homeView", "&Исходный вид", {Qt::Key_Home});
  m_pLearn =
      Make("learn", "&Обучение", {Qt::Key_F9},
           "Решение кубика на шкале: шаг за шагом, вперёд и назад, со стрелкой следующего поворота (F9)");
  m_pLearn->setCheckable(true);
  m_pFollowAlong = Make("followAlong", "", {Qt::CTRL | Qt::Key_F9});
  m_pFollowAlong->setText(tr("Собрать сво&й кубик"));
  m_pFollowAlong->setToolTip(
      tr("Собрать свой кубик в руках: как его держать, затем поворот за поворотом, с проверкой после "
         "каждого этапа (Ctrl+F9)"));
  m_pFollowAlong->setCheckable(true);
  const auto learn = [this](const char* name, const char* text, QKeySequence key, const char* shortText,
                            const char* tip) {
    QAction* action = Make(name, text, {key}, tip);
    action->setIconText(QString::fromUtf8(shortText));
    action->setEnabled(false);
    return action;
  };
  // The keys of an automatic run (F5, F8) are learn mode's while it is open.
  m_pLearnPreviousStage =
      learn("learnPreviousStage", "К началу этапа", QKeySequence(Qt::CTRL | Qt::Key_PageUp), "|◀ Этап",
            "К началу этого или предыдущего этапа (Ctrl+PgUp)");
  m_pLearnPreviousFormula = learn("learnPreviousFormula", "К началу формулы", QKeySequence(Qt::Key_PageUp),
                                  "◀◀ Формула", "К началу этой или предыдущей формулы (PgUp)");
  m_pLearnBack = learn("learnBack", "Поворот назад", QKeySequence(Qt::Key_Backspace), "◀ Назад",
                       "Отменить один поворот (Backspace)");
  m_pLearnNext = learn("learnNext", "Следующий поворот", QKeySequence(Qt::Key_Space), "Вперёд ▶",
                       "Сделать следующий поворот (пробел)");
  m_pLearnNextFormula = learn("learnNextFormula", "К следующей формуле", QKeySequence(Qt::Key_PageDown),
                              "Формула ▶▶", "К началу следующей формулы (PgDn)");
  m_pLearnNextStage = learn("learnNextStage", "К следующему этапу", QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                            "Этап ▶|", "К началу следующего этапа (Ctrl+PgDn)");
  m_pLearnPlay = learn("learnPlay", "Играть", QKeySequence(Qt::Key_F5), "Играть",
                       "Играть решение до конца в выбранном темпе (F5)");
  m_pLearnPause =
      learn("learnPause", "Пауза", QKeySequence(Qt::Key_F8), "Пауза", "Остановить или продолжить игру (F8)");
  m_pShowAll = Make("showAll", "", {});
  m_pShowAll->setText(tr("Показывать &всё"));
  m_pShowAll->setToolTip(tr("В обучении показывать все детали в цвете, а не только важные для этого шага"));
  m_pShowAll->setCheckable(true);
  m_pViewUp =
      Make("viewUp", "↑", {Qt::CTRL | Qt::Key_Up}, "Повернуть кубик верхом к себе (Ctrl+↑; ↑ над видом)");
  m_pViewDown =
      Make("viewDown", "↓", {Qt::CTRL | Qt::Key_Down}, "Повернуть кубик низом к себе (Ctrl+↓; ↓ над видом)");
  m_pViewLeft = Make("viewLeft", "←", {Qt::CTRL | Qt::Key_Left},
                     "Повернуть кубик вправо, к себе левой гранью (Ctrl+←; ← над видом)");
  m_pViewRight = Make("viewRight", "→", {Qt::CTRL | Qt::Key_Right},
                      "Повернуть кубик влево, к себе правой гранью (Ctrl+→; → над видом)");

  m_pAbout = Make("about", "&О программе...", {Qt::Key_F1});
}

QAction* CWindowActions::Make(const char* name, const char* text, QList<QKeySequence> keys, const char* tip) {
  auto* action = new QAction(QString::fromUtf8(text), this);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  if (tip != nullptr) action->setToolTip(QString::fromUtf8(tip));
  m_window.addAction(action);
  return action;
}

void CWindowActions::FillMenuBar(QMenuBar& bar) const {
  struct Menu {
    const char* title;
    QList<QAction*> items;  // nullptr: a separator
  };
  const Menu menus[] = {
      {"&Файл", {m_pNewCube, m_pOpen, m_pSave, m_pSaveImage, nullptr, m_pExit}},
      {"&Правка",
       {m_pUndo, m_pRedo, nullptr, m_pTypeMoves, m_pColours, nullptr, m_pCopyFacelets, m_pPasteFacelets}},
      {"&Шаги", {m_pSmallStep, m_pBigStep, nullptr, m_pAutoRun}},
      {"&Задержка", m_paces},
      {"&Вид",
       {m_pLogPanel, m_pLetters, m_pStickerLetters, m_pOrange, m_pHomeView, nullptr, m_pLearn, m_pShowAll,
        m_pFollowAlong}},
      {"По&мощь", {m_pAbout}},
  };
  for (const Menu& m : menus) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(m.title));
    for (QAction* item : m.items) {
      if (item == nullptr) {
        menu->addSeparator();
      } else {
        menu->addAction(item);
      }
    }
  }
}

void CWindowActions::ShowState(const RunState& state) {
  const RunCommands& can = state.commands;
  for (QAction* file : {m_pNewCube, m_pOpen, m_pSave}) file->setEnabled(can.file);
  m_pSmallStep->setEnabled(can.smallStep);
  m_pBigStep->setEnabled(can.bigStep);
  m_pAutoRun->setEnabled(can.autoRun);
  m_pShuffle->setEnabled(can.shuffle);
  m_pPause->setEnabled(can.pause);
  // Undo and redo also need an entry to go to.
  for (QAction* edit : {m_pTypeMoves, m_pColours, m_pPasteFacelets, m_pLearn, m_pFollowAlong})
    edit->setEnabled(can.edit);
  m_pUndo->setEnabled(can.edit && state.canUndo);
  m_pRedo->setEnabled(can.edit && state.canRedo);

  m_pPause->setText(state.paused ? QStringLiteral("Продолжить") : QStringLiteral("Пауза"));

  // A pace that no item offers (set without the menu) leaves the mark where it was.
  if (pace::IsMenuPace(state.delayMs)) {
    const QScopedValueRollback showing(m_bShowingState, true);
    m_paces.at((state.delayMs - pace::kFirst) / pace::kStep)->setChecked(true);
  }
}

QPushButton* ActionButton(QAction& action, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(action.objectName() + QStringLiteral("Button"));
  const auto follow = [button, &action] {
    button->setText(action.iconText());
    button->setToolTip(action.toolTip());
    button->setEnabled(action.isEnabled());
    // A short caption such as ">>" or an arrow says nothing read aloud: the button is
    // named by its command, and described by its tip.
    QString name = action.text().remove(QLatin1Char('&'));
    if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }))
      name = action.toolTip().section(QStringLiteral(" ("), 0, 0);
    button->setAccessibleName(name);
    button->setAccessibleDescription(action.toolTip());
  };
  follow();
  QObject::connect(&action, &QAction::changed, button, follow);
  QObject::connect(button, &QPushButton::clicked, &action, &QAction::trigger);
  return button;
}
