#include "app/cube_dlg.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>
#include <mutex>

#include "app/aboutdlg.h"
#include "app/dialog_units.h"
#include "app/edit_actions.h"
#include "app/follow_along.h"
#include "app/gl_view.h"
#include "app/guide_content.h"
#include "app/hand_turns.h"
#include "app/image_export.h"
#include "app/language.h"
#include "app/learn_mode.h"
#include "app/log_panel.h"
#include "app/panel_layout.h"
#include "app/practice_mode.h"
#include "app/session_keeper.h"
#include "app/help_dlg.h"
#include "app/stage_names.h"
#include "app/status_line.h"
#include "app/window_actions.h"
#include "app/zlt_dialog.h"
#include "i18n/message_words.h"
#include "run/run_control.h"
#include "solver/plan.h"
#include "view/layer_view.h"

namespace {

// A place in dialog units.
struct Place {
  int x, y, width, height;
};

// The column's buttons, each standing for its command; template order, which is also
// the tab order.
struct ButtonDef {
  QAction* (CWindowActions::*action)() const;
  Place place;
};
constexpr ButtonDef kButtons[] = {
    {&CWindowActions::ViewUp, {563, 32, 30, 30}},    {&CWindowActions::ViewLeft, {533, 69, 30, 30}},
    {&CWindowActions::AutoRun, {532, 207, 91, 17}},  {&CWindowActions::ViewRight, {593, 69, 30, 30}},
    {&CWindowActions::ViewDown, {563, 104, 30, 30}}, {&CWindowActions::SmallStep, {532, 184, 37, 16}},
    {&CWindowActions::BigStep, {586, 184, 37, 16}},  {&CWindowActions::Shuffle, {532, 255, 91, 17}},
    {&CWindowActions::Pause, {532, 231, 91, 17}},
};
constexpr Place kLogBox = {7, 313, 625, 98};
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 418;

// The control column starts 7 units left of its buttons; the status line is this
// high, with this gap above the log box.
constexpr int kColumnLeft = 525;
constexpr int kStatusHeight = 12;
constexpr int kStatusGap = 3;
// What a guide's panel leaves of the view at the least, in a small window.
constexpr int kLeastView = 40;

QRect Rect(const CDialogUnits& du, const Place& p) {
  return du.Rect(p.x, p.y, p.width, p.height);
}

}  // namespace

CCubeDlg::CCubeDlg(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  m_pActions = new CWindowActions(*this);
  CreateMenu();
  CreateControls();
  m_pRun = std::make_unique<CRunControl>(*this);
  m_pContent = std::make_unique<CGuideContent>(m_drawOptions, *m_pActions->ShowAll());
  m_pView3D = std::make_unique<CCubeView>(*m_pRun, *m_pContent);
  m_pEdit = std::make_unique<CEditActions>(*this, *this, *m_pRun, m_drawOptions);
  m_pHandTurns = std::make_unique<CHandTurns>(*this, *m_pView3D, *m_pRun);
  m_pSession = std::make_unique<CSessionKeeper>(*this, m_pView3D->Camera(), *m_pActions, *m_pRun);
  m_pImageExport = std::make_unique<CImageExportCommand>(*this, *m_pView3D, *this, *m_pSession);
  m_pLearn = new CLearnMode(m_pClient, *m_pActions, *m_pRun, *this, m_drawOptions);
  m_pFollow = new CFollowAlong(m_pClient, *m_pActions, *m_pRun, *this, m_drawOptions);
  m_pPractice = new CPracticeMode(m_pClient, *m_pActions, *m_pRun, *this);
  m_pContent->SetGuides({m_pLearn, m_pFollow, m_pPractice});
  m_pSession->SetGuides({m_pLearn, m_pFollow});
  for (IGuide* guide : Guides()) guide->Panel()->installEventFilter(this);
  ConnectActions();

  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  InitGL();
  m_pHandTurns->AttachView(View());
  m_pFollow->AttachKeys(View());
  m_pPractice->AttachKeys(View());
  m_pHandTurns->SetHeldKeys(m_pPractice);
  m_pRun->Start();  // the run state: every command available, "Пауза", 100 ms
  m_pSession->Restore();
  FitToScreen();
  setWindowTitle(tr("Мирвалда v. %1").arg(QStringLiteral(MIRVALDA_VERSION)));
  LayoutClient();
  m_buttons.front()->setFocus();
}

