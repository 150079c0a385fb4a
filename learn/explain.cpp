// The words of each step: tables of templates keyed by stage, case, formula and, where
// one key plays different parts in the stage's pass, by phase. Slots in braces are
// filled from the cube before the step; the places come from the stickers each case
// looks at, exactly as the stage's detector reads them.
#include "learn/explain.h"

#include <algorithm>
#include <string_view>

#include "learn/place.h"
#include "learn/words.h"
#include "model/cube.h"
#include "solver/solver.h"

// Marks a text of the learner's words for the translation tools (which read it as
// QT_TRANSLATE_NOOP) and leaves it as it is: the solver does not link the toolkit, and
// the text is translated only when it is said, through the caller's translator.
#define LEARN_TEXT(context, text) text

namespace {

using learn::HomeColours;
using learn::PieceColours;
using learn::Place;
using learn::PlaceFaces;

// Stages run 0..6. This sizes kStageWords, kLooks and kStagePieces, and a stage is checked against
// it before it indexes any of them.
constexpr int kStageCount = 7;
// The longest rows of kLooks, those of stages 0 and 1, have 25 cases. Shorter rows end in null
// pointers, which LookedAt takes as nothing to look at.
constexpr int kMaxCase = 25;

// Word forms of the colour codes 0..5.
struct ColourWords {
  const char* nom;     // "белый"
  const char* gen;     // "белого"
  const char* ins;     // "белым"
  const char* prefix;  // "бело", the first part of a compound
  const char* neuter;  // "белое"
};
// Indexed by colour code, so the rows must stay in code order: white 0, blue 1, magenta 2, green
// 3, red 4, yellow 5. A code has to pass ValidColour before it is used here.
constexpr ColourWords kColours[6] = {
    {LEARN_TEXT("LearnColour", "белый"), LEARN_TEXT("LearnColour", "белого"),
     LEARN_TEXT("LearnColour", "белым"), LEARN_TEXT("LearnColour", "бело"),
     LEARN_TEXT("LearnColour", "белое")},
    {LEARN_TEXT("LearnColour", "синий"), LEARN_TEXT("LearnColour", "синего"),
     LEARN_TEXT("LearnColour", "синим"), LEARN_TEXT("LearnColour", "сине"),
     LEARN_TEXT("LearnColour", "синее")},
    {LEARN_TEXT("LearnColour", "пурпурный"), LEARN_TEXT("LearnColour", "пурпурного"),
     LEARN_TEXT("LearnColour", "пурпурным"), LEARN_TEXT("LearnColour", "пурпурно"),
     LEARN_TEXT("LearnColour", "пурпурное")},
    {LEARN_TEXT("LearnColour", "зелёный"), LEARN_TEXT("LearnColour", "зелёного"),
     LEARN_TEXT("LearnColour", "зелёным"), LEARN_TEXT("LearnColour", "зелёно"),
     LEARN_TEXT("LearnColour", "зелёное")},
    {LEARN_TEXT("LearnColour", "красный"), LEARN_TEXT("LearnColour", "красного"),
     LEARN_TEXT("LearnColour", "красным"), LEARN_TEXT("LearnColour", "красно"),
     LEARN_TEXT("LearnColour", "красное")},
    {LEARN_TEXT("LearnColour", "жёлтый"), LEARN_TEXT("LearnColour", "жёлтого"),
     LEARN_TEXT("LearnColour", "жёлтым"), LEARN_TEXT("LearnColour", "жёлто"),
     LEARN_TEXT("LearnColour", "жёлтое")},
};

// Per face 1..6: its letter, its name as a place, where a sticker on it looks, and the
// face as the subject of a turn.
struct FaceWords {
  char letter;
  // A noun: SlotPlace joins these with hyphens to name a slot.
  const char* place;
  // A direction, for the {dway} and {uway} slots, where the noun would not fit the sentence.
  const char* way;
  // Looked up in the LearnMove context, while place and way belong to LearnPlace; LearnTexts and
  // FaceWord keep the same split.
  const char* turned;
};
// Row 0 is a filler, so that a face number 1..6 is the index itself.
constexpr FaceWords kFaces[7] = {
    {'?', "", "", ""},
    {'D', LEARN_TEXT("LearnPlace", "низ"), LEARN_TEXT("LearnPlace", "вниз"),
     LEARN_TEXT("LearnMove", "нижняя грань")},
    {'F', LEARN_TEXT("LearnPlace", "перед"), LEARN_TEXT("LearnPlace", "вперёд"),
     LEARN_TEXT("LearnMove", "передняя грань")},
    {'R', LEARN_TEXT("LearnPlace", "право"), LEARN_TEXT("LearnPlace", "вправо"),
     LEARN_TEXT("LearnMove", "правая грань")},
    {'B', LEARN_TEXT("LearnPlace", "зад"), LEARN_TEXT("LearnPlace", "назад"),
     LEARN_TEXT("LearnMove", "задняя грань")},
    {'L', LEARN_TEXT("LearnPlace", "лево"), LEARN_TEXT("LearnPlace", "влево"),
     LEARN_TEXT("LearnMove", "левая грань")},
    {'U', LEARN_TEXT("LearnPlace", "верх"), LEARN_TEXT("LearnPlace", "вверх"),
     LEARN_TEXT("LearnMove", "верхняя грань")},
};

// The centre slot of each face 1..6.
constexpr Place kCentres[7] = {{1, 1, 1}, {1, 0, 1}, {1, 1, 2}, {2, 1, 1}, {1, 1, 0}, {0, 1, 1}, {1, 2, 1}};

// ExplainStep takes progressOpen while fewer than four of the stage's pieces are done and
// progressDone at four. Only progressOpen may carry {n}, which is the number done plus one: with
// all four done it would read 5 of 4.
struct StageWords {
  const char* goal;
  const char* progressOpen;  // {n}: the piece being worked on, {k}: the pieces done
  const char* progressDone;
};
// clang-format off
constexpr StageWords kStageWords[kStageCount] = {
    {LEARN_TEXT("LearnStage", "Собираем крест на нижней грани: четыре ребра с {dIns} цветом внизу, второй цвет каждого совпадает "
     "с центром боковой грани."),
     LEARN_TEXT("LearnStage", "ребро {n} из 4"), LEARN_TEXT("LearnStage", "все четыре ребра на месте")},
    {LEARN_TEXT("LearnStage", "Ставим углы нижнего слоя: четыре угла с {dIns} цветом внизу, два других цвета каждого совпадают "
     "с центрами боковых граней."),
     LEARN_TEXT("LearnStage", "угол {n} из 4"), LEARN_TEXT("LearnStage", "все четыре угла на месте")},
    {LEARN_TEXT("LearnStage", "Собираем средний слой: четыре ребра без {dGen} и {uGen} цвета встают между центрами своих цветов."),
     LEARN_TEXT("LearnStage", "ребро {n} из 4"), LEARN_TEXT("LearnStage", "все четыре ребра на месте")},
    {LEARN_TEXT("LearnStage", "Собираем крест на верхней грани: все четыре верхних ребра должны смотреть {uIns} цветом вверх."),
     LEARN_TEXT("LearnStage", "{uIns} цветом вверх: {k} из 4"), LEARN_TEXT("LearnStage", "все четыре ребра смотрят {uIns} цветом вверх")},
    {LEARN_TEXT("LearnStage", "Ставим рёбра верхнего слоя на свои места: второй цвет каждого совпадает с центром боковой грани."),
     LEARN_TEXT("LearnStage", "ребро {n} из 4"), LEARN_TEXT("LearnStage", "все четыре ребра на месте")},
    {LEARN_TEXT("LearnStage", "Ставим углы верхнего слоя на свои места, пока не глядя, как они повёрнуты."),
     LEARN_TEXT("LearnStage", "угол {n} из 4"), LEARN_TEXT("LearnStage", "все четыре угла на месте")},
    {LEARN_TEXT("LearnStage", "Разворачиваем углы верхнего слоя на их местах, пока {uNom} цвет каждого не посмотрит вверх, и "
     "доворачиваем верх: кубик собран."),
     LEARN_TEXT("LearnStage", "угол {n} из 4"), LEARN_TEXT("LearnStage", "все четыре угла на месте")},
};

// The stickers "face.sticker" that each case of each stage looks at, as its detector
// reads them; a search turn looks at the places it is trying to fill.
constexpr const char* kLooks[kStageCount][kMaxCase] = {
    {"2.2 6.8", "3.2 6.6", "5.2 6.4", "4.2 6.2", "2.2 6.8", "3.2 6.6", "5.2 6.4", "4.2 6.2",
     "2.6", "3.6", "5.6", "4.6", "2.4", "3.4", "5.4", "4.4",
     "2.8", "3.8", "5.8", "4.8", "1.2 2.8", "1.6 3.8", "1.4 5.8", "1.8 4.8",
     "6.8 6.6 6.2 6.4"},
    {"2.3 3.1 6.9", "5.3 2.1 6.7", "3.3 4.1 6.3", "4.3 5.1 6.1", "2.3 3.1 6.9", "5.3 2.1 6.7",
     "3.3 4.1 6.3", "4.3 5.1 6.1", "2.3 3.1 6.9", "5.3 2.1 6.7", "3.3 4.1 6.3", "4.3 5.1 6.1",
     "2.9", "5.9", "3.9", "4.9", "3.7", "2.7", "4.7", "5.7",
     "1.1 5.9 2.7", "1.3 2.9 3.7", "1.9 3.9 4.7", "1.7 4.9 5.7",
     "6.9 6.7 6.1 6.3"},
    {"2.2 6.8", "3.2 6.6", "4.2 6.2", "5.2 6.4", "2.2 6.8", "5.2 6.4", "4.2 6.2", "3.2 6.6",
     "3.4 2.6", "2.4 5.6", "5.4 4.6", "4.4 3.6", "6.8 6.6 6.2 6.4"},
    {"2.2 3.2 6.2 6.4", "2.2 5.2 6.2 6.6", "4.2 3.2 6.4 6.8", "4.2 5.2 6.6 6.8", "2.2 4.2 6.4 6.6",
     "3.2 5.2 6.2 6.8", "2.2 3.2 4.2 5.2"},
    {"3.2", "5.2", "4.2", "4.2", "5.2", "5.2"},
    {"5.3 2.1 6.7", "3.3 4.1 6.3", "4.3 5.1 6.1", "5.3 2.1 6.7", "4.3 5.1 6.1"},
    {"3.1", "2.3", "2.1 2.3 3.1 3.3 4.1 4.3 5.1 5.3"},
};

// FindRow then compares the step's formula with the case found, so one row can serve a range of
// cases, each with its own formula.
constexpr int kSame = -1;    // the formula is the case's own code
// Tested in phaseLast only; a row that has it there fits whatever the phase, even the -1 of a step
// whose phase is not known.
constexpr int kAnyPhase = 99;

// One row of the step table. FindRow wants the stage, the case, the formula and the phase to fit,
// and both ranges include their ends. No two rows of a stage fit the same step, so their order
// does not matter now; a row that overlapped another would be hidden by the earlier one.
struct TextRow {
  int stage;
  int caseFirst, caseLast;
  int formula;  // kSame, or a code (0 for none)
  // The solver's phase as it stood before the step was taken, not after.
  int phaseFirst, phaseLast;
  // Only with true does ExplainStep fill {piece}, {at}, {home}, {dway} and {uway}; a row with
  // false must not use these slots, or they would be shown with their braces.
  bool onePiece;  // the case is about the piece in the one place it looked at
  // Both the Russian words and the key of the translation, so changing a letter here parts the
  // text from its translation.
  const char* text;
};

// Shared by rows of stages 0 and 2, so that the translation has one text to carry for them.
constexpr const char* kLookAgainEdge = LEARN_TEXT("LearnStep", "Формула сыграна: снова смотрим на кубик, какое ребро ставить дальше.");
constexpr const char* kLookAgainCorner = LEARN_TEXT("LearnStep", "Формула сыграна: снова смотрим на кубик, какой угол ставить дальше.");

// Rows with kSame tell of a formula chosen for the case found. Rows with case 0 and formula 0 are
// told apart by phase alone: in stage 4, phase 4 says that the second edge is home already, while
// phases 5 and 6 say that a formula has just been played. The codes and phases here must follow
// the solver's numbering: if that changes, steps lose their text or get the wrong one.
constexpr TextRow kTexts[] = {
    // Stage 0: the cross of the bottom face.
    {0, 1, 4, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at}, прямо над своим местом {home}, стоит {piece} {dIns} цветом вверх. Два поворота "
     "боковой грани опускают его на место {dIns} цветом вниз.")},
    {0, 5, 8, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at}, над своим местом {home}, стоит {piece}, но {dIns} цветом {dway}. Поворот верха "
     "уводит его на соседнюю грань справа, если смотреть на грань под ним, оттуда оно опускается в "
     "средний слой и поворотом своей грани встаёт на место {dIns} цветом вниз; ребро креста под соседней "
     "гранью на время уходит и возвращается.")},
    {0, 9, 16, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at}, в среднем слое, стоит {piece} {dIns} цветом {dway}. Боковая грань поднимает его в "
     "верхний слой, верх отводит его в сторону, и грань возвращается; опустить его на место {home} "
     "помогут следующие шаги.")},
    {0, 17, 20, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at} стоит {piece}, но перевёрнутым: {dIns} цветом {dway}. Два поворота боковой грани "
     "поднимают его наверх, поворот верха отводит его в сторону, и грань возвращается вниз; встать "
     "правильно ребру помогут следующие шаги.")},
    {0, 21, 24, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at} стоит {piece} {dIns} цветом вниз, но его место — {home}. Два поворота боковой "
     "грани поднимают его наверх, поворот верха отводит его в сторону, и грань возвращается; оттуда "
     "следующие шаги поставят ребро на своё место.")},
    {0, 25, 25, kSame, 0, kAnyPhase, false,
     LEARN_TEXT("LearnStep", "Поворачиваем верх, пока нужное ребро не встанет над своим местом; если крест уже собран, верх "
     "сделает полный оборот и вернётся.")},
    {0, 0, 0, 0, 1, 24, false, kLookAgainEdge},
    {0, 0, 0, 0, 25, 27, false, LEARN_TEXT("LearnStep", "После поворота верха нашлось ребро, которое можно ставить: снова смотрим на кубик.")},
    {0, 0, 0, 0, 28, 28, false, LEARN_TEXT("LearnStep", "Этап закончен: крест на нижней грани собран.")},

    // Stage 1: the corners of the bottom layer.
    {1, 1, 4, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at}, над своим местом {home}, стоит {piece} {dIns} цветом {dway}. Боковая грань "
     "опускается, поворот верха подводит угол к его месту, и грань возвращается вместе с ним: он встаёт "
     "на место {dIns} цветом вниз; нижний слой на время разберётся и вернётся.")},
    {1, 5, 8, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at}, над своим местом {home}, стоит {piece} {dIns} цветом {dway}. Три поворота — "
     "боковая грань, верх и та же грань обратно — ставят его на место {dIns} цветом вниз; нижний слой "
     "на время разберётся и вернётся.")},
    {1, 9, 12, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at}, над своим местом {home}, стоит {piece} {dIns} цветом вверх. Восемь поворотов "
     "сначала разворачивают его в верхнем слое, потом ставят на место {dIns} цветом вниз; нижний слой "
     "на время разберётся и вернётся.")},
    {1, 13, 20, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at}, в нижнем слое, стоит {piece}, повёрнутый {dIns} цветом {dway}. Три поворота "
     "поднимают его в верхний слой, откуда следующие шаги поставят его на место {home} как надо.")},
    {1, 21, 24, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at} стоит {piece} {dIns} цветом вниз, но его место — {home}. Три поворота поднимают "
     "его в верхний слой, откуда следующие шаги поставят его на своё место.")},
    {1, 25, 25, kSame, 0, kAnyPhase, false,
     LEARN_TEXT("LearnStep", "Поворачиваем верх, пока нужный угол не встанет над своим местом; если углы уже на местах, верх "
     "сделает полный оборот и вернётся.")},
    {1, 0, 0, 0, 1, 24, false, kLookAgainCorner},
    {1, 0, 0, 0, 25, 27, false, LEARN_TEXT("LearnStep", "После поворота верха нашёлся угол, который можно ставить: снова смотрим на кубик.")},
    {1, 0, 0, 0, 28, 28, false, LEARN_TEXT("LearnStep", "Этап закончен: нижний слой собран.")},

    // Stage 2: the middle layer.
    {2, 1, 4, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at} стоит {piece}, и его боковой цвет совпадает с центром под ним. Его место — {home}, "
     "слева от этого центра, если смотреть на эту грань. Восемь поворотов опускают ребро туда; угол "
     "нижнего слоя на время уйдёт и вернётся.")},
    {2, 5, 8, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at} стоит {piece}, и его боковой цвет совпадает с центром под ним. Его место — {home}, "
     "справа от этого центра, если смотреть на эту грань. Восемь поворотов опускают ребро туда; угол "
     "нижнего слоя на время уйдёт и вернётся.")},
    {2, 1, 8, 0, 9, 11, true,
     LEARN_TEXT("LearnStep", "Поворот верха вывел {piece} на место {at}, над центром его цвета: следующий шаг опустит его на "
     "место {home}.")},
    {2, 9, 12, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "Сверху нет ребра, которое можно сразу опустить, а на месте {at} стоит {piece}, и стоит не так, "
     "как надо. Восемь поворотов ставят туда ребро с верха и выталкивают это ребро в верхний слой, "
     "откуда его опустят следующие шаги.")},
    {2, 13, 13, kSame, 0, kAnyPhase, false,
     LEARN_TEXT("LearnStep", "Поворачиваем верх, пока одно из верхних рёбер не встанет над центром своего цвета.")},
    {2, 0, 0, 0, 1, 8, false, kLookAgainEdge},
    {2, 0, 0, 0, 12, 12, false, LEARN_TEXT("LearnStep", "Все рёбра среднего слоя стоят на своих местах.")},
    {2, 0, 0, 0, 13, 16, false, kLookAgainEdge},
    {2, 0, 0, 0, 17, 17, false, LEARN_TEXT("LearnStep", "Этап закончен: средний слой собран.")},

    // Stage 3: the cross of the top face.
    {3, 1, 4, kSame, 0, kAnyPhase, false,
     LEARN_TEXT("LearnStep", "Наверху {uIns} цветом вверх смотрят два соседних ребра, уголком. Шесть поворотов переворачивают "
     "два других, и крест на верхней грани собран; нижние слои на время разберутся и вернутся.")},
    {3, 5, 6, kSame, 0, kAnyPhase, false,
     LEARN_TEXT("LearnStep", "Наверху {uIns} цветом вверх смотрят два противоположных ребра, линией. Шесть поворотов "
     "переворачивают два других, и крест на верхней грани собран; нижние слои на время разберутся и "
     "вернутся.")},
    {3, 7, 7, kSame, 0, kAnyPhase, false,
     LEARN_TEXT("LearnStep", "Ни одно верхнее ребро не смотрит {uIns} цветом вверх. Двенадцать поворотов — две формулы подряд — "
     "переворачивают все четыре, и крест на верхней грани собран.")},
    {3, 0, 0, 0, 0, 0, false, LEARN_TEXT("LearnStep", "Крест на верхней грани уже есть: переворачивать нечего.")},
    {3, 0, 0, 0, 1, 7, false, LEARN_TEXT("LearnStep", "Формула сыграна: крест на верхней грани собран.")},
    {3, 0, 0, 0, 8, 8, false, LEARN_TEXT("LearnStep", "Этап закончен: крест на верхней грани собран.")},

    // Stage 4: the edges of the top layer in their places.
    {4, 1, 2, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at} стоит {piece}, а его место — {home}. Девять поворотов переставляют рёбра верхнего "
     "слоя, и оно встаёт на своё место; нижние слои на время разберутся и вернутся.")},
    {4, 3, 3, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at}, напротив своего места {home}, стоит {piece}. Двадцать семь поворотов — одна "
     "перестановка с тремя разными гранями — ставят его на своё место; нижние слои на время разберутся и "
     "вернутся.")},
    {4, 4, 4, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at} стоит {piece}, а его место — {home}. Девять поворотов переставляют рёбра верхнего "
     "слоя, и оно встаёт на своё место; нижние слои на время разберутся и вернутся.")},
    {4, 5, 5, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at}, напротив своего места {home}, стоит {piece}. Двадцать семь поворотов — одна "
     "перестановка с тремя разными гранями — ставят его на своё место; нижние слои на время разберутся и "
     "вернутся.")},
    {4, 6, 6, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at} стоит {piece}, а его место — {home}. Девять поворотов меняют местами два последних "
     "ребра, и все рёбра верхнего слоя встают на свои места; нижние слои на время разберутся и вернутся.")},
    {4, 0, 0, 0, 0, 0, false, LEARN_TEXT("LearnStep", "Первое ребро верхнего слоя уже на своём месте.")},
    {4, 0, 0, 0, 1, 3, false, LEARN_TEXT("LearnStep", "Формула сыграна: смотрим на следующее ребро.")},
    {4, 0, 0, 0, 4, 4, false, LEARN_TEXT("LearnStep", "Второе ребро верхнего слоя тоже уже на своём месте.")},
    {4, 0, 0, 0, 5, 6, false, LEARN_TEXT("LearnStep", "Формула сыграна: смотрим на последние рёбра.")},
    {4, 0, 0, 0, 7, 7, false, LEARN_TEXT("LearnStep", "Последние рёбра верхнего слоя уже на своих местах.")},
    {4, 0, 0, 0, 8, 8, false, LEARN_TEXT("LearnStep", "Этап закончен: рёбра верхнего слоя на своих местах.")},

    // Stage 5: the corners of the top layer in their places.
    {5, 1, 5, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at} стоит {piece}, а его место — {home}. Восемь поворотов переставляют три угла "
     "верхнего слоя по кругу, и он встаёт на своё место, пусть пока и повёрнутым; нижние слои на время "
     "разберутся и вернутся.")},
    {5, 0, 0, 0, 0, 0, false, LEARN_TEXT("LearnStep", "Первый угол верхнего слоя уже на своём месте.")},
    {5, 0, 0, 0, 1, 3, false, LEARN_TEXT("LearnStep", "Формула сыграна: смотрим на следующий угол.")},
    {5, 0, 0, 0, 4, 4, false, LEARN_TEXT("LearnStep", "Второй угол верхнего слоя тоже уже на своём месте, а с ним и остальные.")},
    {5, 0, 0, 0, 5, 6, false, LEARN_TEXT("LearnStep", "Формула сыграна: углы верхнего слоя на своих местах.")},
    {5, 0, 0, 0, 7, 7, false, LEARN_TEXT("LearnStep", "Этап закончен: углы верхнего слоя на своих местах.")},

    // Stage 6: the corners of the top layer turned, then the top aligned.
    {6, 1, 2, kSame, 0, kAnyPhase, true,
     LEARN_TEXT("LearnStep", "На месте {at} стоит {piece}, повёрнутый {uIns} цветом {uway}. Восемь поворотов разворачивают его на "
     "месте; нижние слои разберутся и вернутся, когда будут развёрнуты все углы.")},
    {6, 0, 0, 0, 0, 12, false, LEARN_TEXT("LearnStep", "Угол на месте верх-перед-право уже смотрит {uIns} цветом вверх.")},
    {6, 0, 0, 3, 1, 11, false,
     LEARN_TEXT("LearnStep", "Поворачиваем верх: на место верх-перед-право, где углы разворачивают, приходит следующий угол.")},
    {6, 0, 0, 3, 13, 17, false, LEARN_TEXT("LearnStep", "Поворачиваем верх, пока верхний слой не встанет вровень с остальными.")},
    {6, 3, 3, 0, 13, 17, false, LEARN_TEXT("LearnStep", "Верхний слой стоит вровень с остальными: кубик собран.")},
    {6, 0, 0, 0, 18, 18, false, LEARN_TEXT("LearnStep", "Этап закончен: кубик собран.")},
};
// clang-format on

