#include "platform/system_services.h"

#include <gtest/gtest.h>

#include "platform/qt_printers.h"

#include <QWidget>

namespace corvanel {
namespace {

TEST(SystemServicesTest, ReplacedServicesAnswerAndTheRealOnesComeBack) {
  QStringList messages;
  QStringList asked;
  QStringList opened;
  QWidget parent;
  SystemServices fakes;
  fakes.showMessage = [&](QWidget* p, const QString& text) {
    EXPECT_EQ(p, &parent);
    messages << text;
  };
  fakes.askSavePicturePath = [&](QWidget*, const QStringList& filters) {
    asked << filters;
    return QString("/tmp/diagram.png");
  };
  fakes.openDocument = [&](const QString& path) {
    opened << path;
    return path.endsWith(".pdf");
  };
  const SystemServices real = ReplaceSystemServices(fakes);
  ASSERT_TRUE(real.showMessage && real.askSavePicturePath && real.openDocument);

  ShowMessage(&parent, "Picture was saved");
  EXPECT_EQ(AskSavePicturePath(&parent, {"PNG (*.png)", "BMP (*.bmp)"}), "/tmp/diagram.png");
  EXPECT_TRUE(OpenDocument("docs/EarthSeasons.pdf"));
  EXPECT_FALSE(OpenDocument("docs"));
  EXPECT_EQ(messages, QStringList{"Picture was saved"});
  EXPECT_EQ(asked, (QStringList{"PNG (*.png)", "BMP (*.bmp)"}));
  EXPECT_EQ(opened, (QStringList{"docs/EarthSeasons.pdf", "docs"}));

  // A partial set keeps the real services for what it leaves out.
  SystemServices partial;
  partial.openDocument = [](const QString&) { return true; };
  const SystemServices previous = ReplaceSystemServices(partial);
  EXPECT_TRUE(previous.showMessage && previous.askSavePicturePath && previous.openDocument);
  const SystemServices mixed = ReplaceSystemServices(real);
  using ShowFn = void (*)(QWidget*, const QString&);
  using AskFn = QString (*)(QWidget*, const QStringList&);
  ASSERT_NE(mixed.showMessage.target<ShowFn>(), nullptr);
  ASSERT_NE(mixed.askSavePicturePath.target<AskFn>(), nullptr);
  EXPECT_EQ(*mixed.showMessage.target<ShowFn>(), *real.showMessage.target<ShowFn>());
  EXPECT_EQ(*mixed.askSavePicturePath.target<AskFn>(), *real.askSavePicturePath.target<AskFn>());
  EXPECT_TRUE(mixed.openDocument("anything"));  // the partial set's own function
}

struct SuffixCase {
  const char* path;
  const char* filter;
  const char* expected;
};

class FilterSuffixTest : public testing::TestWithParam<SuffixCase> {};

TEST_P(FilterSuffixTest, AddsTheChosenFormatsSuffixOnlyWhenMissing) {
  const SuffixCase& c = GetParam();
  EXPECT_EQ(WithFilterSuffix(c.path, c.filter), QString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterSuffixTest,
    testing::Values(SuffixCase{"/tmp/orbit", "PNG image (*.png)", "/tmp/orbit.png"},
                    SuffixCase{"/tmp/orbit.bmp", "PNG image (*.png)", "/tmp/orbit.bmp"},
                    SuffixCase{"/tmp/orbit.", "JPEG image (*.jpg *.jpeg)", "/tmp/orbit.jpg"},
                    SuffixCase{"/tmp/v1.2/orbit", "BMP (*.bmp)", "/tmp/v1.2/orbit.bmp"},
                    SuffixCase{"/tmp/orbit", "All files (*)", "/tmp/orbit"},
                    SuffixCase{"", "PNG image (*.png)", ""}));

}  // namespace
}  // namespace corvanel
