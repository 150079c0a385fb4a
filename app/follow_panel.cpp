#include "app/follow_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/colour_editor.h"
#include "app/window_actions.h"
#include "model/cube.h"

namespace {

// The net's pixels a sticker: as it should be, and at the least in a small window.
constexpr int kCell = 12;
constexpr int kLeastCell = 8;

}  // namespace

CFollowPanel::CFollowPanel(QWidget* parent, const view::DrawOptions& options, const Commands& commands)
    : QWidget(parent) {
  setObjectName(QStringLiteral("followPanel"));
  setFocusPolicy(Qt::ClickFocus);
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  m_pHead = new QLabel(this);
  m_pHead->setObjectName(QStringLiteral("followHead"));
  m_pHead->setWordWrap(true);
  QFont bold = m_pHead->font();
  bold.setBold(true);
  m_pHead->setFont(bold);
  rows->addWidget(m_pHead);

  // The big words and the text beside the net, which keeps the right.
  auto* middle = new QHBoxLayout;
  auto* words = new QVBoxLayout;
  words->setSpacing(2);
  m_pBig = new QLabel(this);
  m_pBig->setObjectName(QStringLiteral("followBig"));
  QFont big = m_pBig->font();
  big.setPointSizeF(big.pointSizeF() * 2.2);
  big.setBold(true);
  m_pBig->setFont(big);
  m_pBig->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The hold's words are long for letters this big: a narrow window wraps them.
  m_pBig->setWordWrap(true);
  words->addWidget(m_pBig);
  m_pText = new QLabel;
  m_pText->setObjectName(QStringLiteral("followText"));
  m_pText->setWordWrap(true);
  m_pText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Room for the longest words where there is room, so that the panel keeps its height
  // from turn to turn; a smaller window scrolls them.
  m_pTextArea = new CFitArea(m_pText, m_pText->fontMetrics().lineSpacing() * 4, this);
  m_pTextArea->setObjectName(QStringLiteral("followTextArea"));
  m_pTextArea->setFocusPolicy(Qt::NoFocus);
  words->addWidget(m_pTextArea, 1);
  middle->addLayout(words, 1);
  m_pNet = new CNetWidget(this, options);
  m_pNet->setObjectName(QStringLiteral("followNet"));
  m_pNet->setToolTip(tr("Все шесть граней, как они должны выглядеть сейчас"));
  m_pNet->setAccessibleName(tr("Развёртка кубика"));
  // Twelve pixels a sticker, big enough to compare a real cube with; eight at the
  // least, in a small window. Its place is kept while it is hidden, so that the panel
  // keeps its height from the hold to the checks.
  m_pNet->setMinimumSize(12 * kLeastCell + 1, 9 * kLeastCell + 1);
  m_pNet->setMaximumSize(12 * kCell + 1, 9 * kCell + 1);
  // A picture only: it paints nothing, and takes neither clicks nor the focus.
  m_pNet->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pNet->setFocusPolicy(Qt::NoFocus);
  QSizePolicy keep(QSizePolicy::Preferred, QSizePolicy::Preferred);
  keep.setRetainSizeWhenHidden(true);
  m_pNet->setSizePolicy(keep);
  m_pNet->hide();
  middle->addWidget(m_pNet);
  rows->addLayout(middle);

  // The buttons wrap to a second row in a narrow window rather than being squeezed.
  auto* buttonsBox = new QWidget(this);
  buttonsBox->setObjectName(QStringLiteral("followButtons"));
  auto* buttons = new CFlowLayout(buttonsBox);
  m_pButtons = buttons;
  const auto button = [buttonsBox](QAction* action) {
    QPushButton* made = ActionButton(*action, buttonsBox);
    made->setAutoDefault(false);
    // A click leaves the focus where it was (the view), so that Space goes on meaning
    // "Сделал"; Tab still reaches the button.
    made->setFocusPolicy(Qt::TabFocus);
    return made;
  };
  m_pBack = button(commands.back);
  m_pDone = button(commands.done);
  m_pAgain = button(commands.again);
  m_pSame = button(commands.same);
  m_pDiffers = button(commands.differs);
  m_pLeave = button(commands.leave);
  for (QPushButton* b : {m_pBack, m_pDone, m_pAgain, m_pSame, m_pDiffers}) buttons->addWidget(b);
  // "Закончить" to the right, away from the learner's steady "Сделал".
  auto* gap = new QWidget(buttonsBox);
  gap->setObjectName(QStringLiteral("followButtonsGap"));
  gap->setAttribute(Qt::WA_TransparentForMouseEvents);
  buttons->addStretchedWidget(gap);
  buttons->addWidget(m_pLeave);
  rows->addWidget(buttonsBox);
}

int CFollowPanel::LeastHeight(int width) const {
  const int spacing = layout()->spacing();
  const int wordsWidth = width - m_pNet->minimumWidth() - layout()->itemAt(1)->layout()->spacing();
  const int words = m_pBig->heightForWidth(wordsWidth) + 2 + m_pTextArea->minimumSizeHint().height();
  return m_pHead->heightForWidth(width) + std::max(words, m_pNet->minimumHeight()) +
         m_pButtons->heightForWidth(width) + 2 * spacing;
}

void CFollowPanel::SetWords(const QString& head, const QString& big, const QString& text) {
  m_pHead->setText(head);
  m_pBig->setText(big);
  m_pText->setText(text);
}

QString CFollowPanel::Words() const {
  return m_pHead->text() + QLatin1Char('\n') + m_pBig->text() + QLatin1Char('\n') + m_pText->text();
}

void CFollowPanel::ShowCommands(bool done, bool back, bool again, bool check) {
  m_pDone->setVisible(done);
  m_pBack->setVisible(back);
  m_pAgain->setVisible(again);
  m_pSame->setVisible(check);
  m_pDiffers->setVisible(check);
}

void CFollowPanel::ShowNet(const CCube* cube) {
  if (cube != nullptr) m_pNet->Show(*cube, {});
  m_pNet->setVisible(cube != nullptr);
}
