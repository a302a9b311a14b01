// SPDX-License-Identifier: GPL-3.0-or-later
// Several pointers on the animation at once: each keeps the grip its press
// took, none takes another's, and each grip is free again once its pointer
// has ended.
#include <gtest/gtest.h>

#include <vector>

#include "front/hands.h"

namespace korvando {
namespace {

// A pointer's press, its end, or what it holds now, with the grip expected.
struct Step {
  enum { Press, End, Holds } what;
  int pointer;
  Grip grip;     // offered under the press; unused otherwise
  Grip expected;
};

struct Scene {
  const char* name;
  std::vector<Step> steps;
};

class PointerGripsTest : public testing::TestWithParam<Scene> {};

TEST_P(PointerGripsTest, EachPointerKeepsItsOwnGrip) {
  PointerGrips grips;
  int at = 0;
  for (const Step& s : GetParam().steps) {
    const Grip got = s.what == Step::Press ? grips.Press(s.pointer, s.grip)
                   : s.what == Step::End   ? grips.End(s.pointer)
                                           : grips.Of(s.pointer);
    EXPECT_EQ(got, s.expected) << "step " << at << " of pointer " << s.pointer;
    ++at;
  }
  EXPECT_FALSE(grips.Any()) << "every pointer ended, nothing is held";
}

constexpr Grip None = Grip::None, Ball = Grip::Ball, Left = Grip::LeftMarker, Right = Grip::RightMarker;

INSTANTIATE_TEST_SUITE_P(
    Hands, PointerGripsTest,
    testing::Values(
        // Finger A holds the ball, finger B takes the right line: A's moves stay the ball's,
        // B's the line's, and both lifts free both.
        Scene{"BallAndLine", {{Step::Press, 1, Ball, Ball}, {Step::Press, 2, Right, Right},
                              {Step::Holds, 1, None, Ball}, {Step::Holds, 2, None, Right},
                              {Step::End, 2, None, Right}, {Step::Holds, 1, None, Ball},
                              {Step::End, 1, None, Ball}, {Step::Holds, 1, None, None}}},
        // A second finger on what the first holds takes nothing, and ending it frees nothing.
        Scene{"SameGripTwice", {{Step::Press, 1, Ball, Ball}, {Step::Press, 2, Ball, None},
                                {Step::End, 2, None, None}, {Step::Holds, 1, None, Ball},
                                {Step::End, 1, None, Ball}, {Step::Press, 2, Ball, Ball},
                                {Step::End, 2, None, Ball}}},
        // A pointer that holds a grip takes no second one with a stray press.
        Scene{"OnePointerOneGrip", {{Step::Press, 7, Left, Left}, {Step::Press, 7, Right, None},
                                    {Step::Holds, 7, None, Left}, {Step::Press, 8, Right, Right},
                                    {Step::End, 7, None, Left}, {Step::End, 8, None, Right}}},
        // A press on nothing holds nothing; an end of a pointer never seen frees nothing.
        Scene{"Nothing", {{Step::Press, 3, None, None}, {Step::Holds, 3, None, None},
                          {Step::End, 3, None, None}, {Step::End, 99, None, None}}},
        // The lines apart: two fingers drag one each.
        Scene{"BothLines", {{Step::Press, 1, Left, Left}, {Step::Press, 2, Right, Right},
                            {Step::Press, 3, Left, None}, {Step::End, 1, None, Left},
                            {Step::Press, 3, Left, Left}, {Step::End, 3, None, Left},
                            {Step::End, 2, None, Right}}}),
    [](const testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvando
