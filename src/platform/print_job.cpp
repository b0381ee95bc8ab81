#include "platform/print_job.h"

#include <QPainter>
#include <QPrinter>

#include <cups/cups.h>

#include <algorithm>

namespace corvanel {

namespace {

// A printer's queue name and instance, as Qt names it ("Office/duplex").
struct QueueName {
  QByteArray Queue;
  QByteArray Instance;
};

QueueName QueueOf(const QPrinter& printer) {
  const QString name = printer.printerName();
  const qsizetype slash = name.indexOf(QLatin1Char('/'));
  if (slash < 0) return {name.toLocal8Bit(), {}};
  return {name.left(slash).toLocal8Bit(), name.mid(slash + 1).toLocal8Bit()};
}

// The highest number of this user's jobs on the queue, finished or not; -1
// when there are none or the print system cannot say.
int LatestJob(const QueueName& queue) {
  cups_job_t* jobs = nullptr;
  const int count =
      cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.Queue.constData(), 1, CUPS_WHICHJOBS_ALL);
  int latest = -1;
  for (int i = 0; i < count; ++i) latest = std::max(latest, jobs[i].id);
  cupsFreeJobs(std::max(count, 0), jobs);
  return latest;
}

// Whether the printer is stopped, with the reason it gives.
bool Stopped(const QueueName& queue, QString& words) {
  cups_dest_t* dest =
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.Queue.constData(),
                       queue.Instance.isEmpty() ? nullptr : queue.Instance.constData());
  if (dest == nullptr) return false;
  // 5 is IPP's "stopped" (3 idle, 4 processing).
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  const bool stopped = state != nullptr && qstrcmp(state, "5") == 0;
  if (stopped) {
    words = QString::fromLocal8Bit(
        cupsGetOption("printer-state-message", dest->num_options, dest->options));
  }
  cupsFreeDests(1, dest);
  return stopped;
}

}  // namespace

PrintAnswer PrintOnPrinter(QPrinter& printer, const PagePaint& paint) {
  QPainter painter;
  if (!painter.begin(&printer)) return {PrintOutcome::NotStarted, {}};
  paint(painter);

  // Qt hands the finished job to the print system as the painter ends and
  // keeps the answer to itself; the job list before and after tells.
  const bool toPrinter = printer.outputFormat() == QPrinter::NativeFormat;
  const QueueName queue = QueueOf(printer);
  const int before = toPrinter ? LatestJob(queue) : -1;
  const bool ended = painter.end();
  // Right after Qt's request: the print system's answer to it.
  const bool systemSaidNo = cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
  const QString words = systemSaidNo ? QString::fromLocal8Bit(cupsLastErrorString()) : QString();
  const QPrinter::PrinterState state = printer.printerState();
  if (!ended || state == QPrinter::Error || state == QPrinter::Aborted) {
    return {toPrinter ? PrintOutcome::Refused : PrintOutcome::NotStarted, words};
  }
  if (!toPrinter) return {};

  if (LatestJob(queue) <= before) return {PrintOutcome::Refused, words};
  QString stoppedWords;
  if (Stopped(queue, stoppedWords)) return {PrintOutcome::Held, stoppedWords};
  return {};
}

}  // namespace corvanel
