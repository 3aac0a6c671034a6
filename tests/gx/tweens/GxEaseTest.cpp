/*
 * Compares the easing curves with a table of precomputed values, then covers the edges of their
 * behaviour: changed elastic constants, inputs outside 0 to 1, and comparison of curves held as
 * values. The table test walks each row alongside the shared sample times in kT. The elastic
 * curves depend on two changeable static constants, so a test that alters them uses a fixture that
 * puts them back; the table's elastic rows hold only for amplitude 1 and period 0.4.
 */
#include "gx/tweens/GxEase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace gx::tweens {
namespace {

// One row of the table: a label for failure messages, the curve as a plain function pointer, and
// its results in the order of kT.
struct CurveCase {
  const char* name;
  double (*curve)(double);
  // Values at t = 0, 0.1, 0.25, 0.5, 0.75, 0.9, 1, worked out from the
  // formulas independently of this code.
  std::vector<double> expected;
};

// Element i belongs to expected[i] of every row, so a change here means recomputing all rows. The
// loop runs over the row's length: a row with fewer values would silently test fewer points, and
// one with more would read past this array.
const double kT[] = {0, 0.1, 0.25, 0.5, 0.75, 0.9, 1};

const std::vector<CurveCase>& cases() {
  // Not every curve meets 0 and 1 exactly at its ends. The expo rows keep the remainder of their
  // powers of two: expoIn(0) is 2^-10 = 0.0009765625 and expoOut(1) is 1 - 2^-10 = 0.9990234375.
  static const std::vector<CurveCase> table = {
      {"quadIn", GxEase::quadIn, {0, 0.010000000000000002, 0.0625, 0.25, 0.5625, 0.81, 1}},
      {"quadOut", GxEase::quadOut, {0, 0.19, 0.4375, 0.75, 0.9375, 0.9900000000000001, 1}},
      {"quadInOut", GxEase::quadInOut, {0, 0.020000000000000004, 0.125, 0.5, 0.875, 0.98, 1}},
      {"cubeIn",
       GxEase::cubeIn,
       {0, 0.0010000000000000002, 0.015625, 0.125, 0.421875, 0.7290000000000001, 1}},
      {"cubeOut", GxEase::cubeOut, {0, 0.2709999999999999, 0.578125, 0.875, 0.984375, 0.999, 1}},
      {"cubeInOut", GxEase::cubeInOut, {0, 0.004000000000000001, 0.0625, 0.5, 0.9375, 0.996, 1}},
      {"quartIn",
       GxEase::quartIn,
       {0, 0.00010000000000000002, 0.00390625, 0.0625, 0.31640625, 0.6561, 1}},
      {"quartOut", GxEase::quartOut, {0, 0.3439, 0.68359375, 0.9375, 0.99609375, 0.9999, 1}},
      {"quartInOut",
       GxEase::quartInOut,
       {0, 0.0008000000000000001, 0.03125, 0.5, 0.96875, 0.9992, 1.0}},
      {"quintIn",
       GxEase::quintIn,
       {0, 1.0000000000000003e-05, 0.0009765625, 0.03125, 0.2373046875, 0.5904900000000001, 1}},
      {"quintOut",
       GxEase::quintOut,
       {0, 0.40950999999999993, 0.7626953125, 0.96875, 0.9990234375, 0.99999, 1}},
      {"quintInOut",
       GxEase::quintInOut,
       {0.0, 0.00016000000000000004, 0.015625, 0.5, 0.984375, 0.99984, 1.0}},
      {"sineIn",
       GxEase::sineIn,
       {0.0, 0.01231165940486223, 0.07612046748871326, 0.2928932188134524, 0.6173165676349102,
        0.843565534959769, 0.9999999999999999}},
      {"sineOut",
       GxEase::sineOut,
       {0.0, 0.15643446504023087, 0.3826834323650898, 0.7071067811865475, 0.9238795325112867,
        0.9876883405951378, 1.0}},
      {"sineInOut",
       GxEase::sineInOut,
       {0.0, 0.024471741852423234, 0.1464466094067262, 0.49999999999999994, 0.8535533905932737,
        0.9755282581475768, 1.0}},
      {"bounceIn",
       GxEase::bounceIn,
       {0.0, 0.01187500000000008, 0.02734375, 0.234375, 0.52734375, 0.9243750000000001, 1.0}},
      {"bounceOut",
       GxEase::bounceOut,
       {0.0, 0.07562500000000001, 0.47265625, 0.765625, 0.97265625, 0.9881249999999999, 1.0}},
      {"bounceInOut",
       GxEase::bounceInOut,
       {0.0, 0.030000000000000027, 0.1171875, 0.5, 0.8828125, 0.97, 1.0}},
      {"circIn",
       GxEase::circIn,
       {-0.0, 0.005012562893380035, 0.031754163448145745, 0.1339745962155614, 0.3385621722338523,
        0.5641101056459328, 1.0}},
      {"circOut",
       GxEase::circOut,
       {0.0, 0.4358898943540673, 0.6614378277661477, 0.8660254037844386, 0.9682458365518543,
        0.99498743710662, 1.0}},
      {"circInOut",
       GxEase::circInOut,
       {-0.0, 0.010102051443364402, 0.0669872981077807, 0.5, 0.9330127018922193, 0.9898979485566356,
        1.0}},
      {"expoIn",
       GxEase::expoIn,
       {0.0009765625, 0.001953125, 0.005524271728019903, 0.03125, 0.1767766952966369,
        0.5000000000000001, 1.0}},
      {"expoOut",
       GxEase::expoOut,
       {0.0, 0.5, 0.8232233047033631, 0.96875, 0.99447572827198, 0.998046875, 0.9990234375}},
      {"expoInOut",
       GxEase::expoInOut,
       {0.00048828125, 0.001953125, 0.015625, 0.5, 0.984375, 0.998046875, 0.99951171875}},
      {"backIn",
       GxEase::backIn,
       {-0.0, -0.014314220000000002, -0.06413656250000001, -0.08769750000000004, 0.1825903124999999,
        0.5911720199999999, 0.9999999999999998}},
      {"backOut",
       GxEase::backOut,
       {2.220446049250313e-16, 0.4088279800000001, 0.8174096875000001, 1.0876975, 1.0641365625,
        1.01431422, 1.0}},
      {"backInOut",
       GxEase::backInOut,
       {-0.0, -0.023225280000000004, -0.04384875000000002, 0.5000000000000001, 1.04384875,
        1.0232252800000001, 1.0}},
      {"elasticIn",
       GxEase::elasticIn,
       {-0.0009765625, 1.1959441397923372e-18, 0.0039062499999999952, 1.1481063742006436e-17,
        -0.12500000000000003, 6.123233995736767e-17, 1.0}},
      {"elasticOut", GxEase::elasticOut, {0.0, 1.0, 1.125, 1.0, 0.99609375, 1.0, 1.0009765625}},
      {"elasticInOut",
       GxEase::elasticInOut,
       {5.740531871003218e-18, 0.03125, -0.06250000000000001, 0.5, 1.0625, 0.96875, 1.0}},
  };
  return table;
}

TEST(GxEaseTest, EveryCurveMatchesItsFormula) {
  // Ten families with an in, an out and an in-out form each; a row lost from the table fails here
  // instead of going unnoticed.
  ASSERT_EQ(cases().size(), 30u);
  for (const CurveCase& c : cases()) {
    for (size_t i = 0; i < c.expected.size(); ++i) {
      // The tolerance absorbs differences in the last digits of sin, pow and sqrt, such as
      // 0.9999999999999999 for sineIn(1). It also lets -0.0 match 0.
      EXPECT_NEAR(c.curve(kT[i]), c.expected[i], 1e-12) << c.name << " at t = " << kT[i];
    }
  }
}

// The elastic curves read the constants on every call.
class GxEaseConstantsTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so the changed values cannot leak into the table test,
  // whichever test runs first. These numbers must stay equal to the defaults the table was
  // computed with.
  void TearDown() override {
    GxEase::ELASTIC_AMPLITUDE = 1;
    GxEase::ELASTIC_PERIOD = 0.4;
  }
};

