// The lesson: the plan's formulas regrouped as a person plays them. Each formula is
// matched to the method's formula of its case by trying the four holds; the words are
// data, filled with what the stickers show before, during and after the step.
#include "learn/lesson.h"

#include <algorithm>
#include <array>

#include "learn/words.h"

// Expands to the text alone and drops the context. The lookup takes its context from the call to
// Say, so the context written here must be the one Say is given for that text.
#define LEARN_TEXT(context, text) text

namespace learn {

namespace {

// Stages are numbered 0 to 6; Progress gives no text for a number outside that range.
constexpr int kStageCount = 7;

// clang-format off
const std::vector<LessonFormula> kFormulas = {
    {"F2", LEARN_TEXT("LessonFormula", "ребро вниз")},                                  // 0
    {"U' R' F R", LEARN_TEXT("LessonFormula", "ребро с переворотом")},                  // 1
    {"F' U' F", LEARN_TEXT("LessonFormula", "передняя тройка")},                        // 2
    {"F U' F'", LEARN_TEXT("LessonFormula", "подъём ребра слева")},                     // 3
    {"F2 U' F2", LEARN_TEXT("LessonFormula", "ребро наверх")},                          // 4
    {"R U R'", LEARN_TEXT("LessonFormula", "правая тройка")},                           // 5
    {"R U' R' U2 R U R'", LEARN_TEXT("LessonFormula", "разворот угла наверху")},        // 6
    {"R U' R'", LEARN_TEXT("LessonFormula", "подъём угла")},                            // 7
    {"U' L' U L U F U' F'", LEARN_TEXT("LessonFormula", "вставка влево")},              // 8
    {"U R U' R' U' F' U F", LEARN_TEXT("LessonFormula", "вставка вправо")},             // 9
    {"F U R U' R' F'", LEARN_TEXT("LessonFormula", "уголок в крест")},                  // 10
    {"F R U R' U' F'", LEARN_TEXT("LessonFormula", "линия в крест")},                   // 11
    {"U R' U2 R U R' U R", LEARN_TEXT("LessonFormula", "обмен рёбер")},                 // 12
    {"F' L' F R' F' L F R", LEARN_TEXT("LessonFormula", "круг углов")},                 // 13
    {"R' F' L' F R F' L F", LEARN_TEXT("LessonFormula", "круг углов обратно")},         // 14
    {"F' R F R' F' R F R'", LEARN_TEXT("LessonFormula", "разворот угла")},              // 15
    {"R F' R' F R F' R' F", LEARN_TEXT("LessonFormula", "разворот угла обратно")},      // 16
};
// clang-format on

// The lesson's case for each of the plan's cases: stage, the plan's codes, the case's
// number in the stage, and the formula. A plan formula that is several of the method's
// formulas in a row lists them as parts, each `length` turns long.
struct CaseRow {
  int stage;
  // An inclusive range of PlanStep::formula values, not of caseFound. The same code means
  // something else in another stage, so a row is found by stage and code together.
  int codeFirst, codeLast;
  int lessonCase;
  // An index into kFormulas. The rows refer to formulas by position, so inserting one in the
  // middle of that list shifts the meaning of every row that points past it.
  int formula;
  int parts = 1;       // how many formulas the plan's one plays
  // Counted in quarter turns, as the plan stores them: "U R' U2 R U R' U R" is 9 long, because U2
  // takes two moves.
  int length = 0;      // the turns of each part, when parts > 1
  int secondCase = 0;  // the case of the parts after the first, if it differs
  // An index into kFormulas, or -1 when every part repeats `formula`. With -1 and several parts,
  // MakeLesson numbers the parts as repeats of one formula; otherwise each part is told as a case
  // of its own.
  int secondFormula = -1;
};
// Within a stage the code ranges do not overlap, so the order of the rows does not affect the
// lookup. Stage 3, code 7 shows a split: its first 6 turns are formula 10 told as case 3, and the
// rest is formula 11 told as case 2. Stage 4, code 3 is formula 12 played three times, 9 turns
// each.
constexpr CaseRow kCases[] = {
    {0, 1, 4, 1, 0},   {0, 5, 8, 2, 1},   {0, 9, 12, 3, 2},  {0, 13, 16, 4, 3},
    {0, 17, 24, 5, 4}, {1, 1, 4, 1, 2},   {1, 5, 8, 2, 5},   {1, 9, 12, 3, 6},
    {1, 13, 20, 4, 2}, {1, 21, 24, 5, 7}, {2, 1, 4, 1, 8},   {2, 5, 8, 2, 9},
    {2, 9, 12, 3, 9},  {3, 1, 4, 1, 10},  {3, 5, 6, 2, 11},  {3, 7, 7, 3, 10, 2, 6, 2, 11},
    {4, 1, 2, 1, 12},  {4, 4, 4, 1, 12},  {4, 6, 6, 1, 12},  {4, 3, 3, 2, 12, 3, 9},
    {4, 5, 5, 2, 12, 3, 9},               {5, 1, 1, 1, 13},  {5, 4, 4, 1, 13},
    {5, 2, 3, 2, 14},  {5, 5, 5, 2, 14},  {6, 1, 1, 1, 15},  {6, 2, 2, 2, 16},
};

// Returns nullptr for a code without a row, such as stage 4, code 7. MakeLesson then keeps the
// plan's step whole, with case 0 and no formula.
const CaseRow* FindCase(int stage, int code) {
  for (const CaseRow& row : kCases) {
    if (row.stage == stage && code >= row.codeFirst && code <= row.codeLast) return &row;
  }
  return nullptr;
}

// The remainder of a negative number is negative in C++, so 4 is added before the second
// remainder: -1 gives -1, then 3. Differences of faces and of holds rely on this.
int Mod4(int n) {
  return ((n % 4) + 4) % 4;
}

// The letter a face has for a learner who holds face `front` towards them. Faces 6 and 1 stay up
// and down in every hold; the sides 2 to 5 are counted round from the front. With front 3, face 4
// gives 1, R, and face 2 gives Mod4(-1) = 3, L. Other numbers give '?'.
char HeldLetterOf(int front, int face) {
  if (face == 6) return 'U';
  if (face == 1) return 'D';
  if (face < 2 || face > 5 || front < 2 || front > 5) return '?';
  return "FRBL"[Mod4(face - front)];
}

// The learner's words for the places and the way a sticker looks, in the hold.
std::string HeldPlace(const Place& place, int front, TextTranslator tr) {
  std::string letters;
  for (const int f : PlaceFaces(place)) letters += HeldLetterOf(front, f);
  static constexpr std::string_view kOrder = "UDFBRL";
  // The letters are put in one fixed order, so a place is named the same way whatever order its
  // faces come in and whichever hold is used: up or down first, then front or back, then the side.
  std::sort(letters.begin(), letters.end(), [](char a, char b) { return kOrder.find(a) < kOrder.find(b); });
  std::string words;
  for (const char c : letters) {
    if (!words.empty()) words += '-';
    words += FaceWord(LetterFace(c), FaceForm::kPlace, tr);
  }
  return words;
}

// Where the sticker of `colour` on the piece at place looks, in the hold; empty if none.
std::string HeldWay(const CCube& cube, const Place& place, int colour, int front, TextTranslator tr) {
  for (const int f : PlaceFaces(place)) {
    // Faces are numbered from 1 here and from 0 in GetCubieColor, hence f - 1.
    if (cube.GetCubieColor(place.x, place.y, place.z, f - 1) == colour) {
      return FaceWord(LetterFace(HeldLetterOf(front, f)), FaceForm::kWay, tr);
    }
  }
  return "";
}

// Where the piece with the colours of the one at `from` in `before` stands in `now`.
Place Find(const CCube& before, const Place& from, const CCube& now) {
  // Works in either direction of time: with `ready` first and `before` last it finds where a piece
  // stood before the top was turned. The result is a bit, so the 27 places are tried until one has
  // the same bit; if none has, the starting place is returned.
  const std::uint32_t bit = FollowPieces(before, PlaceBit(from), now);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        if (PlaceBit({x, y, z}) == bit) return {x, y, z};
  return from;
}

// True when each sticker of the piece at `place` matches the centre of the face it lies on. That
// covers both the right piece and the right way round, so a flipped edge on its own place fails.
bool Oriented(const CCube& cube, const Place& place) {
  for (const int f : PlaceFaces(place)) {
    if (cube.GetCubieColor(place.x, place.y, place.z, f - 1) != CentreColour(cube, f)) return false;
  }
  return true;
}

// "верх-зад и верх-лево": places in the hold, joined as a list.
std::string PlaceList(const std::vector<Place>& places, int front, TextTranslator tr) {
  std::string list;
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Only the last item gets the word for "and": three places read "a, b и c", two read "a и b",
    // and one stands alone. An empty list gives an empty string.
    if (i != 0) list += i + 1 == places.size() ? Say(tr, "LessonStep", LEARN_TEXT("LessonStep", " и ")) : ", ";
    list += HeldPlace(places[i], front, tr);
  }
  return list;
}

// The edges come in the order of StagePieces(3), and that is the order in which CrossText names
// them.
std::vector<Place> TopEdgesUp(const CCube& cube) {
  std::vector<Place> up;
  for (int i = 0; i < 4; ++i) {
    const Place p = StagePieces(3)[i];
    if (StagePieceDone(cube, p, 3)) up.push_back(p);
  }
  return up;
}

// The words of one step, filled from the cube before the step (`before`), after the
// adjustment of the top (`ready`) and after the formula (`after`).
struct StepWords {
  // The three cubes and the step are held by reference, so the object must not outlive the push
  // call that makes it. Since `step` is read live, changing its places changes what the texts say.
  const CCube& before;
  const CCube& ready;
  const CCube& after;
  const LessonStep& step;
  bool firstOfLesson;
  TextTranslator tr;

