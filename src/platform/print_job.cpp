#include "platform/print_job.h"

#include <QPainter>
#include <QPrinter>

#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>

namespace corvanel {

namespace {

// The print system's library, loaded at the first print: linked into the
// program it would load seventeen libraries (encryption, Kerberos, service
// discovery) at every start. Qt's own printing loads the same library, so
// its last error is the one Qt's request left.
struct CupsLibrary {
  decltype(&cupsGetJobs2) GetJobs2;
  decltype(&cupsFreeJobs) FreeJobs;
  decltype(&cupsDoRequest) DoRequest;
  decltype(&cupsLastError) LastError;
  decltype(&cupsLastErrorString) LastErrorString;
  decltype(&httpAssembleURIf) AssembleUriF;
  decltype(&ippNewRequest) NewRequest;
  decltype(&ippAddString) AddString;
  decltype(&ippAddStrings) AddStrings;
  decltype(&ippFindAttribute) FindAttribute;
  decltype(&ippGetInteger) GetInteger;
  decltype(&ippGetString) GetString;
  decltype(&ippDelete) Delete;
};

// The library, or nullptr when it cannot be loaded (the print system then
// cannot be asked).
const CupsLibrary* Cups() {
  static const CupsLibrary* const library = []() -> const CupsLibrary* {
    void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    static CupsLibrary cups;
    bool found = true;
    auto resolve = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
      found = found && function != nullptr;
    };
    resolve(cups.GetJobs2, "cupsGetJobs2");
    resolve(cups.FreeJobs, "cupsFreeJobs");
    resolve(cups.DoRequest, "cupsDoRequest");
    resolve(cups.LastError, "cupsLastError");
    resolve(cups.LastErrorString, "cupsLastErrorString");
    resolve(cups.AssembleUriF, "httpAssembleURIf");
    resolve(cups.NewRequest, "ippNewRequest");
    resolve(cups.AddString, "ippAddString");
    resolve(cups.AddStrings, "ippAddStrings");
    resolve(cups.FindAttribute, "ippFindAttribute");
    resolve(cups.GetInteger, "ippGetInteger");
    resolve(cups.GetString, "ippGetString");
    resolve(cups.Delete, "ippDelete");
    return found ? &cups : nullptr;
  }();
  return library;
}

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
int LatestJob(const CupsLibrary& cups, const QueueName& queue) {
  cups_job_t* jobs = nullptr;
  const int count =
      cups.GetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.Queue.constData(), 1, CUPS_WHICHJOBS_ALL);
  int latest = -1;
  for (int i = 0; i < count; ++i) latest = std::max(latest, jobs[i].id);
  cups.FreeJobs(std::max(count, 0), jobs);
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

QueueState StateOf(const CupsLibrary& cups, const QueueName& queue) {
  char uri[HTTP_MAX_URI];
  cups.AssembleUriF(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                    "/printers/%s", queue.Queue.constData());
  ipp_t* request = cups.NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  cups.AddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-state", "printer-state-message"};
  cups.AddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  kWanted);
  QueueState state;
  ipp_t* response = cups.DoRequest(CUPS_HTTP_DEFAULT, request, "/");
  if (cups.LastError() == IPP_STATUS_ERROR_NOT_FOUND) {
    state.Gone = true;
    state.Message = QString::fromLocal8Bit(cups.LastErrorString());
  } else if (response != nullptr) {
    if (ipp_attribute_t* s = cups.FindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
      state.Stopped = cups.GetInteger(s, 0) == IPP_PSTATE_STOPPED;
    }
    if (ipp_attribute_t* m = cups.FindAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
      state.Message = QString::fromUtf8(cups.GetString(m, 0, nullptr)).trimmed();
    }
  }
  cups.Delete(response);
  return state;
}

}  // namespace

PrintAnswer PrintOnPrinter(QPrinter& printer, const PagePaint& paint) {
  QPainter painter;
  if (!painter.begin(&printer)) return {PrintOutcome::NotStarted, {}};
  paint(painter);

  // Qt hands the finished job to the print system as the painter ends and
  // keeps the answer to itself; the job list before and after tells.
  // Without the print system's library there is no one to ask but Qt.
  const CupsLibrary* cups = Cups();
  const bool toPrinter = printer.outputFormat() == QPrinter::NativeFormat;
  const bool ask = toPrinter && cups != nullptr;
  const QueueName queue = QueueOf(printer);
  const int before = ask ? LatestJob(*cups, queue) : -1;
  const bool ended = painter.end();
  // Right after Qt's request (the job list was the one before it): the
  // print system's answer to it.
  const bool systemSaidNo = ask && cups->LastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
  const QString words = systemSaidNo ? QString::fromLocal8Bit(cups->LastErrorString()) : QString();
  const QPrinter::PrinterState printerState = printer.printerState();
  if (!ended || printerState == QPrinter::Error || printerState == QPrinter::Aborted) {
    return {toPrinter ? PrintOutcome::Refused : PrintOutcome::NotStarted, words};
  }
  if (!ask) return {};

  const bool taken = LatestJob(*cups, queue) > before;
  const QueueState queueState = StateOf(*cups, queue);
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
