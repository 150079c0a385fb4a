/*
 * Reads the open guide afresh at each question and keeps no copy of its answers, so a guide's
 * opening or closing needs no notice here.
 */
#include "app/guide_content.h"

#include <QAction>

#include "app/guide.h"

CGuideContent::CGuideContent(const view::DrawOptions& chosen, const QAction& showAll)
    : m_chosen(chosen), m_showAll(showAll) {}

IGuide* CGuideContent::OpenGuide() const {
  for (IGuide* guide : m_guides)
    if (guide != nullptr && guide->IsOpen()) return guide;
  return nullptr;
}

std::optional<view::TurnArrow> CGuideContent::Arrow() const {
  const IGuide* guide = OpenGuide();
  const std::optional<Move> next = guide ? guide->NextMove() : std::nullopt;
  if (!next) return std::nullopt;
  return view::TurnArrow{next->face, next->dir};
}

view::DrawOptions CGuideContent::Options() const {
  view::DrawOptions options = m_chosen;
  const IGuide* guide = OpenGuide();
  // Only the copy gets the mask, so the user's own choice is untouched.
  if (guide && !m_showAll.isChecked()) options.mask = guide->Mask();
  return options;
}
