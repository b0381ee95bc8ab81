// A print job against a real print system: a cupsd of the test's own, with
// its configuration, state and spool in a scratch folder and listening on
// a free port of the loopback, never the machine's print system. Its
// queues are set up with the system's own tools (lpadmin, cupsdisable,
// cupsreject); the set-up script installs them (cups-daemon, cups-client).
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/file_output.h"
#include "platform/print_job.h"
#include "platform/qt_printers.h"
#include "platform/system_services.h"
#include "support/waiting.h"

namespace corvanel {
namespace {

using test_support::kPatienceMs;
using test_support::Reached;

// A port of the loopback nobody listens on now.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  close(s);
  return port;
}

bool WriteFile(const QString& path, const QString& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

class PrintSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
    ASSERT_TRUE(QFile::exists(cupsd))
        << "cupsd is missing: scripts/setup.sh installs cups-daemon and cups-client";
    ASSERT_TRUE(dir_.isValid());
    const int port = FreePort();
    ASSERT_GT(port, 0);
    server_ = QStringLiteral("127.0.0.1:%1").arg(port);
    for (const char* folder : {"state", "cache", "spool", "tmp", "log"}) {
      ASSERT_TRUE(QDir(dir_.path()).mkpath(folder));
    }
    // Anyone on the loopback may print and administer; nothing is shared
    // or looked for on the network.
    ASSERT_TRUE(WriteFile(dir_.filePath("cupsd.conf"),
                          QStringLiteral("Listen %1\n"
                                         "LogLevel warn\n"
                                         "Browsing No\n"
                                         "WebInterface No\n"
                                         "DefaultAuthType None\n"
                                         "<Location />\n  Order allow,deny\n  Allow all\n"
                                         "</Location>\n"
                                         "<Policy default>\n  <Limit All>\n"
                                         "    Order deny,allow\n  </Limit>\n</Policy>\n")
                              .arg(server_)));
    const QString d = dir_.path();
    ASSERT_TRUE(WriteFile(dir_.filePath("cups-files.conf"),
                          QStringLiteral("ServerRoot %1\nStateDir %1/state\nCacheDir %1/cache\n"
                                         "RequestRoot %1/spool\nTempDir %1/tmp\n"
                                         "AccessLog %1/log/access_log\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "PageLog %1/log/page_log\n"
                                         "DataDir /usr/share/cups\nServerBin /usr/lib/cups\n"
                                         "FileDevice Yes\n")
                              .arg(d)));
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start(cupsd,
                 {"-f", "-c", dir_.filePath("cupsd.conf"), "-s", dir_.filePath("cups-files.conf")});
    ASSERT_TRUE(cupsd_.waitForStarted());
    // This process's own print system from here on.
    cupsSetServer(server_.toUtf8().constData());
    const auto listening = [port] {
      http_t* http =
          httpConnect2("127.0.0.1", port, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 100, nullptr);
      httpClose(http);
      return http != nullptr;
    };
    ASSERT_TRUE(Reached([&] { return cupsd_.state() != QProcess::Running || listening(); },
                        "cupsd listening on " + server_.toStdString()));
    ASSERT_EQ(cupsd_.state(), QProcess::Running)
        << "cupsd ended: " << cupsd_.readAll().toStdString();
  }

