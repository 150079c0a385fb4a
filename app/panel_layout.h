#pragma once

// What the guides' panels are laid out with, so that they fit the window at any size:
// a row of controls that wraps to the next line when the panel is too narrow (each
// control keeps its own width, none is squeezed or clipped), and an area that shows
// its words or moves whole where there is room and scrolls where there is not.

#include <QLayout>
#include <QList>
#include <QScrollArea>

class CFlowLayout : public QLayout {
 public:
  explicit CFlowLayout(QWidget* parent = nullptr, int spacing = 2);
  ~CFlowLayout() override;

  // An item that takes what is left of its line (at least its own width).
  void addStretchedWidget(QWidget* widget);

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(m_items.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in rect (or only measures, with apply false); the height used.
  int Place(const QRect& rect, bool apply) const;

  QList<QLayoutItem*> m_items;
  QList<QLayoutItem*> m_stretched;
};

// A scroll area for one widget that wraps (a label with word wrap, the formula's
// moves): as high as the widget needs at the area's width, at least `leastHeight`;
// given less, it scrolls up and down, never sideways.
class CFitArea : public QScrollArea {
  Q_OBJECT

 public:
  CFitArea(QWidget* content, int leastHeight, QWidget* parent = nullptr);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  // New words or moves: the panel around may want another height.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int m_nLeast;
};

// A guide's panel that can say how low it may be at a width: its areas scrolled down
// to their least, its controls whole. The window gives it that much at the least,
// taken from the view.
class IFitPanel {
 public:
  virtual int LeastHeight(int width) const = 0;

 protected:
  ~IFitPanel() = default;
};
