/*
 * Builds the whole help as one HTML page of four sections and shows it beside a list that jumps to
 * a section and a field that searches the text. The constructor writes the page once, taking the
 * key table from the actions' shortcuts at that time, so a shortcut changed later does not show in
 * an open dialog. The stages section also asks the picture callback for an image of each stage,
 * which DrawStagePicture can render by replaying a solved plan up to that stage.
 */
#include "app/help_dlg.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "app/image_export.h"
#include "app/stage_names.h"
#include "i18n/learn_i18n.h"
#include "learn/explain.h"
#include "learn/roles.h"
#include "model/cube.h"
#include "model/move.h"
#include "run/shuffle.h"
#include "solver/plan.h"
#include "view/camera.h"
#include "view/layer_view.h"
#include "view/scene.h"

namespace {

// The sections: their anchors in the text, in order.
const char* const kAnchors[] = {"keys", "notation", "stages", "editor"};
// In the order of kAnchors and as many: a row of the list and the number given to Heading index
// both. The texts are only marked for translation here; tr looks them up where they are used.
const char* const kTitles[] = {QT_TRANSLATE_NOOP("CHelpDlg", "Клавиши"), QT_TRANSLATE_NOOP("CHelpDlg", "Запись ходов"),
                               QT_TRANSLATE_NOOP("CHelpDlg", "Этапы сборки"),
                               QT_TRANSLATE_NOOP("CHelpDlg", "Раскраска кубика")};

// What each stage leaves done.
const char* const kStageWords[] = {
    QT_TRANSLATE_NOOP("CHelpDlg",
                      "Четыре ребра нижнего слоя на своих местах: на нижней грани крест её цвета, и каждое "
                      "ребро совпадает по цвету с центром своей боковой грани."),
    QT_TRANSLATE_NOOP("CHelpDlg", "Четыре угла нижнего слоя на своих местах: нижний слой собран целиком."),
    QT_TRANSLATE_NOOP("CHelpDlg", "Четыре ребра среднего слоя на своих местах: собраны два слоя из трёх."),
    QT_TRANSLATE_NOOP("CHelpDlg",
                      "На верхней грани крест её цвета; рёбра верхнего слоя ещё могут стоять не на своих "
                      "местах."),
    QT_TRANSLATE_NOOP("CHelpDlg",
                      "Рёбра верхнего слоя на своих местах: крест совпадает по цвету с центрами боковых граней."),
    QT_TRANSLATE_NOOP("CHelpDlg",
                      "Углы верхнего слоя на своих местах, хотя, может быть, ещё повёрнуты не той стороной "
                      "вверх."),
    QT_TRANSLATE_NOOP("CHelpDlg", "Углы верхнего слоя развёрнуты цветом верхней грани вверх: кубик собран."),
};

// A command's name as the menu shows it, without the access letter and the dots; a
// bare arrow is named by its tip.
QString CommandName(const QAction& action) {
  // Removes the access letter's mark wherever it stands: "&Найти…" comes out as "Найти".
  QString name = action.text().remove(QLatin1Char('&'));
  if (name.endsWith(QStringLiteral("…"))) name.chop(1);
  if (name.endsWith(QStringLiteral("..."))) name.chop(3);
  // A text without a single letter, an empty one included, gives way to the tip, cut at its first
  // " (": a tip such as "Шаг (F5)" gives "Шаг".
  if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }))
    name = action.toolTip().section(QStringLiteral(" ("), 0, 0);
  return name.trimmed();
}

// Both cells are escaped here, so callers pass plain text; markup in them would be shown as
// characters. The two values go in with one arg call, so a "%2" inside the keys is not taken for a
// place to fill.
QString Row(const QString& keys, const QString& what) {
  return QStringLiteral("<tr><td style=\"padding-right:12px\"><b>%1</b></td><td>%2</td></tr>")
      .arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
}

// The empty named anchor before the title is what scrollToAnchor looks for when a row of the list
// is chosen.
QString Heading(int section) {
  return QStringLiteral("<h2><a name=\"%1\"></a>%2</h2>")
      .arg(QString::fromLatin1(kAnchors[section]), CHelpDlg::tr(kTitles[section]).toHtmlEscaped());
}