  void TearDown() override {
    cupsSetServer(nullptr);
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(5000)) {
      cupsd_.kill();
      cupsd_.waitForFinished();
    }
  }

  // Runs one of the print system's tools against this cupsd.
  void Run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), server_);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    ASSERT_TRUE(process.waitForFinished(kPatienceMs)) << tool.toStdString() << " did not finish";
    ASSERT_EQ(process.exitCode(), 0)
        << tool.toStdString() << ": " << process.readAll().toStdString();
  }

  // A queue that prints into nothing, made ready.
  void AddQueue(const QString& name) {
    Run(QStringLiteral("lpadmin"), {"-p", name, "-E", "-v", "file:///dev/null", "-m", "raw"});
  }

  // The jobs of every user on a queue, finished or not, by title.
  static QStringList JobTitles(const char* queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
    QStringList titles;
    for (int i = 0; i < count; ++i) titles << QString::fromUtf8(jobs[i].title);
    cupsFreeJobs(count > 0 ? count : 0, jobs);
    return titles;
  }

  // The copies a job of the queue was asked for.
  static int Copies(const char* queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
    int copies = 0;
    if (count > 0) {
      ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
      char uri[HTTP_MAX_URI];
      httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                       "/jobs/%d", jobs[0].id);
      ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
      ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
      if (ipp_attribute_t* a = ippFindAttribute(response, "copies", IPP_TAG_INTEGER)) {
        copies = ippGetInteger(a, 0);
      }
      ippDelete(response);
    }
    cupsFreeJobs(count > 0 ? count : 0, jobs);
    return copies;
  }

  QTemporaryDir dir_;
  QString server_;
  QProcess cupsd_;
};

// One page printed on a queue that takes it, one that is stopped (the job
// waits), one that turns jobs away and one removed while the dialog was
// open: each told as the print system answered, with its keeper's reason.
TEST_F(PrintSystemTest, EachQueueAnswersAsItsKeeperSetIt) {
  AddQueue("Taking");
  AddQueue("Stopped");
  Run(QStringLiteral("cupsdisable"), {"-r", "Out of paper", "Stopped"});
  AddQueue("Rejecting");
  Run(QStringLiteral("cupsreject"), {"-r", "Closed for the holidays", "Rejecting"});
  AddQueue("Removed");
  if (HasFatalFailure()) return;

  struct QueueCase {
    const char* Queue;
    PrintOutcome Outcome;
    const char* Words;
    int JobsAfter;
  };
  const QueueCase cases[] = {
      {"Taking", PrintOutcome::Printed, "", 1},
      {"Stopped", PrintOutcome::Held, "Out of paper", 1},
      {"Rejecting", PrintOutcome::Refused,
       "Destination \"Rejecting\" is not accepting jobs. (Closed for the holidays)", 0},
      {"Removed", PrintOutcome::Refused, "The printer or class does not exist.", 0},
  };
  const PagePaint page = [](QPainter& painter) {
    painter.drawEllipse(QRectF(100, 100, 800, 800));
    painter.drawText(QPointF(200, 500), QStringLiteral("Jun 21"));
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(c.Queue);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QString::fromUtf8(c.Queue));
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    ASSERT_EQ(printer.printerName(), QString::fromUtf8(c.Queue));
    printer.setDocName(QStringLiteral("Corvanel - Earth View"));
    printer.setCopyCount(2);
    if (std::string(c.Queue) == "Removed") {
      Run(QStringLiteral("lpadmin"), {"-x", "Removed"});
    }
    const PrintAnswer answer = PrintOnPrinter(printer, page);
    EXPECT_EQ(answer.Outcome, c.Outcome);
    EXPECT_EQ(answer.SystemWords, QString::fromUtf8(c.Words));
    const QStringList titles = JobTitles(c.Queue);
    ASSERT_EQ(titles.size(), c.JobsAfter);
    if (c.JobsAfter > 0) {
      EXPECT_EQ(titles.front(), "Corvanel - Earth View");
      EXPECT_EQ(Copies(c.Queue), 2);
    }
    // The printer stays the one the user chose.
    EXPECT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    EXPECT_TRUE(printer.outputFileName().isEmpty());
  }
  // The page waiting at the stopped printer is there whole, as the
  // printer's own engine painted it.
  const QDir spool(dir_.filePath("spool"));
  const QStringList documents = spool.entryList({"d*"}, QDir::Files);
  ASSERT_FALSE(documents.isEmpty());
  for (const QString& document : documents) {
    QFile file(spool.filePath(document));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(IsWholePdf(file.readAll())) << document.toStdString();
  }
}

