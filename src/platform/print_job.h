// One page painted on the printer the user chose in the print dialog, and
// what the print system made of it. Qt hands a page to the print system
// itself and keeps the answer (even the job's number) to itself; here the
// page is painted by Qt's own print engine into a file, and the program
// hands that file to the print system and reads its answer.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QPainter;
class QPrinter;

namespace corvanel {

// Paints the page on a painter that has begun on the printer.
using PagePaint = std::function<void(QPainter&)>;

enum class PrintOutcome {
  Printed,     // the job was made: on paper, or in the printer's PDF file
  NotStarted,  // the printer or its file could not be opened
  Refused,     // the print system took no job
  Held,        // the job waits in the queue of a stopped printer
  Unanswered,  // the print system could not be reached: see Server
  NoTempFile,  // the page could not be made in the temporary folder
};

struct PrintAnswer {
  PrintOutcome Outcome = PrintOutcome::Printed;
  // What the print system said, in its own words; may be empty.
  QString SystemWords;
  // The print server that did not answer, when it is another computer;
  // empty for this one.
  QString Server = {};
};

// A print queue as Qt names it: "Office", or "Office/duplex" for one of
// its instances.
struct PrintQueue {
  QByteArray Name;
  QByteArray Instance;
};
PrintQueue QueueOf(const QString& printerName);

// A job's options, each a name and its value as the print system reads
// them ("copies", "2").
using JobOptions = std::vector<std::pair<QByteArray, QByteArray>>;

// The choices the print dialog left on a printer as the job's options, as
// Qt hands them over: the paper, the copies and their collation, the
// sides, the orientation and the dialog's further options.
JobOptions JobOptionsOf(const QPrinter& printer);

// What the print system says of a queue.
struct QueueState {
  bool Found = false;    // the system knows the queue
  bool Stopped = false;  // the printer is stopped: its jobs wait
  // The reason the queue's keeper gave for stopping it or turning jobs
  // away, or why the queue was not found; may be empty.
  QString Message;
};

// The print system's answer to a job handed to it.
struct JobHanded {
  int Id = 0;  // the job's number; 0 when the system did not take it
  // Why it did not, in the system's own words.
  QString Words;
  // True when the print server was not there to ask at all.
  bool Unanswered = false;
  // The server asked, when it is another computer; empty for this one.
  QString Server = {};
};

// The print system as a print job meets it: the system's library in the
// program, a table of answers in tests.
class PrintSystem {
 public:
  virtual ~PrintSystem() = default;
  virtual QueueState StateOf(const PrintQueue& queue) = 0;
  // Hands a finished page file to the queue as one job.
  virtual JobHanded Submit(const PrintQueue& queue, const QString& file, const QString& title,
                           const JobOptions& options) = 0;
};

// The print system of this machine, as its client settings name it.
PrintSystem& MachinePrintSystem();

// Hands a page file to a queue and tells what became of it: printed, held
// at a stopped printer, or refused with the system's words and the reason
// the queue's keeper gave.
PrintAnswer HandToPrintSystem(PrintSystem& system, const PrintQueue& queue, const QString& file,
                              const QString& title, const JobOptions& options);

// The real job: paints the page on `printer`; for a printer (not a PDF
// file) into a file of its own, which goes to `system` as one job.
PrintAnswer PrintThrough(PrintSystem& system, QPrinter& printer, const PagePaint& paint);

// The same through the machine's print system.
PrintAnswer PrintOnPrinter(QPrinter& printer, const PagePaint& paint);

}  // namespace corvanel
