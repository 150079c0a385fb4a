#include "app/cube_dlg.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "app/aboutdlg.h"
#include "app/dialog_units.h"
#include "app/edit_actions.h"
#include "app/gl_view.h"
#include "app/ids.h"
#include "app/keys.h"
#include "app/log_panel.h"
#include "app/status_line.h"
#include "run/run_control.h"
#include "view/scene.h"

namespace {

struct ControlDef {
  int id;
  const char* text;
  int x, y, width, height;
};

// Template order, which is also the tab order.
constexpr ControlDef kButtons[] = {
    {ids::kViewUp, "|", 563, 32, 30, 30},         {ids::kViewLeft, "<-", 533, 69, 30, 30},
    {ids::kAuto, "Автосборка", 532, 207, 91, 17}, {ids::kViewRight, "->", 593, 69, 30, 30},
    {ids::kViewDown, "|", 563, 104, 30, 30},      {ids::kSmallStep, ">>", 532, 184, 37, 16},
    {ids::kBigStep, ">>>", 586, 184, 37, 16},     {ids::kShuffle, "Перемешать", 532, 255, 91, 17},
    {ids::kPause, "Пауза", 532, 231, 91, 17},
};
constexpr ControlDef kLogBox = {ids::kLog, "", 7, 313, 625, 98};
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 418;

constexpr float kViewStep = 10.0f;
// The control column starts 7 units left of its buttons; the status line is this
// high, with this gap above the log box.
constexpr int kColumnLeft = 525;
constexpr int kStatusHeight = 12;
constexpr int kStatusGap = 3;
// A drag turns the cube this many degrees per pixel; each wheel step brings it
// this much nearer.
constexpr float kDragDegreesPerPixel = 0.5f;
constexpr float kWheelStep = 0.9f;

QString Id(int id) {
  return QString::number(id);
}

}  // namespace

CCubeDlg::CCubeDlg(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  CreateMenu();
  CreateControls();
  m_pRun = std::make_unique<CRunControl>(*this);
  m_pEdit = std::make_unique<CEditActions>(*this, *m_pRun);

  m_camera.Reset();
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  InitGL();
  m_pEdit->AttachView(m_pView);
  m_pRun->Start();  // the run state: every command available, "Пауза", 100 ms
  RestoreSession();
  setWindowTitle(QStringLiteral("Мирвалда v. " MIRVALDA_VERSION));
  AddKeysAndTips(*this);
  LayoutClient();
  m_buttons.value(ids::kViewUp)->setFocus();
}

CCubeDlg::~CCubeDlg() {
  Shutdown();
}

void CCubeDlg::CreateMenu() {
  m_pMenuBar = new QMenuBar(this);
  m_pMenuBar->setNativeMenuBar(false);

  struct Item {
    int id;  // 0: separator
    const char* text;
    QKeySequence key;
  };
  struct Menu {
    const char* title;
    std::initializer_list<Item> items;
  };
  const Menu menus[] = {
      {"Файл",
       {{ids::kMenuNew, "Новый", QKeySequence::New},
        {ids::kMenuOpen, "Открыть", QKeySequence::Open},
        {ids::kMenuSave, "Сохранить", QKeySequence::Save},
        {ids::kMenuSaveImage, "Сохранить изображение…", {}},
        {0, nullptr, {}},
        {ids::kMenuExit, "Выход", QKeySequence(Qt::CTRL | Qt::Key_Q)}}},
      {"Шаги",
       {{ids::kMenuSmallStep, "Маленький шаг", {}},
        {ids::kMenuBigStep, "Большой шаг", {}},
        {0, nullptr, {}},
        {ids::kMenuAuto, "Автосборка", {}}}},
      {"Задержка",
       {{146, "100 мс", {}},
        {147, "200 мс", {}},
        {148, "300 мс", {}},
        {149, "400 мс", {}},
        {150, "500 мс", {}}}},
      {"Вид", {{ids::kMenuLogPanel, "Панель лога", {}}}},
      {"Помощь", {{ids::kMenuAbout, "О программе...", QKeySequence(Qt::Key_F1)}}},
  };
  for (const Menu& m : menus) {
    QMenu* menu = m_pMenuBar->addMenu(QString::fromUtf8(m.title));
    for (const Item& item : m.items) {
      if (item.id == 0) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString::fromUtf8(item.text));
      action->setObjectName(Id(item.id));
      if (!item.key.isEmpty()) action->setShortcut(item.key);
      m_actions.insert(item.id, action);
    }
  }

  // A check mark shows a state kept elsewhere (the pace in the run state, the log
  // box's visibility): a click must not flip it by itself.
  for (int id = ids::kMenuDelay100; id <= ids::kMenuDelay500; ++id) m_actions.value(id)->setCheckable(true);
  m_actions.value(ids::kMenuDelay100)->setChecked(true);
  m_actions.value(ids::kMenuLogPanel)->setCheckable(true);
  m_actions.value(ids::kMenuLogPanel)->setChecked(true);

  const auto command = [this](int id, std::function<void()> fn) {
    QAction* action = m_actions.value(id);
    connect(action, &QAction::triggered, this, [action, fn = std::move(fn)] {
      if (action->isCheckable()) action->setChecked(!action->isChecked());
      fn();
    });
  };
  command(ids::kMenuNew, [this] { m_pRun->OnNew(); });
  command(ids::kMenuOpen, [this] { OnOpen(); });
  command(ids::kMenuSave, [this] { OnSave(); });
  command(ids::kMenuSaveImage, [this] { OnSaveImage(); });
  command(ids::kMenuExit, [this] { OnExit(); });
  command(ids::kMenuSmallStep, [this] { m_pRun->OnSmallStep(); });
  command(ids::kMenuBigStep, [this] { m_pRun->OnBigStep(); });
  command(ids::kMenuAuto, [this] { m_pRun->OnAuto(); });
  for (int id = ids::kMenuDelay100; id <= ids::kMenuDelay500; ++id)
    command(id, [this, id] { m_pRun->OnDelay((id - ids::kMenuDelay100 + 1) * 100); });
  command(ids::kMenuLogPanel, [this] { OnLogPanel(); });
  command(ids::kMenuAbout, [this] { OnAbout(); });
}

