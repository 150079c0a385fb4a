#include "app/colour_editor.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/face_keys.h"
#include "app/zlt_dialog.h"
#include "i18n/message_words.h"
#include "model/facelets.h"
#include "model/move.h"
#include "run/cube_file.h"
#include "run/reach_message.h"
#include "view/cube_draw.h"

namespace {

// Top left cell of each face 1..6 on the 12 x 9 net, in stickers.
constexpr QPoint kFaceOrigin[7] = {{0, 0}, {3, 6}, {3, 3}, {6, 3}, {9, 3}, {0, 3}, {3, 0}};

// Faces 1..6 as the net shows them, for assistive tools.
const char* const kFaceNames[7] = {"",
                                   QT_TRANSLATE_NOOP("CColourEditor", "Низ"),
                                   QT_TRANSLATE_NOOP("CColourEditor", "Перед"),
                                   QT_TRANSLATE_NOOP("CColourEditor", "Право"),
                                   QT_TRANSLATE_NOOP("CColourEditor", "Зад"),
                                   QT_TRANSLATE_NOOP("CColourEditor", "Лево"),
                                   QT_TRANSLATE_NOOP("CColourEditor", "Верх")};

const char* const kColourNames[7] = {
    QT_TRANSLATE_NOOP("CColourEditor", "не раскрашено"), QT_TRANSLATE_NOOP("CColourEditor", "белый"),
    QT_TRANSLATE_NOOP("CColourEditor", "синий"),         QT_TRANSLATE_NOOP("CColourEditor", "пурпурный"),
    QT_TRANSLATE_NOOP("CColourEditor", "зелёный"),       QT_TRANSLATE_NOOP("CColourEditor", "красный"),
    QT_TRANSLATE_NOOP("CColourEditor", "жёлтый")};

QString ColourName(int colour) {
  return QCoreApplication::translate("CColourEditor", kColourNames[colour]);
}

QColor Colour(int colour, const view::DrawOptions& options) {
  const view::Rgb c = view::StickerColour(colour - 1, options);
  return QColor::fromRgbF(c.r, c.g, c.b);
}

// The letter of colour 1..6 and the colour it is written in, as the view writes it.
QString Letter(int colour) {
  return QString(QLatin1Char(view::ColourLetter(colour - 1)));
}
QColor LetterColour(int colour, const view::DrawOptions& options) {
  const view::Rgb c = view::LetterColour(view::StickerColour(colour - 1, options));
  return QColor::fromRgbF(c.r, c.g, c.b);
}

// The keys that paint colour 1..6 on the net: its face's letter and its digit (see
// KeyFace).
QString KeysText(int colour) {
  return QStringLiteral("%1, %2").arg(QLatin1Char(FaceLetter(colour))).arg(colour);
}

// The colour's name in the palette's tooltip: magenta shown orange says what it is.
QString ColourTip(int colour, const view::DrawOptions& options) {
  if (options.orange && colour == 3)
    return QCoreApplication::translate("CColourEditor", "пурпурный — на обычном кубике оранжевый");
  return ColourName(colour);
}

// The rules that no single piece breaks: the twist, the flip and the parity are sums
// over the whole cube, and the check points at no piece for them.
bool WholeCubeRule(ReachRule rule) {
  return rule == ReachRule::kCornerTwist || rule == ReachRule::kEdgeFlip || rule == ReachRule::kParity;
}

// What the line under the net says of a painting.
QString ReachText(ReachRule rule) {
  if (rule == ReachRule::kReachable)
    return QCoreApplication::translate("CColourEditor", "Кубик можно собрать.");
  QString text = MessageString(ReachMessage(rule));
  if (WholeCubeRule(rule))
    text += QLatin1Char(' ') +
            QCoreApplication::translate("CColourEditor",
                                        "Это ошибка всего кубика: её нельзя указать на одном кубике.");
  return text;
}

// The line under the net: as tall as the longest message it may show needs at its
// width, whichever one it shows. A message that wraps onto another line must not take
// that line from the net above it: the net would shrink under the mouse.
class CMessageLine : public QLabel {
 public:
  explicit CMessageLine(QWidget* parent) : QLabel(parent) {
    for (int rule = static_cast<int>(ReachRule::kReachable); rule <= static_cast<int>(ReachRule::kParity);
         ++rule)
      m_messages << ReachText(static_cast<ReachRule>(rule));
    setWordWrap(true);
  }

