// One page painted on the printer the user chose in the print dialog, and
// what the print system made of it. Qt ends a print job as done even when
// the system never took it (a queue that rejects jobs, a printer deleted
// while the dialog was open); here the print system is asked.
#pragma once

#include <QString>

#include <functional>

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
};

struct PrintAnswer {
  PrintOutcome Outcome = PrintOutcome::Printed;
  // What the print system said, in its own words; may be empty.
  QString SystemWords;
};

// The real job: begins a painter on `printer`, paints, ends, and for a
// printer (not a PDF file) asks the print system whether it made the job
// and whether the printer is stopped.
PrintAnswer PrintOnPrinter(QPrinter& printer, const PagePaint& paint);

}  // namespace corvanel