const TextRow* FindRow(int stage, int caseFound, int formula, int phase) {
  // A linear search that returns the first row to fit. The pointer is into the constant table, so
  // it stays good for the whole run.
  for (const TextRow& row : kTexts) {
    if (row.stage != stage || caseFound < row.caseFirst || caseFound > row.caseLast) continue;
    // Case 3 of stage 2 with formula 3 takes its kSame row. The same case with formula 0 at phase
    // 10 passes that row by and lands on the one about the turn of the top that brought the edge
    // over its centre.
    if ((row.formula == kSame ? caseFound : row.formula) != formula) continue;
    // Bounded rows start at phase 0 or later, so an unknown phase of -1 fits none of them.
    if (row.phaseLast != kAnyPhase && (phase < row.phaseFirst || phase > row.phaseLast)) continue;
    return &row;
  }
  // ExplainStep then leaves the text empty, and StepTemplate hands the null on.
  return nullptr;
}

// The face must be 1..6, which is not checked here. Faces are counted from 1 in these tables but
// from 0 in GetCubieColor, hence the minus one.
int CentreColour(const CCube& cube, int face) {
  const Place c = kCentres[face];
  return cube.GetCubieColor(c.x, c.y, c.z, face - 1);
}

// The face has to be one that the piece at s shows. Callers take it from PlaceFaces, or pass 6 for
// places of the top layer.
int Colour(const CCube& cube, const Place& s, int face) {
  return cube.GetCubieColor(s.x, s.y, s.z, face - 1);
}