QString Para(const QString& text) {
  return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

}  // namespace

// The actions are read only while the dialog is being built, but the picture callback is copied
// into a member, which StagesSection calls from this constructor.
CHelpDlg::CHelpDlg(const QList<QAction*>& commands, const StagePicture& picture, QWidget* parent)
    : QDialog(parent), m_picture(picture) {
  setObjectName(QStringLiteral("help"));
  setWindowTitle(tr("Справка"));
  setAccessibleName(tr("Справка"));

  m_pFind = new QLineEdit(this);
  m_pFind->setObjectName(QStringLiteral("helpFind"));
  m_pFind->setPlaceholderText(tr("Найти в справке"));
  m_pFind->setAccessibleName(tr("Найти в справке"));
  m_pFind->setClearButtonEnabled(true);
  auto* findLabel = new QLabel(tr("&Найти:"), this);
  findLabel->setBuddy(m_pFind);
  auto* findNext = new QPushButton(tr("Найти &далее"), this);
  findNext->setObjectName(QStringLiteral("helpFindNext"));

  m_pSections = new QListWidget(this);
  m_pSections->setObjectName(QStringLiteral("helpSections"));
  m_pSections->setAccessibleName(tr("Разделы справки"));
  for (const char* title : kTitles) m_pSections->addItem(tr(title));
  // Measured once the titles are in, because the width is that of the widest one, with 24 pixels
  // to spare.
  m_pSections->setMaximumWidth(m_pSections->sizeHintForColumn(0) + 24);

  m_pText = new QTextBrowser(this);
  m_pText->setObjectName(QStringLiteral("helpText"));
  m_pText->setAccessibleName(tr("Текст справки"));
  // Otherwise the browser would follow a clicked link itself and replace the help with the link's
  // target.
  m_pText->setOpenLinks(false);

  // The text browser must exist by now: StagesSection puts its images into that browser's document
  // while it writes the HTML that names them. The sections are joined in the order of kAnchors, as
  // the list shows them.
  const QString html = QStringLiteral("<html><body>") + KeysSection(commands) + NotationSection() +
                       StagesSection() + EditorSection() + QStringLiteral("</body></html>");
  m_pText->setHtml(html);

  auto* find = new QHBoxLayout;
  find->addWidget(findLabel);
  find->addWidget(m_pFind, 1);
  find->addWidget(findNext);
  auto* body = new QHBoxLayout;
  body->addWidget(m_pSections);
  body->addWidget(m_pText, 1);
  auto* close = new QPushButton(tr("Закрыть"), this);
  close->setObjectName(QStringLiteral("helpClose"));
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(find);
  layout->addLayout(body, 1);
  layout->addLayout(bottom);

  connect(m_pSections, &QListWidget::currentRowChanged, this, [this](int row) {
    // The list reports row -1 when nothing is current, which must not reach the array.
    if (row >= 0 && row < static_cast<int>(std::size(kAnchors)))
      m_pText->scrollToAnchor(QString::fromLatin1(kAnchors[row]));
  });
  connect(m_pFind, &QLineEdit::returnPressed, this, &CHelpDlg::FindNext);
  connect(findNext, &QPushButton::clicked, this, &CHelpDlg::FindNext);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  resize(760, 600);
}

QStringList CHelpDlg::Sections() const {
  QStringList titles;
  for (int i = 0; i < m_pSections->count(); ++i) titles << m_pSections->item(i)->text();
  return titles;
}

// A stage outside the list and a stage that had no picture both give a null image.
QImage CHelpDlg::Picture(int stage) const {
  return stage >= 0 && stage < m_pictures.size() ? m_pictures.at(stage) : QImage();
}

QString CHelpDlg::Text() const {
  return m_pText->toPlainText();
}

