#include "app/follow_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/colour_editor.h"
#include "app/window_actions.h"
#include "model/cube.h"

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

  auto* middle = new QHBoxLayout;
  m_pBig = new QLabel(this);
  m_pBig->setObjectName(QStringLiteral("followBig"));
  QFont big = m_pBig->font();
  big.setPointSizeF(big.pointSizeF() * 2.2);
  big.setBold(true);
  m_pBig->setFont(big);
  m_pBig->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  middle->addWidget(m_pBig);
  m_pText = new QLabel(this);
  m_pText->setObjectName(QStringLiteral("followText"));
  m_pText->setWordWrap(true);
  m_pText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Room for the longest words, so that the panel keeps its height from turn to turn.
  m_pText->setMinimumHeight(m_pText->fontMetrics().lineSpacing() * 4 + 4);
  middle->addWidget(m_pText, 1);
  m_pNet = new CNetWidget(this, options);
  m_pNet->setObjectName(QStringLiteral("followNet"));
  m_pNet->setToolTip(tr("Все шесть граней, как они должны выглядеть сейчас"));
  m_pNet->setAccessibleName(tr("Развёртка кубика"));
  // Small enough for the panel: eight pixels a sticker. Its place is kept while it is
  // hidden, so that the panel keeps its height from the hold to the checks.
  m_pNet->setFixedSize(12 * 8 + 1, 9 * 8 + 1);
  // A picture only: it paints nothing, and takes neither clicks nor the focus.
  m_pNet->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pNet->setFocusPolicy(Qt::NoFocus);
  QSizePolicy keep = m_pNet->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  m_pNet->setSizePolicy(keep);
  m_pNet->hide();
  middle->addWidget(m_pNet);
  rows->addLayout(middle);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  const auto button = [this](QAction* action) {
    QPushButton* made = ActionButton(*action, this);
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
  buttons->addStretch(1);
  buttons->addWidget(m_pLeave);
  rows->addLayout(buttons);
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
