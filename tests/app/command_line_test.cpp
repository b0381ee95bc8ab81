// The command line: the program's own options, Qt's options passed through,
// and every other argument a usage error; the help written from the tables.
#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>

#include "app/command_line.h"
#include "app/corvanel_app.h"
#include "app/display_check.h"
#include "support/waiting.h"

namespace corvanel {
namespace {

// What the program does with a command line: "start", "help", "version", or
// the usage error's first line.
QString Outcome(const CommandLine& line) {
  if (!line.Reply) return "start";
  const CommandLineReply& reply = *line.Reply;
  if (reply.Out == HelpText() && reply.Err.isEmpty() && reply.ExitStatus == 0) return "help";
  if (reply.Out == VersionText() && reply.Err.isEmpty() && reply.ExitStatus == 0) return "version";
  // A usage error: its message, then where the options are told, on
  // standard error alone.
  const QString message = reply.Err.section('\n', 0, 0);
  if (reply.Out.isEmpty() && reply.ExitStatus == kUsageErrorStatus &&
      reply.Err == message + "\nTry 'corvanel --help' for more information.\n") {
    return message;
  }
  return "unexpected reply: " + reply.Out + reply.Err;
}

TEST(CommandLine, AnswersItsOptionsPassesQtsOnAndRefusesTheRest) {
  const struct {
    QStringList arguments;
    QString outcome;
  } cases[] = {
      {{}, "start"},
      {{"--help"}, "help"},
      {{"-h"}, "help"},
      {{"--version"}, "version"},
      {{"-v"}, "version"},
      // The first help or version answers, unless the line holds a usage
      // error: the first one wins, wherever it stands.
      {{"--help", "--version"}, "help"},
      {{"-v", "-h"}, "version"},
      {{"--help", "--nonsense"}, "corvanel: unknown option '--nonsense'"},
      {{"--nonsense", "--help"}, "corvanel: unknown option '--nonsense'"},
      {{"-v", "-x", "--nonsense"}, "corvanel: unknown option '-x'"},
      {{"--nonsense"}, "corvanel: unknown option '--nonsense'"},
      {{"-x"}, "corvanel: unknown option '-x'"},
      {{"--versions"}, "corvanel: unknown option '--versions'"},
      {{"-version"}, "corvanel: unknown option '-version'"},
      {{"--help=yes"}, "corvanel: unknown option '--help=yes'"},
      {{"-"}, "corvanel: unknown option '-'"},
      {{"EarthSeasons.pdf"}, "corvanel: unexpected argument 'EarthSeasons.pdf'"},
      {{"-h", "EarthSeasons.pdf"}, "corvanel: unexpected argument 'EarthSeasons.pdf'"},
      // "--" ends the options; nothing may follow it.
      {{"--"}, "start"},
      {{"--zoom", "150", "--"}, "start"},
      {{"--", "-v"}, "corvanel: unexpected argument '-v'"},
      {{"-v", "--", "--"}, "corvanel: unexpected argument '--'"},
      // The zoom takes its value, following or joined on.
      {{"--zoom", "150"}, "start"},
      {{"--zoom=75", "-v"}, "version"},
      {{"--zoom"}, "corvanel: option '--zoom' requires a value"},
      {{"--zoom="}, "corvanel: option '--zoom' requires a value"},
      {{"-v", "--zoom", "999"},
       "corvanel: --zoom takes a zoom from 50 to 300 (percent), not \"999\""},
      {{"--zoom", "--"}, "corvanel: --zoom takes a zoom from 50 to 300 (percent), not \"--\""},
      {{"-zoom", "150"}, "corvanel: unknown option '-zoom'"},
      // Qt's options, with one dash or two, and their values, are Qt's.
      {{"-platform", "offscreen"}, "start"},
      {{"--platform", "offscreen", "--version"}, "version"},
      {{"-style", "Fusion", "-reverse", "-qwindowgeometry", "800x600+0+0"}, "start"},
      {{"-style=Fusion", "-qmljsdebugger=port:1"}, "start"},
      {{"-display", ":0", "-h"}, "help"},
      {{"-style", "--nonsense"}, "start"},
      {{"-platform"}, "corvanel: option '-platform' requires a value"},
      {{"-platform=offscreen"}, "corvanel: unknown option '-platform=offscreen'"},
      {{"-qmljsdebugger"}, "corvanel: unknown option '-qmljsdebugger'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    EXPECT_EQ(Outcome(ParseCommandLine(c.arguments)), c.outcome);
  }

  EXPECT_EQ(ParseCommandLine({"--zoom", "150"}).Values,
            (QMap<QString, QString>{{"--zoom", "150"}}));
  EXPECT_EQ(ParseCommandLine({"--zoom", "150", "-reverse", "--zoom=200"}).Values,
            (QMap<QString, QString>{{"--zoom", "200"}}));
  EXPECT_EQ(
      ParseCommandLine({"-platform", "xcb", "--display", ":5", "-style=Fusion", "-platform",
                        "offscreen", "-reverse"})
          .QtValues,
      (QMap<QString, QString>{{"platform", "offscreen"}, {"display", ":5"}, {"style", "Fusion"}}));
}

// Without a display to open a window on, the program says so before Qt
// starts, whatever platforms Qt would try: -platform, else QT_QPA_PLATFORM,
// else the desktop's X11 or Wayland.
TEST(CommandLine, NoDisplayIsToldBeforeQtStarts) {
  const QString none =
      "corvanel: no display: Corvanel needs a graphical session (DISPLAY or WAYLAND_DISPLAY)\n";
  const struct {
    QStringList arguments;
    QMap<QString, QString> environment;
    QString message;
  } cases[] = {
      {{}, {}, none},
      {{}, {{"DISPLAY", ":0"}}, ""},
      {{}, {{"WAYLAND_DISPLAY", "wayland-0"}}, ""},
      {{"-display", ":0"}, {}, ""},
      {{"-platform", "offscreen"}, {}, ""},
      {{}, {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
      {{}, {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, ""},
      {{}, {{"QT_QPA_PLATFORM", "xcb"}}, none},
      {{}, {{"QT_QPA_PLATFORM", "wayland"}}, none},
      // A display of the other kind, left by the platform chosen: that is
      // the cause.
      {{},
       {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       "corvanel: no X display: the platform \"xcb\" (from QT_QPA_PLATFORM) needs DISPLAY, "
       "which is not set, and leaves the Wayland display \"wayland-0\" untried\n"},
      {{},
       {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}},
       "corvanel: no Wayland display: the platform \"wayland\" (from QT_QPA_PLATFORM) needs "
       "WAYLAND_DISPLAY, which is not set, and leaves the X display \":0\" untried\n"},
      {{"-platform", "wayland-egl", "-display", ":1"},
       {{"QT_QPA_PLATFORM", "xcb"}},
       "corvanel: no Wayland display: the platform \"wayland-egl\" (from -platform) needs "
       "WAYLAND_DISPLAY, which is not set, and leaves the X display \":1\" untried\n"},
      {{}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, ""},
      {{"-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, none},
      {{"-platform", "offscreen"}, {{"QT_QPA_PLATFORM", "xcb"}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.arguments.join(' ') + " with " + QStringList(c.environment.keys()).join(' '))
                     .toStdString());
    const Environment environment = [&](const char* name) { return c.environment.value(name); };
    EXPECT_EQ(MissingDisplayMessage(ParseCommandLine(c.arguments), environment), c.message);
  }
}

// Qt could not reach the X display: the line names it, or says none was
// named and which Wayland display Qt left untried, never a display "".
TEST(CommandLine, AnUnreachableDisplayIsNamedTruly) {
  const QString needs = ": Corvanel needs a graphical session (DISPLAY or WAYLAND_DISPLAY)\n";
  const struct {
    QString display;
    QMap<QString, QString> environment;
    QString message;
  } cases[] = {
      {":5123", {{"DISPLAY", ":5123"}}, "corvanel: cannot open the display \":5123\"" + needs},
      {"", {}, "corvanel: cannot open an X display, as DISPLAY is not set" + needs},
      {"",
       {{"WAYLAND_DISPLAY", "wayland-0"}},
       "corvanel: cannot open an X display, as DISPLAY is not set (the Wayland display "
       "\"wayland-0\" was not tried)" +
           needs},
  };
  for (const auto& c : cases) {
    const Environment environment = [&](const char* name) { return c.environment.value(name); };
    EXPECT_EQ(CannotOpenDisplayMessage(c.display, environment), c.message);
  }
}

// What the user typed or set reaches the terminal quoted, never raw: a
// control character or a line break is written as the shell writes it
// ($'\033'), so it can neither clear the screen nor break the line, and
// the message stays one line.
TEST(CommandLine, ControlCharactersAreQuotedNeverSentRaw) {
  const struct {
    QString given;
    QString quoted;        // between single quotes where it can be
    QString doubleQuoted;  // between double quotes where it can be
  } cases[] = {
      {"--nonsense", "'--nonsense'", "\"--nonsense\""},
      {"", "''", "\"\""},
      {"\x1b[2J", "''$'\\033''[2J'", "''$'\\033''[2J'"},
      {"-\x1b]0;owned\x07", "'-'$'\\033'']0;owned'$'\\a'", "'-'$'\\033'']0;owned'$'\\a'"},
      {"a\tb\n", "'a'$'\\t''b'$'\\n'", "'a'$'\\t''b'$'\\n'"},
      {"x\x7f" + QString(QChar(0x2028)) + "y", "'x'$'\\177'$'\\342\\200\\250''y'",
       "'x'$'\\177'$'\\342\\200\\250''y'"},
      {"it's", "\"it's\"", "\"it's\""},
      {"say \"hi\"", "'say \"hi\"'", "'say \"hi\"'"},
      {"it's \"$HOME\"", "'it'\\''s \"$HOME\"'", "'it'\\''s \"$HOME\"'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quoted.toStdString());
    EXPECT_EQ(QuotedForTerminal(c.given), c.quoted);
    EXPECT_EQ(QuotedForTerminal(c.given, '"'), c.doubleQuoted);
  }

  // Qt's messages keep their lines.
  EXPECT_EQ(ControlsEscaped("plugin \"\x1b[2j\"\nAvailable:\x07"),
            "plugin \"\\033[2j\"\nAvailable:\\a");

  // Through each message that repeats what was given.
  const QString escape = "\x1b[2J";
  const QString quoted = "''$'\\033''[2J'";
  const struct {
    QStringList arguments;
    QString outcome;
  } lines[] = {
      {{escape}, "corvanel: unexpected argument " + quoted},
      {{"--" + escape}, "corvanel: unknown option '--'$'\\033''[2J'"},
      {{"-platform" + escape}, "corvanel: unknown option '-platform'$'\\033''[2J'"},
      {{"--zoom", escape}, "corvanel: --zoom takes a zoom from 50 to 300 (percent), not " + quoted},
  };
  for (const auto& c : lines) {
    EXPECT_EQ(Outcome(ParseCommandLine(c.arguments)), c.outcome);
  }
  const QMap<QString, QString> set{{"QT_QPA_PLATFORM", escape + "wayland"},
                                   {"DISPLAY", ":0" + escape}};
  const Environment environment = [&](const char* name) { return set.value(name); };
  EXPECT_EQ(CannotOpenDisplayMessage(":0" + escape, environment),
            "corvanel: cannot open the display ':0'$'\\033''[2J': Corvanel needs a graphical "
            "session (DISPLAY or WAYLAND_DISPLAY)\n");
  EXPECT_EQ(MissingDisplayMessage(ParseCommandLine({"-platform", "wayland" + escape}), environment),
            "corvanel: no Wayland display: the platform 'wayland'$'\\033''[2J' (from -platform) "
            "needs WAYLAND_DISPLAY, which is not set, and leaves the X display ':0'$'\\033''[2J' "
            "untried\n");
}

TEST(CommandLine, VersionIsTheVersionDataALine) {
  const VersionData& v = ApplicationVersionData();
  EXPECT_EQ(ApplicationVersionText(), "1.2.0.3");
  EXPECT_EQ(VersionText(), "Corvanel 1.2.0.3 (1-2)\n" + v.Notice + "\n" + v.Description + "\n");
}

// The manual page is made from the help (help2man): its sections are the
// paragraphs named "Options:", "Files:" and "Environment:", an option is a
// line that begins with a dash, and the lines fit a terminal.
TEST(CommandLine, HelpNamesEveryOptionFileAndVariableInItsSection) {
  const QString help = HelpText();
  EXPECT_TRUE(help.startsWith(UsageText().section('\n', 0, 0) + "\n")) << help.toStdString();
  const QStringList paragraphs = help.split("\n\n");
  const auto section = [&](const QString& heading) {
    for (const QString& paragraph : paragraphs) {
      if (paragraph.startsWith(heading + "\n")) return paragraph;
    }
    return QString();
  };
  const QString options = section("Options:");
  for (const CommandLineOption& option : CommandLineOptions()) {
    QString names = option.Long;
    if (option.Short != nullptr) names = QString(option.Short) + ", " + names;
    if (option.Value != nullptr) names += QString(" ") + option.Value;
    const QStringList rows = options.split('\n').filter(names + " ");
    ASSERT_EQ(rows.size(), 1) << names.toStdString();
    EXPECT_TRUE(rows[0].trimmed().startsWith(names)) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].endsWith(QString(" ") + option.Help)) << rows[0].toStdString();
  }
  for (const auto& [heading, notes] : {std::pair{"Files:", CommandLineFiles()},
                                       std::pair{"Environment:", CommandLineEnvironment()}}) {
    const QString paragraph = section(heading);
    for (const CommandLineNote& note : notes) {
      EXPECT_TRUE(paragraph.contains(QRegularExpression(
          "\\n  " + QRegularExpression::escape(note.Name) + "(  +|\\n {24})\\S")))
          << note.Name;
    }
  }
  for (const char* variable :
       {"CORVANEL_ZOOM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_SCALE_FACTOR"}) {
    EXPECT_TRUE(section("Environment:").contains(variable)) << variable;
  }
  EXPECT_TRUE(section("Files:").contains("/usr/share/corvanel/docs/"));
  EXPECT_TRUE(section("Files:").contains("Quenmoor/Corvanel.conf"));
  EXPECT_TRUE(help.contains("-platform NAME"));

  for (const QString& line : help.split('\n')) {
    EXPECT_LE(line.size(), 79) << line.toStdString();
    // Outside the options, no line may pass for one.
    if (!options.contains(line)) {
      EXPECT_FALSE(line.trimmed().startsWith('-')) << line.toStdString();
    }
  }
}

// Runs a program that makes a QApplication from the arguments and prints
// those Qt left; the lines it printed.
QStringList ArgumentsQtLeaves(const QStringList& arguments) {
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  probe.setProcessEnvironment(environment);
  probe.setProcessChannelMode(QProcess::SeparateChannels);
  probe.start(CORVANEL_QT_OPTIONS_PROBE, arguments);
  if (!probe.waitForFinished(test_support::kPatienceMs)) return {"the probe did not finish"};
  if (probe.exitCode() != 0) return {"probe failed"};
  return QString::fromLocal8Bit(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The table of Qt's options agrees with the Qt the program runs on: Qt takes
// each option, with one dash or two, together with its value and nothing
// more. (The X11 platform's own are read only while it runs.)
TEST(CommandLine, QtTakesEveryOptionOfItsTableWithItsValue) {
  EXPECT_EQ(ArgumentsQtLeaves({"--nonsense", "last"}), (QStringList{"--nonsense", "last"}));
  for (const QtOption& option : QtOptions()) {
    if (option.X11Only) continue;
    const QString name = QString("-") + option.Name;
    const QString value = name == "-platform" ? "offscreen" : "x";
    QList<QStringList> forms;
    switch (option.What) {
      case QtOption::Kind::Flag:
        forms = {{name}, {"-" + name}};
        break;
      case QtOption::Kind::Value:
        forms = {{name, value}, {"-" + name, value}};
        break;
      case QtOption::Kind::ValueOrJoin:
        forms = {{name, value}, {"-" + name, value}, {name + "=" + value}};
        break;
      case QtOption::Kind::JoinedOnly:
        forms = {{name + "=" + value}, {"-" + name + "=" + value}};
        break;
    }
    for (const QStringList& form : forms) {
      SCOPED_TRACE(form.join(' ').toStdString());
      EXPECT_EQ(ArgumentsQtLeaves(form + QStringList{"last"}), QStringList{"last"});
      EXPECT_FALSE(ParseCommandLine(form).Reply);
    }
  }
}

}  // namespace
}  // namespace corvanel