  std::string Colour(int colour, ColourForm form) const { return ColourWord(colour, form, tr); }
  // Looks up under the context "LessonStep", so only texts marked with that context belong here.
  // Formula names go through Say with "LessonFormula" instead.
  std::string T(const char* text) const { return Say(tr, "LessonStep", text); }
  // Face turns leave the centres where they are, so Down and Up would be the same read from any of
  // the three cubes.
  int Down() const { return CentreColour(ready, 1); }
  int Up() const { return CentreColour(ready, 6); }

  // Fills the slots that mean the same thing in every sentence of a step. The slots for places and
  // pieces are filled earlier by the method that knows them.
  void Fill(std::string& text) const {
    Replace(text, "{dIns}", Colour(Down(), ColourForm::kIns));
    Replace(text, "{uIns}", Colour(Up(), ColourForm::kIns));
    Replace(text, "{uNom}", Colour(Up(), ColourForm::kNom));
    Replace(text, "{fNom}", Colour(CentreColour(ready, step.front), ColourForm::kNom));
    Replace(text, "{fIns}", Colour(CentreColour(ready, step.front), ColourForm::kIns));
    Replace(text, "{rot}", RotationText(step.rotation));
    Replace(text, "{adj}", AdjustText(step.adjust));
    // A step without a formula has nothing to put into {name} and {letters}, so a text chosen for
    // such a step must not use them.
    if (step.formula != nullptr) {
      Replace(text, "{name}", Say(tr, "LessonFormula", step.formula->name));
      Replace(text, "{letters}", step.formula->letters);
    }
  }

