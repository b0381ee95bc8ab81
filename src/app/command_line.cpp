/*
 * Builds the help, version and usage-error texts from constant tables, and reads the argument list
 * against those same tables, so a row added to a table is both accepted and described.
 * ParseCommandLine makes one pass over the arguments, trying the program's own options first and
 * then Qt's, and stops at the first usage error. A help or version answer is kept, but an error
 * found later still wins. The help is assembled by Wrapped and Row at a fixed width and text
 * column. Every argument echoed back in a message goes through QuotedForTerminal.
 */
#include "app/command_line.h"

#include <algorithm>
#include <utility>

#include "app/corvanel_app.h"
#include "app/zoom.h"

namespace corvanel {

namespace {

using Kind = CommandLineOption::Kind;
using QtKind = QtOption::Kind;

// Each row gives the short name, long name, value name for the help, kind and help line. The
// --zoom check hands ZoomValueProblem the option's long name along with the value.
constexpr CommandLineOption kOptions[] = {
    {"-h", "--help", nullptr, Kind::Help, "print this help and exit"},
    {"-v", "--version", nullptr, Kind::Version, "print the version and exit"},
    {nullptr, "--zoom", "PERCENT", Kind::Value, "start at this zoom, from 50 to 300 percent",
     [](const QString& value) { return ZoomValueProblem(QStringLiteral("--zoom"), value); }},
};

// As the Qt this program is built with reads them (QGuiApplication,
// QApplication and the X11 platform); the tests check the table against Qt.
constexpr QtOption kQtOptions[] = {
    {"platform", QtKind::Value, false},
    {"platformpluginpath", QtKind::Value, false},
    {"platformtheme", QtKind::Value, false},
    {"plugin", QtKind::Value, false},
    {"qwindowgeometry", QtKind::Value, false},
    {"qwindowicon", QtKind::Value, false},
    {"qwindowtitle", QtKind::Value, false},
    {"reverse", QtKind::Flag, false},
    {"session", QtKind::Value, false},
    {"style", QtKind::ValueOrJoin, false},
    {"stylesheet", QtKind::ValueOrJoin, false},
    {"widgetcount", QtKind::Flag, false},
    {"testability", QtKind::Flag, false},
    {"qmljsdebugger", QtKind::JoinedOnly, false},
    {"display", QtKind::Value, true},
    {"geometry", QtKind::Value, true},
    {"name", QtKind::Value, true},
    {"title", QtKind::Value, true},
    {"visual", QtKind::Value, true},
    {"nograb", QtKind::Flag, true},
    {"dograb", QtKind::Flag, true},
};

constexpr CommandLineNote kFiles[] = {
    {"/usr/share/corvanel/docs/",
     "The support documents (PDF) that the Challenges and Support Documents menus open. "
     "Corvanel looks for a folder named docs beside itself, then in ../share/corvanel "
     "relative to itself, then in Quenmoor/Corvanel under the data folders ($XDG_DATA_HOME, "
     "then $XDG_DATA_DIRS)."},
    {"~/.config/Quenmoor/Corvanel.conf",
     "The settings Corvanel keeps between runs, such as the zoom and the chosen place "
     "($XDG_CONFIG_HOME/Quenmoor/Corvanel.conf when XDG_CONFIG_HOME is set)."},
    {"/etc/xdg/Quenmoor/Corvanel.conf",
     "Settings for every user of the machine, in the same form: where a user's own file sets "
     "nothing, Corvanel takes them from here."},
};

constexpr CommandLineNote kEnvironment[] = {
    {"CORVANEL_ZOOM", "The zoom to start at, in percent from 50 to 300, like --zoom."},
    {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
     "Set to 1 to let a screen reader that starts after Corvanel read it; otherwise start the "
     "screen reader (Orca) first."},
    {"QT_SCALE_FACTOR",
     "Scales the whole window and its texts, for example 1.5 for a projector or a "
     "high-density screen. It is read at start."},
};

// The help's line width; a line counts its indentation, its words and one space between each pair
// of words.
constexpr int kWidth = 79;
// Where the texts of the options, files and variables begin: what follows
// a name on its own line reads as its text only from here on (help2man).
constexpr int kTextColumn = 24;

// The text wrapped to the width, each line indented. A word that starts with
// a dash never begins a line, so no wrapped line reads as an option.
QString Wrapped(const QString& text, int indent) {
  // SkipEmptyParts collapses runs of spaces to one. An empty text still yields one line of bare
  // indentation, since lines starts with one empty list.
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QList<QStringList> lines{{}};
  int length = 0;
  for (const QString& word : words) {
    // A word starts a new line only when the current line already holds words. A single word wider
    // than the width therefore overflows on its own line. Example: indent 24, current length 50
    // and a 5-letter word give 24+50+1+5 = 80 > 79, so it wraps.
    if (!lines.back().isEmpty() && indent + length + 1 + word.size() > kWidth) {
      QStringList next;
      // The last word of the full line moves down ahead of the dashed word, so "them -platform"
      // wraps as a pair, unless that word is the line's only one.
      if (word.startsWith(QLatin1Char('-')) && lines.back().size() > 1) {
        next << lines.back().takeLast();
      }
      lines.append(next);
    }
    lines.back() << word;
    // The length is recomputed from the line itself rather than added up, so it stays right after
    // a word has been carried down.
    length = static_cast<int>(lines.back().join(QLatin1Char(' ')).size());
  }
  QString out;
  for (const QStringList& line : lines) {
    out += QString(indent, QLatin1Char(' ')) + line.join(QLatin1Char(' ')) + QLatin1Char('\n');
  }
  return out;
}

// A row of a list: the name (with its indentation), then its text from the
// text column on, beside the name when there is room, else below it.
QString Row(const QString& name, const QString& text) {
  QString body = Wrapped(text, kTextColumn);
  // When the name plus two spaces fits before the text column, the name overwrites the start of
  // the first line's indentation. Example: "  -h, --help" is 12 characters; 14 <= 24, so it
  // replaces the first 12 spaces. A longer name, such as a file path, gets its own line with the
  // text below.
  if (name.size() + 2 <= kTextColumn) return body.replace(0, name.size(), name);
  return name + QLatin1Char('\n') + body;
}

QString OptionRow(const CommandLineOption& option) {
  // "  -h, " and the six spaces are the same width, so every long name starts at column 6.
  QString names = option.Short != nullptr ? QStringLiteral("  %1, ").arg(option.Short)
                                          : QStringLiteral("      ");
  names += QLatin1String(option.Long);
  if (option.Value != nullptr) names += QLatin1Char(' ') + QLatin1String(option.Value);
  return Row(names, QString::fromUtf8(option.Help));
}

QString NoteRows(std::span<const CommandLineNote> notes) {
  QString out;
  for (const CommandLineNote& note : notes) {
    out += Row(QStringLiteral("  ") + note.Name, QString::fromUtf8(note.Text));
  }
  return out;
}

// What a terminal would act on rather than show: control characters, and
// Unicode's own line and paragraph separators.
bool Unprintable(QChar c) {
  // Other_Control covers the C0 and C1 controls, so tab, line feed and DEL count here too.
  return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
         c.category() == QChar::Separator_Paragraph;
}

// A character as the shell's $'…' writes it: by its letter where it has
// one, else each of its bytes in octal.
QString Escaped(QChar c) {
  // Only these seven have letters. ESC becomes \033, and U+2028, three bytes in UTF-8, becomes
  // \342\200\250.
  static constexpr std::pair<char16_t, char> kLetters[] = {{u'\a', 'a'}, {u'\b', 'b'}, {u'\t', 't'},
                                                           {u'\n', 'n'}, {u'\v', 'v'}, {u'\f', 'f'},
                                                           {u'\r', 'r'}};
  for (const auto& [character, letter] : kLetters) {
    if (c.unicode() == character) return QStringLiteral("\\") + QLatin1Char(letter);
  }
  QString out;
  for (const char byte : QString(c).toUtf8()) {
    // Field width 3, base 8, zero fill: each byte comes out as exactly three octal digits. The
    // unsigned cast keeps bytes above 127 from turning negative.
    out += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
  }
  return out;
}

// The one line that says what was wrong, and where the options are told.
CommandLineReply UsageError(const QString& message) {
  // Nothing on standard output; the message and the pointer to --help go to standard error with
  // kUsageErrorStatus, 2.
  return {
      QString(),
      QStringLiteral("corvanel: %1\nTry 'corvanel --help' for more information.\n").arg(message),
      kUsageErrorStatus};
}

// The Qt option an argument names, with or without its value joined on.
const QtOption* FindQtOption(const QString& argument, bool* joined) {
  // Qt reads "--style" as "-style".
  const QString name = argument.startsWith(QLatin1String("--")) ? argument.mid(2)
                       : argument.startsWith(QLatin1Char('-'))  ? argument.mid(1)
                                                                : QString();
  // A bare "-" leaves an empty name and matches no Qt option.
  if (name.isEmpty()) return nullptr;
  // Within each row the joined form is tried before the exact name. "-style=fusion" sets joined to
  // true, while "-qmljsdebugger" alone matches nothing and becomes an unknown option.
  for (const QtOption& option : kQtOptions) {
    const QLatin1String optionName(option.Name);
    const bool takesJoined =
        option.What == QtKind::ValueOrJoin || option.What == QtKind::JoinedOnly;
    // The "=" in the prefix keeps "stylesheet=x" from matching the style row, so it reaches the
    // stylesheet row.
    if (takesJoined && name.startsWith(optionName + QLatin1Char('='))) {
      *joined = true;
      return &option;
    }
    if (option.What != QtKind::JoinedOnly && name == optionName) {
      *joined = false;
      return &option;
    }
  }
  return nullptr;
}

}  // namespace

QString QuotedForTerminal(const QString& text, QChar quote) {
  const bool plain = std::none_of(text.begin(), text.end(), Unprintable);
  // Plain text without the quote character is wrapped as it stands; an empty text gives two
  // quotes.
  if (plain && !text.contains(quote)) return quote + text + quote;
  // "it's" as the shell would take it: within double quotes, where
  // nothing else in it means anything.
  const QChar other = quote == QLatin1Char('\'') ? QLatin1Char('"') : QLatin1Char('\'');
  const bool otherFits =
      !text.contains(other) &&
      (other == QLatin1Char('\'') || std::none_of(text.begin(), text.end(), [](QChar c) {
         return QStringLiteral("$`\\").contains(c);
       }));
  if (plain && otherFits) return other + text + other;
  // The shell's own: 'it'\''s', ''$'\033''[2J'.
  QString out = QStringLiteral("'");
  bool open = true;
  for (const QChar c : text) {
    const bool shown = c != QLatin1Char('\'') && !Unprintable(c);
    if (shown && !open) out += QLatin1Char('\'');
    if (!shown && open) out += QLatin1Char('\'');
    open = shown;
    if (shown) {
      out += c;
    } else if (c == QLatin1Char('\'')) {
      out += QStringLiteral("\\'");
    } else {
      out += QStringLiteral("$'") + Escaped(c) + QLatin1Char('\'');
    }
  }
  // A text ending in an escape has its run already closed and gets no trailing quote.
  if (open) out += QLatin1Char('\'');
  return out;
}

QString ControlsEscaped(const QString& text) {
  QString out;
  for (const QChar c : text) {
    // Line breaks pass through so Qt's multi-line messages still break. No quotes are added: a tab
    // becomes \t.
    out += c != QLatin1Char('\n') && Unprintable(c) ? Escaped(c) : QString(c);
  }
  return out;
}

// The same rows the parser and the help use, for code that reads the tables directly.
std::span<const CommandLineOption> CommandLineOptions() { return kOptions; }
std::span<const QtOption> QtOptions() { return kQtOptions; }
std::span<const CommandLineNote> CommandLineFiles() { return kFiles; }
std::span<const CommandLineNote> CommandLineEnvironment() { return kEnvironment; }

QString UsageText() {
  // The first line is the usage line, then a blank line, then "Options:" and one row per own
  // option.
  QString out = QStringLiteral("Usage: corvanel [OPTION]...\n\nOptions:\n");
  for (const CommandLineOption& option : kOptions) out += OptionRow(option);
  return out;
}

QString HelpText() {
  // Section 0 is the usage line alone. Section 1 onward, added after the description, starts with
  // the blank line that came after it.
  QString out = UsageText().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
  out += Wrapped(QStringLiteral("Corvanel is a teaching simulation of the geometry of the Sun and "
                                "the Earth for classrooms: day and night, the seasons and the "
                                "climate regimes. It opens one window; its options only change "
                                "how it starts."),
                 0);
  out += UsageText().section(QLatin1Char('\n'), 1);
  out += QLatin1Char('\n') +
         Wrapped(QStringLiteral("Qt's own options are accepted too, among them -platform NAME, "
                                "-style NAME, -reverse and -qwindowgeometry WIDTHxHEIGHT+X+Y."),
                 0);
  out += QStringLiteral("\nFiles:\n") + NoteRows(kFiles);
  out += QStringLiteral("\nEnvironment:\n") + NoteRows(kEnvironment);
  // The help ends with the notice from the version data.
  out += QLatin1Char('\n') + ApplicationVersionData().Notice + QLatin1Char('\n');
  return out;
}

QString VersionText() {
  const VersionData& version = ApplicationVersionData();
  // The dotted version text, the short version in parentheses, then the notice and the
  // description, each on its own line.
  return QStringLiteral("Corvanel %1 (%2)\n%3\n%4\n")
      .arg(ApplicationVersionText(), version.ShortVersion, version.Notice, version.Description);
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine line;
  std::optional<CommandLineReply> answer;  // the first help or version
  std::optional<CommandLineReply> error;   // the first usage error
  bool optionsEnded = false;
  // Only an error ends the loop. "--help --bogus" therefore still ends in the usage error, exit
  // status 2.
  for (qsizetype i = 0; i < arguments.size() && !error; ++i) {
    const QString& argument = arguments[i];
    // Only the first "--" ends the options. Every argument after it, a second "--" included, is an
    // unexpected argument, since the program takes no operands.
    if (!optionsEnded && argument == QLatin1String("--")) {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || !argument.startsWith(QLatin1Char('-'))) {
      error = UsageError(QStringLiteral("unexpected argument %1").arg(QuotedForTerminal(argument)));
      continue;
    }
    const CommandLineOption* own = nullptr;
    QString joinedValue;
    bool joined = false;
    // The loop does not break, so a later matching row would replace an earlier one. The joined
    // form is taken only on long names of Value options: "--zoom=150" works, "--help=x" falls
    // through to an unknown option.
    for (const CommandLineOption& option : kOptions) {
      const QLatin1String longName(option.Long);
      if (argument == longName || (option.Short != nullptr && argument == option.Short)) {
        own = &option;
      } else if (option.What == Kind::Value && argument.startsWith(longName + QLatin1Char('='))) {
        own = &option;
        joined = true;
        joinedValue = argument.mid(longName.size() + 1);
      }
    }
    if (own != nullptr) {
      switch (own->What) {
        case Kind::Help:
          if (!answer) answer = CommandLineReply{HelpText(), QString(), 0};
          break;
        case Kind::Version:
          if (!answer) answer = CommandLineReply{VersionText(), QString(), 0};
          break;
        case Kind::Value: {
          // Without a joined value the next argument is consumed whatever it is, so "--zoom
          // --help" hands "--help" to the zoom check. "--zoom=" and a --zoom in last place both
          // leave an empty value and report that one is required.
          const QString value = joined                     ? joinedValue
                                : i + 1 < arguments.size() ? arguments[++i]
                                                           : QString();
          const QString problem = value.isEmpty()
                                      ? QStringLiteral("option %1 requires a value")
                                            .arg(QuotedForTerminal(QLatin1String(own->Long)))
                                  : own->Problem != nullptr ? own->Problem(value)
                                                            : QString();
          if (!problem.isEmpty()) {
            error = UsageError(problem);
          } else {
            // insert replaces an earlier entry, so the last value given wins.
            line.Values.insert(QLatin1String(own->Long), value);
          }
          break;
        }
      }
      continue;
    }
    // FindQtOption sets joined on every match, overwriting the value left by the own-option loop.
    if (const QtOption* qt = FindQtOption(argument, &joined)) {
      // A value option without a joined value takes the next argument as is, even an empty one.
      // Flags are accepted but stored nowhere.
      const bool needsNext = !joined && qt->What != QtKind::Flag;
      if (needsNext && i + 1 >= arguments.size()) {
        error = UsageError(
            QStringLiteral("option %1 requires a value").arg(QuotedForTerminal(argument)));
      } else if (needsNext) {
        line.QtValues.insert(QLatin1String(qt->Name), arguments[++i]);
      } else if (joined) {
        // section keeps everything after the first "=", later ones included: "-stylesheet=a=b.qss"
        // stores "a=b.qss".
        line.QtValues.insert(QLatin1String(qt->Name), argument.section(QLatin1Char('='), 1));
      }
      continue;
    }
    error = UsageError(QStringLiteral("unknown option %1").arg(QuotedForTerminal(argument)));
  }
  // An error replaces any help or version answer.
  line.Reply = error ? error : answer;
  return line;
}

}  // namespace corvanel