void CCubeDlg::CreateControls() {
  const CDialogUnits du(font());
  const int menuHeight = m_pMenuBar->sizeHint().height();
  const QSize client(du.X(kClientWidth), du.Y(kClientHeight));
  m_pMenuBar->setGeometry(0, 0, client.width(), menuHeight);
  m_pClient = new QWidget(this);
  m_pClient->setObjectName(QStringLiteral("client"));
  m_pClient->setGeometry(0, menuHeight, client.width(), client.height());
  m_startClient = client;
  resize(client.width(), menuHeight + client.height());
  // Small enough for any screen, large enough for the control column and a view.
  setMinimumSize(client.width() * 2 / 3, menuHeight + client.height() * 2 / 3);

  QWidget* previous = nullptr;
  for (const ControlDef& def : kButtons) {
    auto* button = new QPushButton(QString::fromUtf8(def.text), m_pClient);
    button->setObjectName(Id(def.id));
    button->setGeometry(du.Rect(def.x, def.y, def.width, def.height));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    m_buttons.insert(def.id, button);
    if (previous) setTabOrder(previous, button);
    previous = button;
  }
  m_log = new CLogPanel(m_pClient);
  m_log->setObjectName(Id(kLogBox.id));
  m_log->setGeometry(du.Rect(kLogBox.x, kLogBox.y, kLogBox.width, kLogBox.height));
  setTabOrder(previous, m_log);
  m_pStatus = new CStatusLine(m_pClient);
  m_pStatus->setObjectName(QStringLiteral("status"));

  connect(m_buttons.value(ids::kViewUp), &QPushButton::clicked, this, &CCubeDlg::OnViewUp);
  connect(m_buttons.value(ids::kViewDown), &QPushButton::clicked, this, &CCubeDlg::OnViewDown);
  connect(m_buttons.value(ids::kViewLeft), &QPushButton::clicked, this, &CCubeDlg::OnViewLeft);
  connect(m_buttons.value(ids::kViewRight), &QPushButton::clicked, this, &CCubeDlg::OnViewRight);
  connect(m_buttons.value(ids::kAuto), &QPushButton::clicked, this, [this] { m_pRun->OnAuto(); });
  connect(m_buttons.value(ids::kSmallStep), &QPushButton::clicked, this, [this] { m_pRun->OnSmallStep(); });
  connect(m_buttons.value(ids::kBigStep), &QPushButton::clicked, this, [this] { m_pRun->OnBigStep(); });
  connect(m_buttons.value(ids::kShuffle), &QPushButton::clicked, this, [this] { m_pRun->OnShuffle(); });
  connect(m_buttons.value(ids::kPause), &QPushButton::clicked, this, [this] { m_pRun->OnPause(); });
}

