#!/usr/bin/python3
# What a blind student hears: starts speech-dispatcher (the espeak-ng voice
# on a null sound device, with Debian's own table of spoken symbols, every
# text logged), a window manager, Orca and then Corvanel; presses keys as
# the student would (xdotool) and checks what Orca said after each, read
# from speech-dispatcher's logs (Orca's own debug file is written in blocks
# and lags): what Orca sent, and what the voice was handed once the symbols
# were put in words. Each key waits for the state the key before should
# reach, read over the accessibility bus (where the focus is, its name, its
# text), so a busy machine only makes the walk slower: what was heard is
# judged once the state it answers is there. Ends with the words heard for
# each action.
#   orca_check.py PROGRAM WORK_FOLDER [--show] [--survey]
# --survey notes what was never heard instead of failing (to compare two
# builds' figures). Run it inside a D-Bus session on an X display
# (orca_check.sh does both).
import codecs
import html
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

WAIT = 60.0  # seconds for a state or an expected utterance to come
PATIENCE = 20000  # milliseconds Orca and the check wait for the program to answer a call
# The tab panel's captions, in order: where a reader says a tab stands.
TABS = ["Overview", "Earth's Orbit", "Earth View", "Daily Trends", "Yearly Trends",
        "Applications", "About"]
QUIET = 1.5  # seconds of listening where nothing may be said
# Keys that move the focus: the next key waits until it has moved.
MOVES = {"Tab", "shift+Tab", "ctrl+Tab", "ctrl+shift+Tab", "ctrl+Prior", "ctrl+Next"}
DATE = re.compile(r"\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{1,2}\b")


def tab_heard(tab):
    """What a reader says first for a tab: its caption with its place."""
    return r"^%s, %d of %d page tab" % (tab, TABS.index(tab) + 1, len(TABS))


SPEECHD_CONF = """\
CommunicationMethod "unix_socket"
SocketPath "{work}/speechd.sock"
Timeout 0
LogLevel 5
LogDir "{work}/log"
CustomLogFile "protocol" "{work}/protocol.log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
# As Debian's own speechd.conf: punctuation put in words before the voice.
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
"""