// Guards each use of a code as an index into kColours.
bool ValidColour(int code) {
  return code >= 0 && code < 6;
}

// The slot whose centres carry the colours of the piece now at s.
Place HomeOf(const CCube& cube, const Place& s) {
  // The piece is known by its set of colours alone, so the answer does not depend on how it is
  // turned.
  const std::vector<int> colours = PieceColours(cube, s);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) {
        const Place home{x, y, z};
        // Comparing the sizes first keeps corners, edges and centres apart, and HomeColours is
        // asked only about slots of the same kind.
        if (PlaceFaces(home).size() == colours.size() && HomeColours(cube, home) == colours) return home;
      }
  // No slot has these colours on its centres: the piece is then taken to be at home where it
  // stands, so the caller always has a place to name.
  return s;
}

// The translator's text, or the text itself without a translator.
std::string Say(TextTranslator tr, const char* context, const char* text) {
  // The translator is given the template with its slots still in it; filling them is left to the
  // caller.
  return tr == nullptr ? std::string(text) : tr(context, text);
}

// Each face name is translated by itself and joined with a hyphen, in the order PlaceFaces gives
// the faces. A corner gets three names, an edge two.
std::string SlotPlace(const Place& s, TextTranslator tr) {
  std::string place;
  for (const int f : PlaceFaces(s)) {
    if (!place.empty()) place += '-';
    place += Say(tr, "LearnPlace", kFaces[f].place);
  }
  return place;
}