bool CCubeDlg::SetupPixelFormat() {
  const QString caption = QCoreApplication::applicationName();
  QOpenGLContext probe;
  probe.setFormat(CGLView::RequestedFormat());
  if (!probe.create()) {
    QMessageBox(QMessageBox::NoIcon, caption, QStringLiteral("ChoosePixelFormat failed"), QMessageBox::Ok,
                this)
        .exec();
    return false;
  }
  QOffscreenSurface surface;
  surface.setFormat(probe.format());
  surface.create();
  if (!surface.isValid() || !probe.makeCurrent(&surface)) {
    QMessageBox(QMessageBox::NoIcon, caption, QStringLiteral("SetPixelFormat failed"), QMessageBox::Ok, this)
        .exec();
    return false;
  }
  probe.doneCurrent();
  return true;
}

void CCubeDlg::InitGL() {
  if (SetupPixelFormat()) {
    m_pView = new CGLView(m_pClient);
    m_pView->setObjectName(QStringLiteral("view"));
    m_pView->onInit = [](int width, int height) { view::InitGL(width, height); };
    m_pView->onPaint = [this] { RenderScene(); };
    m_pView->onUnchanged = [this] { return ShowsCurrentFrame(); };
    m_pView->onDrag = [this](QPoint from, QPoint to) { OnViewDrag(from, to); };
    m_pView->onWheel = [this](double steps) { OnViewWheel(steps); };
    m_pView->onArrow = [this](int key) {
      switch (key) {
        case Qt::Key_Up: OnViewUp(); break;
        case Qt::Key_Down: OnViewDown(); break;
        case Qt::Key_Left: OnViewLeft(); break;
        default: OnViewRight(); break;
      }
    };
    m_pView->lower();
    LayoutClient();
  }
  // Without a view there is no picture to save.
  m_actions.value(ids::kMenuSaveImage)->setEnabled(m_pView != nullptr);
}

void CCubeDlg::RenderScene() {
  ++m_nFramesDrawn;
  const QSize size = ViewPixels();
  const auto turn = m_animation.At(CTurnAnimation::Clock::now());
  {
    std::lock_guard lock(m_pRun->CubeMutex());
    view::RenderScene(m_pRun->Cube(), m_camera, size.width(), size.height(), turn ? &*turn : nullptr);
    m_shownFrame = CurrentFrame(size.width(), size.height(), turn);
  }
  // The next frame of a turn comes with the display's next refresh; with nothing
  // moving, nothing more is asked for.
  if (m_pView && Animating()) m_pView->update();
}

void CCubeDlg::DrawFrame(int width, int height) {
  const auto turn = m_animation.At(CTurnAnimation::Clock::now());
  std::lock_guard lock(m_pRun->CubeMutex());
  view::RenderScene(m_pRun->Cube(), m_camera, width, height, turn ? &*turn : nullptr);
}

bool CCubeDlg::ShowsCurrentFrame() const {
  if (!m_shownFrame) return false;
  const QSize size = ViewPixels();
  const auto turn = m_animation.At(CTurnAnimation::Clock::now());
  std::lock_guard lock(m_pRun->CubeMutex());
  return *m_shownFrame == CurrentFrame(size.width(), size.height(), turn);
}

QSize CCubeDlg::ViewPixels() const {
  const qreal ratio = m_pView ? m_pView->devicePixelRatioF() : 1.0;
  const int width = m_pView ? static_cast<int>(std::lround(m_pView->width() * ratio)) : 1;
  const int height = m_pView ? static_cast<int>(std::lround(m_pView->height() * ratio)) : 1;
  return {width, height};
}

CCubeDlg::FrameKey CCubeDlg::CurrentFrame(int width, int height,
                                          const std::optional<view::LayerTurn>& turn) const {
  FrameKey key{m_pRun->Cube(), {}, width, height, 0, 0.0f};
  float modelView[16];
  m_camera.ModelView(modelView);
  std::copy(std::begin(modelView), std::end(modelView), key.modelView.begin());
  if (turn) {
    key.turnFace = turn->face;
    key.turnDegrees = turn->degrees;
  }
  return key;
}

bool CCubeDlg::Animating() const {
  return m_animation.Active(CTurnAnimation::Clock::now());
}

void CCubeDlg::OnViewUp() {
  m_camera.TurnOnScreen(kViewStep, 1.0f, 0.0f, 0.0f);
  DrawNow();
}

void CCubeDlg::OnViewDown() {
  m_camera.TurnOnScreen(-kViewStep, 1.0f, 0.0f, 0.0f);
  DrawNow();
}

void CCubeDlg::OnViewLeft() {
  m_camera.TurnOnScreen(kViewStep, 0.0f, 1.0f, 0.0f);
  DrawNow();
}

