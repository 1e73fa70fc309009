// The figure, checked pixel by pixel on the main window's surface.
#include "tests/Pixels.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The two ends of a stroke, in pixels of the form's client area.
struct Segment {
    int X1, Y1, X2, Y2;
};

// Where each stage's strokes must land; the head is a disc, given by its centre below.
const std::vector<std::vector<Segment>> StageLines{
    {{130, 300, 130, 400}},
    {{130, 300, 200, 300}},
    {{200, 400, 200, 300}},
    {{165, 300, 165, 315}},
    {},
    {{165, 335, 165, 360}},
    {{165, 335, 150, 360}, {165, 335, 180, 360}},
    {{165, 360, 150, 390}, {165, 360, 180, 390}},
};
// The top of the head, 325 - 10 = 315, is where the stage 4 stroke ends, and its bottom, 335, is
// where the stage 6 stroke begins. Moving one means moving the others.
constexpr double HeadX = 165, HeadY = 325, HeadRadius = 10;

// How far from its stroke a pixel of a 3-pixel pen may lie.
double Reach(int stage, double x, double y) {
    // Measures to the outline of the head, from the pixel's centre, hence the 0.5. Pixels within
    // the disc are far from the outline and are accepted through InsideHead instead.
    if (stage == 5)
        return std::abs(std::hypot(x + 0.5 - HeadX, y + 0.5 - HeadY) - HeadRadius);
    // Larger than any distance on the form, so the first stroke replaces it. A stage with two
    // strokes takes the nearer one.
    double best = 1e9;
    for (const Segment& s : StageLines[std::size_t(stage - 1)])
        best = std::min(best, SegmentDistance(x, y, s.X1, s.Y1, s.X2, s.Y2));
    return best;
}

bool InsideHead(double x, double y) {
    return std::hypot(x + 0.5 - HeadX, y + 0.5 - HeadY) < HeadRadius;
}

class Figure : public testing::Test {
  protected:
    // The form member is declared further down but is initialised before this body runs, so it can
    // be used here. GoogleTest makes a new fixture, and so a new form, for each test.
    Figure() { form->FormCreate(nullptr); }

    // Copies the canvas row by row, so pixel (x, y) is at y * width + x; the stage test relies on
    // this order.
    std::vector<Tk::TColor> Surface() {
        std::vector<Tk::TColor> pixels;
        for (int y = 0; y < form->ClientHeight(); ++y)
            for (int x = 0; x < form->ClientWidth(); ++x)
                pixels.push_back(form->Canvas().Pixel(x, y));
        return pixels;
    }

    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
};

TEST_F(Figure, EachStageDrawsItsStrokesAndNothingElse) {
    form->ClearFigure();
    for (int stage = 1; stage <= 8; ++stage) {
        // The stages pile up without clearing, so each one is judged by its difference from the
        // picture before it.
        const auto before = Surface();
        form->DrawStage(stage);
        const auto after = Surface();
        int changed = 0;
        for (int y = 0; y < form->ClientHeight(); ++y)
            for (int x = 0; x < form->ClientWidth(); ++x) {
                const std::size_t i =
                    std::size_t(y) * std::size_t(form->ClientWidth()) + std::size_t(x);
                // A stroke crossing an earlier one paints black on black there, and such pixels do
                // not count as changed.
                if (before[i] == after[i])
                    continue;
                ++changed;
                const bool inHead = stage == 5 && InsideHead(x, y);
                // Half the pen's width is 1.5; the rest of 2.6 is slack for rounding to whole
                // pixels.
                ASSERT_TRUE(inHead || Reach(stage, x, y) <= 2.6)
                    << "stage " << stage << " touched (" << x << ", " << y << ")";
                ASSERT_TRUE(IsBlack(after[i])) << "stage " << stage << " at " << x << ", " << y;
            }
        // Catches a stage that draws nothing, which would pass the loop above. The shortest
        // stroke, stage 4, still changes about 14 rows of 3 pixels below the beam.
        EXPECT_GT(changed, 30) << "stage " << stage;
        // Every stroke is drawn along its whole length, 3 pixels wide.
        if (stage != 5)
            for (const Segment& s : StageLines[std::size_t(stage - 1)])
                for (double t = 0; t <= 1.0; t += 0.05) {
                    // Walks along the stroke in steps of a twentieth. On the line from (165, 335)
                    // to (150, 360), t = 0.4 gives (159, 345).
                    const int x = int(std::lround(s.X1 + t * (s.X2 - s.X1)));
                    const int y = int(std::lround(s.Y1 + t * (s.Y2 - s.Y1)));
                    EXPECT_TRUE(IsBlack(form->Canvas().Pixel(x, y)))
                        << stage << ": " << x << "," << y;
                }
    }
}