// Each hit becomes the text's selection, so the next call goes on from there. An empty field finds
// nothing and leaves the selection alone.
bool CHelpDlg::FindNext() {
  const QString wanted = m_pFind->text();
  if (wanted.isEmpty()) return false;
  if (m_pText->find(wanted)) return true;
  // Past the end: from the top again.
  QTextCursor top = m_pText->textCursor();
  // Moving the cursor also drops the old selection. If the second search fails too, the wanted
  // text is nowhere in the help, and the cursor stays at the top.
  top.movePosition(QTextCursor::Start);
  m_pText->setTextCursor(top);
  return m_pText->find(wanted);
}

QString CHelpDlg::KeysSection(const QList<QAction*>& commands) const {
  QString html = Heading(0);
  html += Para(tr("Клавиши команд действуют, где бы ни был фокус в окне. Команды обучения, сборки вместе и "
                  "тренировки доступны, пока они открыты; в тренировке грани F и R — те, что к вам и справа, "
                  "как кубик показан сейчас."));
  html += QStringLiteral("<table>");
  bool paces = false;
  for (const QAction* action : commands) {
    // A command without a shortcut has nothing to show in a table of keys.
    if (action->shortcuts().isEmpty()) continue;
    // The paces are one row: Ctrl+1 to Ctrl+5.
    if (action->objectName().startsWith(QLatin1String("pace"))) {
      // The row is written where the first pace with a shortcut stands in the list, and the later
      // ones are skipped. Its keys and its milliseconds are fixed here, not read from the actions,
      // so a change to the paces must be made here as well.
      if (!paces)
        html += Row(QKeySequence(Qt::CTRL | Qt::Key_1).toString(QKeySequence::NativeText) + QStringLiteral(" … ") +
                        QKeySequence(Qt::CTRL | Qt::Key_5).toString(QKeySequence::NativeText),
                    tr("Задержка после поворота: 100 … 500 мс"));
      paces = true;
      continue;
    }
    html += Row(QKeySequence::listToString(action->shortcuts(), QKeySequence::NativeText), CommandName(*action));
  }
  html += Row(QStringLiteral("U R F D L B, 1…6"), tr("Повернуть грань по часовой стрелке (с Shift — против часовой)"));
  html += Row(QStringLiteral("↑ ↓ ← →"), tr("Над видом: повернуть вид кубика"));
  html += Row(QStringLiteral("Esc"), tr("Остановить ходы и автосборку"));
  html += Row(tr("Мышь"),
              tr("Потянуть наклейку — повернуть её слой; потянуть мимо кубика — повернуть вид; колесо — "
                 "ближе или дальше"));
  html += QStringLiteral("</table>");
  return html;
}

QString CHelpDlg::NotationSection() const {
  QString html = Heading(1);
  html += Para(tr("Каждая грань кубика названа буквой и цифрой. Лог пишет ходы цифрами; «Вид» → "
                  "«Буквенная запись ходов» показывает их буквами. Обучение всегда пишет формулы буквами."));
  html += QStringLiteral("<table>");
  // The order of the rows, not of the numbers. The letter, the digit and the words of a row all
  // come from the same Move, so they name the same face.
  for (int face : {6, 1, 2, 4, 5, 3}) {
    const Move move{face, true};
    html += Row(QString::fromStdString(MoveLetterText(move)) + QStringLiteral(", ") +
                    QString::fromStdString(MoveText(move)),
                QString::fromStdString(MoveInWords(move, &TranslateLearnText)));
  }
  html += QStringLiteral("</table>");
  html += Para(tr("Буква или цифра без знака — четверть оборота грани по часовой стрелке, если смотреть на "
                  "неё. Штрих ' — четверть оборота против часовой стрелки: R' или 3'."));
  html += Para(tr("Двойка после буквы — пол-оборота: R2 — то же, что R R."));
  html += Para(tr("y — поворот всего кубика в руках, как при U: правая грань выходит вперёд. y' — в другую "
                  "сторону. Формулы обучения пишутся для того, как вы держите кубик."));
  return html;
}