  // Four wordings: the first step of the lesson tells the whole hold, a later one only what
  // changes, and each has a form with and without turning the cube. The slots stay open for Fill.
  std::string Hold() const {
    if (firstOfLesson) {
      return step.rotation == 0
                 ? T(LEARN_TEXT("LessonStep", "Держим кубик {uIns} центром вверх и {fIns} центром к себе."))
                 : T(LEARN_TEXT("LessonStep", "Держим кубик {uIns} центром вверх и поворачиваем его целиком ({rot}), "
                                              "чтобы к себе смотрел {fNom} центр."));
    }
    return step.rotation == 0
               ? T(LEARN_TEXT("LessonStep", "Держим кубик как прежде: {fNom} центр к себе."))
               : T(LEARN_TEXT("LessonStep", "Поворачиваем кубик целиком ({rot}): к себе теперь смотрит {fNom} центр, "
                                            "{uNom} по-прежнему вверху."));
  }

  // What the step is about and where the piece goes, for the steps of one piece.
  std::string PieceText() const {
    // At this point `at` is the place in `ready`, after the top was adjusted. push moves it back
    // to the place in `before` only once the text is made.
    const Place at = *step.at;
    const Place home = *step.piece;
    // The learner searches the cube as it lies before the top is turned, so the piece is first
    // named by its place there. With no adjustment at0 equals at.
    const Place at0 = Find(ready, at, before);
    const Place gone = Find(ready, at, after);
    const bool edge = PlaceFaces(at).size() == 2;
    const int front = step.front;
    std::string text;
    auto add = [&](const char* words) {
      if (!text.empty()) text += ' ';
      text += T(words);
    };
    // What to find.
    if (step.stage == 2) {
      // The edges of stage 2 belong to the middle layer and have no sticker of the bottom colour,
      // so this sentence leaves out which way that colour looks.
      add(edge ? LEARN_TEXT("LessonStep", "Находим {piece}: оно стоит на месте {at0}.")
               : LEARN_TEXT("LessonStep", "Находим {piece}: он стоит на месте {at0}."));
    } else {
      add(edge ? LEARN_TEXT("LessonStep", "Находим {piece}: оно стоит на месте {at0}, {dIns} цветом {dway0}.")
               : LEARN_TEXT("LessonStep", "Находим {piece}: он стоит на месте {at0}, {dIns} цветом {dway0}."));
    }
    if (step.adjust != 0) {
      // The sentence names the place after the adjustment, while the one before it named the place
      // before; together they let the learner follow the piece.
      add(edge ? LEARN_TEXT("LessonStep", "Поворачиваем верх {adj}: ребро переходит на место {at}.")
               : LEARN_TEXT("LessonStep", "Поворачиваем верх {adj}: угол переходит на место {at}."));
    }
    // The situation the formula is for.
    const bool atHome = at == home;
    // Stage and case are packed into one number: stage 0, case 2 is 2, and stage 2, case 3 is 23.
    // Cases in the table go up to 5, so two stages cannot share a number. Case 0, a step without a
    // row, matches nothing and adds no sentence.
    switch (step.stage * 10 + step.lessonCase) {
      case 1:
        add(LEARN_TEXT("LessonStep", "Оно стоит прямо над своим местом {home}, {dIns} цветом вверх."));
        break;
      case 2:
        add(LEARN_TEXT("LessonStep", "Оно стоит над своим местом {home}, но {dIns} цветом {dway}."));
        break;
      case 3:
      case 4:
        add(LEARN_TEXT("LessonStep", "Оно в среднем слое, а его место — {home}: поднимаем его наверх."));
        break;
      case 5:
        // One case covers two situations that are solved the same way: the piece is on its own
        // place but turned wrongly, or it sits on another piece's place. Either way it has to come
        // up first.
        add(atHome ? LEARN_TEXT("LessonStep", "Оно на своём месте, но перевёрнуто: поднимаем его наверх.")
                   : LEARN_TEXT("LessonStep", "Его место — {home}, а стоит оно на чужом: поднимаем его наверх."));
        break;
      case 11:
      case 12:
      case 13:
        add(LEARN_TEXT("LessonStep", "Он стоит над своим местом {home}."));
        if (step.lessonCase != 3) {
          // This describes a formula of three turns: lift the place, turn the top, lower it. Cases
          // 1 and 2 play such triples, F' U' F and R U R'; case 3 plays a longer one, so the
          // sentence is left out there.
          add(LEARN_TEXT("LessonStep", "Первый поворот формулы поднимает место {home} в верхний слой, поворот верха "
                                       "подводит к нему угол, последний поворот опускает угол вниз."));
        }
        break;
      case 14:
      case 15:
        add(atHome ? LEARN_TEXT("LessonStep", "Он на своём месте, но повёрнут не так: поднимаем его наверх.")
                   : LEARN_TEXT("LessonStep", "Его место — {home}, а стоит он на чужом: поднимаем его наверх."));
        break;
      case 21:
        add(LEARN_TEXT("LessonStep", "Его цвет спереди совпадает с центром под ним, а место — {home}, слева от этого "
                                     "центра."));
        break;
      case 22:
        add(LEARN_TEXT("LessonStep", "Его цвет спереди совпадает с центром под ним, а место — {home}, справа от "
                                     "этого центра."));
        break;
      case 23:
        add(LEARN_TEXT("LessonStep", "Ни одно верхнее ребро нельзя опустить: у каждого есть {uNom} цвет."));
        add(atHome ? LEARN_TEXT("LessonStep", "Это ребро стоит на своём месте, но перевёрнуто: вынимаем его наверх, "
                                              "ставя на его место ребро сверху.")
                   : LEARN_TEXT("LessonStep", "Это ребро стоит на чужом месте, а его место — {home}: вынимаем его "
                                              "наверх, ставя на его место ребро сверху."));
        break;
      default:
        break;
    }
    add(LEARN_TEXT("LessonStep", "Формула «{name}»: {letters}."));
    // What to expect.
    if (gone == home && Oriented(after, home)) {
      // The result is read from the cube after the formula, not assumed from the case. The piece
      // counts as home only if its place is right and its stickers match the centres; otherwise
      // the text says where it went.
      add(step.stage == 2 ? LEARN_TEXT("LessonStep", "После неё ребро стоит на своём месте {home}.")
          : edge          ? LEARN_TEXT("LessonStep", "После неё ребро стоит на своём месте {home} {dIns} цветом вниз.")
                          : LEARN_TEXT("LessonStep", "После неё угол стоит на своём месте {home} {dIns} цветом вниз."));
    } else {
      add(edge ? LEARN_TEXT("LessonStep", "После неё ребро стоит на месте {gone}; на своё место {home} оно встанет "
                                          "позже.")
               : LEARN_TEXT("LessonStep", "После неё угол стоит на месте {gone}; на своё место {home} он встанет "
                                          "позже."));
    }
    // The piece is named from `ready` at `at`, the pair that belongs together; `before` at `at`
    // could hold another piece. {dIns}, {adj}, {name} and {letters} are left for Fill.
    Replace(text, "{piece}", PieceWords(ready, at, tr));
    Replace(text, "{at0}", HeldPlace(at0, front, tr));
    Replace(text, "{at}", HeldPlace(at, front, tr));
    Replace(text, "{home}", HeldPlace(home, front, tr));
    Replace(text, "{gone}", HeldPlace(gone, front, tr));
    // {dway0} looks at the piece before the adjustment and {dway} after it. A turn of the top
    // changes the side a sticker faces, so the two can differ in one text.
    Replace(text, "{dway0}", HeldWay(before, at0, Down(), front, tr));
    Replace(text, "{dway}", HeldWay(ready, at, Down(), front, tr));
    return text;
  }

