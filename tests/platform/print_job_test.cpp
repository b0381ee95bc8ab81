// What a print job makes of the print system's answers, with a print
// system that answers from a table; PrintSystemTest meets the real one.
#include "platform/print_job.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/file_output.h"
#include "platform/qt_printers.h"

namespace corvanel {
namespace {

// Answers as told, and keeps what it was asked.
class AnsweringPrintSystem final : public PrintSystem {
 public:
  AnsweringPrintSystem(JobHanded job, QueueState state) : job_(job), state_(state) {}

  QueueState StateOf(const PrintQueue& queue) override {
    asked_ << QString::fromLocal8Bit(queue.Name + "/" + queue.Instance);
    return state_;
  }
  JobHanded Submit(const PrintQueue& queue, const QString& file, const QString& title,
                   const JobOptions& options) override {
    submitted_ << QString::fromLocal8Bit(queue.Name) << file << title;
    options_ = options;
    QFile page(file);
    if (page.open(QIODevice::ReadOnly)) pageWhole_ = IsWholePdf(page.readAll());
    return job_;
  }

  QStringList asked_;
  QStringList submitted_;
  JobOptions options_;
  bool pageWhole_ = false;

 private:
  JobHanded job_;
  QueueState state_;
};

struct AnswerCase {
  const char* Name;
  JobHanded Job;
  QueueState Queue;
  PrintOutcome Outcome;
  const char* Words;
};

// The job is the one the system numbered in its answer to this request;
// what became of it comes from that answer and the queue's own state.
TEST(PrintJobTest, TheJobsNumberAndTheQueuesStateDecideWhatTheUserIsTold) {
  const QString rejecting = QStringLiteral("Destination \"Office\" is not accepting jobs.");
  const AnswerCase cases[] = {
      {"taken by a running printer", {12, {}}, {true, false, {}}, PrintOutcome::Printed, ""},
      {"taken, the printer says why it is idle",
       {12, {}},
       {true, false, "Warming up"},
       PrintOutcome::Printed,
       ""},
      {"taken by a stopped printer",
       {13, {}},
       {true, true, "Out of paper"},
       PrintOutcome::Held,
       "Out of paper"},
      {"taken, then the queue went away", {14, {}}, {false, false, {}}, PrintOutcome::Printed, ""},
      {"turned away, with the keeper's reason",
       {0, rejecting},
       {true, false, "Closed for the holidays"},
       PrintOutcome::Refused,
       "Destination \"Office\" is not accepting jobs. (Closed for the holidays)"},
      {"turned away without a reason",
       {0, rejecting},
       {true, false, {}},
       PrintOutcome::Refused,
       "Destination \"Office\" is not accepting jobs."},
      {"turned away in silence",
       {0, {}},
       {true, true, "Closed for the holidays"},
       PrintOutcome::Refused,
       "Closed for the holidays"},
      // A queue removed while the dialog was open: the system's answer to
      // the job speaks of a missing file; the queue's search says what is
      // missing.
      {"the queue was removed",
       {0, "No such file or directory"},
       {false, false, "The printer or class does not exist."},
       PrintOutcome::Refused,
       "The printer or class does not exist."},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.Name);
    AnsweringPrintSystem system(c.Job, c.Queue);
    const JobOptions options{{"media", "A4"}, {"copies", "2"}};
    const PrintAnswer answer = HandToPrintSystem(system, QueueOf("Office/duplex"), "/tmp/page",
                                                 "Corvanel - Earth View", options);
    EXPECT_EQ(answer.Outcome, c.Outcome);
    EXPECT_EQ(answer.SystemWords, QString::fromUtf8(c.Words));
    // The job goes to the queue itself, with its options; the state is
    // asked of the instance the user chose.
    EXPECT_EQ(system.submitted_, (QStringList{"Office", "/tmp/page", "Corvanel - Earth View"}));
    EXPECT_EQ(system.options_, options);
    EXPECT_EQ(system.asked_, QStringList{"Office/duplex"});
  }
}

// A print server that cannot be reached is told as that, by its name when
// it is another computer; the queue's state, which it cannot give, is not
// asked.
TEST(PrintJobTest, AServerThatDoesNotAnswerIsNotAMissingPrinter) {
  for (const char* server : {"", "printing.school.example:631"}) {
    SCOPED_TRACE(server);
    AnsweringPrintSystem system({0, "No such file or directory", true, server},
                                {false, false, "The printer or class does not exist."});
    const PrintAnswer answer =
        HandToPrintSystem(system, QueueOf("Office"), "/tmp/page", "Corvanel - Earth View", {});
    EXPECT_EQ(answer.Outcome, PrintOutcome::Unanswered);
    EXPECT_EQ(answer.Server, QString::fromUtf8(server));
    EXPECT_TRUE(answer.SystemWords.isEmpty());
    EXPECT_TRUE(system.asked_.isEmpty());
  }
}

// The choices made in the print dialog go with the job as Qt hands them
// over: the paper by its name, the copies collated or not, the sides, the
// orientation.
TEST(PrintJobTest, ThePrintersChoicesGoWithTheJob) {
  struct ChoiceCase {
    QPageSize::PageSizeId Paper;
    QPageLayout::Orientation Orientation;
    int Copies;
    bool Collate;
    JobOptions Expected;
  };
  const ChoiceCase cases[] = {
      {QPageSize::A4, QPageLayout::Portrait, 1, true, {{"media", "A4"}, {"sides", "one-sided"}}},
      {QPageSize::Letter,
       QPageLayout::Landscape,
       3,
       true,
       {{"media", "Letter"},
        {"copies", "3"},
        {"Collate", "True"},
        {"sides", "one-sided"},
        {"landscape", ""}}},
      {QPageSize::A3,
       QPageLayout::Portrait,
       2,
       false,
       {{"media", "A3"}, {"copies", "2"}, {"sides", "one-sided"}}},
  };
  for (const ChoiceCase& c : cases) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(c.Paper));
    printer.setPageOrientation(c.Orientation);
    printer.setCopyCount(c.Copies);
    printer.setCollateCopies(c.Collate);
    EXPECT_EQ(JobOptionsOf(printer), c.Expected) << c.Expected.front().second.toStdString();
  }
}

// A PDF file chosen in the dialog is written by Qt and reaches no print
// system; one that cannot be written is told.
TEST(PrintJobTest, APdfFileGoesToNoPrintSystem) {
  QTemporaryDir dir;
  AnsweringPrintSystem system({1, {}}, {true, false, {}});
  const PagePaint page = [](QPainter& painter) { painter.drawLine(0, 0, 100, 100); };
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFileName(dir.filePath("page.pdf"));
  EXPECT_EQ(PrintThrough(system, printer, page).Outcome, PrintOutcome::Printed);
  QFile written(dir.filePath("page.pdf"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(IsWholePdf(written.readAll()));

  printer.setOutputFileName(dir.filePath("no such folder/page.pdf"));
  EXPECT_EQ(PrintThrough(system, printer, page).Outcome, PrintOutcome::NotStarted);
  EXPECT_TRUE(system.submitted_.isEmpty());
  EXPECT_TRUE(system.asked_.isEmpty());
}

}  // namespace
}  // namespace corvanel