TEST_F(GxEaseConstantsTest, ElasticCurvesFollowChangedConstants) {
  // With the period left at 0.4, s would be 0.1 and elasticOut(0.075) about 0.772, so the check
  // below fails unless the new value is read.
  GxEase::ELASTIC_PERIOD = 0.3;
  // s = asin(1) * 0.3 / (2 pi) = 0.075; at t = 0.075 the sine term vanishes.
  EXPECT_NEAR(GxEase::elasticOut(0.075), 1.0, 1e-12);
  // An amplitude below 1 leaves the arc sine without a real result: asin(1 / 0.5) = asin(2) is
  // NaN, and it carries through to the curve's value.
  GxEase::ELASTIC_AMPLITUDE = 0.5;
  EXPECT_TRUE(std::isnan(GxEase::elasticIn(0.5)));
  EXPECT_TRUE(std::isnan(GxEase::elasticOut(0.5)));
  // elasticInOut ignores the amplitude.
  EXPECT_FALSE(std::isnan(GxEase::elasticInOut(0.5)));
}

TEST(GxEaseTest, InputsOutsideTheRangeAreNotClamped) {
  // 1 - 1.5 * 1.5 = -1.25 has no real square root, hence NaN. The polynomial curves simply
  // continue: 2 * 2 = 4, and 1 + (-1 - 1)^3 = -7.
  EXPECT_TRUE(std::isnan(GxEase::circIn(1.5)));
  EXPECT_DOUBLE_EQ(GxEase::quadIn(2), 4);
  EXPECT_DOUBLE_EQ(GxEase::cubeOut(-1), -7);
}

// Two EaseCurve values are equal when they hold the same function, which std::function could not
// tell, as it compares only with nullptr. The final call shows that the held curve is the one that
// runs: quadOut gives 0.75 at 0.5, where quadIn would give 0.25.
TEST(GxEaseTest, CurvesKeepTheirIdentityAsEaseValues) {
  EaseCurve a = GxEase::quadOut;
  EaseCurve b = GxEase::quadOut;
  EaseCurve c = GxEase::quadIn;
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_DOUBLE_EQ(a(0.5), 0.75);
}

}  // namespace
}  // namespace gx::tweens