CCubeDlg::~CCubeDlg() {
  Shutdown();
}

void CCubeDlg::CreateMenu() {
  m_pMenuBar = new QMenuBar(this);
  m_pMenuBar->setNativeMenuBar(false);
  m_pActions->FillMenuBar(*m_pMenuBar);
}

void CCubeDlg::ConnectActions() {
  const CWindowActions& a = *m_pActions;
  const auto on = [this](QAction* action, auto fn) { connect(action, &QAction::triggered, this, fn); };
  on(a.NewCube(), [this] { m_pRun->OnNew(); });
  on(a.Open(), &CCubeDlg::OnOpen);
  on(a.Save(), &CCubeDlg::OnSave);
  on(a.SaveImage(), &CCubeDlg::OnSaveImage);
  on(a.Exit(), &CCubeDlg::OnExit);
  // In learn mode Undo takes back the last turn shown, as Backspace does; the session's
  // own undo comes after leaving it.
  on(a.Undo(), &CCubeDlg::Undo);
  on(a.PracticeBack(), &CCubeDlg::Undo);
  on(a.Redo(), [this] { m_pEdit->OnRedo(); });
  on(a.TypeMoves(), [this] { m_pEdit->OnMoves(); });
  on(a.Colours(), [this] { m_pEdit->OnColours(); });
  on(a.CopyFacelets(), [this] { m_pEdit->OnCopyFacelets(); });
  on(a.PasteFacelets(), [this] { m_pEdit->OnPasteFacelets(); });
  on(a.SmallStep(), [this] { m_pRun->OnSmallStep(); });
  on(a.BigStep(), [this] { m_pRun->OnBigStep(); });
  on(a.AutoRun(), [this] { m_pRun->OnAuto(); });
  on(a.Pause(), [this] { m_pRun->OnPause(); });
  on(a.Shuffle(), [this] { m_pRun->OnShuffle(); });
  connect(m_pActions, &CWindowActions::PaceChosen, this, [this](int ms) { m_pRun->OnDelay(ms); });
  connect(a.LogPanel(), &QAction::toggled, this, &CCubeDlg::SetLogPanel);
  connect(a.Letters(), &QAction::toggled, this, &CCubeDlg::SetLogLetters);
  for (auto [action, option] : {std::pair{a.StickerLetters(), &view::DrawOptions::letters},
                                std::pair{a.Orange(), &view::DrawOptions::orange},
                                std::pair{a.HiddenFaces(), &view::DrawOptions::hiddenFaces}})
    connect(action, &QAction::toggled, this, [this, option](bool on) {
      m_drawOptions.*option = on;
      m_pView3D->Redraw();
    });
  connect(a.ShowAll(), &QAction::toggled, this, [this] { m_pView3D->Redraw(); });
  CCubeView* view = m_pView3D.get();
  // In the lesson, home is the way the learner holds the cube for the step; in
  // follow-along, the view of its phase. Either way the view follows the guide again
  // from there: the user's own turn is over.
  connect(a.HomeView(), &QAction::triggered, this, [this] {
    m_pView3D->ForgetUserTurn();
    if (m_pLearn->IsOpen() && m_pLearn->ShowsLesson()) {
      m_pView3D->ShowFrom(m_pLearn->WantedView());
    } else if (m_pFollow->IsOpen()) {
      m_pView3D->ShowFrom(m_pFollow->WantedView());
    } else {
      m_pView3D->OnHomeView();
    }
  });
  connect(a.ViewUp(), &QAction::triggered, view, &CCubeView::OnViewUp);
  connect(a.ViewDown(), &QAction::triggered, view, &CCubeView::OnViewDown);
  connect(a.ViewLeft(), &QAction::triggered, view, &CCubeView::OnViewLeft);
  connect(a.ViewRight(), &QAction::triggered, view, &CCubeView::OnViewRight);
  on(a.Help(), &CCubeDlg::OnHelp);
  on(a.About(), &CCubeDlg::OnAbout);
  connect(m_pActions, &CWindowActions::LanguageChosen, this, &CCubeDlg::OnLanguage);
  connect(a.Learn(), &QAction::toggled, this, [this](bool on) { SetGuide(*m_pLearn, m_pActions->Learn(), on); });
  connect(m_pLearn, &CLearnMode::stageChanged, this, [this](int) { m_pView3D->ShowFrom(m_pLearn->WantedView()); });
  // A new hold turns the view as a person turns the cube in the hands, even one the
  // learner had turned: the view they chose lasts until the hold changes.
  connect(m_pLearn, &CLearnMode::holdChanged, this, [this] {
    m_pView3D->ForgetUserTurn();
    m_pView3D->ShowFrom(m_pLearn->WantedView());
  });
  // Another kind of steps: learn mode starts again from the cube at its marker, as
  // leaving and opening it would.
  connect(a.MachineSteps(), &QAction::toggled, this, [this] {
    if (!m_pLearn->IsOpen()) return;
    m_pLearn->Close();
    m_pLearn->Open();
  });
  connect(m_pLearn, &CLearnMode::openChanged, this, [this](bool open) { GuideOpened(m_pActions->Learn(), open); });
  connect(m_pLearn, &CLearnMode::arrowChanged, this, [this] {
    ShowStatus();
    m_pView3D->Redraw();
  });
  connect(a.FollowAlong(), &QAction::toggled, this,
          [this](bool on) { SetGuide(*m_pFollow, m_pActions->FollowAlong(), on); });
  connect(m_pFollow, &CFollowAlong::openChanged, this, [this](bool open) {
    GuideOpened(m_pActions->FollowAlong(), open);
    // Space and Backspace are the learner's while the view has the focus.
    if (open && View()) View()->setFocus();
  });
  connect(m_pFollow, &CFollowAlong::viewWanted, this, [this](const view::Quat& q) {
    m_pView3D->ShowFrom(q);
  });
  connect(m_pFollow, &CFollowAlong::arrowChanged, this, [this] {
    ShowStatus();
    m_pView3D->Redraw();
  });
  connect(a.Practice(), &QAction::toggled, this,
          [this](bool on) { SetGuide(*m_pPractice, m_pActions->Practice(), on); });
  connect(m_pPractice, &CPracticeMode::openChanged, this, [this](bool open) {
    GuideOpened(m_pActions->Practice(), open);
    // The face keys, y and the hint are the learner's while the view has the focus.
    if (open && View()) View()->setFocus();
  });
  connect(m_pPractice, &CPracticeMode::arrowChanged, this, [this] {
    ShowStatus();
    m_pView3D->Redraw();
  });
  // The hint's hold turns the view as the learner would turn the cube in the hands,
  // even one they had turned themselves; so do y and y'.
  connect(m_pPractice, &CPracticeMode::holdWanted, this, [this](int front) {
    m_pView3D->ForgetUserTurn();
    m_pView3D->TurnViewTo(view::HoldView(front));
  });
  connect(m_pPractice, &CPracticeMode::holdTurnWanted, this, [this](int quarters) {
    const view::Quat from = m_pView3D->Heading();
    m_pView3D->ForgetUserTurn();
    m_pView3D->TurnViewTo(view::TurnedHold(from, quarters));
  });
  // A guide's every step changes its session, and its cube is drawn without a run
  // state: both are kept as any other change is.
  const auto keep = [this] { m_pSession->Changed(); };
  connect(m_pLearn, &CLearnMode::openChanged, this, keep);
  connect(m_pLearn, &CLearnMode::arrowChanged, this, keep);
  connect(m_pFollow, &CFollowAlong::openChanged, this, keep);
  connect(m_pFollow, &CFollowAlong::arrowChanged, this, keep);
}