// Where a queue stands, as its keeper wrote it, shows in the print dialog
// as written and is heard so, markup or not.
TEST_F(PrintSystemTest, TheDialogShowsAQueuesLocationAsWritten) {
  const QString markups[] = {"<h1>Big", "<font color=white>Room 12",
                             "<img src=x width=3000 height=3000>"};
  for (const QString& markup : markups) {
    SCOPED_TRACE(markup.toStdString());
    Run(QStringLiteral("lpadmin"),
        {"-p", "Office", "-E", "-v", "file:///dev/null", "-m", "raw", "-L", markup});
    if (HasFatalFailure()) return;
    QPrinter printer;
    bool light = true;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* printers = dialog->findChild<QComboBox*>("printers");
      auto* location = dialog->findChild<QLabel*>("location");
      ASSERT_TRUE(printers != nullptr && location != nullptr);
      printers->setCurrentIndex(printers->findText("Office"));
      EXPECT_EQ(location->text(), markup);
      EXPECT_EQ(location->textFormat(), Qt::PlainText);
      EXPECT_EQ(QAccessible::queryAccessibleInterface(location)->text(QAccessible::Name), markup);
      dialog->reject();
    });
    EXPECT_FALSE(AskPrinter(nullptr, printer, light));
  }
}

// The page for a printer is made in the temporary folder first: where that
// folder's disk has no room, that is the reason, and nothing reaches the
// queue. The full disk is a real one: a small tmpfs, which only root may
// mount.
TEST_F(PrintSystemTest, APageTheTemporaryFolderCannotTakeIsToldSo) {
  if (geteuid() != 0) GTEST_SKIP() << "a real full disk needs root, which may mount one";
  AddQueue("Taking");
  if (HasFatalFailure()) return;
  const QString full = dir_.filePath("full");
  ASSERT_TRUE(QDir().mkpath(full));
  ASSERT_EQ(mount("tmpfs", full.toLocal8Bit().constData(), "tmpfs", 0, "size=16k"), 0);
  {
    QFile filler(QDir(full).filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    while (filler.write(QByteArray(4096, 'f')) > 0 && filler.flush()) {
    }
  }
  const QByteArray previousTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", full.toLocal8Bit());
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(QStringLiteral("Taking"));
  const PrintAnswer answer =
      PrintOnPrinter(printer, [](QPainter& painter) { painter.drawLine(0, 0, 100, 100); });
  qputenv("TMPDIR", previousTemp);
  umount2(full.toLocal8Bit().constData(), MNT_DETACH);
  EXPECT_EQ(answer.Outcome, PrintOutcome::NoTempFile);
  EXPECT_TRUE(JobTitles("Taking").isEmpty());
}

// A print server that has stopped answering is told as that, not as a
// printer that does not exist; it is named when it is another computer,
// and nothing is left of the page in the temporary folder.
TEST_F(PrintSystemTest, AServerThatDoesNotAnswerIsToldSo) {
  AddQueue("Taking");
  if (HasFatalFailure()) return;
  // The printer as the dialog left it, chosen while the server answered.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(QStringLiteral("Taking"));
  ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
  cupsd_.terminate();
  ASSERT_TRUE(cupsd_.waitForFinished(kPatienceMs)) << "cupsd did not end";
  const QString port = server_.section(':', 1);
  const struct {
    QString Server;
    const char* Named;  // as the answer names it: nobody for this computer
  } cases[] = {
      {server_, ""},
      {"localhost:" + port, ""},
      // No such computer can be found: the print system is not reached.
      {"printing.invalid", "printing.invalid"},
  };
  const QTemporaryDir temp;
  const QByteArray previousTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Server.toStdString());
    cupsSetServer(c.Server.toUtf8().constData());
    const PrintAnswer answer =
        PrintOnPrinter(printer, [](QPainter& painter) { painter.drawLine(0, 0, 100, 100); });
    EXPECT_EQ(answer.Outcome, PrintOutcome::Unanswered);
    EXPECT_EQ(answer.Server, QString::fromUtf8(c.Named));
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
  }
  qputenv("TMPDIR", previousTemp);
}

}  // namespace
}  // namespace corvanel