TEST_F(Figure, StrokesAreThreePixelsWide) {
    form->ClearFigure();
    form->DrawStage(1);
    // The post stands at x = 130, so the pen covers 129 to 131. Row 350 is halfway down, clear of
    // the beam and of the post's end.
    for (int x = 126; x <= 134; ++x)
        EXPECT_EQ(IsBlack(form->Canvas().Pixel(x, 350)), x >= 129 && x <= 131) << x;
}

TEST_F(Figure, HeadIsABlackDiscHangingOnTheRope) {
    form->ClearFigure();
    for (int stage = 1; stage <= 5; ++stage)
        form->DrawStage(stage);
    Tk::TCanvas& canvas = form->Canvas();
    for (int y = 316; y <= 334; ++y)
        for (int x = 156; x <= 174; ++x)
            if (InsideHead(x, y)) {
                EXPECT_TRUE(IsBlack(canvas.Pixel(x, y))) << x << ", " << y;
            }
    // The disc spans x 155..175 and y 315..335, the pen adding a pixel around it.
    for (int d : {-13, 13})
        EXPECT_FALSE(IsBlack(canvas.Pixel(165 + d, 325))) << d;
    // Stage 6 would blacken this pixel, so the drawing has to stop at stage 5 for the check to
    // hold.
    EXPECT_FALSE(IsBlack(canvas.Pixel(165, 338)));
    // No gap between the rope's end and the head.
    for (int y = 300; y <= 320; ++y)
        EXPECT_TRUE(IsBlack(canvas.Pixel(165, y))) << y;
}

TEST_F(Figure, StagesOutsideOneToEightDrawNothing) {
    form->ClearFigure();
    form->DrawStage(1);
    const auto before = Surface();
    // 0 is also the stage that a hit reports; 9 is the first number past the last stage.
    for (int stage : {0, 9, -1, 100})
        form->DrawStage(stage);
    EXPECT_TRUE(before == Surface());
}

TEST_F(Figure, ClearPaintsEverythingSkyBlueAndTheNextGameDrawsBlackAgain) {
    for (int stage = 1; stage <= 8; ++stage)
        form->DrawStage(stage);
    form->ClearFigure();
    for (const Tk::TColor c : Surface())
        ASSERT_EQ(c, Tk::clSkyBlue);
    // Clearing paints in sky blue. If that colour stayed in the pen or brush, the next figure
    // would be drawn blue on blue and not be seen.
    for (int stage = 1; stage <= 5; ++stage)
        form->DrawStage(stage);
    EXPECT_TRUE(IsBlack(form->Canvas().Pixel(130, 350)));
    EXPECT_TRUE(IsBlack(form->Canvas().Pixel(165, 325))); // the head is filled black again
}

TEST_F(Figure, SurvivesARepaintOfTheWindow) {
    form->Show();
    form->ClearFigure();
    for (int stage = 1; stage <= 8; ++stage)
        form->DrawStage(stage);
    form->Repaint();
    // The snapshot is what the window shows, unlike the canvas read in the other tests, so it
    // proves that the strokes outlast a repaint.
    const Tk::TBitmap shown = form->Snapshot();
    EXPECT_TRUE(IsBlack(shown.At(130, 350)));
    EXPECT_TRUE(IsBlack(shown.At(165, 325)));
    // One pixel above the lower end of the left leg, still within the pen's width.
    EXPECT_TRUE(IsBlack(shown.At(150, 390 - 1)));
    EXPECT_EQ(shown.At(100, 350), Tk::clSkyBlue);
    form->Hide();
}

} // namespace