void CCubeDlg::Undo() {
  if (m_pLearn->IsOpen()) {
    m_pLearn->Back();
    return;
  }
  m_pEdit->OnUndo();
  m_pPractice->CubeChanged(true);
}

std::array<IGuide*, 3> CCubeDlg::Guides() const {
  return m_pContent->Guides();
}

IGuide* CCubeDlg::OpenGuide() const {
  return m_pContent->OpenGuide();
}

void CCubeDlg::SetGuide(IGuide& guide, QAction* check, bool on) {
  if (on == guide.IsOpen()) return;
  if (!on) {
    guide.Close();
    return;
  }
  for (IGuide* other : Guides())
    if (other != &guide) other->Close();
  if (!guide.Open()) {
    const QSignalBlocker quiet(check);
    check->setChecked(false);
  }
}

void CCubeDlg::GuideOpened(QAction* check, bool open) {
  if (open) m_pView3D->ForgetUserTurn();
  {
    const QSignalBlocker quiet(check);
    check->setChecked(open);
  }
  LayoutClient();
}

void CCubeDlg::CreateControls() {
  const CDialogUnits du(font());
  const int menuHeight = m_pMenuBar->sizeHint().height();
  const QSize client(du.X(kClientWidth), du.Y(kClientHeight));
  m_pMenuBar->setGeometry(0, 0, client.width(), menuHeight);
  m_pClient = new QWidget(this);
  m_pClient->setObjectName(QStringLiteral("client"));
  m_pClient->setGeometry(0, menuHeight, client.width(), client.height());
  m_pClient->installEventFilter(this);
  m_startClient = client;
  resize(client.width(), menuHeight + client.height());
  // Small enough for any screen, large enough for the control column and a view.
  setMinimumSize(client.width() * 2 / 3, menuHeight + client.height() * 2 / 3);

  QWidget* previous = nullptr;
  for (const ButtonDef& def : kButtons) {
    QPushButton* button = ActionButton(*(m_pActions->*def.action)(), m_pClient);
    button->setGeometry(Rect(du, def.place));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    m_buttons.append(button);
    if (previous) setTabOrder(previous, button);
    previous = button;
  }
  m_log = new CLogPanel(m_pClient);
  m_log->setObjectName(QStringLiteral("log"));
  m_log->setGeometry(Rect(du, kLogBox));
  setTabOrder(previous, m_log);
  m_pStatus = new CStatusLine(m_pClient);
  m_pStatus->setObjectName(QStringLiteral("status"));
}

