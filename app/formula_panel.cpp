/*
 * Shows one formula of a timeline as a row of clickable moves beside labels for its stage, number
 * and turn. The panel borrows the timeline and keeps its own clamped marker; from that it finds
 * the formula, writes out its moves and hands them to the moves widget with a played count and a
 * boxed index. The moves widget holds one rectangle per move and uses the same rectangles for
 * painting, hit testing and scrolling. A click travels back as a move index, becomes a turn
 * boundary, and is announced only if it differs from the marker. After the timeline is changed in
 * place the panel has to be refreshed, because the formula index it keeps belongs to the earlier
 * contents.
 */
#include "app/formula_panel.h"

#include "learn/lesson.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "app/panel_layout.h"
#include "app/spoken_label.h"
#include "app/stage_names.h"
#include "learn/timeline.h"
#include "model/move.h"

namespace {

// Room for the box's outline around the moves, the padding of a move inside its
// box, and the gap between moves.
constexpr int kMargin = 2;
constexpr int kPadX = 7;
constexpr int kPadY = 3;
constexpr int kGap = 4;
constexpr double kMoveScale = 1.7;

// A share of 0 gives a and 1 gives b. Alpha is not mixed, so the result is opaque.
QColor Mix(const QColor& a, const QColor& b, double share) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - share) + b.redF() * share),
                          static_cast<float>(a.greenF() * (1 - share) + b.greenF() * share),
                          static_cast<float>(a.blueF() * (1 - share) + b.blueF() * share));
}

// The formula that holds the turn after boundary `turn`, or the last one at the end:
// CTimeline::FormulaAtMarker for any boundary.
int FormulaAt(const CTimeline& timeline, int turn) {
  const std::vector<CTimeline::Formula>& formulas = timeline.Formulas();
  if (formulas.empty()) return -1;
  // Finds the first formula that ends after the turn, which relies on the formulas' ends rising.
  // With formulas covering turns 0-3 and 4-6 the ends are 4 and 7: turn 3 gives index 0, turn 4
  // already gives index 1, and turn 7 passes both and falls back to the last.
  const auto it = std::upper_bound(formulas.begin(), formulas.end(), turn,
                                   [](int t, const CTimeline::Formula& f) { return t < f.End(); });
  if (it == formulas.end()) return static_cast<int>(formulas.size()) - 1;
  return static_cast<int>(it - formulas.begin());
}

}  // namespace

// ---- The moves ---------------------------------------------------------------------

CFormulaMoves::CFormulaMoves(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("formulaMoves"));
  setAccessibleName(tr("Ходы формулы"));
  setFocusPolicy(Qt::NoFocus);
  // Said in the policy as well: a scroll area asks only the policy.
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

QFont CFormulaMoves::MoveFont() const {
  QFont moveFont = font();
  // Qt reports a point size of -1 for a font set in pixels, so such a font is scaled by its pixel
  // size instead.
  if (moveFont.pointSizeF() > 0) {
    moveFont.setPointSizeF(moveFont.pointSizeF() * kMoveScale);
  } else {
    moveFont.setPixelSize(qRound(moveFont.pixelSize() * kMoveScale));
  }
  moveFont.setBold(true);
  return moveFont;
}

QColor CFormulaMoves::BoxColour() const {
  // The group is named outright so that the box keeps its full colour when the window loses the
  // focus; only a disabled widget dims it.
  return palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Highlight);
}

// Gives exactly one rectangle per move, in order, which lets the other methods use one index for
// both lists. It changes no state, so heightForWidth can try widths the widget does not have.
std::vector<QRect> CFormulaMoves::Layout(int width) const {
  const QFontMetrics metrics(MoveFont());
  // Every move at least as wide as the widest single one, so that the row reads as
  // even steps in either notation.
  const int least = metrics.horizontalAdvance(QStringLiteral("W'"));
  const int height = metrics.height() + 2 * kPadY;
  std::vector<QRect> rects;
  int x = kMargin;
  int y = kMargin;
  for (const QString& move : m_moves) {
    const int w = std::max(least, metrics.horizontalAdvance(move)) + 2 * kPadX;
    // The first move of a row never wraps, so a move wider than the widget still gets a place and
    // no row stays empty. At width 100 with moves 34 wide, the first two start at 2 and 40; the
    // third would run from 78 to 112, past 98, and goes to the next row.
    if (x > kMargin && x + w > width - kMargin) {
      x = kMargin;
      y += height + kGap;
    }
    rects.emplace_back(x, y, w, height);
    x += w + kGap;
  }
  return rects;
}

