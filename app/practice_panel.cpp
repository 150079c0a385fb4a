/*
 * Stacks a bold heading, a text area that takes the spare height, and a wrapping row of buttons,
 * all built once in the constructor. After that SetWords is the way in for new words, and
 * ChosenStage the way out for the learner's choice. The stage numbers live as item data in the
 * combo box, so reading and setting the choice go through that data and not through the row index.
 * LeastHeight adds up the same three rows, so it has to change with the layout.
 */
#include "app/practice_panel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/spoken_label.h"
#include "app/stage_names.h"
#include "app/window_actions.h"

CPracticePanel::CPracticePanel(QWidget* parent, const QList<QAction*>& commands) : QWidget(parent) {
  setObjectName(QStringLiteral("practicePanel"));
  setFocusPolicy(Qt::ClickFocus);
  auto* rows = new QVBoxLayout(this);
  // LeastHeight counts no margins, so it relies on these zeros.
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  m_pHead = new QLabel(this);
  m_pHead->setObjectName(QStringLiteral("practiceHead"));
  m_pHead->setAccessibleName(tr("Этап тренировки"));
  m_pHead->setWordWrap(true);
  QFont bold = m_pHead->font();
  bold.setBold(true);
  m_pHead->setFont(bold);
  rows->addWidget(m_pHead);
  m_pText = new QLabel;
  m_pText->setObjectName(QStringLiteral("practiceText"));
  m_pText->setAccessibleName(tr("Что делать и подсказки"));
  m_pText->setWordWrap(true);
  m_pText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Room for the goal and all three hints where there is room; a smaller window scrolls.
  m_pTextArea = new CFitArea(m_pText, m_pText->fontMetrics().lineSpacing() * 4, this);
  m_pTextArea->setObjectName(QStringLiteral("practiceTextArea"));
  m_pTextArea->setFocusPolicy(Qt::NoFocus);
  rows->addWidget(m_pTextArea, 1);

  auto* buttonsBox = new QWidget(this);
  buttonsBox->setObjectName(QStringLiteral("practiceButtons"));
  m_pButtons = new CFlowLayout(buttonsBox);
  m_pStage = new QComboBox(this);
  m_pStage->setObjectName(QStringLiteral("practiceStage"));
  m_pStage->setAccessibleName(tr("Этап для другого случая"));
  m_pStage->setToolTip(tr("Этап, для которого «Другой случай» сделает кубик"));
  m_pStage->setFocusPolicy(Qt::TabFocus);
  for (int stage = 0; stage < 7; ++stage)
    m_pStage->addItem(tr("Этап %1: %2").arg(stage + 1).arg(StageName(stage)), stage);
  // The data -1 marks the one entry that is not a stage; ChosenStage returns it as it is and
  // SetChosenStage tests for it by sign.
  m_pStage->addItem(tr("Самое слабое"), -1);
  for (qsizetype i = 0; i < commands.size(); ++i) {
    // True on the last round only: with three commands the row reads first, second, chooser,
    // third.
    if (i + 1 == commands.size()) m_pButtons->addWidget(m_pStage);
    QPushButton* button = ActionButton(*commands[i], this);
    // The keys belong to the view while practising, not to a button clicked last.
    button->setFocusPolicy(Qt::TabFocus);
    m_pButtons->addWidget(button);
  }
  m_pMastery = new QPushButton(tr("Освоено…"), this);
  m_pMastery->setObjectName(QStringLiteral("practiceMasteryButton"));
  m_pMastery->setToolTip(tr("Какие формулы уже освоены и насколько уверенно"));
  m_pMastery->setFocusPolicy(Qt::TabFocus);
  m_pButtons->addWidget(m_pMastery);
  connect(m_pMastery, &QPushButton::clicked, this, &CPracticePanel::masteryWanted);
  rows->addWidget(buttonsBox);
}

void CPracticePanel::SetWords(const QString& head, const QString& text, const QString& description) {
  SetSpokenText(*m_pHead, head);
  SetSpokenText(*m_pText, text);
  setAccessibleDescription(description);
}

QString CPracticePanel::Head() const {
  return m_pHead->text();
}

QString CPracticePanel::Text() const {
  return m_pText->text();
}

int CPracticePanel::ChosenStage() const {
  return m_pStage->currentData().toInt();
}

// Looks the stage up by its item data. A number without an entry, such as 7, gives index -1 and
// leaves the choice as it was.
void CPracticePanel::SetChosenStage(int stage) {
  // "Самое слабое" stays chosen: the learner goes on with the weakest case.
  if (ChosenStage() < 0) return;
  const int index = m_pStage->findData(stage);
  if (index >= 0) m_pStage->setCurrentIndex(index);
}

// Three rows have two gaps between them, hence twice the spacing. The heading and the buttons
// wrap, so their heights depend on the width; the text area counts with its minimum only, since it
// can scroll.
int CPracticePanel::LeastHeight(int width) const {
  const int spacing = layout()->spacing();
  return m_pHead->heightForWidth(width) + m_pTextArea->minimumSizeHint().height() +
         m_pButtons->heightForWidth(width) + 2 * spacing;
}