void CCubeDlg::InitGL() {
  m_pView3D->Create(m_pClient);
  LayoutClient();
  // Without a view there is no picture to save.
  m_pActions->SaveImage()->setEnabled(View() != nullptr);
}

int CCubeDlg::StageOfCube() const {
  // In learn mode, the stage of the formula at the marker.
  if (const IGuide* guide = OpenGuide())
    if (const std::optional<int> stage = guide->ShownStage()) return *stage;
  // Otherwise the stage with something to do: the solver's own stage says only how far
  // its pass has got, which a solved cube or one brought back by undo does not tell.
  CCube cube;
  {
    std::lock_guard lock(m_pRun->CubeMutex());
    cube = m_pRun->Cube();
  }
  const SolutionPlan plan = PlanSolution(cube);
  // A cube that cannot be assembled has no plan: the solver's stage it is.
  if (plan.rule != ReachRule::kReachable) return m_nStage;
  return StageToDo(plan);
}

void CCubeDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayoutClient();
}

void CCubeDlg::FitToScreen() {
  // The screen the window opens on: the one under its middle, else its own.
  const QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
  if (screen == nullptr) screen = this->screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  // The frame's own margins, where the window manager has given them already.
  const QSize frame = frameGeometry().size() - size();
  resize(size().boundedTo(room.size() - frame).expandedTo(minimumSize()));
  const QRect outer = frameGeometry();
  const int x = std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width()));
  const int y = std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height()));
  if (x != outer.left() || y != outer.top()) move(x, y);
}

bool CCubeDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) {
    const IGuide* guide = OpenGuide();
    if (watched == m_pClient || (guide != nullptr && watched == guide->Panel())) LayoutClient();
  }
  return QDialog::eventFilter(watched, event);
}

void CCubeDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Esc leaves follow-along, keeping the cube as it is.
    if (m_pFollow) m_pFollow->Close();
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
  int columnBottom = 0;
  for (qsizetype i = 0; i < m_buttons.size(); ++i) {
    const QRect place = Rect(du, kButtons[i].place).translated(dw, 0);
    m_buttons[i]->setGeometry(place);
    columnBottom = std::max(columnBottom, place.bottom() + 1);
  }
  const int columnLeft = du.X(kColumnLeft) + dw;
  const QRect log = Rect(du, kLogBox);
  QRect logPlace(log.x(), log.y() + dh, log.width() + dw, log.height());
  // In a short window the log box would cover the lowest buttons: it ends where the
  // column begins, as the status line does, and the buttons stay where they are.
  if (logPlace.top() < columnBottom + du.Y(kStatusGap)) logPlace.setRight(columnLeft - 1);
  m_log->setGeometry(logPlace);

  const int bottom = m_log->isVisibleTo(this) ? m_log->y() : m_pClient->height();
  const int statusTop = bottom - du.Y(kStatusGap) - du.Y(kStatusHeight);
  m_pStatus->setGeometry(log.x(), statusTop, columnLeft - log.x(), du.Y(kStatusHeight));
  // Learn mode's panel, or follow-along's, takes the lower part of the view's place:
  // all it needs where there is room; in a small window the view gives way down to
  // its least, then the panel's words scroll; never less than its controls whole.
  int viewBottom = statusTop - du.Y(kStatusGap);
  if (const IGuide* guide = OpenGuide()) {
    QWidget* panel = guide->Panel();
    const int width = columnLeft - log.x();
    const int wanted = panel->hasHeightForWidth() ? panel->heightForWidth(width) : panel->sizeHint().height();
    const auto* fit = dynamic_cast<const IFitPanel*>(panel);
    const int least = fit ? fit->LeastHeight(width) : panel->minimumSizeHint().height();
    const int room = std::max(0, viewBottom - du.Y(kLeastView));
    const int height = std::max(least, std::min(wanted, room));
    viewBottom = std::max(0, viewBottom - height);
    const QRect place(log.x(), viewBottom, width, height);
    if (panel->geometry() != place) panel->setGeometry(place);
  }
  if (CGLView* view = View()) view->setGeometry(0, 0, columnLeft, std::max(1, viewBottom));
}

void CCubeDlg::ShowStatus() {
  if (!m_pStatus) return;
  StatusFacts facts;
  facts.stage = m_bIdle ? StageOfCube() : m_nStage;
  facts.autoRun = m_lastKind == RunKind::kAuto;
  facts.turnsPlayed = m_nRunTurns;
  facts.turnsPlanned = m_nPlannedTurns;
  facts.pauseWaiting = m_bPauseWaiting;
  facts.emptyStep = m_bEmptyStep;
  m_pStatus->Show(facts);
  if (CGLView* view = View()) view->setAccessibleDescription(ViewDescription(facts.stage));
}

QString CCubeDlg::ViewDescription(int stage) const {
  CCube cube;
  {
    std::lock_guard lock(m_pRun->CubeMutex());
    cube = m_pRun->Cube();
  }
  QString text = tr("Этап: %1. ").arg(StageName(stage));
  if (IsSolvedCube(cube)) {
    text += tr("Кубик собран.");
  } else {
    // The 20 pieces that move: every slot but the centres and the middle.
    const CCube solved;
    int home = 0;
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y)
        for (int z = 0; z < 3; ++z) {
          if ((x == 1) + (y == 1) + (z == 1) >= 2) continue;
          bool same = true;
          for (int side = 0; side < 6; ++side)
            same = same && cube.GetCubieColor(x, y, z, side) == solved.GetCubieColor(x, y, z, side);
          home += same ? 1 : 0;
        }
    text += tr("На своих местах %1 из 20 кубиков.").arg(home);
  }
  if (m_lastTurn)
    text += tr(" Последний поворот: %1.").arg(QString::fromStdString(MoveLetterText(*m_lastTurn)));
  return text;
}

void CCubeDlg::OnHelp() {
  if (m_pHelp == nullptr) {
    // Made once and kept: its pictures are drawn as it opens the first time.
    const auto picture = [this](int stage) {
      return DrawStagePicture(View(), stage, QSize(220, 220), m_drawOptions);
    };
    m_pHelp = new CHelpDlg(m_pActions->findChildren<QAction*>(Qt::FindDirectChildrenOnly), picture, this);
  }
  m_pHelp->show();
  m_pHelp->raise();
  m_pHelp->activateWindow();
}