void CCubeDlg::OnViewRight() {
  m_camera.TurnOnScreen(-kViewStep, 0.0f, 1.0f, 0.0f);
  DrawNow();
}

void CCubeDlg::OnHomeView() {
  m_camera.Reset();
  DrawNow();
}

void CCubeDlg::OnViewDrag(QPoint from, QPoint to) {
  // Right turns the cube right (about the screen's vertical), down brings its top
  // towards the viewer (about the screen's horizontal).
  const float dx = static_cast<float>(to.x() - from.x());
  const float dy = static_cast<float>(to.y() - from.y());
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0f) return;
  m_camera.TurnOnScreen(length * kDragDegreesPerPixel, dy, dx, 0.0f);
  DrawNow();
}

void CCubeDlg::OnViewWheel(double steps) {
  m_camera.Zoom(static_cast<float>(std::pow(kWheelStep, steps)));
  DrawNow();
}

std::optional<view::StickerHit> CCubeDlg::PickSticker(QPoint at) const {
  if (!m_pView) return std::nullopt;
  return view::PickSticker(m_camera, static_cast<float>(at.x()) + 0.5f, static_cast<float>(at.y()) + 0.5f,
                           static_cast<float>(m_pView->width()), static_cast<float>(m_pView->height()));
}

void CCubeDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayoutClient();
}

void CCubeDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CCubeDlg::LayoutClient() {
  if (!m_pClient || !m_log || !m_pStatus) return;
  const CDialogUnits du(font());
  const int menuHeight = m_pMenuBar->sizeHint().height();
  m_pMenuBar->setGeometry(0, 0, width(), menuHeight);
  m_pClient->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
  // The dialog units place everything at the start-up size; the column keeps to the
  // right edge and the log box to the bottom as the window grows or shrinks.
  const int dw = m_pClient->width() - m_startClient.width();
  const int dh = m_pClient->height() - m_startClient.height();
  for (const ControlDef& def : kButtons)
    m_buttons.value(def.id)->setGeometry(du.Rect(def.x, def.y, def.width, def.height).translated(dw, 0));
  const QRect log = du.Rect(kLogBox.x, kLogBox.y, kLogBox.width, kLogBox.height);
  m_log->setGeometry(log.x(), log.y() + dh, log.width() + dw, log.height());

  const int columnLeft = du.X(kColumnLeft) + dw;
  const int bottom = m_log->isVisibleTo(this) ? m_log->y() : m_pClient->height();
  const int statusTop = bottom - du.Y(kStatusGap) - du.Y(kStatusHeight);
  m_pStatus->setGeometry(log.x(), statusTop, columnLeft - log.x(), du.Y(kStatusHeight));
  if (m_pView) m_pView->setGeometry(0, 0, columnLeft, std::max(1, statusTop - du.Y(kStatusGap)));
}

void CCubeDlg::ShowStatus() {
  if (!m_pStatus) return;
  StatusFacts facts;
  facts.stage = m_nStage;
  facts.autoRun = m_lastKind == RunKind::kAuto;
  facts.turnsPlayed = m_nRunTurns;
  facts.turnsPlanned = m_nPlannedTurns;
  facts.pauseWaiting = m_bPauseWaiting;
  facts.emptyStep = m_bEmptyStep;
  m_pStatus->Show(facts);
}

void CCubeDlg::OnAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CCubeDlg::OnLogPanel() {
  QAction* item = m_actions.value(ids::kMenuLogPanel);
  const bool shown = item->isChecked();
  item->setChecked(!shown);
  m_log->setVisible(!shown);
  LayoutClient();
}

void CCubeDlg::OnWindowThread(const std::function<void()>& fn) {
  m_dispatcher.Call(fn);
}

void CCubeDlg::StateChanged(const RunState& state) {
  OnWindowThread([&] { ShowState(state); });
}