  // The top cross: which edges show the top colour, and where the hold puts them.
  std::string CrossText() const {
    std::string text;
    // Read after the adjustment, because the formula's hold is described for the top as it is
    // then.
    const std::vector<Place> up = TopEdgesUp(ready);
    if (step.adjust != 0) text += T(LEARN_TEXT("LessonStep", "Поворачиваем верх {adj}.")) + ' ';
    if (up.empty()) {
      text += T(LEARN_TEXT("LessonStep", "Ни одно верхнее ребро не смотрит {uIns} цветом вверх."));
    } else if (up.size() == 2 && step.lessonCase == 1) {
      // With two edges up, the lesson's case decides between corner and line; the places
      // themselves are not compared. Counts other than none and two add no sentence about the
      // edges.
      text += T(LEARN_TEXT("LessonStep", "Вверх {uIns} цветом смотрят два соседних верхних ребра, уголком: {edges}. "
                                         "Уголок должен быть сзади слева."));
    } else if (up.size() == 2) {
      text += T(LEARN_TEXT("LessonStep", "Вверх {uIns} цветом смотрят два противоположных верхних ребра, линией: "
                                         "{edges}. Линия должна идти слева направо."));
    }
    // Must be done before the sentence about the result is added: that one has an {edges} slot
    // too, for another list, and fills it in its own string.
    Replace(text, "{edges}", PlaceList(up, step.front, tr));
    text += ' ' + T(LEARN_TEXT("LessonStep", "Формула «{name}»: {letters}."));
    const std::vector<Place> upAfter = TopEdgesUp(after);
    if (upAfter.size() == 4) {
      text += ' ' + T(LEARN_TEXT("LessonStep", "После неё все четыре верхних ребра смотрят {uIns} цветом вверх: крест "
                                               "собран."));
    } else {
      std::string then = T(LEARN_TEXT("LessonStep", "После неё {uIns} цветом вверх смотрят {edges}."));
      Replace(then, "{edges}", PlaceList(upAfter, step.front, tr));
      text += ' ' + then;
    }
    return text;
  }

  // The edges or corners of the top layer in their places: which stand, which move.
  std::string PlacesText() const {
    // The method serves stages 4 and 5, which differ only in whether the words speak of edges or
    // corners.
    const bool edges = step.stage == 4;
    std::string text;
    if (step.adjust != 0) text += T(LEARN_TEXT("LessonStep", "Поворачиваем верх {adj}.")) + ' ';
    if (step.parts > 1 && step.part == 1) {
      // Said once, before the first of the repeats, so that the learner knows the next two steps
      // belong to it.
      text += T(LEARN_TEXT("LessonStep", "Два верхних ребра стоят напротив своих мест: это обмен рёбер три раза "
                                         "подряд, каждый раз с другой стороны.")) + ' ';
    }
    if (step.parts > 1) {
      // The 3 is part of the text. It fits because the rows that repeat one formula, stage 4 codes
      // 3 and 5, have three parts; a row with another number would need other words.
      std::string part = T(LEARN_TEXT("LessonStep", "Обмен {k} из 3."));
      Replace(part, "{k}", std::to_string(step.part));
      text += part + ' ';
    }
    // Taken after the adjustment, as the top turn itself can bring pieces level with their places.
    const std::vector<Place> done = StageDonePieces(ready, step.stage);
    std::string now = done.empty() ? T(edges ? LEARN_TEXT("LessonStep", "Сейчас ни одно верхнее ребро не стоит на своём месте.")
                                             : LEARN_TEXT("LessonStep", "Сейчас ни один верхний угол не стоит на своём месте."))
                                   : T(LEARN_TEXT("LessonStep", "Сейчас на своих местах: {list}."));
    // The lists before and after share the slot name {list}, so each is filled in its own string
    // before they are joined.
    Replace(now, "{list}", PlaceList(done, step.front, tr));
    text += now;
    // The pieces the formula moves and those it leaves.
    std::vector<Place> moved, stayed;
    // Each of the stage's four places is followed from `ready` to `after`: the piece that stood
    // there either stays or has moved. The test looks at the place only, so a piece turned where
    // it stands counts as staying.
    for (int i = 0; i < 4; ++i) {
      const Place p = StagePieces(step.stage)[i];
      (Find(ready, p, after) == p ? stayed : moved).push_back(p);
    }
    std::string moves = T(LEARN_TEXT("LessonStep", "Формула «{name}»: {letters}. Она переставляет {moved}"));
    Replace(moves, "{moved}", PlaceList(moved, step.front, tr));
    // The second half of the sentence is added only when some piece stays, which is why the full
    // stop comes separately afterwards.
    if (!stayed.empty()) {
      std::string stay = T(LEARN_TEXT("LessonStep", ", а {stayed} оставляет на местах"));
      Replace(stay, "{stayed}", PlaceList(stayed, step.front, tr));
      moves += stay;
    }
    text += ' ' + moves + '.';
    const std::vector<Place> doneAfter = StageDonePieces(after, step.stage);
    std::string then = doneAfter.size() == 4
                           ? T(edges ? LEARN_TEXT("LessonStep", "После неё все четыре верхних ребра на своих местах.")
                                     : LEARN_TEXT("LessonStep", "После неё все четыре верхних угла на своих местах."))
                           : T(LEARN_TEXT("LessonStep", "После неё на своих местах: {list}."));
    Replace(then, "{list}", PlaceList(doneAfter, step.front, tr));
    text += ' ' + then;
    return text;
  }

