// The command line. Corvanel reads only a few options of its own; Qt's own
// options (-platform, -style …) pass through to Qt. Everything else is a
// usage error. Each option is one row of a table, and the help text (and
// through it the manual page) is written from the tables, so an option is
// added in one place. The command line is read before Qt starts: the help,
// the version and a usage error need no display.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace corvanel {

// One of the program's own options.
struct CommandLineOption {
  enum class Kind { Help, Version, Value };
  const char* Short;  // "-h", or nullptr
  const char* Long;   // "--help"
  const char* Value;  // the value's name in the help ("PERCENT"), for Kind::Value
  Kind What;
  const char* Help;  // what it does, one line in the help
  // What is wrong with a value given (a usage error), or an empty text;
  // nullptr takes any value that is not empty.
  QString (*Problem)(const QString& value) = nullptr;
};

// One of Qt's own options, named without its leading dash; Qt takes it with
// one dash or two.
struct QtOption {
  enum class Kind {
    Flag,         // -reverse
    Value,        // -platform NAME
    ValueOrJoin,  // -style NAME or -style=NAME
    JoinedOnly,   // -qmljsdebugger=VALUE
  };
  const char* Name;
  Kind What;
  // Read by the X11 platform alone, and only when it runs.
  bool X11Only;
};

// A row of the help's Files and Environment sections.
struct CommandLineNote {
  const char* Name;
  const char* Text;
};

std::span<const CommandLineOption> CommandLineOptions();
std::span<const QtOption> QtOptions();
std::span<const CommandLineNote> CommandLineFiles();
std::span<const CommandLineNote> CommandLineEnvironment();

// What the program prints instead of starting, and the exit status.
struct CommandLineReply {
  QString Out;  // to standard output
  QString Err;  // to standard error
  int ExitStatus = 0;
};

// Exit status of a usage error.
inline constexpr int kUsageErrorStatus = 2;

struct CommandLine {
  // Set when the program answers and exits instead of starting: the first
  // usage error on the line, whatever else it holds; else the help or the
  // version, whichever comes first.
  std::optional<CommandLineReply> Reply;
  // The values of the program's own options, by long name ("--zoom"); the
  // last one given wins.
  QMap<QString, QString> Values;
  // The values given to Qt's own options, by name without the dash
  // ("platform", "display"); the last one given wins.
  QMap<QString, QString> QtValues;
};

// Reads the arguments after the program's name. "--" ends the options;
// the program takes no other arguments.
CommandLine ParseCommandLine(const QStringList& arguments);

// The value given to one of the program's own options ("--zoom"), if any.
inline std::optional<QString> OptionValue(const CommandLine& line, const QString& longName) {
  const auto found = line.Values.constFind(longName);
  if (found == line.Values.constEnd()) return std::nullopt;
  return *found;
}

// A text from the command line or the environment, quoted for the
// terminal as the system's own tools quote a name: between `quote` when it
// holds nothing a terminal would act on ('--nonsense'), else in the
// shell's own quoting, each control character or line break written as an
// escape (''$'\033''[2J', 'a'$'\t''b'), so that what the user typed shows
// as it can be typed again and never reaches the terminal raw.
QString QuotedForTerminal(const QString& text, QChar quote = QLatin1Char('\''));

// A message of Qt's that may repeat what the user gave (a platform's
// name): each control character in it but the line break written as its
// escape ("\033"), so that it never reaches the terminal raw.
QString ControlsEscaped(const QString& text);

// The usage line and the program's own options, as the help begins.
QString UsageText();
// The whole help: usage, description, options, files and environment.
QString HelpText();
// The version data, one item a line.
QString VersionText();

}  // namespace corvanel