void CCubeDlg::ShowState(const RunState& state) {
  // A worker's state may reach the window thread after a newer one that the window
  // thread handed out itself (pause, pace).
  if (state.revision <= m_nStateRevision) return;
  m_nStateRevision = state.revision;

  const RunCommands& can = state.commands;
  const std::pair<int, bool> buttons[] = {{ids::kSmallStep, can.smallStep},
                                          {ids::kBigStep, can.bigStep},
                                          {ids::kAuto, can.autoRun},
                                          {ids::kShuffle, can.shuffle},
                                          {ids::kPause, can.pause}};
  for (const auto& [id, enable] : buttons) m_buttons.value(id)->setEnabled(enable);
  const std::pair<int, bool> items[] = {
      {ids::kMenuNew, can.file},        {ids::kMenuOpen, can.file},
      {ids::kMenuSave, can.file},       {ids::kMenuSmallStep, can.smallStep},
      {ids::kMenuBigStep, can.bigStep}, {ids::kMenuAuto, can.autoRun}};
  for (const auto& [id, enable] : items) m_actions.value(id)->setEnabled(enable);

  m_buttons.value(ids::kPause)
      ->setText(state.paused ? QStringLiteral("Продолжить") : QStringLiteral("Пауза"));

  // The status line: a run starting counts its turns afresh; a small step that
  // ends without one says so.
  if (state.kind != m_lastKind) {
    if (state.kind != RunKind::kIdle) {
      m_nRunTurns = 0;
      m_bEmptyStep = false;
    } else if (m_lastKind == RunKind::kSmallStep) {
      m_bEmptyStep = m_nRunTurns == 0;
    }
  }
  m_lastKind = state.kind;
  m_nPlannedTurns = state.plannedTurns;
  m_nStage = state.finished ? 7 : state.stage;
  m_bPauseWaiting = state.pauseWaiting;
  ShowStatus();

  // A pace that no item offers (set without the menu) leaves the mark where it was.
  if (state.delayMs >= 100 && state.delayMs <= 500 && state.delayMs % 100 == 0) {
    const int chosen = ids::kMenuDelay100 + state.delayMs / 100 - 1;
    for (int id = ids::kMenuDelay100; id <= ids::kMenuDelay500; ++id)
      m_actions.value(id)->setChecked(id == chosen);
  }
  m_pEdit->ShowState(state);
}

QPlainTextEdit* CCubeDlg::LogBox() const {
  return m_log;
}

void CCubeDlg::LogCleared() {
  OnWindowThread([this] { m_log->Clear(); });
}

void CCubeDlg::LogAdded(const LogRecord& record) {
  OnWindowThread([&] { m_log->Add(record); });
}

void CCubeDlg::LogUpdated(const LogRecord& record) {
  OnWindowThread([&] { m_log->Update(record); });
}

void CCubeDlg::TurnPlayed(int face, bool dir, int delayMs) {
  // The model has turned already; the view shows the layer on its way there, or
  // the new state at once when the pace leaves no time for it.
  m_dispatcher.Post([this, face, dir, delayMs] {
    ++m_nRunTurns;
    if (m_lastKind == RunKind::kAuto) ShowStatus();
    m_animation.Start(face, dir, delayMs, CTurnAnimation::Clock::now());
    if (m_pView) m_pView->RequestFrame();
  });
}

void CCubeDlg::DrawNow() {
  OnWindowThread([this] {
    // Before its first showing the surface has no context yet; it draws the
    // current state when it gets one.
    if (m_pView && !m_pView->DrawNow()) m_pView->RequestFrame();
  });
}

void CCubeDlg::MessageBox(const std::string& text, const std::string& caption) {
  OnWindowThread([&] {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, this);
    box.exec();
  });
}

void CCubeDlg::ErrorBox(const std::string& text) {
  OnWindowThread([&] {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), QString::fromStdString(text),
                    QMessageBox::Ok, this);
    box.exec();
  });
}

std::optional<std::string> CCubeDlg::ChooseFile(bool save) {
  std::optional<std::string> chosen;
  OnWindowThread([&] {
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("Zelto Files (*.zlt)"));
    dialog.setDefaultSuffix(QStringLiteral("zlt"));
    if (save) {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setDirectory(StartFolder());
    // A real name to save under: Enter alone must not write a hidden nameless file.
    if (save) dialog.selectFile(QStringLiteral("кубик.zlt"));
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return;
    m_lastFolder = QFileInfo(files.front()).absolutePath();
    // The file system's own encoding of the name, not necessarily UTF-8.
    chosen = QFile::encodeName(files.front()).toStdString();
  });
  return chosen;
}

void CCubeDlg::OnOpen() {
  if (m_pRun->IsRunning()) return;
  if (const std::optional<std::string> path = ChooseFile(false)) m_pRun->OnOpen(*path);
}

void CCubeDlg::OnSave() {
  if (m_pRun->IsRunning()) return;
  if (const std::optional<std::string> path = ChooseFile(true)) m_pRun->OnSave(*path);
}

void CCubeDlg::OnExit() {
  done(QDialog::Accepted);
}

void CCubeDlg::done(int result) {
  Shutdown();
  QDialog::done(result);
}

void CCubeDlg::Shutdown() {
  if (m_bShutDown) return;
  m_bShutDown = true;
  // First release a worker that waits for the window, then wake and join it.
  m_dispatcher.Close();
  if (m_pRun) m_pRun->Stop();
  KeepSession();
}