void Replace(std::string& text, std::string_view slot, const std::string& value) {
  // The search goes on behind the inserted value, so a value that held the slot's own text would
  // not be replaced again without end. A text without the slot is left as it was.
  for (std::size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size())) {
    text.replace(at, slot.size(), value);
  }
}

// "бело-синее ребро": the colours in code order, all but the last as the first parts of
// a compound.
std::string PieceName(const CCube& cube, const Place& s, TextTranslator tr) {
  // PieceColours lists the colours in code order, so a piece keeps one name wherever it stands and
  // however it is turned.
  const std::vector<int> colours = PieceColours(cube, s);
  // A slot with fewer than two colours is no edge or corner, and a code outside 0..5 has no words
  // in kColours. Both get the general word instead of a compound.
  if (colours.size() < 2 || !std::all_of(colours.begin(), colours.end(), ValidColour)) {
    return Say(tr, "LearnColour", LEARN_TEXT("LearnColour", "кубик"));
  }
  // The numbered slots let a translation put the colours in another order or join them in another
  // way.
  std::string name = colours.size() == 2
                         ? Say(tr, "LearnColour", LEARN_TEXT("LearnColour", "{1}-{2} ребро"))
                         : Say(tr, "LearnColour", LEARN_TEXT("LearnColour", "{1}-{2}-{3} угол"));
  const std::string slots[3] = {"{1}", "{2}", "{3}"};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const ColourWords& words = kColours[colours[i]];
    // The last colour agrees with its noun: neuter for the edge, masculine for the corner. Codes 0
    // and 1 give "бело-синее ребро"; codes 0, 1 and 4 give "бело-сине-красный угол".
    const char* form = i + 1 < colours.size() ? words.prefix : colours.size() == 2 ? words.neuter : words.nom;
    Replace(name, slots[i], Say(tr, "LearnColour", form));
  }
  return name;
}