  // The last stage: the corner at the front right of the top, turned on its place.
  std::string TwistText() const {
    // The corner stays fixed for the whole stage: turning the top brings each unfinished corner to
    // this place, and the cube is not searched for it.
    const Place corner{2, 2, 2};
    std::string text;
    if (step.adjust != 0) {
      // {piece} is named from `ready`, so it is the corner that has arrived here, not the one that
      // left.
      text += T(LEARN_TEXT("LessonStep", "Поворачиваем верх {adj}: на место {at} приходит {piece}.")) + ' ';
    }
    text += T(LEARN_TEXT("LessonStep", "{Piece} на месте {at} смотрит {uIns} цветом {uway}, а не вверх. Формула «{name}»: "
                                       "{letters}."));
    // Index 5 is the up face, number 6 counted from 0. One formula may leave the corner still
    // turned; then the text says which way it looks now.
    const bool up = after.GetCubieColor(corner.x, corner.y, corner.z, 5) == Up();
    text += ' ' + T(up ? LEARN_TEXT("LessonStep", "После неё угол смотрит {uIns} цветом вверх.")
                       : LEARN_TEXT("LessonStep", "После неё угол смотрит {uIns} цветом {uwayAfter}."));
    // Twelve is four pieces for each of the stages 0, 1 and 2. The formulas of this stage take
    // lower layers apart for a while, and the learner is told so, lest they think they made a
    // mistake.
    text += ' ' + T(EarlierDoneCount(after, 3) == 12
                        ? LEARN_TEXT("LessonStep", "Нижние слои снова собраны.")
                        : LEARN_TEXT("LessonStep", "Нижние слои пока разобраны: они вернутся, когда будут развёрнуты "
                                                   "все углы верхнего слоя."));
    std::string piece = PieceWords(ready, corner, tr);
    // The sentence about the corner opens with its name, so it needs a capital; the slots {Piece}
    // and {piece} differ only in that letter.
    std::string capital = piece;
    Replace(text, "{piece}", piece);
    Replace(text, "{Piece}", Capitalised(capital));
    Replace(text, "{at}", HeldPlace(corner, step.front, tr));
    Replace(text, "{uway}", HeldWay(ready, corner, Up(), step.front, tr));
    Replace(text, "{uwayAfter}", HeldWay(after, corner, Up(), step.front, tr));
    return text;
  }

  // The first letter in capitals; the words are Russian or English, so the first
  // character is one or two bytes.
  static std::string Capitalised(std::string text) {
    // Works on UTF-8 bytes. Text that starts with anything but a small Latin or Russian letter
    // comes back unchanged.
    if (text.empty()) return text;
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (c >= 'a' && c <= 'z') {
      text[0] = static_cast<char>(c - 'a' + 'A');
    } else if (text.size() >= 2 && c == 0xD0) {
      const unsigned char d = static_cast<unsigned char>(text[1]);
      // Small and capital letters share the lead byte D0 here and lie 0x20 apart: п is D0 BF and П
      // is D0 9F.
      if (d >= 0xB0 && d <= 0xBF) text[1] = static_cast<char>(d - 0x20);  // а..п
    } else if (text.size() >= 2 && c == 0xD1) {
      const unsigned char d = static_cast<unsigned char>(text[1]);
      if (d >= 0x80 && d <= 0x8F) {  // р..я
        // These letters change the lead byte as well: р is D1 80 and Р is D0 A0, so the second
        // byte goes up by 0x20, not down.
        text[0] = static_cast<char>(0xD0);
        text[1] = static_cast<char>(d + 0x20);
      } else if (d == 0x91) {  // ё
        // Ё lies outside the run of the other capitals, D1 91 becoming D0 81, so it needs its own
        // line.
        text[0] = static_cast<char>(0xD0);
        text[1] = static_cast<char>(0x81);
      }
    }
    return text;
  }

  std::string TopOnlyText() const {
    std::string text = T(LEARN_TEXT("LessonStep", "Поворачиваем верх {adj}: верхний слой встаёт вровень с остальными."));
    // Asked of the real cube, so the words claim a solved cube only when it is one.
    if (Assembled(after)) {
      text += ' ' + T(LEARN_TEXT("LessonStep", "Кубик собран."));
    }
    return text;
  }

  // Joins the hold and the text of the stage, then fills the common slots in one go at the end.
  std::string Text() const {
    std::string text = Hold() + ' ';
    // Comes before the stage tests because a step that only turns the top still carries a stage,
    // often the last one; TwistText would then leave {name} and {letters} unfilled.
    if (step.formula == nullptr) {
      text += TopOnlyText();
    } else if (step.at && step.piece && step.stage <= 2) {
      text += PieceText();
    } else if (step.stage == 3) {
      text += CrossText();
    } else if (step.stage == 4 || step.stage == 5) {
      text += PlacesText();
    } else if (step.stage == 6) {
      text += TwistText();
    } else {
      // Reached by a step of stages 0 to 2 whose piece or place is not known: just the formula is
      // given.
      text += T(LEARN_TEXT("LessonStep", "Формула «{name}»: {letters}."));
    }
    // TopOnlyText says this itself, so the test for a formula keeps it from being said twice.
    if (step.formula != nullptr && Assembled(after)) {
      text += ' ' + T(LEARN_TEXT("LessonStep", "Кубик собран."));
    }
    Fill(text);
    return text;
  }