  int heightForWidth(int width) const override {
    const QMargins margins = contentsMargins();
    const QRect room(0, 0, std::max(1, width - margins.left() - margins.right()), QWIDGETSIZE_MAX);
    int tallest = 0;
    for (const QString& text : m_messages)
      tallest = std::max(tallest,
                         fontMetrics().boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, text).height());
    return tallest + margins.top() + margins.bottom();
  }

 private:
  QStringList m_messages;
};

// Colour 1..6 or 0 (unknown) on sticker n of face f, as GetSticker reads it.
void SetSticker(CCube& cube, int face, int n, int colour) {
  const CCube::Slot slot = CCube::StickerSlot(face, n);
  cube.SetCubieColor(slot.x, slot.y, slot.z, face - 1, colour - 1);
}

}  // namespace

// ---- The net -----------------------------------------------------------------------

CNetWidget::CNetWidget(QWidget* parent, const view::DrawOptions& options)
    : QWidget(parent), m_options(options) {
  setObjectName(QStringLiteral("net"));
  setMinimumSize(12 * 22 + 1, 9 * 22 + 1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Развёртка кубика"));
  setToolTip(
      tr("Стрелки — выбрать наклейку, буква или цифра цвета — раскрасить её, "
         "Delete — сделать её нераскрашенной"));
  DescribeCursor();
}

QSize CNetWidget::sizeHint() const {
  return QSize(12 * 36 + 1, 9 * 36 + 1);
}

void CNetWidget::Show(const CCube& cube, const std::vector<std::vector<StickerRef>>& framed) {
  m_cube = cube;
  m_framed = framed;
  DescribeCursor();
  update();
}

void CNetWidget::SetCursor(StickerRef sticker) {
  if (sticker.face < 1 || sticker.face > 6 || sticker.n < 1 || sticker.n > 9) return;
  m_cursor = sticker;
  DescribeCursor();
  update();
}

void CNetWidget::MoveCursor(int dx, int dy) {
  const QPoint origin = kFaceOrigin[m_cursor.face];
  int x = origin.x() + (m_cursor.n - 1) % 3;
  int y = origin.y() + (m_cursor.n - 1) / 3;
  // Across the gaps of the cross to the next face in that direction; at the net's
  // edge the cursor stays.
  for (;;) {
    x += dx;
    y += dy;
    if (x < 0 || x >= 12 || y < 0 || y >= 9) return;
    for (int f = 1; f <= 6; ++f) {
      const QPoint o = kFaceOrigin[f];
      if (x >= o.x() && x < o.x() + 3 && y >= o.y() && y < o.y() + 3) {
        SetCursor({f, (y - o.y()) * 3 + (x - o.x()) + 1});
        return;
      }
    }
  }
}

void CNetWidget::DescribeCursor() {
  const int colour = m_cube.GetSticker(m_cursor.face, m_cursor.n);
  const QString text = tr("%1, наклейка %2: %3")
                           .arg(QCoreApplication::translate("CColourEditor", kFaceNames[m_cursor.face]))
                           .arg(m_cursor.n)
                           .arg(ColourName(colour >= 1 && colour <= 6 ? colour : 0));
  if (text == accessibleDescription()) return;
  setAccessibleDescription(text);
  if (hasFocus()) {
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void CNetWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const struct {
    int key, dx, dy;
  } arrows[] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
  for (const auto& a : arrows) {
    if (key == a.key && event->modifiers() == Qt::NoModifier) {
      MoveCursor(a.dx, a.dy);
      return;
    }
  }
  if (key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_0) {
    emit PaintedWith(m_cursor.face, m_cursor.n, 0);
    return;
  }
  // Colour c is the colour of face c when assembled, so a face's letter (in either
  // layout) or its digit is that colour.
  bool unused = false;
  const int colour = KeyFace(key, event->modifiers() & Qt::ShiftModifier, &unused);
  if (colour != 0 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    emit PaintedWith(m_cursor.face, m_cursor.n, colour);
    // On to the next sticker of the face, so that a face is typed as it is read.
    if (m_cursor.n < 9) SetCursor({m_cursor.face, m_cursor.n == 4 ? 6 : m_cursor.n + 1});
    return;
  }
  QWidget::keyPressEvent(event);
}

void CNetWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void CNetWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

int CNetWidget::Cell() const {
  return std::max(4, std::min((width() - 1) / 12, (height() - 1) / 9));
}

QRect CNetWidget::StickerRect(int face, int n) const {
  const int cell = Cell();
  const QPoint origin = kFaceOrigin[face];
  return QRect((origin.x() + (n - 1) % 3) * cell, (origin.y() + (n - 1) / 3) * cell, cell, cell);
}

StickerRef CNetWidget::StickerAt(QPoint point) const {
  for (int f = 1; f <= 6; ++f) {
    for (int n = 1; n <= 9; ++n) {
      if (StickerRect(f, n).contains(point)) return {f, n};
    }
  }
  return {};
}

void CNetWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  for (int f = 1; f <= 6; ++f) {
    for (int n = 1; n <= 9; ++n) {
      const QRect r = StickerRect(f, n);
      const int colour = m_cube.GetSticker(f, n);
      painter.fillRect(r, Qt::black);
      const QRect inner = r.adjusted(2, 2, -2, -2);
      if (colour >= 1 && colour <= 6) {
        painter.fillRect(inner, Colour(colour, m_options));
        if (m_options.letters) {
          QFont font = painter.font();
          font.setBold(true);
          font.setPixelSize(std::max(6, inner.height() * 3 / 5));
          painter.setFont(font);
          painter.setPen(LetterColour(colour, m_options));
          painter.drawText(inner, Qt::AlignCenter, Letter(colour));
        }
      } else {
        painter.fillRect(inner, QColor(160, 160, 160));
        painter.setPen(Qt::black);
        painter.drawText(inner, Qt::AlignCenter, QStringLiteral("?"));
      }
      if (n == 5) {
        // Centres are fixed: a small dot says they cannot be painted.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // Under the letter, when there is one, so that both read.
        const QPoint at =
            m_options.letters ? QPoint(r.center().x(), r.bottom() - r.height() / 9) : r.center();
        const int radius = m_options.letters ? r.width() / 16 : r.width() / 10;
        painter.drawEllipse(at, radius, radius);
        painter.setBrush(Qt::NoBrush);
      }
    }
  }
  // The pieces at fault: a thick frame, black with a white dash, readable on every
  // colour of the cube.
  for (const auto& piece : m_framed) {
    for (const StickerRef& s : piece) {
      const QRect r = StickerRect(s.face, s.n).adjusted(3, 3, -3, -3);
      painter.setPen(QPen(Qt::black, 5));
      painter.drawRect(r);
      painter.setPen(QPen(Qt::white, 3, Qt::DashLine));
      painter.drawRect(r);
    }
  }
  // The keyboard's cursor, while the net has the focus: a frame in the selection
  // colour, unlike the fault frames' dashed black and white.
  if (hasFocus()) {
    const QRect r = StickerRect(m_cursor.face, m_cursor.n).adjusted(1, 1, -2, -2);
    // Edged in white, so that it also reads on a sticker near the selection colour.
    painter.setPen(QPen(Qt::white, 7));
    painter.drawRect(r);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    painter.drawRect(r);
  }
}

void CNetWidget::mousePressEvent(QMouseEvent* event) {
  m_last = {};
  PaintAt(event->position().toPoint(), event->buttons());
}

void CNetWidget::mouseMoveEvent(QMouseEvent* event) {
  PaintAt(event->position().toPoint(), event->buttons());
}

void CNetWidget::PaintAt(QPoint point, Qt::MouseButtons buttons) {
  if (!(buttons & (Qt::LeftButton | Qt::RightButton))) return;
  const StickerRef s = StickerAt(point);
  // A drag paints each sticker once as it enters it.
  if (s.face == 0 || s == m_last) return;
  m_last = s;
  emit Painted(s.face, s.n, (buttons & Qt::RightButton) != 0);
}

// ---- The editor ----------------------------------------------------------------------

CColourEditor::CColourEditor(const CCube& current, QWidget* parent, const view::DrawOptions& options)
    : QDialog(parent), m_current(current) {
  setWindowTitle(tr("Раскрасить кубик"));
  auto* layout = new QVBoxLayout(this);

  auto* starts = new QHBoxLayout;
  starts->addWidget(new QLabel(tr("Начать с:"), this));
  const struct {
    const char* text;
    const char* name;
    void (CColourEditor::*fn)();
  } startButtons[] = {
      {QT_TR_NOOP("&Текущего кубика"), "fromCurrent", nullptr},
      {QT_TR_NOOP("&Собранного"), "fromSolved", &CColourEditor::StartSolved},
      {QT_TR_NOOP("&Пустого"), "fromBlank", &CColourEditor::StartBlank},
  };
  for (const auto& b : startButtons) {
    auto* button = new QPushButton(tr(b.text), this);
    button->setObjectName(QString::fromUtf8(b.name));
    button->setAutoDefault(false);
    if (b.fn == nullptr) {
      connect(button, &QPushButton::clicked, this, [this] { StartFrom(m_current); });
    } else {
      connect(button, &QPushButton::clicked, this, b.fn);
    }
    starts->addWidget(button);
  }
  starts->addStretch();
  layout->addLayout(starts);

  auto* middle = new QHBoxLayout;
  m_pNet = new CNetWidget(this, options);
  middle->addWidget(m_pNet, 1);
  connect(m_pNet, &CNetWidget::Painted, this,
          [this](int face, int n, bool erase) { Paint(face, n, erase ? 0 : m_nBrush); });
  connect(m_pNet, &CNetWidget::PaintedWith, this, [this](int face, int n, int colour) {
    // The key's colour becomes the brush too, as a click on the palette would.
    if (colour != 0) SetBrush(colour);
    Paint(face, n, colour);
  });

  auto* side = new QGridLayout;
  m_pPalette = new QButtonGroup(this);
  side->addWidget(new QLabel(tr("Кисть и число наклеек:"), this), 0, 0, 1, 3);
  for (int colour = 1; colour <= 6; ++colour) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("colour%1").arg(colour));
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setFixedSize(40, 28);
    button->setToolTip(ColourTip(colour, options));
    button->setAccessibleName(ColourTip(colour, options));
    if (options.letters) {
      button->setText(Letter(colour));
      button->setStyleSheet(
          QStringLiteral(
              "QPushButton { background: %1; color: %2; font-weight: bold; border: 2px solid #808080; }"
              "QPushButton:checked { border: 4px solid black; }")
              .arg(Colour(colour, options).name(), LetterColour(colour, options).name()));
    } else {
      button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 2px solid #808080; }"
                                           "QPushButton:checked { border: 4px solid black; }")
                                .arg(Colour(colour, options).name()));
    }
    m_pPalette->addButton(button, colour);
    side->addWidget(button, colour, 0);
    // The keys that paint this colour on the net, beside it, so that they need not be
    // learnt from the net's tooltip.
    auto* keys = new QLabel(KeysText(colour), this);
    keys->setObjectName(QStringLiteral("keys%1").arg(colour));
    // Apart from the count after them, so that "D, 1" does not read as part of it.
    keys->setContentsMargins(0, 0, keys->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 2, 0);
    keys->setToolTip(tr("Клавиши, которыми наклейка под курсором раскрашивается этим цветом"));
    button->setAccessibleDescription(tr("Клавиши: %1").arg(KeysText(colour)));
    side->addWidget(keys, colour, 1);
    m_pCounts[colour] = new QLabel(this);
    // As wide as the widest count it may show, in bold: a count that changes must not
    // take width from the net beside it.
    QFont bold = m_pCounts[colour]->font();
    bold.setBold(true);
    m_pCounts[colour]->setMinimumWidth(
        QFontMetrics(bold).horizontalAdvance(QStringLiteral("%1: 49").arg(ColourName(colour))));
    side->addWidget(m_pCounts[colour], colour, 2);
  }
  m_pCounts[0] = new QLabel(this);
  side->addWidget(m_pCounts[0], 7, 0, 1, 3);
  side->setRowStretch(8, 1);
  connect(m_pPalette, &QButtonGroup::idClicked, this, &CColourEditor::SetBrush);
  middle->addLayout(side);
  layout->addLayout(middle, 1);

  m_pMessage = new CMessageLine(this);
  m_pMessage->setObjectName(QStringLiteral("message"));
  layout->addWidget(m_pMessage);

  auto* buttons = new QHBoxLayout;
  auto* open = new QPushButton(tr("&Открыть…"), this);
  auto* save = new QPushButton(tr("Со&хранить…"), this);
  m_pApply = new QPushButton(tr("Применить"), this);
  auto* cancel = new QPushButton(tr("Отмена"), this);
  open->setObjectName(QStringLiteral("open"));
  save->setObjectName(QStringLiteral("save"));
  m_pApply->setObjectName(QStringLiteral("apply"));
  cancel->setObjectName(QStringLiteral("cancel"));
  for (QPushButton* b : {open, save, cancel}) b->setAutoDefault(false);
  connect(open, &QPushButton::clicked, this, &CColourEditor::OnOpen);
  connect(save, &QPushButton::clicked, this, &CColourEditor::OnSave);
  connect(m_pApply, &QPushButton::clicked, this, &CColourEditor::accept);
  connect(cancel, &QPushButton::clicked, this, &CColourEditor::reject);
  buttons->addWidget(open);
  buttons->addWidget(save);
  buttons->addStretch();
  buttons->addWidget(m_pApply);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  SetBrush(1);
  StartFrom(current);
  // Painting is what the dialog is for: the keys paint from the start.
  m_pNet->setFocus();
}

