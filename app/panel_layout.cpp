/*
 * Lays out controls in wrapping lines and sizes a scroll area by the height its content needs at a
 * given width. In CFlowLayout one routine, Place, does both the measuring for heightForWidth and
 * the placing for setGeometry, so the height asked for and the lines drawn agree. CFitArea passes
 * its content's height on to the layout around it, and asks to be measured again when the
 * content's layout changes.
 */
#include "app/panel_layout.h"

#include <QEvent>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

CFlowLayout::CFlowLayout(QWidget* parent, int spacing) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(spacing);
}

// The layout owns its items but not the widgets in them, so only the items are deleted here.
CFlowLayout::~CFlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void CFlowLayout::addItem(QLayoutItem* item) {
  m_items.append(item);
}

// addWidget ends in addItem, which appends, so the last item is the one just made for this widget.
void CFlowLayout::addStretchedWidget(QWidget* widget) {
  addWidget(widget);
  m_stretched.append(m_items.back());
}

QLayoutItem* CFlowLayout::itemAt(int index) const {
  return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* CFlowLayout::takeAt(int index) {
  if (index < 0 || index >= m_items.size()) return nullptr;
  QLayoutItem* item = m_items.takeAt(index);
  // The caller may delete the item it gets, so no pointer to it may stay in the second list.
  m_stretched.removeAll(item);
  return item;
}

int CFlowLayout::heightForWidth(int width) const {
  return Place(QRect(0, 0, width, 0), false);
}

QSize CFlowLayout::sizeHint() const {
  // Everything on one line.
  int width = 0;
  int height = 0;
  for (const QLayoutItem* item : m_items) {
    if (item->isEmpty()) continue;
    const QSize size = item->sizeHint().expandedTo(item->minimumSize());
    // Spacing goes between items only: widths 30 and 40 with spacing 2 give 30, then 72.
    width += size.width() + (width > 0 ? spacing() : 0);
    height = std::max(height, size.height());
  }
  const QMargins m = contentsMargins();
  return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize CFlowLayout::minimumSize() const {
  // The widest control on a line of its own.
  QSize size;
  for (const QLayoutItem* item : m_items)
    if (!item->isEmpty()) size = size.expandedTo(item->sizeHint().expandedTo(item->minimumSize()));
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void CFlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Place(rect, true);
}

int CFlowLayout::Place(const QRect& rect, bool apply) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  // The lines first, then each line placed with its own height, the items centred in it.
  struct Line {
    QList<QLayoutItem*> items;
    int width = 0;
    int height = 0;
  };
  // Starts with one empty line so that back() is valid for the first item; with nothing to show it
  // stays empty and is skipped below.
  QList<Line> lines(1);
  for (QLayoutItem* item : m_items) {
    if (item->isEmpty()) continue;
    const QSize size = item->sizeHint().expandedTo(item->minimumSize());
    Line& line = lines.back();
    // With 100 to fill and spacing 2, items of 40, 40 and 30 give 40, then 82; the third would
    // make 114 and starts a new line. An item too wide for any line still gets one, since an empty
    // line is never wrapped.
    if (!line.items.isEmpty() && line.width + spacing() + size.width() > area.width()) lines.append(Line{});
    Line& into = lines.back();
    into.width += (into.items.isEmpty() ? 0 : spacing()) + size.width();
    into.height = std::max(into.height, size.height());
    into.items.append(item);
  }
  int y = area.y();
  for (const Line& line : lines) {
    if (line.items.isEmpty()) continue;
    if (apply) {
      int stretched = 0;
      for (QLayoutItem* item : line.items) stretched += m_stretched.contains(item) ? 1 : 0;
      const int spare = std::max(0, area.width() - line.width);
      int x = area.x();
      for (QLayoutItem* item : line.items) {
        QSize size = item->sizeHint().expandedTo(item->minimumSize());
        // The division is reached only for a stretched item, so the count is at least 1. A spare
        // of 25 between two gives 12 each, and the odd pixel stays empty.
        if (m_stretched.contains(item)) size.setWidth(size.width() + spare / stretched);
        // QRect::right() is the last pixel inside, so the edge is one past it; an item wider than
        // the area is cut there.
        size.setWidth(std::min(size.width(), area.right() + 1 - x));
        const int height = std::min(line.height, item->maximumSize().height());
        item->setGeometry(QRect(x, y + (line.height - height) / 2, size.width(), height));
        x += size.width() + spacing();
      }
    }
    y += line.height + spacing();
  }
  // Each line added a spacing after itself, and the last one is taken off: two lines of 20 with
  // spacing 2 reach 44 and use 42.
  const int used = y - area.y() - (y > area.y() ? spacing() : 0);
  return used + contentsMargins().top() + contentsMargins().bottom();
}

CFitArea::CFitArea(QWidget* content, int leastHeight, QWidget* parent) : QScrollArea(parent), m_nLeast(leastHeight) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidget(content);
  // The content's own geometry requests go to the viewport, its parent.
  viewport()->installEventFilter(this);
  viewport()->setAutoFillBackground(false);
  // Must follow setWidget, which turns the content's background fill on.
  content->setAutoFillBackground(false);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int CFitArea::heightForWidth(int width) const {
  const int frame = 2 * frameWidth();
  const QWidget* content = widget();
  // Measured beside the scroll bar: once shown, it would take the width that makes
  // the content need it, and stay.
  const int inside = width - frame - verticalScrollBar()->sizeHint().width();
  const int needed = content->hasHeightForWidth() ? content->heightForWidth(inside) : content->sizeHint().height();
  return std::max(m_nLeast, needed) + frame;
}

bool CFitArea::eventFilter(QObject* watched, QEvent* event) {
  // updateGeometry makes the layout around drop its cached sizes and ask heightForWidth again; the
  // event itself is still passed on.
  if (watched == viewport() && event->type() == QEvent::LayoutRequest) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}

QSize CFitArea::sizeHint() const {
  const int width = widget()->sizeHint().width() + 2 * frameWidth();
  return QSize(width, heightForWidth(width));
}

QSize CFitArea::minimumSizeHint() const {
  // Narrow enough for the scroll bar beside a little of the content; as high as one
  // line of it, or as the scroll bar's buttons need.
  const int frame = 2 * frameWidth();
  const QSize least = widget()->minimumSizeHint();
  // With m_nLeast 40, a content minimum of 18 and a scroll bar minimum of 30, the result is 30; a
  // content minimum of 60 would give 40.
  const int height = std::max(std::min(m_nLeast, least.height()), verticalScrollBar()->minimumSizeHint().height());
  return QSize(least.width() + verticalScrollBar()->sizeHint().width() + frame, height + frame);
}