// Where the sticker of `colour` on the piece at s looks: "вверх"; empty if it has none.
std::string Way(const CCube& cube, const Place& s, int colour, TextTranslator tr) {
  // The colours of a piece differ on an ordinary cube, so at most one face matches; were there
  // two, the first in PlaceFaces' order would be named.
  for (const int f : PlaceFaces(s)) {
    if (Colour(cube, s, f) == colour) return Say(tr, "LearnPlace", kFaces[f].way);
  }
  return "";
}

// Turns a string of kLooks into slots. Several stickers of one piece come down to one slot, and
// ExplainStep relies on this to tell a case about a single piece from a search over several.
std::vector<Place> LookedAt(int stage, int caseFound) {
  std::vector<Place> slots;
  // Cases are counted from 1. Case 0, a step for which no case was found, gives an empty list
  // here, and so no focus.
  if (stage < 0 || stage >= kStageCount || caseFound < 1 || caseFound > kMaxCase) return slots;
  const char* looks = kLooks[stage][caseFound - 1];
  // The stage has fewer cases than the table is wide: stage 3 has seven, so its case 8 would end
  // here.
  if (looks == nullptr) return slots;
  // Each sticker takes three characters, face, dot and number, and a space parts it from the next.
  // For "2.2 6.8" the first round reads face 2, sticker 2 and drops four characters; the second
  // reads face 6, sticker 8.
  for (std::string_view rest = looks; rest.size() >= 3;) {
    const CCube::Slot sticker = CCube::StickerSlot(rest[0] - '0', rest[2] - '0');
    const Place s{sticker.x, sticker.y, sticker.z};
    // Slots stay in the order in which their first stickers are named.
    if (std::find(slots.begin(), slots.end(), s) == slots.end()) {
      slots.push_back(s);
    }
    // The last sticker has no space after it. Three characters are left then, and remove_prefix
    // must not be asked for more than there are.
    rest.remove_prefix(std::min<std::size_t>(rest.size(), 4));
  }
  return slots;
}

