#include "platform/print_job.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryFile>

#include <cups/cups.h>
#include <dlfcn.h>

#include <cstdlib>
#include <type_traits>

#include "platform/file_output.h"

namespace corvanel {

namespace {

// Where Qt's print engine keeps the print dialog's further choices (pages
// per sheet, banners, the printer's own options) as name, value, name, …
constexpr auto kDialogOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The print system's library, loaded at the first print: linked into the
// program it would load seventeen libraries (encryption, Kerberos, service
// discovery) at every start.
struct CupsLibrary {
  decltype(&cupsGetNamedDest) GetNamedDest;
  decltype(&cupsGetOption) GetOption;
  decltype(&cupsFreeDests) FreeDests;
  decltype(&cupsPrintFile2) PrintFile2;
  decltype(&cupsDoRequest) DoRequest;
  decltype(&cupsLastErrorString) LastErrorString;
  decltype(&cupsServer) Server;
  decltype(&ippPort) Port;
  decltype(&cupsEncryption) Encryption;
  decltype(&httpConnect2) Connect;
  decltype(&httpClose) Close;
  decltype(&ippNewRequest) NewRequest;
  decltype(&ippAddString) AddString;
  decltype(&ippFindAttribute) FindAttribute;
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
    resolve(cups.GetNamedDest, "cupsGetNamedDest");
    resolve(cups.GetOption, "cupsGetOption");
    resolve(cups.FreeDests, "cupsFreeDests");
    resolve(cups.PrintFile2, "cupsPrintFile2");
    resolve(cups.DoRequest, "cupsDoRequest");
    resolve(cups.LastErrorString, "cupsLastErrorString");
    resolve(cups.Server, "cupsServer");
    resolve(cups.Port, "ippPort");
    resolve(cups.Encryption, "cupsEncryption");
    resolve(cups.Connect, "httpConnect2");
    resolve(cups.Close, "httpClose");
    resolve(cups.NewRequest, "ippNewRequest");
    resolve(cups.AddString, "ippAddString");
    resolve(cups.FindAttribute, "ippFindAttribute");
    resolve(cups.GetString, "ippGetString");
    resolve(cups.Delete, "ippDelete");
    return found ? &cups : nullptr;
  }();
  return library;
}

// libcups, asked on the connection its client settings name (the server
// that listed the printers in the dialog). Without the library no queue is
// known and no job is taken.
class CupsPrintSystem final : public PrintSystem {
 public:
  QueueState StateOf(const PrintQueue& queue) override {
    QueueState state;
    const CupsLibrary* cups = Cups();
    if (cups == nullptr) return state;
    cups_dest_t* dest =
        cups->GetNamedDest(CUPS_HTTP_DEFAULT, queue.Name.constData(),
                           queue.Instance.isEmpty() ? nullptr : queue.Instance.constData());
    if (dest == nullptr) {
      state.Message = QString::fromLocal8Bit(cups->LastErrorString());
      return state;
    }
    state.Found = true;
    // The destination's own options, as the server that holds it gave them.
    const char* printerState = cups->GetOption("printer-state", dest->num_options, dest->options);
    state.Stopped = printerState != nullptr && std::atoi(printerState) == IPP_PSTATE_STOPPED;
    // The keeper's reason is not among them: asked of the printer at the
    // address the server gives it.
    if (const char* uri =
            cups->GetOption("printer-uri-supported", dest->num_options, dest->options)) {
      state.Message = StateMessage(*cups, uri);
    }
    cups->FreeDests(1, dest);
    return state;
  }

  JobHanded Submit(const PrintQueue& queue, const QString& file, const QString& title,
                   const JobOptions& options) override {
    const CupsLibrary* cups = Cups();
    if (cups == nullptr) return {};
    std::vector<cups_option_t> list;
    list.reserve(options.size());
    for (const auto& [name, value] : options) {
      list.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    }
    // The job goes to the queue itself; an instance names only a set of
    // choices, which the options carry.
    const int id = cups->PrintFile2(CUPS_HTTP_DEFAULT, queue.Name.constData(),
                                    QFile::encodeName(file).constData(), title.toUtf8().constData(),
                                    static_cast<int>(list.size()), list.data());
    if (id > 0) return {id, {}};
    // The answer to this very request; a server that cannot be reached
    // gives none (its words speak of a missing file), and is named when it
    // is not this computer.
    const QString words = QString::fromLocal8Bit(cups->LastErrorString());
    if (Answers(*cups)) return {0, words};
    return {0, words, true, OtherComputer(QString::fromLocal8Bit(cups->Server()))};
  }

 private:
  // Whether the print server takes a connection at all.
  static bool Answers(const CupsLibrary& cups) {
    constexpr int kWaitMs = 3000;
    http_t* http = cups.Connect(cups.Server(), cups.Port(), nullptr, AF_UNSPEC, cups.Encryption(),
                                1, kWaitMs, nullptr);
    cups.Close(http);
    return http != nullptr;
  }