  std::string Progress() const {
    if (step.stage < 0 || step.stage >= kStageCount) return "";
    // Stages 1, 5 and 6 work on corners, the others on edges.
    std::string text = T(step.stage == 1 || step.stage >= 5 ? LEARN_TEXT("LessonStep", "углов готово: {k} из 4")
                                                             : LEARN_TEXT("LessonStep", "рёбер готово: {k} из 4"));
    // Counts on the cube before the step, while PlacesText lists the pieces after the adjustment,
    // so the two may differ when the top is turned first.
    Replace(text, "{k}", std::to_string(StageDoneCount(before, step.stage)));
    return text;
  }
};

// A Move is a quarter turn with a direction, so a half turn becomes two moves and three quarters
// become one turn back. Any sum is accepted: 6 acts as 2, and 4 gives no move.
MoveList TopTurns(int quarterTurns) {
  MoveList moves;
  switch (Mod4(quarterTurns)) {
    case 1: moves.push_back(Move{6, true}); break;
    case 2: moves.insert(moves.end(), {Move{6, true}, Move{6, true}}); break;
    case 3: moves.push_back(Move{6, false}); break;
    default: break;
  }
  return moves;
}

// "Формулы этапа: «правая тройка» R U R'; …".
std::string StageFormulas(const std::vector<const LessonFormula*>& used, TextTranslator tr) {
  // The formulas are listed in the order of `used`, that of first use. None gives an empty string,
  // which the callers test before joining it to other text.
  if (used.empty()) return "";
  std::string list;
  for (const LessonFormula* f : used) {
    if (!list.empty()) list += "; ";
    std::string one = Say(tr, "LessonStage", LEARN_TEXT("LessonStage", "«{name}» {letters}"));
    Replace(one, "{name}", Say(tr, "LessonFormula", f->name));
    Replace(one, "{letters}", f->letters);
    list += one;
  }
  std::string formulas = Say(tr, "LessonStage", LEARN_TEXT("LessonStage", "Формулы этапа: {list}."));
  Replace(formulas, "{list}", list);
  return formulas;
}

}  // namespace

// Gives the lesson the shape of a plan, so that a timeline can play it. Its steps keep the same
// order and index as the lesson's.
SolutionPlan Lesson::AsPlan() const {
  SolutionPlan plan;
  plan.start = start;
  plan.rule = ReachRule::kReachable;
  plan.assembles = true;
  plan.alreadyAssembled = steps.empty();
  for (const LessonStep& step : steps) {
    PlanStep out;
    out.stage = step.stage;
    // Both codes become the lesson's case number. They are no longer the plan's codes, so such a
    // plan must not be looked up in kCases: stage 0, code 9 has become 3.
    out.caseFound = step.lessonCase;
    out.formula = step.lessonCase;
    out.moves = step.moves;
    out.firstTurn = step.firstTurn;
    plan.steps.push_back(std::move(out));
  }
  plan.turns = turns;
  return plan;
}

// The inverse of HeldLetterOf. With front 4, R gives 2 + Mod4(3) = 5, and HeldLetterOf(4, 5) is R
// again. An unknown letter gives 0, which is no face.
int HeldFace(int front, char letter) {
  switch (letter) {
    case 'U': return 6;
    case 'D': return 1;
    case 'F': return 2 + Mod4(front - 2);
    case 'R': return 2 + Mod4(front - 2 + 1);
    case 'B': return 2 + Mod4(front - 2 + 2);
    case 'L': return 2 + Mod4(front - 2 + 3);
    default: return 0;
  }
}

// Writes turns as the learner reads them in this hold. Neighbouring turns of one face become one
// letter, which is needed for comparing with the method's letters: U U must read U2.
std::string HeldLetters(const MoveList& list, int front) {
  const std::vector<Move> moves(list.begin(), list.end());
  std::string out;
  for (std::size_t i = 0; i < moves.size();) {
    std::size_t j = i;
    int turns = 0;
    while (j < moves.size() && moves[j].face == moves[i].face) {
      // A turn back counts as 3, so a run is just a sum: two turns back give 6, that is 2, and
      // read as a half turn.
      turns += moves[j].dir ? 1 : 3;
      ++j;
    }
    // A run that cancels out writes nothing.
    if (Mod4(turns) != 0) {
      if (!out.empty()) out += ' ';
      out += HeldLetterOf(front, moves[i].face);
      if (Mod4(turns) == 2) out += '2';
      if (Mod4(turns) == 3) out += '\'';
    }
    i = j;
  }
  return out;
}

// The formula's letters are set down as the method writes them, after the turn of the top: adjust
// 3 before "R U R'" gives "U' R U R'". The two are not merged, even when the formula begins with
// U.
std::string HeldLetters(const LessonStep& step) {
  std::string out = AdjustText(step.adjust);
  if (step.formula != nullptr) {
    if (!out.empty()) out += ' ';
    out += step.formula->letters;
  }
  return out;
}

// One quarter turn brings the right face to the front: from hold 2 to hold 3 is y, from 3 back to
// 2 is y'.
std::string RotationText(int quarterTurns) {
  switch (Mod4(quarterTurns)) {
    case 1: return "y";
    case 2: return "y2";
    case 3: return "y'";
    default: return "";
  }
}

std::string AdjustText(int quarterTurns) {
  switch (Mod4(quarterTurns)) {
    case 1: return "U";
    case 2: return "U2";
    case 3: return "U'";
    default: return "";
  }
}

// Only the face changes. Every hold differs by a turn about the vertical axis, and clockwise as
// seen from a face stays clockwise.
Move HeldMove(const Move& move, int front) {
  return Move{LetterFace(HeldLetterOf(front, move.face)), move.dir};
}