// Whether the piece at s counts as done for the stage: in place and turned right, or
// for the last cross only turned with the top colour up, for the last corners only in
// place.
bool PieceDone(const CCube& cube, const Place& s, int stage) {
  // The places of stage 3 are edges of the top layer, so face 6 is always one of theirs. The side
  // colour is left for stage 4, which looks at the same four places.
  if (stage == 3) return Colour(cube, s, 6) == CentreColour(cube, 6);
  // Equal colours mean the right slot whatever the twist. Stage 6 looks at the same corners and
  // asks for every sticker to be right.
  if (stage == 5) return PieceColours(cube, s) == HomeColours(cube, s);
  // For the other stages one sticker that differs from the centre of its face is enough: a piece
  // in its own slot but turned wrong is not done.
  for (const int f : PlaceFaces(s)) {
    if (Colour(cube, s, f) != CentreColour(cube, f)) return false;
  }
  return true;
}

// The four places each stage fills.
constexpr Place kStagePieces[kStageCount][4] = {
    {{1, 0, 2}, {2, 0, 1}, {1, 0, 0}, {0, 0, 1}}, {{2, 0, 2}, {0, 0, 2}, {2, 0, 0}, {0, 0, 0}},
    {{2, 1, 2}, {0, 1, 2}, {2, 1, 0}, {0, 1, 0}}, {{1, 2, 2}, {2, 2, 1}, {1, 2, 0}, {0, 2, 1}},
    {{1, 2, 2}, {2, 2, 1}, {1, 2, 0}, {0, 2, 1}}, {{2, 2, 2}, {0, 2, 2}, {2, 2, 0}, {0, 2, 0}},
    {{2, 2, 2}, {0, 2, 2}, {2, 2, 0}, {0, 2, 0}},
};

// The slots every template may use that depend only on the centres.
void FillCentres(std::string& text, const CCube& cube, TextTranslator tr) {
  // The colours are read from the centres and not fixed in the words, so the texts hold for a cube
  // held with any face down.
  const int down = CentreColour(cube, 1);
  const int up = CentreColour(cube, 6);
  // Centres with codes outside 0..5 have no word forms; their slots then stay in the text as they
  // are.
  if (ValidColour(down)) {
    Replace(text, "{dIns}", Say(tr, "LearnColour", kColours[down].ins));
    Replace(text, "{dGen}", Say(tr, "LearnColour", kColours[down].gen));
  }
  if (ValidColour(up)) {
    Replace(text, "{uIns}", Say(tr, "LearnColour", kColours[up].ins));
    Replace(text, "{uGen}", Say(tr, "LearnColour", kColours[up].gen));
    Replace(text, "{uNom}", Say(tr, "LearnColour", kColours[up].nom));
  }
}