// Not const, unlike the other sections: it fills m_pictures and the document's resources as it
// goes. A second call would append the pictures again.
QString CHelpDlg::StagesSection() {
  QString html = Heading(2);
  html += Para(tr("Кубик собирается слой за слоем, в семь этапов. Картинки показывают кубик после каждого "
                  "этапа, как его рисует обучение: детали этого этапа в цвете, собранные раньше — бледнее, "
                  "остальные — серые."));
  // Stages count from 0 in the code and from 1 for the reader: stage 0 is headed "Этап 1 из 7" and
  // its image is named with a 1.
  for (int stage = 0; stage < 7; ++stage) {
    const QString name = StageName(stage);
    html += QStringLiteral("<h3>%1</h3>").arg(tr("Этап %1 из 7: %2").arg(stage + 1).arg(name).toHtmlEscaped());
    QImage image = m_picture ? m_picture(stage) : QImage();
    // Appended even when null, so that the index in the list remains the stage's number for
    // Picture.
    m_pictures.append(image);
    if (!image.isNull()) {
      // Nothing is fetched from this address: it is only the key under which the document holds
      // the image, and the src below must spell it the same way.
      const QUrl url(QStringLiteral("mirvalda-stage:%1").arg(stage + 1));
      m_pText->document()->addResource(QTextDocument::ImageResource, url, image);
      // The first arg fills %1 and %2 together, then each further one fills the lowest place left:
      // the width goes to %3, the height to %4.
      html += QStringLiteral("<p><img src=\"%1\" alt=\"%2\" width=\"%3\" height=\"%4\"></p>")
                  .arg(url.toString(), tr("Кубик после этапа «%1»").arg(name).toHtmlEscaped())
                  .arg(image.width())
                  .arg(image.height());
    }
    html += Para(tr(kStageWords[stage]));
  }
  return html;
}

// All of this is written out by hand, Ctrl+E included. A key changed in the editor or the menu has
// to be changed here too.
QString CHelpDlg::EditorSection() const {
  QString html = Heading(3);
  html += Para(tr("«Правка» → «Раскрасить кубик…» (Ctrl+E) показывает развёртку кубика: раскрасьте её, как "
                  "выглядит ваш кубик, и нажмите «Применить»."));
  html += QStringLiteral("<table>");
  html += Row(QStringLiteral("↑ ↓ ← →"), tr("Выбрать соседнюю наклейку"));
  html += Row(QStringLiteral("U R F D L B, 1…6"),
              tr("Раскрасить наклейку цветом этой грани собранного кубика и перейти к следующей"));
  html += Row(QStringLiteral("Delete, Backspace, 0"), tr("Стереть цвет наклейки"));
  html += Row(tr("Мышь"), tr("Щелчок по цвету, затем по наклейкам — раскрасить их этим цветом"));
  html += QStringLiteral("</table>");
  return html;
}

// The plan is solved on the first call and kept for the program's life, so the pictures are steps
// of one and the same assembly. The options come by value: setting the mask leaves the caller's
// own untouched.
QImage DrawStagePicture(CGLView* view, int stage, QSize size, view::DrawOptions options) {
  // One cube for every picture: a fixed shuffle, assembled up to the stage's end.
  static const SolutionPlan plan = [] {
    CCube cube;
    PlayMoves(cube, ShuffleMoves(20240601));
    return PlanSolution(cube);
  }();
  CCube cube = plan.start;
  // Starts from the shuffled cube each time, so calls may come in any order. For stage 2 the steps
  // of stages 0, 1 and 2 are played, however many each has.
  for (const PlanStep& step : plan.steps)
    if (step.stage <= stage) PlayMoves(cube, step.moves);
  // Taken after the moves, since the mask is worked out from the cube as it stands at the stage's
  // end.
  options.mask = learn::MaskOf(cube, stage);
  view::CCamera camera;
  camera.Reset();
  camera.SetOrientation(view::LayerView(stage));
  // The drawing callback refers to the locals of this function, so it must have run by the time
  // RenderViewImage returns and must not be kept.
  return RenderViewImage(
      view, [&] { view::RenderScene(cube, camera, size.width(), size.height(), nullptr, nullptr, &options); },
      size, false);
}
