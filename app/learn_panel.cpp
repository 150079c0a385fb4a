#include "app/learn_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "app/colour_editor.h"
#include "app/formula_panel.h"
#include "app/language.h"
#include "app/spoken_label.h"
#include "app/timeline_strip.h"
#include "app/window_actions.h"
#include "model/cube.h"

namespace {

// The learner's pace: a quarter of a second to three seconds a turn.
constexpr int kPaceFirst = 250;
constexpr int kPaceLast = 3000;
constexpr int kPaceStep = 250;
constexpr int kPaceDefault = 1000;
// The net at a stage's end: twelve pixels a sticker, as follow-along's check draws it.
constexpr int kCell = 12;

}  // namespace

CLearnPanel::CLearnPanel(QWidget* parent, const QList<QAction*>& commands, const view::DrawOptions& options)
    : QWidget(parent) {
  setObjectName(QStringLiteral("learnPanel"));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  m_pStrip = new CTimelineStrip(this);
  m_pStrip->setObjectName(QStringLiteral("learnStrip"));
  rows->addWidget(m_pStrip);
  m_pFormula = new CFormulaPanel(this);
  m_pFormula->setObjectName(QStringLiteral("learnFormula"));
  // One notation while learning: the machine's steps in letters too, as the lesson's
  // and the arrow's words are; the log keeps its own.
  m_pFormula->SetLetters(true);
  rows->addWidget(m_pFormula);
  m_pExplain = new QLabel;
  m_pExplain->setObjectName(QStringLiteral("learnExplanation"));
  m_pExplain->setAccessibleName(tr("Что делает этот шаг"));
  m_pExplain->setWordWrap(true);
  m_pExplain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pExplain->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // At a stage's end the net of the cube stands on the right of the words, to compare
  // with a real cube; elsewhere the words have the whole width.
  m_pNet = new CNetWidget(nullptr, options);
  m_pNet->setObjectName(QStringLiteral("learnNet"));
  m_pNet->setToolTip(tr("Все шесть граней, как они должны выглядеть после этапа"));
  m_pNet->setAccessibleName(tr("Развёртка кубика"));
  m_pNet->setFixedSize(12 * kCell + 1, 9 * kCell + 1);
  // A picture only: it takes neither clicks nor the focus.
  m_pNet->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pNet->setFocusPolicy(Qt::NoFocus);
  m_pNet->hide();
  auto* words = new QWidget;
  words->setObjectName(QStringLiteral("learnWords"));
  auto* middle = new QHBoxLayout(words);
  middle->setContentsMargins(0, 0, 0, 0);
  middle->addWidget(m_pExplain, 1);
  middle->addWidget(m_pNet, 0, Qt::AlignTop);
  // Under the formula, the whole width: the longest words take five lines or so at the
  // start-up size, and the panel keeps that height from step to step where it can. A
  // longer text, or a smaller window, scrolls, the net with the words.
  m_pExplainArea = new CFitArea(words, m_pExplain->fontMetrics().lineSpacing() * 4, this);
  m_pExplainArea->setObjectName(QStringLiteral("learnExplanationArea"));
  m_pExplainArea->setFocusPolicy(Qt::NoFocus);
  rows->addWidget(m_pExplainArea, 1);

  // The buttons wrap to a second row in a narrow window rather than being squeezed.
  auto* buttonsBox = new QWidget(this);
  buttonsBox->setObjectName(QStringLiteral("learnButtons"));
  auto* buttons = new CFlowLayout(buttonsBox);
  m_pButtons = buttons;
  for (QAction* action : commands) {
    QPushButton* button = ActionButton(*action, this);
    // Space and Enter belong to the timeline while learn mode is open, not to
    // whichever of these buttons was clicked last.
    button->setFocusPolicy(Qt::TabFocus);
    buttons->addWidget(button);
  }
  m_pNote = new QLabel(this);
  m_pNote->setObjectName(QStringLiteral("learnNote"));
  buttons->addStretchedWidget(m_pNote);
  m_pPaceText = new QLabel(this);
  m_pPaceText->setObjectName(QStringLiteral("learnPaceText"));
  buttons->addWidget(m_pPaceText);
  m_pPace = new QSlider(Qt::Horizontal, this);
  m_pPace->setObjectName(QStringLiteral("learnPace"));
  m_pPace->setRange(kPaceFirst / kPaceStep, kPaceLast / kPaceStep);
  m_pPace->setValue(kPaceDefault / kPaceStep);
  // Long enough to take one of its twelve steps with the mouse.
  m_pPace->setFixedWidth(120);
  m_pPace->setToolTip(tr("Темп обучения: сколько длится один поворот"));
  m_pPace->setAccessibleName(tr("Темп обучения"));
  m_pPace->setFocusPolicy(Qt::TabFocus);
  buttons->addWidget(m_pPace);
  rows->addWidget(buttonsBox);
  ShowPace();
  connect(m_pPace, &QSlider::valueChanged, this, [this] { ShowPace(); });

  connect(m_pStrip, &CTimelineStrip::markerMoved, this, &CLearnPanel::markerMoved);
  connect(m_pFormula, &CFormulaPanel::markerMoved, this, &CLearnPanel::markerMoved);
}

void CLearnPanel::SetTimeline(const CTimeline* timeline) {
  m_pStrip->SetTimeline(timeline);
  m_pFormula->SetTimeline(timeline);
}

void CLearnPanel::SetMarker(int turn) {
  m_pStrip->SetMarker(turn);
  m_pFormula->SetMarker(turn);
}

void CLearnPanel::SetNote(const QString& text) {
  SetSpokenText(*m_pNote, text);
}

void CLearnPanel::SetExplanation(const QString& text) {
  SetSpokenText(*m_pExplain, text);
}

QString CLearnPanel::Explanation() const {
  return m_pExplain->text();
}

void CLearnPanel::ShowNet(const CCube* cube) {
  if (cube != nullptr) m_pNet->Show(*cube, {});
  m_pNet->setVisible(cube != nullptr);
}

bool CLearnPanel::NetShown() const {
  return m_pNet->isVisibleTo(this);
}

void CLearnPanel::SetHolds(const std::vector<int>& fronts, const std::vector<std::string>& names) {
  m_pFormula->SetHolds(fronts, names);
}

int CLearnPanel::LeastHeight(int width) const {
  const int spacing = layout()->spacing();
  return m_pStrip->minimumSizeHint().height() + m_pFormula->LeastHeight(width) +
         m_pExplainArea->minimumSizeHint().height() + m_pButtons->heightForWidth(width) + 3 * spacing;
}

int CLearnPanel::PaceMs() const {
  return m_pPace->value() * kPaceStep;
}

void CLearnPanel::SetPaceMs(int ms) {
  m_pPace->setValue(std::clamp(ms, kPaceFirst, kPaceLast) / kPaceStep);
}

void CLearnPanel::ShowPace() {
  m_pPaceText->setText(
      tr("Темп: %1 с")
          .arg(QLocale(InstalledLanguage() == UiLanguage::kEnglish ? QLocale::English : QLocale::Russian)
                   .toString(PaceMs() / 1000.0, 'f', 2)));
}
