/*
 * Turns a StatusFacts into one line of text and a progress bar. Each Show rebuilds the whole text
 * from the facts; the only thing remembered between calls is the last stage, which decides whether
 * an alert is raised besides the label's ordinary change of description.
 */
#include "app/status_line.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "app/spoken_label.h"
#include "app/stage_names.h"

QString StatusText(const StatusFacts& facts) {
  QString text = StageName(facts.stage);
  // Without planned turns there is no count to show. The played count is capped, so 21 of 20 reads
  // as 20 of 20.
  if (facts.autoRun && facts.turnsPlanned > 0)
    text += CStatusLine::tr(" — ход %1 из %2")
                .arg(std::min(facts.turnsPlayed, facts.turnsPlanned))
                .arg(facts.turnsPlanned);
  if (facts.pauseWaiting) text += CStatusLine::tr(" — пауза, нажмите «Продолжить»");
  if (facts.emptyStep) text += CStatusLine::tr(" — шаг без поворотов: переход к следующей формуле");
  return text;
}

CStatusLine::CStatusLine(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pText = new QLabel(this);
  m_pText->setObjectName(QStringLiteral("statusText"));
  m_pBar = new QProgressBar(this);
  m_pBar->setObjectName(QStringLiteral("statusProgress"));
  m_pBar->setTextVisible(false);
  m_pBar->setMaximumWidth(200);
  m_pBar->hide();
  setAccessibleName(tr("Строка состояния"));
  m_pText->setAccessibleName(tr("Этап сборки"));
  m_pBar->setAccessibleName(tr("Ход автосборки"));
  layout->addWidget(m_pText, 1);
  layout->addWidget(m_pBar);
  // Uses up the silent first call: the shown stage goes from -1 to 0 here, so a later change to
  // stage 3 is announced.
  Show({});
}

void CStatusLine::Show(const StatusFacts& facts) {
  // The text has to be in the label before Announce, which reads it from there.
  SetSpokenText(*m_pText, StatusText(facts));
  if (facts.stage != m_nShownStage) {
    const bool first = m_nShownStage < 0;
    m_nShownStage = facts.stage;
    if (!first) Announce();
  }
  const bool progress = facts.autoRun && facts.turnsPlanned > 0;
  m_pBar->setVisible(progress);
  if (progress) {
    m_pBar->setRange(0, facts.turnsPlanned);
    m_pBar->setValue(std::min(facts.turnsPlayed, facts.turnsPlanned));
  }
}

QString CStatusLine::Text() const {
  return m_pText->text();
}

void CStatusLine::Announce() {
  // An alert is what screen readers speak at once, whatever has the focus.
  QAccessibleEvent event(m_pText, QAccessible::Alert);
  QAccessible::updateAccessibility(&event);
  emit announced(m_pText->text());
}
