// The documents' creation date pinned to the build's date: the same bytes
// in every time zone Qt may have written it in, and the PDF whole.
#include "pdf_creation_date.h"

#include <gtest/gtest.h>

#include <QList>

#include <cstdlib>

namespace corvanel::assets {
namespace {

// A PDF laid out as Qt writes one: the information dictionary first, with
// the given creation date, then further objects, the cross-reference table
// of their offsets and the table's own offset.
QByteArray Pdf(const QByteArray& creationDate) {
  QByteArray pdf = "%PDF-1.4\n";
  QList<qsizetype> offsets;
  const QByteArray objects[] = {
      "<<\n/Producer (Qt)\n" + creationDate + "\n>>",
      "<<\n/Type /Catalog\n/Pages 3 0 R\n>>",
      "<<\n/Type /Pages\n/Kids [\n]\n/Count 0\n>>",
  };
  for (const QByteArray& object : objects) {
    offsets << pdf.size();
    pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + object + "\nendobj\n";
  }
  const qsizetype table = pdf.size();
  pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
  for (const qsizetype offset : offsets) {
    pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  }
  pdf += "trailer\n<<\n/Size 4\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" +
         QByteArray::number(table) + "\n%%EOF\n";
  return pdf;
}

// Whatever time zone Qt wrote the date in, the pinned PDF is the same
// bytes: the date in UTC, and every offset of the table right for it.
TEST(PdfCreationDate, PinnedToTheEpochInUtcWhateverTheZone) {
  constexpr qint64 kEpoch = 1797286330;  // 2026-12-14 22:12:10 UTC
  const QByteArray pinned = Pdf("/CreationDate (D:20261214221210Z)");
  for (const char* written :
       {"/CreationDate (D:20270102030405Z)", "/CreationDate (D:20270102030405+14'00')",
        "/CreationDate (D:20270102030405-05'30')", "/CreationDate (D:20261214221210Z)"}) {
    SCOPED_TRACE(written);
    QByteArray pdf = Pdf(written);
    EXPECT_TRUE(PinCreationDate(pdf, kEpoch));
    EXPECT_EQ(pdf, pinned);
  }

  // Nothing it does not know is touched.
  const QByteArray whole = Pdf("/CreationDate (D:20270102030405Z)");
  const QByteArray odd[] = {
      Pdf("/CreationDate (D:2027)"),
      Pdf("/CreationDate (D:20270102030405+01)"),
      Pdf("/CreationDate (D:20270102030405Z"),
      Pdf("/Title (Earth Seasons)"),
      QByteArray(whole).replace("startxref", "startxrfe"),
      QByteArray(whole).replace("xref\n0 4", "xref\n0 9"),
  };
  for (const QByteArray& before : odd) {
    QByteArray pdf = before;
    EXPECT_FALSE(PinCreationDate(pdf, kEpoch)) << before.constData();
    EXPECT_EQ(pdf, before);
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