int CFormulaMoves::heightForWidth(int width) const {
  const QFontMetrics metrics(MoveFont());
  const int row = metrics.height() + 2 * kPadY + 2 * kMargin;
  const std::vector<QRect> rects = Layout(width);
  // QRect::bottom() is the last pixel inside the rectangle, hence the 1. With moves 26 high, one
  // row ends at pixel 27 and needs 30; a second row starts at 32, ends at 57 and needs 60.
  return rects.empty() ? row : std::max(row, rects.back().bottom() + 1 + kMargin);
}

QSize CFormulaMoves::sizeHint() const {
  const QFontMetrics metrics(MoveFont());
  // Room for the usual formulas of eight or nine moves in one row.
  const int w = 9 * (metrics.horizontalAdvance(QStringLiteral("W'")) + 2 * kPadX + kGap) + 2 * kMargin;
  return QSize(w, heightForWidth(w));
}

QSize CFormulaMoves::minimumSizeHint() const {
  const QFontMetrics metrics(MoveFont());
  const int w = metrics.horizontalAdvance(QStringLiteral("W'")) + 2 * kPadX + 2 * kMargin;
  // One move wide and one row high; the panel takes this height as the least for its scroll area.
  return QSize(w, metrics.height() + 2 * kPadY + 2 * kMargin);
}

void CFormulaMoves::Show(const QStringList& moves, int played, int boxed) {
  if (moves == m_moves && played == m_nPlayed && boxed == m_nBoxed) return;
  // Compared before the new moves are stored. A marker moving inside the same formula changes only
  // the grey and the box, so the places are kept and laidOut is not sent.
  const bool relayout = moves != m_moves;
  m_moves = moves;
  m_nPlayed = played;
  m_nBoxed = boxed;
  if (relayout) {
    m_rects = Layout(width());
    updateGeometry();
    // Sent after the new boxed index and rectangles are stored, because the panel's slot reads
    // both at once to scroll.
    emit laidOut();
  }
  setCursor(m_moves.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  setToolTip(m_moves.isEmpty() ? QString() : tr("Щелчок по ходу показывает кубик перед ним"));
  QString description = m_moves.join(QLatin1Char(' '));
  if (boxed >= 0 && boxed < m_moves.size()) description += tr("; следующий ход: ") + m_moves[boxed];
  setAccessibleDescription(description);
  update();
}

QRect CFormulaMoves::MoveRect(int index) const {
  // The index -1, meaning no box, gives an empty rectangle, which the panel takes as nothing to
  // scroll to.
  if (index < 0 || index >= static_cast<int>(m_rects.size())) return QRect();
  return m_rects[static_cast<std::size_t>(index)];
}

int CFormulaMoves::MoveAt(QPoint point) const {
  for (std::size_t i = 0; i < m_rects.size(); ++i)
    if (m_rects[i].contains(point)) return static_cast<int>(i);
  // The gaps between moves and the margins belong to no move.
  return -1;
}

void CFormulaMoves::resizeEvent(QResizeEvent* event) {
  m_rects = Layout(width());
  QWidget::resizeEvent(event);
  emit laidOut();
}

void CFormulaMoves::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    // The places are measured from the font, so they are stale as soon as it changes; the parent
    // layout is then told to ask for the sizes again.
    m_rects = Layout(width());
    updateGeometry();
  }
  QWidget::changeEvent(event);
}

void CFormulaMoves::mousePressEvent(QMouseEvent* event) {
  // Another button, or a press beside the moves, counts as no move and goes on to the base class.
  const int index = event->button() == Qt::LeftButton ? MoveAt(event->position().toPoint()) : -1;
  if (index < 0) {
    QWidget::mousePressEvent(event);
    return;
  }
  emit moveClicked(index);
}