// The cube must be as it was before the step's moves, since the places, colours and counts are all
// read from it. The result is built up in order, goal, progress, focus, then text, so a step
// without a row still has the first three.
StepExplanation ExplainStep(const CCube& before, const PlanStep& step, int phase, TextTranslator tr) {
  StepExplanation out;
  const int stage = step.stage;
  if (stage < 0 || stage >= kStageCount) return out;

  // Translating comes first and filling second: a translation is found by the whole template, and
  // a text that already had its colour words in it would match none.
  out.goal = Say(tr, "LearnStage", kStageWords[stage].goal);
  FillCentres(out.goal, before, tr);

  int done = 0;
  // Counted afresh from the cube at each step, so the number may fall as well as rise while a
  // formula takes finished pieces out for a time.
  for (const Place& s : kStagePieces[stage]) done += PieceDone(before, s, stage) ? 1 : 0;
  out.progress =
      Say(tr, "LearnStage", done < 4 ? kStageWords[stage].progressOpen : kStageWords[stage].progressDone);
  // With two pieces done, {n} becomes 3, the piece now being worked on, and {k} becomes 2. A
  // template uses the one it needs, and replacing the other does nothing.
  Replace(out.progress, "{n}", std::to_string(done + 1));
  Replace(out.progress, "{k}", std::to_string(done));
  // Needed for stage 3, whose progress names the colour of the top.
  FillCentres(out.progress, before, tr);

  // The focus keeps all the slots the case looks at, also when there are several and no single
  // piece can be named.
  const std::vector<Place> looked = LookedAt(stage, step.caseFound);
  out.focus = looked;

  const TextRow* row = FindRow(stage, step.caseFound, step.formula, phase);
  if (row == nullptr) return out;
  out.text = Say(tr, "LearnStep", row->text);
  // Both conditions are needed: the row says that its words are about one piece, and the list
  // shows that there is just one slot to take it from. Otherwise at and piece stay unset.
  if (row->onePiece && looked.size() == 1) {
    const Place at = looked.front();
    const Place home = HomeOf(before, at);
    out.at = at;
    // The piece is identified by its home slot, which does not change as face turns carry the
    // piece about; at is where it stands now.
    out.piece = home;
    Replace(out.text, "{piece}", PieceName(before, at, tr));
    Replace(out.text, "{at}", SlotPlace(at, tr));
    Replace(out.text, "{home}", SlotPlace(home, tr));
    // {dway} follows the colour of the bottom centre and {uway} that of the top centre. A piece
    // without that colour gives an empty word.
    Replace(out.text, "{dway}", Way(before, at, CentreColour(before, 1), tr));
    Replace(out.text, "{uway}", Way(before, at, CentreColour(before, 6), tr));
  }
  FillCentres(out.text, before, tr);
  return out;
}

// The explanations of the first `count` steps: the solver is run again beside the
// plan, for the phase each step was taken at.
std::vector<StepExplanation> ExplainFirst(const SolutionPlan& plan, std::size_t count, TextTranslator tr) {
  // One pass over the plan with two cubes: one follows the plan's own moves and supplies the
  // places and colours, the other belongs to the solver and supplies the phase. Both begin at the
  // plan's start and go forward one step in each round.
  std::vector<StepExplanation> out;
  CCube cube = plan.start;
  CCube solverCube = plan.start;
  // The solver works on solverCube through the pointer, so its moves have to be played on that
  // very cube, and the cube must live as long as the solver.
  CSolver solver(&solverCube);
  for (std::size_t i = 0; i < count && i < plan.steps.size(); ++i) {
    const PlanStep& step = plan.steps[i];
    // The phase is read before NextStep, which moves the solver on to the next one. If the solver
    // is at another stage than the plan's step, its phase would mean something else there, so -1
    // is passed and only rows without phase bounds can fit.
    const int phase = solver.Stage() == step.stage ? solver.Phase() : -1;
    out.push_back(ExplainStep(cube, step, phase, tr));
    // The solver hands out the moves and does not play them itself here: without this call its
    // cube would stay as it was, and the following step would be chosen for the wrong arrangement.
    PlayMoves(solverCube, solver.NextStep());
    // Played only after the explanation is made, which needs the cube from before the step.
    PlayMoves(cube, step.moves);
  }
  return out;
}

}  // namespace

StepExplanation Explain(const SolutionPlan& plan, std::size_t step, TextTranslator tr) {
  // A step past the end, or an empty plan, gives an empty explanation. It also makes sure that the
  // list below has at least one entry for back().
  if (step >= plan.steps.size()) return StepExplanation();
  // The phase is known only by replaying, so the work grows with the step's number. For every step
  // use ExplainPlan, which does it in one pass: asking for ten steps one by one explains 55.
  return ExplainFirst(plan, step + 1, tr).back();
}

std::vector<StepExplanation> ExplainPlan(const SolutionPlan& plan, TextTranslator tr) {
  return ExplainFirst(plan, plan.steps.size(), tr);
}

std::string MoveInWords(const Move& move, TextTranslator tr) {
  // A face outside 1..6 has no words in kFaces, so only the short notation is given.
  if (move.face < 1 || move.face > 6) return MoveLetterText(move);
  std::string words =
      Say(tr, "LearnMove",
          move.dir ? LEARN_TEXT("LearnMove", "{move} — {face} по часовой стрелке, если смотреть на неё")
                   : LEARN_TEXT("LearnMove", "{move} — {face} против часовой стрелки, если смотреть на неё"));
  // The face's name is translated apart from the sentence and then put into it. A move of face 3
  // with dir set gives "правая грань" turning clockwise.
  Replace(words, "{face}", Say(tr, "LearnMove", kFaces[move.face].turned));
  Replace(words, "{move}", MoveLetterText(move));
  return words;
}

// The bare Russian template with its slots unfilled, found just as ExplainStep finds it; null when
// no row fits.
const char* StepTemplate(int stage, int caseFound, int formula, int phase) {
  const TextRow* row = FindRow(stage, caseFound, formula, phase);
  return row == nullptr ? nullptr : row->text;
}

