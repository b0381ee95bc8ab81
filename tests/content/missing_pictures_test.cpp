// A picture that cannot be loaded: the page skips it, leaving its place as
// the page's background, and the next paint asks for it again. The pictures
// are taken away before anything in this process has loaded them.
#include <gtest/gtest.h>
#include <QComboBox>

#include "app/corvanel_window.h"
#include "app/named_pictures.h"
#include "drawing/graphics.h"
#include "platform/canvas.h"

namespace {

int Pictures(corvanel::CorvanelWindow& w, const char* canvas, int width, int height) {
  corvanel::Graphics g(nullptr, width, height);
  g.StartRecording();
  w.Control<corvanel::Canvas>(canvas)->PaintOn(g);
  int pictures = 0;
  for (const corvanel::DrawCall& call : g.Recording()) {
    if (call.Op == corvanel::DrawOp::DrawPicture) ++pictures;
  }
  return pictures;
}

}  // namespace

TEST(MissingPictures, PagesSkipThemAndTryAgainAtTheNextPaint) {
  Q_CLEANUP_RESOURCE(corvanel_pictures_qrc);
  corvanel::CorvanelWindow w;
  EXPECT_EQ(corvanel::NamedPicture("sunset"), nullptr);
  w.Control<QComboBox>("IntroductionPopupMenu")->setCurrentIndex(1);

  // Nothing is drawn where the pictures would be, and nothing fails.
  EXPECT_EQ(Pictures(w, "IntroductionCanvas", 962, 561), 0);
  EXPECT_EQ(Pictures(w, "AboutCanvas", 984, 690), 0);
  EXPECT_EQ(Pictures(w, "IntroductionCanvas", 962, 561), 0);

  // Once the pictures can be had, the next paints draw them.
  Q_INIT_RESOURCE(corvanel_pictures_qrc);
  EXPECT_EQ(Pictures(w, "IntroductionCanvas", 962, 561), 1);
  EXPECT_EQ(Pictures(w, "AboutCanvas", 984, 690), 1);
  EXPECT_NE(corvanel::NamedPicture("sunset"), nullptr);
}