void CFormulaMoves::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(MoveFont());
  const QColor text = palette().color(QPalette::WindowText);
  // Mixed from the palette, 55 percent towards the background, so that played moves recede in a
  // dark theme as well as a light one.
  const QColor grey = Mix(text, palette().color(QPalette::Window), 0.55);
  for (int i = 0; i < static_cast<int>(m_rects.size()); ++i) {
    const QRect& rect = m_rects[static_cast<std::size_t>(i)];
    if (i == m_nBoxed) {
      // A two-pixel outline on whole pixels: the straight sides are the plain colour.
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing);
      QColor fill = BoxColour();
      fill.setAlpha(40);
      painter.setPen(QPen(BoxColour(), 2));
      painter.setBrush(fill);
      painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), 4, 4);
      // Puts back the pen, brush and antialiasing, so that the box's settings do not reach the
      // text drawn next.
      painter.restore();
    }
    painter.setPen(i < m_nPlayed ? grey : text);
    painter.drawText(rect, Qt::AlignCenter, m_moves[i]);
  }
}

// ---- The panel ---------------------------------------------------------------------

CFormulaPanel::CFormulaPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("formulaPanel"));
  setAccessibleName(tr("Формула"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);

  auto* facts = new QVBoxLayout;
  facts->setSpacing(1);
  m_pStage = new QLabel(this);
  m_pStage->setObjectName(QStringLiteral("formulaStage"));
  m_pStage->setAccessibleName(tr("Этап"));
  QFont bold;
  bold.setBold(true);
  m_pStage->setFont(bold);
  m_pFormulaNumber = new QLabel(this);
  m_pFormulaNumber->setObjectName(QStringLiteral("formulaNumber"));
  m_pFormulaNumber->setAccessibleName(tr("Номер формулы в этапе"));
  m_pTurn = new QLabel(this);
  m_pTurn->setObjectName(QStringLiteral("formulaTurn"));
  m_pTurn->setAccessibleName(tr("Номер хода"));
  facts->addWidget(m_pStage);
  facts->addWidget(m_pFormulaNumber);
  facts->addWidget(m_pTurn);
  facts->addStretch();
  layout->addLayout(facts);

  m_pMoves = new CFormulaMoves;
  // One row of moves at the least: a long formula scrolls to its boxed move.
  m_pMovesArea = new CFitArea(m_pMoves, m_pMoves->minimumSizeHint().height(), this);
  m_pMovesArea->setObjectName(QStringLiteral("formulaMovesArea"));
  m_pMovesArea->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(m_pMovesArea, 1);
  // New moves or a new width can push the boxed move out of sight, so each new layout scrolls to
  // it again.
  connect(m_pMoves, &CFormulaMoves::laidOut, this, &CFormulaPanel::ShowBoxed);
  connect(m_pMoves, &CFormulaMoves::moveClicked, this, [this](int index) {
    if (m_nFormula < 0) return;
    // The index counts within the formula, the marker within the whole plan: the move at index 3
    // of a formula starting at turn 12 gives boundary 15, with that move still to be played.
    const int turn = m_pTimeline->Formulas()[static_cast<std::size_t>(m_nFormula)].first + index;
    if (turn == m_nMarker) return;
    SetMarker(turn);
    // Only a click sends this signal. SetMarker itself stays silent, so an owner can set the
    // marker in reply without starting a loop.
    emit markerMoved(m_nMarker);
  });
  // Needs the labels and the moves widget created above; with no timeline yet it leaves them all
  // blank.
  Show();
}

int CFormulaPanel::LeastHeight(int) const {
  // Item 0 is the column of labels, added to the layout first. The taller of the two sides
  // decides, whatever the width.
  return std::max(layout()->itemAt(0)->sizeHint().height(), m_pMovesArea->minimumSizeHint().height());
}

void CFormulaPanel::ShowBoxed() {
  const QRect box = m_pMoves->MoveRect(m_pMoves->Boxed());
  if (box.isEmpty()) return;
  // The vertical margin is half the box plus the gap, measured from its centre, so the whole row
  // comes into view and not just its middle.
  m_pMovesArea->ensureVisible(box.center().x(), box.center().y(), 0, box.height() / 2 + kGap);
}