// Gives the plan to play with words, fronts and names beside it, one entry of each for every step
// of track.plan, so one index serves all four.
LessonTrack TrackOf(const SolutionPlan& plan, bool machineSteps, TextTranslator tr) {
  LessonTrack track;
  // The same conditions as in MakeLesson, which returns no steps when they fail. Such plans, and a
  // request for machine steps, go to the plan's own explanations below.
  if (!machineSteps && plan.assembles && !plan.alreadyAssembled && plan.rule == ReachRule::kReachable) {
    const Lesson lesson = MakeLesson(plan, tr);
    track.plan = lesson.AsPlan();
    // Every stage gets the same outro text, so the first one serves the whole track.
    if (!lesson.stages.empty()) track.outro = lesson.stages.front().outro;
    for (const LessonStage& stage : lesson.stages) {
      // The stages cover the lesson's steps in order without gaps, which keeps the lists in step
      // with track.plan.
      for (int i = stage.firstStep; i < stage.firstStep + stage.steps; ++i) {
        const LessonStep& step = lesson.steps[static_cast<std::size_t>(i)];
        StepExplanation words;
        words.goal = StageGoal(lesson.start, step.stage, tr);
        words.text = step.text;
        // The stage's formulas are put before the words of its first step only, on a line of their
        // own.
        if (i == stage.firstStep && !stage.formulas.empty()) words.text = stage.formulas + '\n' + words.text;
        words.progress = step.progress;
        words.focus = step.focus;
        words.piece = step.piece;
        words.at = step.at;
        track.words.push_back(std::move(words));
        track.fronts.push_back(step.front);
        track.names.push_back(step.formula != nullptr ? Say(tr, "LessonFormula", step.formula->name) : "");
      }
    }
    return track;
  }
  track.plan = plan;
  track.words = ExplainPlan(plan, tr);
  // The plan's steps are told in one hold, front 2, and have no formula names.
  track.fronts.assign(plan.steps.size(), 2);
  track.names.assign(plan.steps.size(), "");
  return track;
}

const std::vector<LessonFormula>& LessonFormulas() {
  return kFormulas;
}

// Built on the first call and kept. The entries point into kFormulas, which does not change
// afterwards.
const std::vector<MethodCase>& MethodCases() {
  static const std::vector<MethodCase> cases = [] {
    // Each formula of each stage with the lowest case number it solves, and whether
    // it opens a case.
    struct Seen {
      int stage, lessonCase, formula;
      bool opens;
    };
    std::vector<Seen> seen;
    // One entry for each pair of stage and formula. In stage 1, "F' U' F" solves cases 1 and 4:
    // the second row only lowers the case if it can, so the entry stays at 1.
    const auto add = [&seen](int stage, int lessonCase, int formula, bool opens) {
      for (Seen& s : seen) {
        if (s.stage == stage && s.formula == formula) {
          s.lessonCase = std::min(s.lessonCase, lessonCase);
          s.opens = s.opens || opens;
          return;
        }
      }
      seen.push_back({stage, lessonCase, formula, opens});
    };
    for (const CaseRow& row : kCases) {
      add(row.stage, row.lessonCase, row.formula, true);
      // The second formula of a split row is entered as not opening a case; an entry whose own row
      // opens one keeps its mark, whichever row comes first.
      if (row.secondFormula >= 0) add(row.stage, row.secondCase, row.secondFormula, false);
    }
    std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
      return a.stage != b.stage ? a.stage < b.stage : a.lessonCase < b.lessonCase;
    });
    std::vector<MethodCase> out;
    for (const Seen& s : seen)
      out.push_back({s.stage, &kFormulas[static_cast<std::size_t>(s.formula)], s.opens});
    return out;
  }();
  return cases;
}