void CColourEditor::SetBrush(int colour) {
  if (colour < 1 || colour > 6) return;
  m_nBrush = colour;
  m_pPalette->button(colour)->setChecked(true);
}

void CColourEditor::Paint(int face, int n, int colour) {
  if (face < 1 || face > 6 || n < 1 || n > 9 || n == 5 || colour < 0 || colour > 6) return;
  SetSticker(m_cube, face, n, colour);
  Check();
}

void CColourEditor::StartFrom(const CCube& cube) {
  m_cube = cube;
  Check();
}

void CColourEditor::StartSolved() {
  StartFrom(CCube());
}

void CColourEditor::StartBlank() {
  CCube blank;
  for (int f = 1; f <= 6; ++f) {
    for (int n = 1; n <= 9; ++n) {
      if (n != 5) SetSticker(blank, f, n, 0);
    }
  }
  StartFrom(blank);
}

int CColourEditor::Count(int colour) const {
  int count = 0;
  for (int f = 1; f <= 6; ++f) {
    for (int n = 1; n <= 9; ++n) {
      const int c = m_cube.GetSticker(f, n);
      if (c == colour || (colour == 0 && (c < 1 || c > 6))) ++count;
    }
  }
  return count;
}

void CColourEditor::Check() {
  m_report = CheckReachableReport(m_cube);
  for (int colour = 1; colour <= 6; ++colour) {
    const int count = Count(colour);
    m_pCounts[colour]->setText(QStringLiteral("%1: %2").arg(ColourName(colour)).arg(count));
    // A count other than nine is what the colour rule is about: show it in bold.
    m_pCounts[colour]->setStyleSheet(count == 9 ? QString() : QStringLiteral("font-weight: bold;"));
  }
  m_pCounts[0]->setText(tr("Не раскрашено: %1").arg(Count(0)));
  const bool ok = m_report.rule == ReachRule::kReachable;
  m_pMessage->setText(ReachText(m_report.rule));
  m_pMessage->setStyleSheet(ok ? QString() : QStringLiteral("color: #b00000;"));
  m_pApply->setEnabled(ok);
  m_pNet->Show(m_cube, m_report.pieces);
}

