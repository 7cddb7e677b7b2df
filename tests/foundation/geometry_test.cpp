/*
 * Checks plane geometry on small figures whose results can be worked out by hand. Paths, segments
 * and curves are compared as points, and angles in degrees within a small tolerance. Repeated
 * points, zero lengths and distances beyond the ends are among the inputs, and the expected values
 * fix what happens there.
 */
#include <gmock/gmock.h>

#include "foundation/geometry/angle.h"
#include "foundation/geometry/path_way.h"
#include "foundation/geometry/point2d.h"
#include "foundation/geometry/segments.h"
#include "platform/scene/engine.h"
#include "platform/tween/curve_smoother.h"

namespace gravelark {
namespace {

using Points = std::vector<Vector2>;

MATCHER(Close, "") {
    return Length(std::get<0>(arg) - std::get<1>(arg)) < 1e-4f;
}

TEST(PathWay, FindsPlacesByDistanceAndBack) {
    // The legs are 5, 0 and 6 long, so the repeated point adds nothing. Weight 7 is 2 past the
    // corner, at (3, 6), and weights outside 0 to 11 stop at the ends.
    const PathWay path(Points{{0, 0}, {3, 4}, {3, 4}, {3, 10}});
    EXPECT_EQ(path.TotalLength(), 11);
    Points places;
    for (const float weight : {-1, 5, 7, 20}) places.push_back(path.GetPosFromWeight(weight));
    EXPECT_THAT(places, testing::Pointwise(Close(), Points{{0, 0}, {3, 4}, {3, 6}, {3, 10}}));
    EXPECT_EQ(path.GetVelFromWeight(7), Vector2(0, 1));
    EXPECT_EQ(path.GetVelFromWeight(20), Vector2(0, 0));

    float squared = 0;
    EXPECT_FLOAT_EQ(path.GetWeight({6, 6}, squared), 7);
    EXPECT_FLOAT_EQ(squared, 9);
    EXPECT_EQ(PathWay(Points{{2, 1}}).GetPosFromWeight(5), Vector2(2, 1));
}

TEST(PathWay, PredictsAcrossOneCorner) {
    const PathWay path(Points{{0, 0}, {10, 0}, {10, 10}});
    // Here a weight counts legs, not distance: 0.5 is 5 along the first leg, and 8 more at speed 1
    // ends 3 into the second, at 1.3.
    const float cases[][3] = {{0.5f, 3, 0.8f}, {0.5f, 8, 1.3f}, {0.5f, 20, 2.5f}, {1.5f, 20, 2}, {2, 9, 2}};
    for (const auto& [from, time, expected] : cases)
        EXPECT_FLOAT_EQ(path.PredictWeight(from, time, 1), expected);
}

TEST(Segments, CrossAndShift) {
    const Engine engine;
    Vector2 cut{};
    // The lines meet at (1, 1), outside the second segment, so the answer is false although cut is
    // set.
    EXPECT_FALSE((Line2{{0, 0}, {1, 1}}.IntersectWith({{2, 0}, {3, -1}}, cut)));
    EXPECT_EQ(cut, Vector2(1, 1));
    EXPECT_TRUE((Line2{{0.1f, -3}, {0.1f, 7}}.IntersectWith({{-5, 0.7f}, {9, 0.7f}}, cut)));

    using Quarrymint::Utils::GenerateParallePathWithFar;
    const Points corner{{0, 0}, {5, 0}, {10, 0}, {10, 10}};
    EXPECT_EQ(GenerateParallePathWithFar(corner, 1), (Points{{0, 1}, {5, 1}, {9, 1}, {9, 10}}));
    EXPECT_EQ(GenerateParallePathWithFar(corner, -1), (Points{{0, -1}, {5, -1}, {11, -1}, {11, 10}}));
    // The two legs are parallel and have no crossing, so the turning point is shifted by the first
    // leg alone.
    const Points turningBack{{5, 5}, {15, 5}, {5, 5}};
    EXPECT_EQ(GenerateParallePathWithFar(turningBack, 1), (Points{{5, 6}, {15, 6}, {5, 4}}));
    EXPECT_EQ(Quarrymint::Utils::FindDistanceToSegment({0, 0}, {0, 0}, {3, 4}), 5);
}

TEST(CurveSmoother, KeepsThePointsAndRoundsTheCorners) {
    const Points line = SmoothCurve(Points{{0, 0}, {0, 100}}, 10);
    ASSERT_EQ(line.size(), 11u);
    EXPECT_NEAR(line[3].y, 30, 1e-3f);

    // The leg of 20 gets one point between, the leg of 16 none. With a mirrored neighbour at (-20,
    // 0) that point's x is (20 + 180 - 20) / 16 = 11.25 and its y is -16 / 16 = -1.
    EXPECT_THAT(SmoothCurve(Points{{0, 0}, {20, 0}, {20, 16}}, 10),
                testing::Pointwise(Close(), Points{{0, 0}, {11.25f, -1}, {20, 0}, {20, 16}}));
}

TEST(Point2D, TruncatesAndWraps) {
    EXPECT_EQ((Point2D{3, 4}.Normalize()), Point2D{});
    EXPECT_EQ((Point2D{-10, 0}.Normalize()), (Point2D{-1, 0}));
    EXPECT_EQ((Point2D{1, -2}.GetHeuristic({-3, 4})), 10);
    // 65536 squared is 2 to the 32nd, which wraps to 0 in 32 bits and leaves 9.
    EXPECT_EQ((Point2D{65536, 3}.GetLengthSqr()), 9);
}

TEST(Angle, TakesTheShortWayRound) {
    const auto deg = Angle::FromDeg;
    EXPECT_NEAR(deg(350).ShortestAngleTo(deg(10)).GetDegValue(), 20, 1e-3f);
    EXPECT_NEAR(deg(10).ShortestAngleTo(deg(350)).GetDegValue(), -20, 1e-3f);
    // 270 is -90 the short way, and the step of -30 limits the turn; below, a step of 100 stops at
    // 90.
    EXPECT_NEAR(Angle::Attract(deg(0), deg(270), deg(-30)).GetDegValue(), -30, 1e-3f);
    EXPECT_NEAR(Angle::Attract(deg(0), deg(90), deg(100)).GetDegValue(), 90, 1e-3f);
}

}  // namespace
}  // namespace gravelark