  // The server's name when it is another computer; empty for this one (a
  // local socket or a loopback address).
  static QString OtherComputer(const QString& server) {
    const QString host = server.startsWith(QLatin1Char('['))
                             ? server.section(QLatin1Char(']'), 0, 0).mid(1)
                             : server.section(QLatin1Char(':'), 0, 0);
    const bool here = server.startsWith(QLatin1Char('/')) ||
                      host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
                      host.startsWith(QLatin1String("127.")) || host == QLatin1String("::1");
    return here ? QString() : server;
  }

  static QString StateMessage(const CupsLibrary& cups, const char* printerUri) {
    ipp_t* request = cups.NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.AddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    cups.AddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                   "printer-state-message");
    ipp_t* response = cups.DoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QString message;
    if (ipp_attribute_t* m = cups.FindAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
      message = QString::fromUtf8(cups.GetString(m, 0, nullptr)).trimmed();
    }
    cups.Delete(response);
    return message;
  }
};

// Paints the page on the printer as it is set; false when the printer or
// its file could not be opened or written.
bool PaintPage(QPrinter& printer, const PagePaint& paint) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  paint(painter);
  const bool ended = painter.end();
  return ended && printer.printerState() != QPrinter::Error &&
         printer.printerState() != QPrinter::Aborted;
}

}  // namespace

PrintQueue QueueOf(const QString& printerName) {
  const qsizetype slash = printerName.indexOf(QLatin1Char('/'));
  if (slash < 0) return {printerName.toLocal8Bit(), {}};
  return {printerName.left(slash).toLocal8Bit(), printerName.mid(slash + 1).toLocal8Bit()};
}

JobOptions JobOptionsOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  JobOptions options{{"media", layout.pageSize().key().toLocal8Bit()}};
  if (printer.copyCount() > 1) {
    options.emplace_back("copies", QByteArray::number(printer.copyCount()));
    if (printer.collateCopies()) options.emplace_back("Collate", "True");
  }
  const bool portrait = layout.orientation() == QPageLayout::Portrait;
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      options.emplace_back("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.emplace_back("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.emplace_back("sides", "two-sided-short-edge");
      break;
  }
  if (!portrait) options.emplace_back("landscape", "");
  const QStringList chosen = printer.printEngine()->property(kDialogOptions).toStringList();
  for (qsizetype i = 0; i + 1 < chosen.size(); i += 2) {
    options.emplace_back(chosen[i].toLocal8Bit(), chosen[i + 1].toLocal8Bit());
  }
  return options;
}

PrintSystem& MachinePrintSystem() {
  static CupsPrintSystem system;
  return system;
}

PrintAnswer HandToPrintSystem(PrintSystem& system, const PrintQueue& queue, const QString& file,
                              const QString& title, const JobOptions& options) {
  const JobHanded job = system.Submit(queue, file, title, options);
  // Nobody to ask about the queue either: its state would only say it is
  // not known.
  if (job.Id <= 0 && job.Unanswered) return {PrintOutcome::Unanswered, {}, job.Server};
  const QueueState state = system.StateOf(queue);
  if (job.Id > 0) {
    if (state.Found && state.Stopped) return {PrintOutcome::Held, state.Message};
    return {};
  }
  // A queue removed while the dialog was open: the system's answer to the
  // job speaks of a missing file, which says nothing to the user.
  if (!state.Found) return {PrintOutcome::Refused, state.Message};
  // The system's words, and the reason the queue's keeper gave.
  QString reason = job.Words;
  if (!state.Message.isEmpty()) {
    reason += reason.isEmpty() ? state.Message : QStringLiteral(" (%1)").arg(state.Message);
  }
  return {PrintOutcome::Refused, reason};
}

PrintAnswer PrintThrough(PrintSystem& system, QPrinter& printer, const PagePaint& paint) {
  // A PDF file: Qt writes it, and nothing goes to the print system.
  if (printer.outputFormat() != QPrinter::NativeFormat) {
    return PaintPage(printer, paint) ? PrintAnswer{} : PrintAnswer{PrintOutcome::NotStarted, {}};
  }
  // The printer's own engine paints the page as it would for the print
  // system, into a file of its own instead (a name without ".pdf" keeps
  // the printer and every choice made for it).
  // Until the page is whole in the temporary folder, only that folder can
  // have failed (full, gone or locked).
  QTemporaryFile page(QDir::temp().filePath(QStringLiteral("corvanel-page-XXXXXX")));
  if (!page.open()) return {PrintOutcome::NoTempFile, {}};
  page.close();
  const JobOptions options = JobOptionsOf(printer);
  printer.setOutputFileName(page.fileName());
  const bool painted = PaintPage(printer, paint);
  printer.setOutputFileName({});
  QFile written(page.fileName());
  if (!painted || !written.open(QIODevice::ReadOnly) || !IsWholePdf(written.readAll()))
    return {PrintOutcome::NoTempFile, {}};
  return HandToPrintSystem(system, QueueOf(printer.printerName()), page.fileName(),
                           printer.docName(), options);
}

PrintAnswer PrintOnPrinter(QPrinter& printer, const PagePaint& paint) {
  return PrintThrough(MachinePrintSystem(), printer, paint);
}

}  // namespace corvanel