CCube CColourEditor::Result() const {
  // Through the facelet string, so that each piece's hidden sides follow it.
  CCube result;
  ParseFacelets(FormatFacelets(m_cube), result);
  return result;
}

bool CColourEditor::OpenFile(const QString& path) {
  CCube loaded;
  ::Message why;
  if (LoadCubeFile(QFile::encodeName(path).toStdString(), loaded, &why) != LoadResult::kOk) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    tr("Ошибка при открытии.") + QLatin1Char('\n') + MessageString(why), QMessageBox::Ok,
                    this);
    box.exec();
    return false;
  }
  StartFrom(loaded);
  return true;
}

bool CColourEditor::SaveFile(const QString& path) {
  ::Message why;
  if (!SaveCubeFile(QFile::encodeName(path).toStdString(), Result(), &why)) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    tr("Ошибка при записи.") + QLatin1Char('\n') + MessageString(why), QMessageBox::Ok, this);
    box.exec();
    return false;
  }
  return true;
}

void CColourEditor::OnOpen() {
  QFileDialog dialog(this, tr("Открыть"));
  SetUpZltDialog(dialog, ZltChoice::kOpen, QString());
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    OpenFile(dialog.selectedFiles().front());
}

void CColourEditor::OnSave() {
  // A cube file holds a colour for every side: unknown stickers have none.
  if (Count(0) > 0) {
    QMessageBox box(QMessageBox::NoIcon, tr("Внимание"),
                    tr("В файл можно записать только кубик, у которого раскрашены все наклейки."),
                    QMessageBox::Ok, this);
    box.exec();
    return;
  }
  QFileDialog dialog(this, tr("Сохранить"));
  SetUpZltDialog(dialog, ZltChoice::kSave, QString());
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    SaveFile(dialog.selectedFiles().front());
}