void CFormulaPanel::SetTimeline(const CTimeline* timeline) {
  // Only the pointer is kept and it is read at every later update, so the timeline must outlive
  // its use here or be replaced by nullptr first.
  m_pTimeline = timeline;
  Refresh();
}

void CFormulaPanel::Refresh() {
  SetMarker(m_pTimeline != nullptr ? m_pTimeline->Marker() : 0);
}

void CFormulaPanel::SetMarker(int turn) {
  const int turns = m_pTimeline != nullptr ? m_pTimeline->Turns() : 0;
  // Turns + 1 boundaries exist: for a plan of 20 turns, 0 is the start, 20 the end, and 25 becomes
  // 20.
  m_nMarker = std::clamp(turn, 0, turns);
  // Without turns the index is -1, and Show then returns before it touches the timeline pointer,
  // which may be null.
  m_nFormula = turns > 0 ? FormulaAt(*m_pTimeline, m_nMarker) : -1;
  Show();
}

void CFormulaPanel::SetHolds(std::vector<int> fronts, std::vector<std::string> names) {
  m_fronts = std::move(fronts);
  m_names = std::move(names);
  // The timeline may be a new one already: the formula at the marker is found again
  // in it, not taken from the old one.
  Refresh();
}

void CFormulaPanel::SetLetters(bool letters) {
  if (letters == m_bLetters) return;
  m_bLetters = letters;
  Show();
}

QStringList CFormulaPanel::MoveTexts() const {
  return m_pMoves->Moves();
}

int CFormulaPanel::PlayedCount() const {
  return m_pMoves->Played();
}

int CFormulaPanel::BoxedMove() const {
  return m_pMoves->Boxed();
}

void CFormulaPanel::Show() {
  // The stage's name keeps its place as the names change.
  int widest = 0;
  for (int s = 0; s < 7; ++s)
    widest = std::max(widest, m_pStage->fontMetrics().horizontalAdvance(StageName(s)));
  // Measured at each update, so a changed font is taken into account.
  m_pStage->setMinimumWidth(widest);

  if (m_nFormula < 0) {
    m_pMoves->Show({}, 0, -1);
    for (QLabel* label : {m_pStage, m_pFormulaNumber, m_pTurn}) SetSpokenText(*label, QString());
    return;
  }
  const CTimeline& timeline = *m_pTimeline;
  const CTimeline::Formula& formula = timeline.Formulas()[static_cast<std::size_t>(m_nFormula)];
  // The lesson writes its moves in the letters of the learner's hold, as every
  // tutorial does; the machine's steps as the log does.
  const std::size_t step = static_cast<std::size_t>(formula.step);
  // Holds and names are looked up by the formula's step. A step past the end of the list is
  // written as the cube lies, in letters or digits by the setting; a held step is in letters
  // regardless.
  const bool held = step < m_fronts.size();
  QStringList moves;
  for (int t = formula.first; t < formula.End(); ++t) {
    const Move move = timeline.MoveAt(t);
    if (held) {
      moves << QString::fromStdString(MoveLetterText(learn::HeldMove(move, m_fronts[step])));
    } else {
      moves << QString::fromStdString(m_bLetters ? MoveLetterText(move) : MoveText(move));
    }
  }
  // For a formula of 6 moves starting at turn 12, marker 15 gives 3 played and boxes index 3.
  // Marker 18 belongs to the next formula if there is one; at the end of the plan it gives 6
  // played and no box.
  const int played = std::clamp(m_nMarker - formula.first, 0, formula.length);
  m_pMoves->Show(moves, played, played < formula.length ? played : -1);
  // Called here as well because a step within the same formula moves the box without a new layout.
  ShowBoxed();
  SetSpokenText(*m_pStage, StageName(formula.stage));
  QString number = tr("формула %1 из %2")
                       .arg(timeline.FormulaNumberInStage(m_nFormula))
                       .arg(timeline.StageInfo(formula.stage).formulas);
  // An absent or empty name leaves just the number.
  if (step < m_names.size() && !m_names[step].empty())
    number = tr("«%1», %2").arg(QString::fromStdString(m_names[step]), number);
  SetSpokenText(*m_pFormulaNumber, number);
  SetSpokenText(*m_pTurn, tr("ход %1 из %2").arg(m_nMarker).arg(timeline.Turns()));
}