# Orca as its launcher starts it, less the launcher's look for other Orcas:
# it would end (or, with --replace, kill) any other user's check on the same
# machine, each in its own session. Key echo is off: what is checked is what
# the program says, and an echo said late would fall among the next key's
# words.
ORCA = """\
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
from orca import orca
# A call to the program answered in more than 0.8 s (the library's own
# limit) loses Orca the event it asked about: a sanitizer build on a busy
# machine can take that long, and a student would hear nothing.
Atspi.set_timeout(PATIENCE, PATIENCE)
manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {"enableKeyEcho": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""


class Transcript:
    """Texts in speech-dispatcher's logs, in order: what Orca sent (the
    protocol log) or what the voice was handed (the server's own log)."""

    # A long text runs over several lines of the log.
    SENT = r"DATA:\|<speak>(.*?)</speak>"
    VOICED = r"Command sent to output module: \|<speak>(.*?)</speak>\|"

    def __init__(self, path, pattern):
        self.path = path
        self.pattern = re.compile(pattern, re.DOTALL)
        self.offset = 0
        self.decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        self.pending = ""

    def new(self):
        """The texts since the last call, each on one line."""
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                chunk = log.read()
        except FileNotFoundError:
            return []
        self.offset += len(chunk)
        self.pending += self.decoder.decode(chunk)
        texts, end = [], 0
        for match in self.pattern.finditer(self.pending):
            text = html.unescape(re.sub(r"<[^>]+>", "", match.group(1)))
            texts.append(" ".join(text.split()))
            end = match.end()
        self.pending = self.pending[end:]
        if "<speak>" not in self.pending:
            self.pending = self.pending[-64:]
        return [t for t in texts if t]


# The signs Debian's speech reads out as words at Orca's default punctuation
# level (speech-dispatcher's symbols.dic at "most"), and how: a decimal
# point between digits comes out "dot" too. None may reach the voice from
# what the program tells a reader.
AS_READ = [
    (re.compile(r"(?<=\d)\.(?=\d)"), " dot "),
    (re.compile(r"(?<=\w)-(?=[^\W\d])"), " dash "),
    (re.compile(r"(?<![\w])[-−](?=\d)"), " minus "),
    (re.compile(r":"), " colon "),
    (re.compile(r";"), " semi "),
    (re.compile(r"/"), " slash "),
    (re.compile(r"="), " equals "),
    (re.compile(r"#"), " number "),
    (re.compile(r"\("), " left paren "),
    (re.compile(r"\)"), " right paren "),
    (re.compile(r"–"), " en dash "),
    (re.compile(r"—"), " em dash "),
    (re.compile(r"[\"“”]"), " quote "),
    (re.compile(r"…|\.\.\."), " dot dot dot "),
    (re.compile(r"[°º]"), " degrees "),
    (re.compile(r"²"), " superscript 2 "),
    (re.compile(r"%"), " percent "),
    (re.compile(r"&"), " and "),
    (re.compile(r"\+"), " plus "),
    (re.compile(r"\*"), " star "),
]
SIGN_WORDS = re.compile(r"\b(colon|semi|slash|equals|number|dot|left paren|right paren|en dash|"
                        r"em dash|dash|quote|star|superscript)\b")


def as_read(line):
    """A text Orca sent, as the voice reads it."""
    for sign, words in AS_READ:
        line = sign.sub(words, line)
    return " ".join(line.split())


class State:
    """Where the keys act: the object that has the focus, read afresh."""

    def __init__(self, role="", name="", text="", parent=""):
        self.role, self.name, self.text, self.parent = role, name, text, parent

    def __str__(self):
        said = "%s %r" % (self.role or "nothing", self.name)
        if self.text and self.text != self.name:
            said += " holding %r" % self.text
        if self.parent:
            said += " in %r" % self.parent
        return said


class At:
    """A state a key should reach: the focus on an object of that role
    whose name (and text, and parent's name) match."""

    def __init__(self, role, name=None, text=None, parent=None):
        self.role, self.name, self.text, self.parent = role, name, text, parent

    def __call__(self, state):
        return (re.fullmatch(self.role, state.role) is not None and
                all(pattern is None or re.search(pattern, value)
                    for pattern, value in ((self.name, state.name), (self.text, state.text),
                                           (self.parent, state.parent))))

    def __str__(self):
        said = "the focus on a %s" % self.role
        for what, pattern in (("named", self.name), ("holding", self.text), ("in", self.parent)):
            if pattern is not None:
                said += " %s /%s/" % (what, pattern)
        return said


class Condition:
    """Any other state a key should reach, told in words."""

    def __init__(self, test, words):
        self.test, self.words = test, words

    def __call__(self, state):
        return self.test(state)

    def __str__(self):
        return self.words


class Bus:
    """Corvanel as a reader meets it on the accessibility bus (pyatspi):
    the object that last took the focus, and how often the focus moved."""

    def __init__(self):
        self.moves = 0
        self.focus = None
        self.kind = None  # an object with its role and parent's name, read once
        pyatspi.Registry.registerEventListener(self.focused, "object:state-changed:focused")

    def focused(self, event):
        if event.detail1:
            self.focus = event.source
            self.moves += 1

    def window_active(self):
        """Whether Corvanel's window is the active one, where its keys
        (Alt and a menu's letter) reach it."""
        try:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Corvanel":
                    return any(window is not None and
                               window.getState().contains(pyatspi.STATE_ACTIVE)
                               for window in app)
        except Exception:  # gone while it was read: asked again
            pass
        return False

    def state(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        node = self.focus
        if node is None:
            return State()
        try:
            # The library takes events while it waits for an answer: the
            # focus may move on while this object is read.
            if self.kind is None or self.kind[0] is not node:
                parent = node.parent
                self.kind = (node, node.getRoleName(),
                             parent.name or "" if parent is not None else "")
            text = ""
            try:
                field = node.queryText()
                text = field.getText(0, min(field.characterCount, 400))
            except NotImplementedError:
                pass
            return State(self.kind[1], node.name or "", text, self.kind[2])
        except Exception:  # gone while it was read: the next event says where to
            return State("object no longer there")


class Step:
    """A step's keys and all that was said from its first key until the
    next step's state was reached."""

    def __init__(self, name, keys, document, as_written, judge):
        self.name, self.keys = name, keys
        self.document, self.as_written, self.judge = document, as_written, judge
        self.said, self.heard = [], []
        self.reached = None


class Check:
    def __init__(self, program, work, show, survey):
        self.program = program
        self.work = work
        self.show = show
        self.survey = survey
        self.processes = []
        log = os.path.join(work, "log")
        self.sent = Transcript(os.path.join(work, "protocol.log"), Transcript.SENT)
        self.voiced = Transcript(os.path.join(log, "speech-dispatcher.log"), Transcript.VOICED)
        self.bus = None
        self.steps = []
        self.answers = []  # (name, seconds from the last key to the last expected words)
        self.missed = []
        self.documents = []  # the first words of each document read, signs and all
        self.written = []  # texts heard as written (a file name as it is spelt)

    def start(self, args, env=None, name=None):
        log = open(os.path.join(self.work, "log", (name or os.path.basename(args[0])) + ".out"), "w")
        process = subprocess.Popen(args, env=env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        # Orca acts on a signal only at its next event.
        end = time.time() + 5
        for process in reversed(self.processes):
            try:
                process.wait(timeout=max(0.1, end - time.time()))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def fail(self, message):
        if self.survey:
            self.missed.append(message)
            return
        print("FAIL: " + message)
        self.report()
        sys.exit(1)

    def report(self):
        print("What Orca said, and as it was heard where the symbols were put in words:")
        for step in self.steps:
            print("  [%s]%s" % (step.name, "  at " + str(step.reached) if step.reached else ""))
            for line in step.said:
                print("      " + line)
            if step.heard != step.said:
                for line in step.heard:
                    print("    > " + line)

    def figures(self):
        """The words a student hears for each action: for the keys of each
        step after Corvanel opened, every word Orca sent, with each sign
        counted as the words it is read as (what Orca sends is the same on
        every run; what the voice finishes before the next key cuts it off
        is not)."""
        print("Words heard per action (signs read out as words):")
        actions = words = signs = 0
        for step in self.steps:
            if not step.keys:
                continue
            read = [as_read(line) for line in step.said]
            count = sum(len(line.split()) for line in read)
            noise = sum(len(SIGN_WORDS.findall(line)) for line in read)
            actions += len(step.keys)
            words += count
            signs += noise
            print("  %4d (%2d)  %-44s %d key%s" % (count, noise, step.name, len(step.keys),
                                                  "" if len(step.keys) == 1 else "s"))
        if actions:
            print("  %d words for %d keys: %.1f words per key; %d signs read out" %
                  (words, actions, words / actions, signs))
        for message in self.missed:
            print("  not heard: " + message)
        print("Seconds from the last key to the words expected (to within 0.1 s):")
        for name, seconds in self.answers:
            print("  %5.1f  %s" % (seconds, name))

    def wait_for(self, reach, what, within=WAIT):
        """Waits until the bus shows the state; fails naming it and where
        the focus is instead."""
        if self.survey:
            within = min(within, 8.0)
        end = time.time() + within
        while True:
            state = self.bus.state()
            if reach(state):
                return state
            if time.time() > end:
                self.fail("%s: never reached %s; %s" % (what, reach, state))
                return state
            # Asked a few times a second: the check's own questions are not
            # to keep the program from answering Orca's.
            time.sleep(0.2)

    def collect(self):
        return self.sent.new(), self.voiced.new()

    def close(self, step, said=(), heard=()):
        """What came before the next step's state was there belongs to
        this step; its judges run once it is whole."""
        step.said += said
        step.heard += heard
        self.judge_signs(step, said, heard)
        if step.judge is not None:
            step.judge(step.said)
            step.judge = None

    def judge_signs(self, step, said, heard):
        """No sign may be read out as a word, but in a document's own text,
        which a reader reads as written, and in a line holding a text
        heard as written (a file name is heard as it is spelt)."""
        if not step.keys or step.document:
            return
        written = [spelt for text in self.written
                   for spelt in (text, " ".join(text.replace(".", " dot ").split()))]
        for line in list(heard) + [as_read(line) for line in said]:
            if any(line.startswith(start) for start in self.documents):
                continue
            if any(spelt in line for spelt in written):
                continue
            if SIGN_WORDS.search(line):
                self.fail("%s: a sign read out: %r" % (step.name, line))

    def press(self, key):
        if key.startswith("hold alt+"):
            # A menu's letter acts in the active window only: a menu just
            # closed may leave the window a moment before it is active again.
            self.wait_for(Condition(lambda _: self.bus.window_active(), "the window active"),
                          key)
            self.alt(key[len("hold alt+"):])
        else:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)

    def step(self, name, keys, expect=(), within=WAIT, quiet=None, document=False,
             as_written=(), reach=None, judge=None):
        """Presses the keys one after another, each once the one before
        has taken effect (a key that moves the focus has moved it, a
        letter typed is in its field); waits for the state the keys should
        reach, then listens until every expected pattern was heard (or for
        `quiet` seconds, where nothing else may be said); returns what Orca
        said. What comes before the state is there belongs to the step
        before, but for the words this step expects. `judge` is handed all
        the step said once the next step's state is there."""
        step = Step(name, keys, document, as_written, judge)
        self.written += list(as_written)
        previous = self.steps[-1] if self.steps else None
        late_said, late_heard = self.collect()
        pending = [re.compile(p) for p in expect]
        said, heard = [], []
        attributed = False
        pressed = time.time()
        step.reached = self.bus.state()
        for i, key in enumerate(keys):
            moves, state = self.bus.moves, self.bus.state()
            self.press(key)
            pressed = time.time()
            last = i == len(keys) - 1
            # What this key should reach before the next key, or the end.
            condition = None
            if last and reach is not None:
                condition = reach
            elif key in MOVES:
                condition = Condition(lambda _, m=moves: self.bus.moves > m,
                                      "the focus moved from %s" % state)
            elif len(key) == 1 and not last:
                condition = Condition(lambda now, t=state.text: now.text != t,
                                      "the letter typed into %s" % state)
            # Any other key's effect the bus may not show: the X server
            # hands keys on in order, and Corvanel takes them so.
            if condition is not None:
                step.reached = self.wait_for(condition, "%s, %s" % (name, key))
            if not attributed and (condition is not None or last):
                # Said before the first key took effect: the step before's,
                # unless it is what this step waits for (Orca was quicker
                # than the bus).
                attributed = True
                if condition is not None:
                    more_said, more_heard = self.collect()
                    said = [line for line in more_said if any(p.search(line) for p in pending)]
                    late_said += [line for line in more_said if line not in said]
                    late_heard += more_heard
        if reach is not None and not keys:
            step.reached = self.wait_for(reach, name)
            more_said, more_heard = self.collect()
            said = [line for line in more_said if any(p.search(line) for p in pending)]
            late_said += [line for line in more_said if line not in said]
            late_heard += more_heard
        if previous is not None:
            self.close(previous, late_said, late_heard)
        self.steps.append(step)
        if self.survey and keys and quiet is None:
            within = min(within, 8.0)
        end = time.time() + (quiet if quiet is not None else within)
        while True:
            more_said, more_heard = self.collect()
            said += more_said
            heard += more_heard
            pending = [p for p in pending if not any(p.search(line) for line in said)]
            if not pending and quiet is None:
                if keys and expect:
                    self.answers.append((name, time.time() - pressed))
                break
            if time.time() > end:
                break
            time.sleep(0.05)
        step.said, step.heard = said, heard
        self.judge_signs(step, said, heard)
        if pending:
            self.fail("%s: never heard %s" % (name, ", ".join(p.pattern for p in pending)))
        if document:
            # The voice may still be reading it when the next key is pressed.
            self.documents += [line[:32] for line in said if len(line) > 80]
        return said

    def finish(self):
        """The last step's words once the focus is back where it acts."""
        if self.steps:
            self.wait_for(Condition(lambda state: state.role != "", "the focus somewhere"), "the end")
            self.close(self.steps[-1], *self.collect())

    def quiet_while_playing(self, name, started):
        """A judge: only the one word that Play started."""
        def judge(said):
            for line in said:
                if line and not re.fullmatch(started, line):
                    self.fail("%s: heard %r while it played" % (name, line))
        return judge

    def run(self):
        os.makedirs(os.path.join(self.work, "log"), exist_ok=True)
        conf = os.path.join(self.work, "speechd")
        os.makedirs(os.path.join(conf, "modules"), exist_ok=True)
        with open(os.path.join(conf, "speechd.conf"), "w") as out:
            out.write(SPEECHD_CONF.format(work=self.work))
        with open("/etc/speech-dispatcher/modules/espeak-ng.conf") as source:
            with open(os.path.join(conf, "modules", "espeak-ng.conf"), "w") as out:
                out.write(source.read())
        self.start(["speech-dispatcher", "-C", conf, "-s", "-t", "0"])
        socket = os.path.join(self.work, "speechd.sock")
        wait_until(lambda: os.path.exists(socket), "speech-dispatcher's socket", 60)
        env = dict(os.environ, SPEECHD_ADDRESS="unix_socket:" + socket)
        # Asking for the desktop starts the accessibility bus, where the
        # check follows the focus as Orca does.
        Atspi.set_timeout(PATIENCE, PATIENCE)
        pyatspi.Registry.getDesktop(0)
        self.bus = Bus()
        self.start(["openbox", "--sm-disable"], env=env)
        self.start([sys.executable, "-c", ORCA.replace("PATIENCE", str(PATIENCE)),
                    os.path.join(self.work, "orca")], env=env,
                   name="orca")
        self.step("Orca starts", [], ["Screen reader on"])
        # Started after Orca, as the README says: Orca has switched the
        # desktop's accessibility on, and Qt's bridge follows it.
        # An opener that finds no application for any document, whatever
        # this machine has: the message box it brings is always the same.
        opener = os.path.join(self.work, "bin")
        os.makedirs(opener, exist_ok=True)
        with open(os.path.join(opener, "xdg-open"), "w") as out:
            out.write("#!/bin/sh\nexit 3\n")
        os.chmod(os.path.join(opener, "xdg-open"), 0o755)
        env = dict(env, PATH=opener + os.pathsep + env.get("PATH", ""))
        self.start([self.program], env=env, name="corvanel")
        # The tab row's focus is on its tab: the row is not named apart.
        self.step("Corvanel opens", [], [r"Corvanel frame", tab_heard("Overview")],
                  reach=TAB("Overview"))
        self.script()
        self.finish()

    def script(self):
        # 1. To the Earth's Orbit page and Tab to its diagram: its sentence,
        #    with full stops and no pane named on the way.
        self.step("Right: the next tab", ["Right"], [tab_heard("Earth's Orbit")],
                  reach=TAB("Earth's Orbit"))

        def no_pane(said):
            if any("layered pane" in line for line in said):
                self.fail("a layered pane named on entering the page")
        self.step("Tab: the diagram", ["Tab"],
                  [r"Earth's Orbit diagram image",
                   r"^Earth's Orbit seen from above the orbit, Jan 1\. The Earth is"],
                  reach=DIAGRAM("Earth's Orbit"), judge=no_pane)

        # 2. On to "Next day" through the Day bar, whose arrows say dates,
        #    and Space on "Next day": the new date. At the year's end the
        #    bar's End key says Dec 31, and "Next day" says it again with
        #    where it stands.
        self.step("Tab, Tab, Tab: the Day bar", ["Tab", "Tab", "Tab"],
                  [r"^Day Jan 1 spin button"], reach=BAR("Day"))
        self.step("Right: the next date", ["Right"], [r"^Jan 2$"], reach=BAR("Day", "Jan 2"))
        self.step("Tab: Next day", ["Tab"], [r"Next day push button"],
                  reach=At("push button", "^Next day$"))
        self.step("Space on Next day", ["space"], [r"^Jan 3\.?$"])
        self.step("Shift+Tab, End: the year's end", ["shift+Tab", "End"], [r"^Dec 31$"],
                  reach=BAR("Day", "Dec 31"))
        self.step("Tab, Space: Next day at the end", ["Tab", "space"],
                  [r"^Dec 31, the last day\.?$"])
        self.step("Shift+Tab, Home: the year's start", ["shift+Tab", "Home"], [r"^Jan 1$"],
                  reach=BAR("Day", "Jan 1"))

        # Where Am I on a bar: its role, name and value, the name once.
        def day_once(said):
            if sum(len(re.findall(r"\bDay\b", line)) for line in said) != 1:
                self.fail("Where Am I said the bar's name more or less than once: %r" % said)
        self.step("Where Am I on the Day bar", ["KP_Enter"], [r"\bDay Jan 1\b"], judge=day_once)

        # 3. The Latitude bar's arrows: the latitude in words.
        self.step("Tab, Tab, Tab: the Latitude bar", ["Tab", "Tab", "Tab"],
                  [r"^Latitude 45 point 0 degrees north spin button"], reach=BAR("Latitude"))
        self.step("Right: half a degree north", ["Right"], [r"^45 point 5 degrees north$"],
                  reach=BAR("Latitude", "^45 point 5"))
        self.step("Left: back", ["Left"], [r"^45 point 0 degrees north$"],
                  reach=BAR("Latitude", "^45 point 0"))

        # 4. Back to the diagram; Space plays (Play says so once, then nothing
        #    while the days run), Space again stops it: the sentence with the
        #    date where it stopped, once.
        self.step("Shift+Tab to the diagram", ["shift+Tab"] * 6,
                  [r"Earth's Orbit diagram image", r"^Earth's Orbit seen from above the orbit"],
                  reach=DIAGRAM("Earth's Orbit"))
        self.play("the diagram", "days", r"^Earth's Orbit seen from above the orbit, "
                  r"[A-Z][a-z]{2} \d+\. ", sentence="Earth's Orbit seen")

        # 5. Space on the Day bar plays the days too; the stop says the
        #    bar's new date once.
        self.step("Tab, Tab, Tab: the Day bar", ["Tab", "Tab", "Tab"], [r"^Day .* spin button"],
                  reach=BAR("Day"))
        self.play("the Day bar", "days", DATE.pattern)

        # 6. A zoom key says the new zoom; Ctrl+0 says the actual size.
        self.step("Ctrl+Plus: zoom in", ["ctrl+plus"], [r"^Zoom 110 percent\.?$"])
        # This screen (1280 x 900) holds 112% at the most: the zoom goes
        # there, and why not further is heard.
        self.step("Ctrl+Plus again: it would not fit", ["ctrl+plus"],
                  [r"^Zoom 125 percent does not fit this screen, 11[0-9] percent\.?$"])
        self.step("Ctrl+0: actual size", ["ctrl+0"], [r"^Actual size\.?$"])

        # 7. Big Ideas from the logo (the last control of the page, before
        #    the tab row): what it opens; its text is read; Escape goes back.
        self.step("Shift+Tab to the logo", ["shift+Tab"] * 5,
                  [r"Big Ideas push button", r"Opens the Big Ideas of this tab"],
                  reach=LOGO)

        # The window's title and the heading name it; the text after the
        # heading is read once.
        def read_once(said):
            heard = " ".join(said)
            if heard.count("Big Ideas") > 2 or heard.count("Half the globe is illuminated") > 1:
                self.fail("Big Ideas heard over again: %r" % said)
        self.step("Space: Big Ideas", ["space"], [r"^Half the globe is illuminated by the Sun"],
                  document=True, judge=read_once,
                  reach=Condition(lambda state: self.bus.moves > 0 and not LOGO(state),
                                  "the focus in the Big Ideas window"))
        self.step("Escape: back to the logo", ["Escape"], [r"Big Ideas push button"], reach=LOGO)

        # 8. The tab row: its focus on the page's tab, which says its
        #    place; End and Home go to the last and the first tab. On to
        #    Applications, Sundials: Space on the Time bar plays the hours,
        #    and the stop says the time where it stopped.
        self.step("Tab: the tab row", ["Tab"], [tab_heard("Earth's Orbit")],
                  reach=TAB("Earth's Orbit"))
        self.step("End: the last tab", ["End"], [tab_heard(TABS[-1])],
                  reach=TAB(TABS[-1]))
        self.step("Home: the first tab", ["Home"], [tab_heard(TABS[0])],
                  reach=TAB(TABS[0]))
        applications = TABS.index("Applications")
        self.step("Right to Applications", ["Right"] * applications, [tab_heard("Applications")],
                  reach=TAB("Applications"))
        self.step("Tab, Tab: the topic menu", ["Tab", "Tab"],
                  [r"^Design Awning combo box", r"^Choose the application the diagram shows"],
                  reach=TOPICS)
        # Ctrl+Tab changes tab from a menu too, the tab said first.
        after = TABS[applications + 1]
        said = self.step("Ctrl+Tab on the topic menu", ["ctrl+Tab"],
                         [tab_heard(after), r"^About page read only text",
                          r"^This Corvanel software supports"], document=True)
        self.first_words("Ctrl+Tab on the topic menu", said, tab_heard(after))
        said = self.step("Ctrl+Shift+Tab: back to the topic menu", ["ctrl+shift+Tab"],
                         [tab_heard("Applications"), r"Design Awning"], reach=TOPICS)
        self.first_words("Ctrl+Shift+Tab to the topic menu", said, tab_heard("Applications"))
        self.step("Down, Down: Sundials", ["Down", "Down"], [r"^Sundials\.?$"])
        self.step("Tab to the Time bar", ["Tab"] * 8, [r"^Time noon spin button"],
                  reach=BAR("Time"))
        self.play("the Time bar", "hours", r"^\d+ (\d+|oh \d|o'clock)$|^noon$")

        self.spoken_forms()

        # 9. View → Place…, then keys in the dialog. The list a reader walks
        #    after a search is the list shown, its row the one selected;
        #    Enter on a search that finds nothing keeps the dialog and says
        #    so; a town found, then Down and Enter, sets it, and the choice
        #    is told once.
        self.place()

        # 10. Tabs changed from inside a page, the menus, full screen and
        #     the Save dialog.
        self.tabs_menus_and_save()

    def play(self, where, what, stop, sentence=None):
        """Space plays (Play says so once, then nothing while it runs);
        Space again stops it: where it stopped, told once; on the diagram,
        Where Am I reads the sentence as it stands now."""
        started = r"Playing %s\.?" % what
        self.step("Space on %s: Play" % where, ["space"], ["^" + started + "$"])
        self.step("While the %s play" % what, [], quiet=QUIET,
                  judge=self.quiet_while_playing(where, started))

        def told_once(said):
            if what == "hours":
                if any(DATE.search(line) for line in said):
                    self.fail("the days played on the Time bar: %r" % said)
                return
            dates = [d for line in said for d in DATE.findall(line)]
            if len(dates) != 1 or (sentence and
                                   len([s for s in said if s.startswith(sentence)]) != 1):
                self.fail("the stop told the date more than once: %r" % said)
        stopped = self.step("Space: stop", ["space"], [stop], judge=told_once)
        if sentence:
            told = [line for line in stopped if line.startswith(sentence)]
            stop_date = DATE.search(told[0]).group(0) if told else None
            if stop_date == "Jan 1":
                self.fail("the days did not play")
            if stop_date:
                self.step("Where Am I", ["KP_Enter"],
                          [re.escape(sentence) + r".*, " + stop_date + r"\. "])

    def walk_to(self, reach, expect, name, key, tries, landing=None):
        """Presses the key, each time once the focus has moved and landed
        where `landing` says (in the menus, on a menu's first row: the
        menu's title takes the focus on the way), until the focus is where
        `reach` says; then what it says there is heard. A menu's rows are
        read as written (document)."""
        landing = landing or Condition(lambda _: True, "anywhere")
        for _ in range(tries):
            # On to another object: Qt may tell the focus on the one left
            # again (a menu's first row, named with its menu as it opens,
            # once more under its own name).
            moves, left = self.bus.moves, row_of(self.bus.state())
            self.step(name, [key], document=True,
                      reach=Condition(lambda state, m=moves, left=left: self.bus.moves > m and
                                      row_of(state) != left and landing(state),
                                      "the focus moved on from %r to %s" % (left, landing)))
            state = self.bus.state()
            if reach(state):
                break
            # Not on yet: Orca tells where the focus landed before the next
            # key, so a key never overtakes what Orca is still to tell.
            self.hear(re.escape(row_of(state)[1]), name)
        else:
            self.fail("%s never reached %s; %s" % (key, reach, self.bus.state()))
        # What the last key's focus says, whatever the load.
        self.hear(expect, name)

    def spoken_forms(self):
        """Values and messages with signs on the screen are heard in words:
        an awning length below 1 (shown ".1") and a message box."""
        # From the Time bar back to the topic menu, and on to Design Awning.
        self.step("Shift+Tab to the topic menu", ["shift+Tab"] * 8, [r"Sundials"], reach=TOPICS)
        self.step("Up, Up: Design Awning", ["Up", "Up"], [r"^Design Awning\.?$"])
        self.walk_to(BAR("Window Height"), r"^Window Height", "Tab: the next control", "Tab", 8)
        self.step("Home: the lowest window", ["Home"], [r"^0 point 1$"])
        self.step("Space: nothing plays here", ["space"], [r"^Nothing plays on this view\.?$"])
        self.walk_to(DIAGRAM("Applications"), r"window height 0 point 1, awning length",
                     "Shift+Tab: back to the diagram", "shift+Tab", 8)

        # A document the system cannot open: its message box, in words.
        # From View, Right on to the last menu, whose first row is Key Terms.
        self.step("Alt+V: View", ["hold alt+v"], [r"^View menu, Speed menu"], reach=MENU("View"))
        self.walk_to(MENU("Support Documents", "Key Terms"), r"(^|menu, )Key Terms",
                     "Right: the next menu", "Right", 5, landing=FIRST_ROW)
        self.step("Enter on Key Terms: a message box", ["Return"],
                  [r"The document Key Terms could not be opened\. A PDF viewer is needed"],
                  reach=At("push button", "^OK$"))
        self.step("Enter: the message box closes", ["Return"], [r"^Applications diagram image"],
                  reach=DIAGRAM("Applications"))

    def place(self):
        # Alt held while V is pressed, as a hand does: with Orca running, Qt
        # hands each key to Orca before taking it, and an Alt+V that
        # xdotool presses and lets go of at once arrives without its Alt.
        # Down walks the menu to Place… (its ellipsis said as written: Qt
        # names a menu's rows by their text).
        self.step("Alt+V: View", ["hold alt+v"], [r"^View menu, Speed menu"], reach=MENU("View"))
        self.walk_to(ROW("Place"), r"^Place", "Down: the next row of View", "Down", 8)
        self.step("Enter: the Place dialog", ["Return"], [r"^Place dialog", r"Search places"],
                  reach=SEARCH)
        # A field of a fresh dialog is heard with its name and hint at once.
        self.step("Alt+L: the empty Latitude field", ["hold alt+l"],
                  [r"^Latitude\b", r"^degrees, north positive, south negative"],
                  reach=At("text", "^Latitude"))
        self.step("Shift+Tab, Shift+Tab: back to the search", ["shift+Tab", "shift+Tab"],
                  [r"^Search places text"], reach=SEARCH)

        # Typing, only the letters: the list the search filters is not named
        # and the dialog is not read again.
        def typing(said):
            for line in said:
                if re.search(r"Place dialog|List with|Places tree|Reykjav", line):
                    self.fail("heard while typing in the search: %r" % line)
        self.step("Type reyk: one place shown", ["r", "e", "y", "k"], quiet=QUIET,
                  reach=At("text", "^Search places$", text="^reyk$"), judge=typing)

        def one_shown(said):
            if not any(re.search(r"\b1 of 1\b|1 item|1 place", line) for line in said):
                self.fail("the list's count is not the one shown: %r" % said)
            for line in said:
                if re.search(r"Abidjan|Aden", line):
                    self.fail("a town not shown was named: %r" % line)
        # The search has chosen nothing: the list is heard with its count,
        # and Down takes its first row.
        self.step("Tab: the list", ["Tab"], [r"^Places tree", r"^1 place\b"], judge=one_shown)
        self.step("Down: the place found", ["Down"], [r"^Reykjav.k, Iceland"])
        self.step("Shift+Tab, Ctrl+A: back to the search", ["shift+Tab", "ctrl+a"],
                  [r"^Search places text", r"^reyk selected"], reach=SEARCH)
        self.step("Type zzq, Enter: nothing found", ["z", "z", "q", "Return"],
                  [r"^No place matches zzq\.?$"])
        # The Latitude field, met from the list: its name and hint, and
        # the place's latitude as it stands there.
        self.step("Tab, Tab: the Latitude field", ["Tab", "Tab"],
                  [r"^Latitude\b", r"^degrees, north positive, south negative", r"64\.15"],
                  reach=At("text", "^Latitude"), as_written=["64.15"])
        self.step("Shift+Tab, Shift+Tab: back to the search", ["shift+Tab", "shift+Tab"],
                  [r"^Search places text"], reach=SEARCH)
        # The search chooses nothing: Enter asks for Down, which takes the
        # first place found, and Enter sets it.
        self.step("Ctrl+A, type syd, Enter: asked for Down", ["ctrl+a", "s", "y", "d", "Return"],
                  [r"^Press Down to choose among the places found\.?$"])
        self.step("Down: Sydney", ["Down"], [r"Sydney, Australia"])
        self.step("Enter: Sydney set", ["Return"],
                  [r"^Place set to Sydney, Australia, 33 point 9 degrees south\. "
                   r"Latitude bars at 34 point 0 degrees south\.?$"],
                  reach=DIAGRAM("Applications"))

    def alt(self, letter):
        """Alt held while the letter is pressed, as a hand does (a step's
        key "hold alt+v"): with Orca running, Qt hands each key to Orca
        before taking it, and an Alt+V that xdotool presses and lets go of
        at once arrives without its Alt."""
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", letter], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "keyup", "alt"], check=True)

    def hear(self, pattern, name):
        """Waits until a line of the last step matches the pattern (or of
        the step before, where words said before the bus showed the
        state went: Orca may be quicker than the check)."""
        step, pattern = self.steps[-1], re.compile(pattern)
        lines = lambda: step.said + (self.steps[-2].said if len(self.steps) > 1 else [])
        end = time.time() + (8.0 if self.survey else WAIT)
        while not any(pattern.search(line) for line in lines()) and time.time() < end:
            more, heard = self.collect()
            step.said += more
            step.heard += heard
            time.sleep(0.05)
        if not any(pattern.search(line) for line in lines()):
            self.fail("%s: never heard %s" % (name, pattern.pattern))

    def leave_menus(self, title):
        """Escape closes the menu, leaving its title on the bar active, and
        Escape again gives the focus back. The second Escape waits for the
        first to be taken: pressed while the menu closes, it is lost."""
        self.step("Escape: the bar's title", ["Escape"], [r"^%s\.?$" % re.escape(title)])
        self.step("Escape: the focus again", ["Escape"],
                  [r"^Applications diagram image", r"^Applications, Design Awning, "],
                  reach=DIAGRAM("Applications"))

    def first_words(self, name, said, first):
        """The first thing said is `first`."""
        words = [line for line in said if line]
        if not words or not re.search(first, words[0]):
            self.fail("%s: %r not said first: %r" % (name, first, said))

    def tabs_menus_and_save(self):
        # A change of tab from inside a page says the tab first, with its
        # place, then the control the focus lands on: Ctrl+Tab and
        # Ctrl+Shift+Tab, Ctrl+Page Down and Ctrl+Page Up.
        previous_tab = TABS[TABS.index("Applications") - 1]
        before = tab_heard(previous_tab)
        # All a change of tab says: the tab, the diagram and its sentence.
        before_heard = [before, r"^%s diagram image" % previous_tab,
                        r"^%s, (?!\d+ of)" % previous_tab]
        back_heard = [tab_heard("Applications"), r"^Applications diagram image",
                      r"^Applications, Design Awning, "]
        said = self.step("Ctrl+Shift+Tab from inside a page", ["ctrl+shift+Tab"], before_heard)
        self.first_words("Ctrl+Shift+Tab", said, before)
        said = self.step("Ctrl+Tab back", ["ctrl+Tab"], back_heard, reach=DIAGRAM("Applications"))
        self.first_words("Ctrl+Tab", said, tab_heard("Applications"))
        self.step("Ctrl+Page Up: the tab before", ["ctrl+Prior"], before_heard)
        said = self.step("Ctrl+Page Down: back", ["ctrl+Next"], back_heard,
                         reach=DIAGRAM("Applications"))
        self.first_words("Ctrl+Page Down", said, tab_heard("Applications"))

        # F10 opens the first menu; each menu, reached with Right, says its
        # name with its first row; leaving the menus says where the focus
        # is again.
        self.step("F10: the first menu", ["F10"], [r"^File menu, Save Diagram Ctrl S\.?$"],
                  reach=MENU("File"))
        # Right on a row that opens a submenu (View's Speed on some views)
        # opens it first; the next Right goes on to the next menu.
        for menu in ("Edit", "View", "Challenges", "Support Documents", "File"):
            self.walk_to(MENU(menu), r"^%s menu, " % menu, "Right: the %s menu" % menu, "Right", 2,
                         landing=FIRST_ROW)
        self.leave_menus("File")
        # Where the keys act once a menu closes is heard: the row a submenu
        # hung from, the bar's title Escape leaves active, the focus given
        # back by F10 or by a row chosen.
        self.step("Alt+V: View", ["hold alt+v"], [r"^View menu, Speed menu\.?$"],
                  reach=MENU("View", "Speed menu$"))
        self.step("Right: the Speed submenu", ["Right"], [r"^Speed menu, Slow"],
                  reach=MENU("Speed", "Slow"))
        self.step("Escape: out of the submenu", ["Escape"], [r"^Speed menu\.?$"],
                  reach=ROW("Speed menu$"))
        self.step("Escape: the bar's title", ["Escape"], [r"^View\.?$"])
        self.step("F10: out of the menus", ["F10"], [r"^Applications diagram image"],
                  reach=DIAGRAM("Applications"))
        self.step("Alt+V: View", ["hold alt+v"], [r"^View menu, Speed menu\.?$"],
                  reach=MENU("View", "Speed menu$"))
        self.step("Right: the Speed submenu", ["Right"], [r"^Speed menu, Slow"],
                  reach=MENU("Speed", "Slow"))
        self.step("Down: Normal speed", ["Down"], [r"^Normal( checked)?\.?$"], reach=ROW("Normal"))
        self.step("Enter: the speed chosen", ["Return"], [r"^Applications diagram image"],
                  reach=DIAGRAM("Applications"))
        self.step("F10: the first menu again", ["F10"], [r"^File menu, Save Diagram"],
                  reach=MENU("File"))
        self.step("F10 again: out of the menus", ["F10"], [r"^Applications diagram image"],
                  reach=DIAGRAM("Applications"))
        # The menus without an Alt letter before have one.
        self.step("Alt+C: Challenges", ["hold alt+c"],
                  [r"^Challenges menu, Declination Circle Challenges 1"], reach=MENU("Challenges"))
        self.step("Down: a challenge in words", ["Down"],
                  [r"^Declination Circle Challenge 2\.?$"],
                  reach=ROW("Declination Circle Challenge 2"))
        self.leave_menus("Challenges")
        self.step("Alt+S: Support Documents", ["hold alt+s"], [r"^Support Documents menu, Key Terms"],
                  reach=MENU("Support Documents"))
        self.leave_menus("Support Documents")

        # A check item says its state checked or not, and its shortcut.
        self.step("Alt+V: View", ["hold alt+v"], [r"^View menu, "], reach=MENU("View"))
        self.walk_to(ROW("Full Screen"), r"^Full Screen, not checked F11\.?$",
                     "Down: the next row of View", "Down", 12)
        self.leave_menus("View")

        # F11 says the window's new state.
        self.step("F11: full screen", ["F11"], [r"^Full screen\.?$"])
        self.step("F11: back", ["F11"], [r"^Window\.?$"])

        # Save: the dialog speaks at once, its file name heard whole; a new
        # type chosen with Down is heard.
        name = "Applications.png"

        def whole(said):
            if not any(name + " selected" in line for line in said):
                self.fail("the file name not heard whole: %r" % said)
        self.step("Ctrl+S: the Save dialog", ["ctrl+s"],
                  [r"Save Diagram dialog", r"^File name text", re.escape(name) + " selected"],
                  as_written=[name], judge=whole, reach=At("text", text=re.escape(name)))
        self.step("Tab: the file types", ["Tab"], [r"^PNG combo box"], reach=At("combo box"))
        self.step("Down: another type", ["Down"], [r"^[A-Z]{3,4}\.?$"],
                  reach=At("combo box", r"^(?!PNG$)[A-Z]{3,4}$"))
        self.step("Escape: back from the dialog", ["Escape"], [r"^Applications diagram image"],
                  reach=DIAGRAM("Applications"))


def row_of(state):
    """The object with the focus, a menu's first row without its menu."""
    return (state.role, re.sub(r"^.* menu, ", "", state.name))


def DIAGRAM(tab):
    return At("image", "^%s diagram" % re.escape(tab))


def TAB(caption):
    """A tab, named with its place."""
    return At("page tab", "^%s, " % re.escape(caption))


def BAR(name, text=None):
    return At("spin button", "^%s$" % name, text=text)


def MENU(menu, row=""):
    """A menu's first row, which names the menu."""
    return At("menu item", "^%s menu, %s" % (re.escape(menu), row))


def ROW(name):
    return At("menu item", "^" + name)


FIRST_ROW = At("menu item", " menu, ")


LOGO = At("push button", "^Big Ideas$")
TOPICS = At("combo box")
SEARCH = At("text", "^Search places$")


def wait_until(condition, what, timeout=WAIT):
    end = time.time() + timeout
    while time.time() < end:
        if condition():
            return
        time.sleep(0.05)
    print("FAIL: timed out waiting for " + what)
    sys.exit(1)


def main():
    program, work = sys.argv[1], sys.argv[2]
    check = Check(program, work, "--show" in sys.argv, "--survey" in sys.argv)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        check.run()
        if check.show:
            check.report()
        check.figures()
    finally:
        check.stop()
    print("OK")


if __name__ == "__main__":
    main()