// Walks the plan once, gathering top turns, splitting steps into the method's formulas and finding
// the hold for each; then groups the finished steps into stages.
Lesson MakeLesson(const SolutionPlan& plan, TextTranslator tr) {
  Lesson lesson;
  lesson.start = plan.start;
  // A plan that cannot be taught gives a lesson with the start cube alone, without steps or
  // stages.
  if (!plan.assembles || plan.alreadyAssembled || plan.rule != ReachRule::kReachable) return lesson;
  // The plan's own words know which piece each case is about.
  const std::vector<StepExplanation> planWords = ExplainPlan(plan);

  CCube cube = plan.start;
  // The lesson begins with face 2 towards the learner; each step then starts from the hold the one
  // before left.
  int front = 2;
  // Quarter turns of the top not yet given to a step. They are added to the next formula as its
  // adjustment, or become a last step of their own.
  int pendingTop = 0;
  int topStage = 6;
  auto push = [&](LessonStep step, const MoveList& formulaMoves) {
    // Measured from the previous hold, so `front` must be updated after this line, not before.
    // From hold 5 to hold 2 is Mod4(-3) = 1, one y.
    step.rotation = Mod4(step.front - front);
    front = step.front;
    step.moves = TopTurns(step.adjust);
    step.moves.insert(step.moves.end(), formulaMoves.begin(), formulaMoves.end());
    // Counts the lesson's own moves, which can be fewer than the plan's: three separate turns of
    // the top become one turn back.
    step.firstTurn = lesson.turns;
    const CCube before = cube;
    CCube ready = cube;
    PlayMoves(ready, TopTurns(step.adjust));
    CCube after = ready;
    PlayMoves(after, formulaMoves);
    const StepWords words{before, ready, after, step, lesson.steps.empty(), tr};
    // The text must be made before the places below are changed, because PieceText expects them on
    // the cube after the adjustment.
    step.text = words.Text();
    step.progress = words.Progress();
    // The plan looked at the cube once the top was adjusted; the step's places are
    // where its pieces stand when it begins.
    if (step.adjust != 0) {
      // Goes backwards from `ready` to `before`. The piece's destination, step.piece, is a fixed
      // place and is not moved.
      if (step.at) step.at = Find(ready, *step.at, before);
      std::vector<Place> focus;
      for (const Place& p : step.focus) focus.push_back(Find(ready, p, before));
      step.focus = std::move(focus);
    }
    lesson.turns += static_cast<int>(step.moves.size());
    cube = after;
    lesson.steps.push_back(std::move(step));
  };

  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    const PlanStep& planStep = plan.steps[i];
    // Without this, the all_of below would be true for an empty step, and that step would
    // overwrite topStage.
    if (planStep.moves.empty()) continue;
    const bool topOnly = std::all_of(planStep.moves.begin(), planStep.moves.end(),
                                     [](const Move& m) { return m.face == 6; });
    if (topOnly) {
      for (const Move& m : planStep.moves) pendingTop += m.dir ? 1 : 3;
      // Remembered in case no formula follows: the last turn of the top then belongs to this
      // stage.
      topStage = planStep.stage;
      continue;
    }
    // Looked up by the plan's formula code, the number the ranges in kCases are made of.
    const CaseRow* row = FindCase(planStep.stage, planStep.formula);
    const int parts = row != nullptr ? row->parts : 1;
    const std::vector<Move> all(planStep.moves.begin(), planStep.moves.end());
    // `length` from the row counts only when the step is split; a whole step takes all its turns.
    const std::ptrdiff_t length = parts > 1 ? row->length : static_cast<std::ptrdiff_t>(all.size());
    for (int part = 0; part < parts; ++part) {
      const auto first = all.begin() + length * part;
      // The last part runs to the end of the step, so no turn is lost even if the parts do not add
      // up exactly.
      const MoveList formulaMoves(first, part + 1 == parts ? all.end() : first + length);
      LessonStep step;
      step.stage = planStep.stage;
      step.planStep = static_cast<int>(i);
      // The gathered turns go before the first part only; the later parts follow on directly.
      step.adjust = part == 0 ? Mod4(pendingTop) : 0;
      const bool second = part > 0 && row != nullptr && row->secondFormula >= 0;
      step.lessonCase = row == nullptr ? 0 : second ? row->secondCase : row->lessonCase;
      // Only repeats of one formula are numbered. For stage 4, code 5 this gives parts 1, 2 and 3
      // of 3; stage 3, code 7 stays two ordinary steps.
      if (row != nullptr && row->secondFormula < 0 && parts > 1) {
        step.part = part + 1;
        step.parts = parts;
      }
      const int formulaIndex = row == nullptr ? -1 : second ? row->secondFormula : row->formula;
      // The hold in which the plan's turns read as the method's formula; the present
      // hold first, so that the learner turns the cube only when the case needs it.
      step.front = front;
      if (formulaIndex >= 0) {
        const LessonFormula& formula = kFormulas[static_cast<std::size_t>(formulaIndex)];
        const std::array<int, 5> holds = {front, 2, 3, 4, 5};
        for (const int hold : holds) {
          // Compares letters, not cases: the hold is right when the turns, read in it, spell the
          // method's formula exactly. If no hold fits, the front stays as it was and the step has
          // no formula.
          if (HeldLetters(formulaMoves, hold) == formula.letters) {
            step.front = hold;
            step.formula = &formula;
            break;
          }
        }
      }
      if (part == 0) {
        // Indexed by the plan's step, skipped ones included, not by the lesson's. Only the places
        // are taken; they hold for the first part, as later parts begin on a changed cube.
        const StepExplanation& said = planWords[i];
        step.piece = said.piece;
        step.at = said.at;
        step.focus = said.focus;
      }
      // From stage 3 on the step is about the whole top, so its four pieces are shown when the
      // plan names none, as for a second or third part.
      if (step.stage >= 3 && step.focus.empty()) {
        for (int k = 0; k < 4; ++k) step.focus.push_back(StagePieces(step.stage)[k]);
      }
      pendingTop = 0;
      push(std::move(step), formulaMoves);
    }
  }
  // Turns of the top after the last formula. If they add up to a full turn nothing is left to do
  // and no step is made.
  if (Mod4(pendingTop) != 0) {
    LessonStep step;
    step.stage = topStage;
    step.front = front;
    step.adjust = Mod4(pendingTop);
    // The stage comes from the plan; the clamp keeps the lookup within 0 to 6.
    for (int k = 0; k < 4; ++k) step.focus.push_back(StagePieces(std::clamp(topStage, 0, 6))[k]);
    push(std::move(step), MoveList());
  }

  // The stages with their words before the first step and after the last.
  CCube at = plan.start;
  // A stage is a run of neighbouring steps with the same number, so each step falls in exactly
  // one.
  for (std::size_t i = 0; i < lesson.steps.size();) {
    LessonStage stage;
    stage.stage = lesson.steps[i].stage;
    stage.firstStep = static_cast<int>(i);
    std::vector<const LessonFormula*> used;
    std::size_t j = i;
    for (; j < lesson.steps.size() && lesson.steps[j].stage == stage.stage; ++j) {
      const LessonFormula* f = lesson.steps[j].formula;
      // Comparing addresses is enough, since each formula exists once, in kFormulas.
      if (f != nullptr && std::find(used.begin(), used.end(), f) == used.end()) used.push_back(f);
    }
    stage.steps = static_cast<int>(j - i);
    stage.formulas = StageFormulas(used, tr);
    // The goal is asked with the cube as it stands before the stage; `at` is moved past the
    // stage's steps only afterwards.
    stage.intro = StageGoal(at, stage.stage, tr);
    if (!stage.formulas.empty()) stage.intro += ' ' + stage.formulas;
    stage.outro = Say(tr, "LessonStage", LEARN_TEXT("LessonStage", "Теперь кубик должен выглядеть так:"));
    for (std::size_t k = i; k < j; ++k) PlayMoves(at, lesson.steps[k].moves);
    lesson.stages.push_back(std::move(stage));
    i = j;
  }
  return lesson;
}

}  // namespace learn
