// The kept guide's file: what the program writes it reads back whole, and any other
// text (damaged, cut short, another program's) gives nothing.
#include "run/kept_guide.h"

#include <gtest/gtest.h>

#include <string>

#include "run/cube_file.h"

namespace {

// Builds two sample guides, one per mode, and passes them through KeptGuideText and
// ParseKeptGuide. One test expects an equal guide back, one pins the exact text of the follow
// form, and the others cut or alter written text and expect std::nullopt. The refusal cases start
// from text the writer has just produced, so a change to the written form reaches them too. The
// samples and the literal pieces searched for in them must therefore change together.
CCube Turned(std::initializer_list<Move> moves) {
  CCube cube;
  for (const Move& m : moves) cube.TurnFace(m.face, m.dir);
  return cube;
}

KeptGuide Learning() {
  KeptGuide guide;
  guide.mode = KeptGuide::Mode::kLearn;
  guide.start = Turned({{3, true}, {6, false}});
  // Guides are compared whole, so this field must hold what the parser gives back for a learn
  // guide: the start cube.
  guide.repainted = guide.start;
  guide.marker = 17;
  return guide;
}

KeptGuide Following() {
  KeptGuide guide;
  guide.mode = KeptGuide::Mode::kFollow;
  guide.start = Turned({{2, true}, {1, false}, {5, true}});
  guide.phase = KeptGuide::Phase::kCheck;
  guide.made = {{3, true}, {6, false}, {1, true}, {4, false}};
  // Each number counts the turns made before that repaint: two came after the first turn and one
  // after the third. Equal numbers are allowed, but the list may not descend or pass the four
  // turns in made.
  guide.repaints = {1, 1, 3};
  guide.repainted = Turned({{4, true}});
  return guide;
}

TEST(KeptGuide, ReadsBackWhatItWrites) {
  // The emptiest follow guide: with no turns and no repaints both lists are written empty and must
  // still read back as empty.
  KeptGuide noTurns = Following();
  noTurns.phase = KeptGuide::Phase::kHold;
  noTurns.made.clear();
  noTurns.repaints.clear();
  noTurns.repainted = noTurns.start;
  for (const KeptGuide& guide : {Learning(), Following(), noTurns}) {
    const std::string text = KeptGuideText(guide);
    EXPECT_EQ(ParseKeptGuide(text), guide) << text;
    // Without the final line break too.
    EXPECT_EQ(ParseKeptGuide(text.substr(0, text.size() - 1)), guide) << text;
  }
  for (const KeptGuide::Phase phase : {KeptGuide::Phase::kHold, KeptGuide::Phase::kTurn,
                                       KeptGuide::Phase::kCheck, KeptGuide::Phase::kDone}) {
    KeptGuide guide = Following();
    guide.phase = phase;
    EXPECT_EQ(ParseKeptGuide(KeptGuideText(guide)), guide);
  }
}

TEST(KeptGuide, TheFormAsWritten) {
  const std::string start = CubeFileText(Following().start);
  // A turn with dir false carries a prime, so {6, false} is written 6'.
  EXPECT_EQ(KeptGuideText(Following()), "mirvalda guide 1\nmode follow\nstart " + start +
                                            "\nphase check\nmade 3 6' 1 4'\nrepaints 1 1 3\nrepainted " +
                                            CubeFileText(Following().repainted) + "\nend\n");
}

// A file cut short anywhere is refused: every part of a whole one but the whole.
TEST(KeptGuide, CutShortAnywhere) {
  for (const KeptGuide& guide : {Learning(), Following()}) {
    const std::string text = KeptGuideText(guide);
    // Stops two characters short of the full length, because text lacking only its final line
    // break is accepted by the round trip test. For 100 characters the sizes run from 0 to 98.
    for (std::size_t size = 0; size + 1 < text.size(); ++size)
      EXPECT_EQ(ParseKeptGuide(text.substr(0, size)), std::nullopt) << text.substr(0, size);
  }
}

TEST(KeptGuide, AnyOtherTextGivesNothing) {
  const std::string learn = KeptGuideText(Learning());
  const std::string follow = KeptGuideText(Following());
  // Replaces the first `what` in text.
  const auto with = [](std::string text, const std::string& what, const std::string& by) {
    // Only the first match changes, so the CR LF case alters a single line break. The check prints
    // a piece that is no longer in the text.
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return text.replace(at, what.size(), by);
  };
  // The binary case gives its length, 3 + 8 = 11, because a plain literal would end at its leading
  // zero byte. "repaints 5" fails against four turns made.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"binary", std::string("\x00\xff\x01mirvalda", 11)},
      {"a newer form", with(learn, "guide 1", "guide 2")},
      {"another mode", with(learn, "mode learn", "mode teach")},
      {"a cube digit 6", with(learn, "start 0", "start 6")},
      {"a cube too long", with(learn, "\nmarker", "0\nmarker")},
      {"a negative marker", with(learn, "marker 17", "marker -1")},
      {"a marker in words", with(learn, "marker 17", "marker x")},
      {"two markers", with(learn, "marker 17", "marker 1 7")},
      {"a huge marker", with(learn, "marker 17", "marker 99999999999999999999")},
      {"a line more", with(learn, "end", "marker 3\nend")},
      {"after the end", learn + "marker 3\n"},
      {"CR LF", with(learn, "\n", "\r\n")},
      {"learn mode's lines for following", with(learn, "mode learn", "mode follow")},
      {"an unknown phase", with(follow, "phase check", "phase think")},
      {"face 7", with(follow, "made 3", "made 7")},
      {"face 0", with(follow, "made 3", "made 0")},
      {"two primes", with(follow, "6'", "6''")},
      {"a letter", with(follow, "made 3", "made R")},
      {"two blanks", with(follow, "made 3 ", "made 3  ")},
      {"repaints out of order", with(follow, "repaints 1 1 3", "repaints 3 1")},
      {"a repaint past the turns", with(follow, "repaints 1 1 3", "repaints 5")},
      {"keys swapped", with(with(follow, "made", "repaints_"), "repaints ", "made ")},
      {"no repainted cube", follow.substr(0, follow.find("\nrepainted")) + "\nend\n"},
      {"over the read limit", follow + std::string(kKeptGuideReadLimit, '\n')},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseKeptGuide(c.text), std::nullopt) << c.name;
}

}  // namespace
