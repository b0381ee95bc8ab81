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

// What the print system says of a queue now.
struct QueueState {
  bool Gone = false;  // no such queue (any more)
  bool Stopped = false;
  // Why the queue is gone, or the reason its keeper gave for stopping or
  // closing it.
  QString Message;
};

QueueState StateOf(const QueueName& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                   "/printers/%s", queue.Queue.constData());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-state", "printer-state-message"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                kWanted);
  QueueState state;
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
    state.Gone = true;
    state.Message = QString::fromLocal8Bit(cupsLastErrorString());
  } else if (response != nullptr) {
    if (ipp_attribute_t* s = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
      state.Stopped = ippGetInteger(s, 0) == IPP_PSTATE_STOPPED;
    }
    if (ipp_attribute_t* m = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
      state.Message = QString::fromUtf8(ippGetString(m, 0, nullptr)).trimmed();
    }
  }
  ippDelete(response);
  return state;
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
  // Right after Qt's request (the job list was the one before it): the
  // print system's answer to it.
  const bool systemSaidNo = toPrinter && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
  const QString words = systemSaidNo ? QString::fromLocal8Bit(cupsLastErrorString()) : QString();
  const QPrinter::PrinterState printerState = printer.printerState();
  if (!ended || printerState == QPrinter::Error || printerState == QPrinter::Aborted) {
    return {toPrinter ? PrintOutcome::Refused : PrintOutcome::NotStarted, words};
  }
  if (!toPrinter) return {};

  const bool taken = LatestJob(queue) > before;
  const QueueState queueState = StateOf(queue);
  if (!taken) {
    // A queue deleted while the dialog was open: Qt's request fails on
    // a missing file, which says nothing to the user.
    if (queueState.Gone) return {PrintOutcome::Refused, queueState.Message};
    // The system's words, and the reason the queue's keeper gave.
    QString reason = words;
    if (!queueState.Message.isEmpty()) {
      reason +=
          reason.isEmpty() ? queueState.Message : QStringLiteral(" (%1)").arg(queueState.Message);
    }
    return {PrintOutcome::Refused, reason};
  }
  if (queueState.Stopped) return {PrintOutcome::Held, queueState.Message};
  return {};
}

}  // namespace corvanel