void CCubeDlg::OnAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CCubeDlg::OnLanguage(const QString& code) {
  m_pSession->SetLanguage(code);
  m_pSession->Keep();
  if (code == LanguageCode(InstalledLanguage())) return;
  // Said in both languages: the user may read only the one just chosen. The window
  // keeps the language it was made in until the next start.
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                  QStringLiteral("Язык окна сменится при следующем запуске программы.\n"
                                 "The window's language changes the next time Mirvalda starts."),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("languageNote"));
  box.exec();
}

void CCubeDlg::OnSaveImage() {
  m_pImageExport->Run();
}

void CCubeDlg::SetLogPanel(bool on) {
  m_log->setVisible(on);
  LayoutClient();
}

void CCubeDlg::SetLogLetters(bool on) {
  m_log->SetLetters(on);
}

void CCubeDlg::OpenFile(const QString& path) {
  // Named as the file dialog names a chosen file: in full.
  if (m_pRun->OnOpen(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString()))
    m_pSession->FileChosen(path);
}

WindowSettings CCubeDlg::CurrentSettings() const {
  return m_pSession->CurrentSettings();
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

  m_pActions->ShowState(state);
  for (IGuide* guide : Guides())
    if (guide) guide->ShowState(state);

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
  // The end of a run is told to assistive tools, not only drawn.
  const bool runEnded = m_lastKind != RunKind::kIdle && state.kind == RunKind::kIdle;
  m_lastKind = state.kind;
  m_nPlannedTurns = state.plannedTurns;
  m_nStage = state.finished ? 7 : state.stage;
  m_bIdle = state.kind == RunKind::kIdle;
  m_bPauseWaiting = state.pauseWaiting;
  ShowStatus();
  if (runEnded) m_pStatus->Announce();

  m_pEdit->ShowState(state);
  m_pHandTurns->ShowState(state);
  if (m_pSession) m_pSession->Changed();
}

QPlainTextEdit* CCubeDlg::LogBox() const {
  return m_log;
}

void CCubeDlg::LogCleared() {
  OnWindowThread([this] {
    m_log->Clear();
    m_pSession->Changed();
  });
}

void CCubeDlg::LogAdded(const LogRecord& record) {
  OnWindowThread([&] {
    m_log->Add(record);
    m_pSession->Changed();
  });
}

void CCubeDlg::LogUpdated(const LogRecord& record) {
  OnWindowThread([&] {
    m_log->Update(record);
    m_pSession->Changed();
  });
}

void CCubeDlg::TurnPlayed(int face, bool dir, int delayMs) {
  // The model has turned already; the view shows the layer on its way there, or
  // the new state at once when the pace leaves no time for it.
  m_dispatcher.Post([this, face, dir, delayMs] {
    ++m_nRunTurns;
    m_lastTurn = Move{face, dir};
    if (m_lastKind == RunKind::kAuto || m_bIdle) ShowStatus();
    const IGuide* guide = OpenGuide();
    m_pView3D->ShowTurn(Move{face, dir}, delayMs, guide ? std::optional<int>(guide->TurnMs(delayMs)) : std::nullopt);
    // The learner's turn in practice: the hold's keys, a drag, typed moves.
    m_pPractice->TurnPlayed(Move{face, dir});
  });
}

void CCubeDlg::DrawNow() {
  OnWindowThread([this] {
    m_pView3D->DrawNow();
  });
}

void CCubeDlg::MessageBox(const Message& text, const Message& caption) {
  OnWindowThread([&] {
    QMessageBox box(QMessageBox::NoIcon, MessageString(caption), MessageString(text), QMessageBox::Ok, this);
    box.exec();
  });
}

void CCubeDlg::ErrorBox(const Message& text) {
  OnWindowThread([&] {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), MessageString(text),
                    QMessageBox::Ok, this);
    box.exec();
  });
}

std::optional<std::string> CCubeDlg::ChooseFile(bool save) {
  std::optional<std::string> chosen;
  OnWindowThread([&] {
    QFileDialog dialog(this);
    SetUpZltDialog(dialog, save ? ZltChoice::kSave : ZltChoice::kOpen, m_pSession->StartFolder(),
                   m_pSession->LastFileName());
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return;
    m_pSession->FileChosen(files.front());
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
  if (m_pSession) m_pSession->KeepOnClose();
}
