#pragma once

// The view's content while the window runs: the sticker options the user chose, and
// the arrow and the mask of the guide that is open, if any.

#include <array>

#include "app/view_content.h"

class IGuide;
class QAction;

class CGuideContent : public IViewContent {
 public:
  // chosen: the "Вид" options, as the window keeps them; showAll: "Показывать всё",
  // which draws every piece in colour even while a guide is open.
  CGuideContent(const view::DrawOptions& chosen, const QAction& showAll);

  // The guides that may be open, at most one at a time; null for one not made yet.
  void SetGuides(std::array<IGuide*, 3> guides) { m_guides = guides; }
  const std::array<IGuide*, 3>& Guides() const { return m_guides; }
  IGuide* OpenGuide() const;

  std::optional<view::TurnArrow> Arrow() const override;
  view::DrawOptions Options() const override;

 private:
  const view::DrawOptions& m_chosen;
  const QAction& m_showAll;
  std::array<IGuide*, 3> m_guides{};
};
