// The documents' creation date pinned to the build's date: the same length
// in every time zone Qt may have written it in, so the PDF stays whole.
#include "pdf_creation_date.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace corvanel::assets {
namespace {

TEST(PdfCreationDate, PinnedToTheEpochInUtcAtTheSameLength) {
  constexpr qint64 kEpoch = 1797286330;  // 2026-12-14 22:12:10 UTC
  const struct {
    const char* written;
    const char* pinned;  // nullptr: left as it is
  } cases[] = {
      {"/CreationDate (D:20270102030405Z)\n", "/CreationDate (D:20261214221210Z)\n"},
      {"/CreationDate (D:20270102030405+01'00')\n", "/CreationDate (D:20261214221210+00'00')\n"},
      {"/CreationDate (D:20270102030405-05'30')\n", "/CreationDate (D:20261214221210+00'00')\n"},
      {"/CreationDate (D:2027)\n", nullptr},
      {"/CreationDate (D:20270102030405Z\n", nullptr},
      {"/Producer (Qt)\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    const QByteArray before = QByteArray("%PDF-1.4\n1 0 obj\n<<\n") + c.written + ">>\nendobj\n";
    QByteArray pdf = before;
    EXPECT_EQ(PinCreationDate(pdf, kEpoch), c.pinned != nullptr);
    if (c.pinned != nullptr) {
      EXPECT_EQ(pdf, QByteArray(before).replace(c.written, c.pinned));
      EXPECT_EQ(pdf.size(), before.size());
    } else {
      EXPECT_EQ(pdf, before);
    }
  }
}

TEST(PdfCreationDate, EpochComesFromTheEnvironmentWhenAWholeNumber) {
  const struct {
    const char* value;  // nullptr: unset
    std::optional<qint64> epoch;
  } cases[] = {
      {nullptr, std::nullopt}, {"", std::nullopt},   {"1797286330", 1797286330}, {"0", 0},
      {"12ab", std::nullopt},  {"-5", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value != nullptr ? c.value : "unset");
    if (c.value != nullptr) {
      setenv("SOURCE_DATE_EPOCH", c.value, 1);
    } else {
      unsetenv("SOURCE_DATE_EPOCH");
    }
    EXPECT_EQ(SourceDateEpoch(), c.epoch);
  }
  unsetenv("SOURCE_DATE_EPOCH");
}

}  // namespace
}  // namespace corvanel::assets