// Collects the texts that this code passes to a translator, each with the context it is looked up
// in. It is put together by hand from the tables and a few loose strings, so a new text spoken
// elsewhere must be added here too. Texts that serve several stages or rows come more than once.
std::vector<LearnText> LearnTexts() {
  std::vector<LearnText> texts;
  for (const ColourWords& c : kColours) {
    for (const char* form : {c.nom, c.gen, c.ins, c.prefix, c.neuter}) texts.push_back({"LearnColour", form});
  }
  // These repeat the strings of PieceName and must stay the same letter for letter, since the text
  // is the key.
  for (const char* name : {LEARN_TEXT("LearnColour", "кубик"), LEARN_TEXT("LearnColour", "{1}-{2} ребро"),
                           LEARN_TEXT("LearnColour", "{1}-{2}-{3} угол")}) {
    texts.push_back({"LearnColour", name});
  }
  // Starts at 1 to leave out the filler row, whose words are empty.
  for (int f = 1; f <= 6; ++f) {
    texts.push_back({"LearnPlace", kFaces[f].place});
    texts.push_back({"LearnPlace", kFaces[f].way});
    texts.push_back({"LearnMove", kFaces[f].turned});
  }
  // The same two sentences as in MoveInWords; a change to one place has to be made in the other.
  for (const char* move :
       {LEARN_TEXT("LearnMove", "{move} — {face} по часовой стрелке, если смотреть на неё"),
        LEARN_TEXT("LearnMove", "{move} — {face} против часовой стрелки, если смотреть на неё")}) {
    texts.push_back({"LearnMove", move});
  }
  for (const StageWords& w : kStageWords) {
    for (const char* text : {w.goal, w.progressOpen, w.progressDone}) texts.push_back({"LearnStage", text});
  }
  for (const TextRow& row : kTexts) texts.push_back({"LearnStep", row.text});
  return texts;
}

namespace learn {

// The leading colons matter: inside learn the plain name would mean this very function, and it
// would call itself without end. The wrappers below that share a name with a function above are
// written so for the same reason.
std::string Say(TextTranslator tr, const char* context, const char* text) {
  return ::Say(tr, context, text);
}

void Replace(std::string& text, std::string_view slot, const std::string& value) {
  ::Replace(text, slot, value);
}

std::string ColourWord(int colour, ColourForm form, TextTranslator tr) {
  // A code outside 0..5 gives a question mark, not run through the translator, where PieceName
  // falls back to a general word.
  if (!ValidColour(colour)) return "?";
  const ColourWords& w = kColours[colour];
  const char* text = form == ColourForm::kNom    ? w.nom
                     : form == ColourForm::kGen  ? w.gen
                     : form == ColourForm::kIns  ? w.ins
                     : form == ColourForm::kPrefix ? w.prefix
                                                   : w.neuter;
  return ::Say(tr, "LearnColour", text);
}

std::string FaceWord(int face, FaceForm form, TextTranslator tr) {
  if (face < 1 || face > 6) return "?";
  const FaceWords& w = kFaces[face];
  // The turned form has its own return because its context is LearnMove; asked for in LearnPlace,
  // it would be looked up under the wrong key.
  if (form == FaceForm::kTurned) return ::Say(tr, "LearnMove", w.turned);
  return ::Say(tr, "LearnPlace", form == FaceForm::kPlace ? w.place : w.way);
}

std::string PieceWords(const CCube& cube, const Place& place, TextTranslator tr) {
  return PieceName(cube, place, tr);
}

int CentreColour(const CCube& cube, int face) {
  return ::CentreColour(cube, face);
}

Place HomeOfPiece(const CCube& cube, const Place& place) {
  return ::HomeOf(cube, place);
}

}  // namespace learn

namespace learn {

// Four places in a constant table, which the caller does not own. Outside 0..6 the pointer is
// null, so it must be checked before it is indexed.
const Place* StagePieces(int stage) {
  return stage >= 0 && stage < kStageCount ? kStagePieces[stage] : nullptr;
}

// The stage chooses the test, not the place: the same top corner may be done for stage 5, being in
// its slot, and not yet for stage 6, if it is twisted.
bool StagePieceDone(const CCube& cube, const Place& place, int stage) {
  return ::PieceDone(cube, place, stage);
}

// The places come in the order of the stage's table, not in the order in which they were filled;
// the list is empty for a stage outside 0..6.
std::vector<Place> StageDonePieces(const CCube& cube, int stage) {
  std::vector<Place> done;
  if (stage < 0 || stage >= kStageCount) return done;
  for (int i = 0; i < 4; ++i) {
    // The stage was checked above, so the pointer is not null here.
    const Place p = StagePieces(stage)[i];
    if (StagePieceDone(cube, p, stage)) done.push_back(p);
  }
  return done;
}

// From 0 to 4, and 0 for a stage outside the table.
int StageDoneCount(const CCube& cube, int stage) {
  return static_cast<int>(StageDonePieces(cube, stage).size());
}

// Adds up the stages before the given one and leaves that stage itself out: with the two lower
// stages complete, stage 2 gets 8. Stages 3 and 4 look at the same edges, and 5 and 6 at the same
// corners, so one piece can count twice.
int EarlierDoneCount(const CCube& cube, int stage) {
  int done = 0;
  for (int s = 0; s < stage && s < kStageCount; ++s) done += StageDoneCount(cube, s);
  return done;
}

// Each face is compared with its own middle sticker, number 5, so it does not matter how the whole
// cube is held or which colour is on which face.
bool Assembled(const CCube& cube) {
  for (int face = 1; face <= 6; ++face)
    for (int k = 1; k <= 9; ++k)
      if (cube.GetSticker(face, k) != cube.GetSticker(face, 5)) return false;
  return true;
}

// The same goal words that ExplainStep gives, but for a stage and a cube alone, with no plan or
// step needed. A stage outside 0..6 gives an empty text.
std::string StageGoal(const CCube& cube, int stage, TextTranslator tr) {
  if (stage < 0 || stage >= kStageCount) return "";
  std::string goal = ::Say(tr, "LearnStage", kStageWords[stage].goal);
  FillCentres(goal, cube, tr);
  return goal;
}

}  // namespace learn
