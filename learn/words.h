#pragma once

// The word pieces the explanations are made of, for the lesson to build on: colours,
// pieces, places and faces in the learner's language.

#include <string>
#include <vector>
#include <string_view>

#include "learn/explain.h"
#include "learn/place.h"
#include "model/cube.h"

namespace learn {

enum class ColourForm { kNom, kGen, kIns, kPrefix, kNeuter };
enum class FaceForm { kPlace, kWay, kTurned };

// The translator's text, or the text itself without a translator.
std::string Say(TextTranslator tr, const char* context, const char* text);
// Every occurrence of slot in text replaced by value.
void Replace(std::string& text, std::string_view slot, const std::string& value);
// "белым" for colour 0 in kIns; "?" for a code outside 0..5.
std::string ColourWord(int colour, ColourForm form, TextTranslator tr);
// "верх" (kPlace), "вверх" (kWay), "верхняя грань" (kTurned) for face 6.
std::string FaceWord(int face, FaceForm form, TextTranslator tr);
// "бело-синее ребро": the piece standing at place, by its colours.
std::string PieceWords(const CCube& cube, const Place& place, TextTranslator tr);
// The colour of the centre of face 1..6.
int CentreColour(const CCube& cube, int face);
// The place whose centres carry the colours of the piece now at place.
Place HomeOfPiece(const CCube& cube, const Place& place);

}  // namespace learn

namespace learn {

// The four places stage 0..6 fills, and whether the piece at place counts as done in
// that stage (in place and turned right; for the last cross only turned with the top
// colour up; for the last corners only in place).
const Place* StagePieces(int stage);
bool StagePieceDone(const CCube& cube, const Place& place, int stage);
// The stage's pieces that are done, in the order of StagePieces.
std::vector<Place> StageDonePieces(const CCube& cube, int stage);
// How many of them: 0..4.
int StageDoneCount(const CCube& cube, int stage);
// The pieces of every stage before `stage` that are done: 0..4 a stage.
int EarlierDoneCount(const CCube& cube, int stage);
// Every face of one colour.
bool Assembled(const CCube& cube);
// The stage's goal in one sentence, its colours read from the centres.
std::string StageGoal(const CCube& cube, int stage, TextTranslator tr);

}  // namespace learn
