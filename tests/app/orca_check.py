#!/usr/bin/python3
# What a blind student hears: starts speech-dispatcher (the espeak-ng voice
# on a null sound device, with Debian's own table of spoken symbols, every
# text logged), a window manager, Orca and then Corvanel; presses keys as
# the student would (xdotool) and checks what Orca said after each, read
# from speech-dispatcher's logs (Orca's own debug file is written in blocks
# and lags): what Orca sent, and what the voice was handed once the symbols
# were put in words. Ends with the words heard for each action.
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

WAIT = 20.0  # seconds for an expected utterance to come
# The tab panel's captions, in order: where a reader says a tab stands.
TABS = ["Overview", "Earth's Orbit", "Earth View", "Daily Trends", "Yearly Trends",
        "Applications", "About"]
QUIET = 1.5  # seconds of listening where nothing may be said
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
# machine, each in its own session.
ORCA = """\
import sys
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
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
        self.steps = []  # (name, keys pressed, what Orca sent, what was heard)
        self.answers = []  # (name, seconds from the last key to the last expected words)
        self.missed = []
        self.documents = []  # the first words of each document read, signs and all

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
        for name, _, said, heard in self.steps:
            print("  [%s]" % name)
            for line in said:
                print("      " + line)
            if heard != said:
                for line in heard:
                    print("    > " + line)

    def figures(self):
        """The words a student hears for each action: for the keys of each
        step after Corvanel opened, every word Orca sent, with each sign
        counted as the words it is read as (what Orca sends is the same on
        every run; what the voice finishes before the next key cuts it off
        is not)."""
        print("Words heard per action (signs read out as words):")
        actions = words = signs = 0
        for name, keys, said, _ in self.steps:
            if not keys:
                continue
            read = [as_read(line) for line in said]
            count = sum(len(line.split()) for line in read)
            noise = sum(len(SIGN_WORDS.findall(line)) for line in read)
            actions += len(keys)
            words += count
            signs += noise
            print("  %4d (%2d)  %-44s %d key%s" % (count, noise, name, len(keys),
                                                  "" if len(keys) == 1 else "s"))
        if actions:
            print("  %d words for %d keys: %.1f words per key; %d signs read out" %
                  (words, actions, words / actions, signs))
        for message in self.missed:
            print("  not heard: " + message)
        print("Seconds from the last key to the words expected (to within 0.1 s):")
        for name, seconds in self.answers:
            print("  %5.1f  %s" % (seconds, name))

    def step(self, name, keys, expect=(), within=WAIT, quiet=None, document=False, as_written=()):
        """Presses the keys one after another, then listens until every
        expected pattern was heard (or for `quiet` seconds); returns what
        Orca said. No sign may be read out as a word, but in a document's
        own text, which a reader reads as written, and in a line holding a
        text of `as_written` (a file name is heard as it is spelt)."""
        self.sent.new()
        self.voiced.new()
        for key in keys:
            if key.startswith("hold alt+"):
                self.alt(key[len("hold alt+"):])
            else:
                subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            time.sleep(0.3)
        said, heard = [], []
        if self.survey and keys and quiet is None:
            within = min(within, 8.0)
        pressed = time.time()
        end = pressed + (quiet if quiet is not None else within)
        pending = [re.compile(p) for p in expect]
        while time.time() < end:
            said += self.sent.new()
            heard += self.voiced.new()
            pending = [p for p in pending if not any(p.search(line) for line in said)]
            if not pending and quiet is None:
                if keys and expect:
                    self.answers.append((name, time.time() - pressed))
                # A little longer, for what follows at once.
                time.sleep(0.7)
                break
            time.sleep(0.1)
        said += self.sent.new()
        heard += self.voiced.new()
        self.steps.append((name, keys, said, heard))
        if pending:
            self.fail("%s: never heard %s" % (name, ", ".join(p.pattern for p in pending)))
        if document:
            # The voice may still be reading it when the next key is pressed.
            self.documents += [line[:32] for line in said if len(line) > 80]
        # A text heard as written: as Orca sent it, and with its full stops
        # read out as the voice reads them ("Applications dot png").
        written = [spelt for text in as_written
                   for spelt in (text, " ".join(text.replace(".", " dot ").split()))]
        if keys and not document:
            for line in heard + [as_read(line) for line in said]:
                if any(line.startswith(start) for start in self.documents):
                    continue
                if any(spelt in line for spelt in written):
                    continue
                if SIGN_WORDS.search(line):
                    self.fail("%s: a sign read out: %r" % (name, line))
        return said

    def quiet_while_playing(self, name, said, started):
        """Only the key's echo and the one word that Play started."""
        for line in said:
            if line not in ("space", "") and not re.fullmatch(started, line):
                self.fail("%s: heard %r while it played" % (name, line))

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
        self.start(["openbox", "--sm-disable"], env=env)
        self.start([sys.executable, "-c", ORCA, os.path.join(self.work, "orca")], env=env,
                   name="orca")
        self.step("Orca starts", [], ["Screen reader on"], within=60)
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
        self.step("Corvanel opens", [],
                  [r"Corvanel frame", r"^Corvanel tabs page tab list",
                   r"^Overview, 1 of %d" % len(TABS)],
                  within=60)
        self.script()

    def script(self):
        # 1. To the Earth's Orbit page and Tab to its diagram: its sentence,
        #    with full stops and no pane named on the way.
        self.step("Right: the next tab", ["Right"], [tab_heard("Earth's Orbit")])
        said = self.step("Tab: the diagram", ["Tab"],
                         [r"Earth's Orbit diagram image",
                          r"^Earth's Orbit seen from above the orbit, Jan 1\. The Earth is"])
        for line in said:
            if "layered pane" in line:
                self.fail("a layered pane named on entering the page")

        # 2. On to "Next day" through the Day bar, whose arrows say dates,
        #    and Space on "Next day": the new date. At the year's end the
        #    bar's End key says Dec 31, and "Next day" says it again with
        #    where it stands.
        self.step("Tab, Tab, Tab: the Day bar", ["Tab", "Tab", "Tab"],
                  [r"^Day Jan 1 spin button"])
        self.step("Right: the next date", ["Right"], [r"^Jan 2$"])
        self.step("Tab: Next day", ["Tab"], [r"Next day push button"])
        self.step("Space on Next day", ["space"], [r"^Jan 3\.?$"])
        self.step("Shift+Tab, End: the year's end", ["shift+Tab", "End"], [r"^Dec 31$"])
        self.step("Tab, Space: Next day at the end", ["Tab", "space"],
                  [r"^Dec 31, the last day\.?$"])
        self.step("Shift+Tab, Home: the year's start", ["shift+Tab", "Home"], [r"^Jan 1$"])
        # Where Am I on a bar: its role, name and value, the name once.
        said = self.step("Where Am I on the Day bar", ["KP_Enter"], [r"\bDay Jan 1\b"])
        if sum(len(re.findall(r"\bDay\b", line)) for line in said) != 1:
            self.fail("Where Am I said the bar's name more or less than once: %r" % said)

        # 3. The Latitude bar's arrows: the latitude in words.
        self.step("Tab, Tab, Tab: the Latitude bar", ["Tab", "Tab", "Tab"],
                  [r"^Latitude 45 point 0 degrees north spin button"])
        self.step("Right: half a degree north", ["Right"], [r"^45 point 5 degrees north$"])
        self.step("Left: back", ["Left"], [r"^45 point 0 degrees north$"])

        # 4. Back to the diagram; Space plays (Play says so once, then nothing
        #    while the days run), Space again stops it: the sentence with the
        #    date where it stopped, once.
        self.step("Shift+Tab to the diagram", ["shift+Tab"] * 6, [r"Earth's Orbit diagram image"])
        playing = self.step("Space on the diagram: Play", ["space"], [r"^Playing days\.?$"])
        playing += self.step("While the days play", [], quiet=QUIET)
        self.quiet_while_playing("the diagram", playing, r"Playing days\.?")
        stopped = self.step("Space: stop", ["space"],
                            [r"^Earth's Orbit seen from above the orbit, [A-Z][a-z]{2} \d+\. "])
        dates = [d for line in stopped for d in DATE.findall(line)]
        sentence = [line for line in stopped if line.startswith("Earth's Orbit seen")]
        if len(sentence) != 1 or len(dates) != 1:
            self.fail("the stop told the date more than once: %r" % stopped)
        elif DATE.search(sentence[0]).group(0) == "Jan 1":
            self.fail("the days did not play")
        # Where Am I reads the sentence as it stands now.
        if sentence:
            stop_date = DATE.search(sentence[0]).group(0)
            self.step("Where Am I", ["KP_Enter"],
                      [r"Earth's Orbit seen from above the orbit, " + stop_date + r"\. "])

        # 5. Space on the Day bar plays the days too; the stop says the
        #    bar's new date once.
        self.step("Tab, Tab, Tab: the Day bar", ["Tab", "Tab", "Tab"], [r"^Day .* spin button"])
        playing = self.step("Space on the Day bar: Play", ["space"], [r"^Playing days\.?$"])
        playing += self.step("While the days play", [], quiet=QUIET)
        self.quiet_while_playing("the Day bar", playing, r"Playing days\.?")
        stopped = self.step("Space: stop", ["space"], [DATE.pattern])
        if len([d for line in stopped for d in DATE.findall(line)]) != 1:
            self.fail("the stop told the date more than once: %r" % stopped)

        # 6. A zoom key says the new zoom; Ctrl+0 says the actual size.
        self.step("Ctrl+Plus: zoom in", ["ctrl+plus"], [r"^Zoom 110 percent\.?$"])
        # This screen (1280 x 900) holds 110% at the most: the zoom stays,
        # and why is heard.
        self.step("Ctrl+Plus again: it would not fit", ["ctrl+plus"],
                  [r"^Zoom 125 percent does not fit this screen, 110 percent\.?$"])
        self.step("Ctrl+0: actual size", ["ctrl+0"], [r"^Actual size\.?$"])

        # 7. Big Ideas from the logo (the last control of the page, before
        #    the tab row): what it opens; its text is read; Escape goes back.
        self.step("Shift+Tab to the logo", ["shift+Tab"] * 5,
                  [r"Big Ideas push button", r"Opens the Big Ideas of this tab"])
        # The window's title and the heading name it; the text after the
        # heading is read once.
        said = self.step("Space: Big Ideas", ["space"],
                         [r"^Half the globe is illuminated by the Sun"], document=True)
        heard = " ".join(said)
        if heard.count("Big Ideas") > 2 or heard.count("Half the globe is illuminated") > 1:
            self.fail("Big Ideas heard over again: %r" % said)
        self.step("Escape: back to the logo", ["Escape"], [r"Big Ideas push button"])

        # 8. On to Applications, Sundials: Space on the Time bar plays the
        #    hours, and the stop says the time where it stopped.
        self.step("Tab: the tab row", ["Tab"],
                  [r"^Corvanel tabs page tab list", r"^Earth's Orbit, 2 of %d" % len(TABS)])
        applications = TABS.index("Applications")
        self.step("Right to Applications", ["Right"] * (applications - TABS.index("Earth's Orbit")),
                  [tab_heard("Applications")])
        self.step("Tab, Tab: the topic menu", ["Tab", "Tab"], [r"Design Awning"])
        self.step("Down, Down: Sundials", ["Down", "Down"], [r"^Sundials\.?$"])
        self.step("Tab to the Time bar", ["Tab"] * 8, [r"^Time noon spin button"])
        playing = self.step("Space on the Time bar: Play", ["space"], [r"^Playing hours\.?$"])
        playing += self.step("While the hours play", [], quiet=QUIET)
        self.quiet_while_playing("the Time bar", playing, r"Playing hours\.?")
        stopped = self.step("Space: stop", ["space"], [r"^\d+ (\d+|oh \d|o'clock)$|^noon$"])
        if any(DATE.search(line) for line in stopped):
            self.fail("the days played on the Time bar: %r" % stopped)

        self.spoken_forms()

        # 9. View → Place…, then keys in the dialog. The list a reader walks
        #    after a search is the list shown, its row the one selected;
        #    Enter on a search that finds nothing keeps the dialog and says
        #    so; a town found, then Enter, sets it, and the choice is told
        #    once.
        self.place()

        # 10. Tabs changed from inside a page, the menus, full screen and
        #     the Save dialog.
        self.tabs_menus_and_save()

    def with_alt(self, key):
        """The key pressed while Alt is held down (see place())."""
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "keyup", "alt"], check=True)

    def walk_to(self, pattern, name, key, tries, document=True):
        """Presses the key until a line heard matches the pattern; a menu's
        rows are read as written (document)."""
        for _ in range(tries):
            said = self.step(name, [key], quiet=1.0, document=document)
            if any(re.search(pattern, line) for line in said):
                return
        self.fail("%s never reached %s" % (key, pattern))

    def spoken_forms(self):
        """Values and messages with signs on the screen are heard in words:
        an awning length below 1 (shown ".1") and a message box."""
        # From the Time bar back to the topic menu, and on to Design Awning.
        self.step("Shift+Tab to the topic menu", ["shift+Tab"] * 8, [r"Sundials"])
        self.step("Up, Up: Design Awning", ["Up", "Up"], [r"^Design Awning\.?$"])
        self.walk_to(r"^Window Height", "Tab: the next control", "Tab", 8, document=False)
        self.step("Home: the lowest window", ["Home"], [r"^0 point 1$"])
        self.step("Space: nothing plays here", ["space"], [r"^Nothing plays on this view\.?$"])
        self.walk_to(r"window height 0 point 1, awning length", "Shift+Tab: back to the diagram",
                     "shift+Tab", 8, document=False)

        # A document the system cannot open: its message box, in words.
        # From View, Right on to the last menu, whose first row is Key Terms.
        self.with_alt("v")
        # Twice round the five menus: under a heavy load a reader may let a
        # menu's opening go unsaid while the keys have already moved on.
        self.walk_to(r"(^|menu, )Key Terms", "Right: the next menu", "Right", 11)
        self.step("Enter on Key Terms: a message box", ["Return"],
                  [r"The document Key Terms could not be opened\. A PDF viewer is needed"])
        self.step("Enter: the message box closes", ["Return"], quiet=1.0)

    def place(self):
        # Alt held while V is pressed, as a hand does: with Orca running, Qt
        # hands each key to Orca before taking it, and an Alt+V that
        # xdotool presses and lets go of at once arrives without its Alt.
        # The menu opens without a word; Down walks it to Place… (its
        # ellipsis said as written: Qt names a menu's rows by their text).
        self.with_alt("v")
        self.walk_to(r"^Place", "Down: the next row of View", "Down", 6)
        self.step("Enter: the Place dialog", ["Return"], [r"^Place dialog", r"Search places"])
        # Typing, only the letters: the list the search filters is not named
        # and the dialog is not read again.
        said = self.step("Type reyk: one place shown", ["r", "e", "y", "k"], quiet=QUIET)
        for line in said:
            if re.search(r"Place dialog|List with|Reykjav", line):
                self.fail("heard while typing in the search: %r" % line)
        said = self.step("Tab: the list", ["Tab"], [r"Reykjav.k, Iceland"])
        if not any(re.search(r"\b1 of 1\b|1 item", line) for line in said):
            self.fail("the list's count is not the one shown: %r" % said)
        for line in said:
            if re.search(r"Abidjan|Aden", line):
                self.fail("a town not shown was named: %r" % line)
        self.step("Shift+Tab, Ctrl+A: back to the search", ["shift+Tab", "ctrl+a"], quiet=QUIET)
        self.step("Type zzq, Enter: nothing found", ["z", "z", "q", "Return"],
                  [r"^No place matches zzq\.?$"])
        # The empty Latitude field, met for the first time: its name and hint.
        self.step("Tab, Tab: the empty Latitude field", ["Tab", "Tab"],
                  [r"^Latitude\b", r"^degrees, north positive, south negative"])
        self.step("Shift+Tab, Shift+Tab: back to the search", ["shift+Tab", "shift+Tab"],
                  quiet=QUIET)
        self.step("Ctrl+A, type syd, Enter: Sydney",
                  ["ctrl+a", "s", "y", "d", "Return"],
                  [r"^Place set to Sydney, Australia, 33 point 9 degrees south\. "
                   r"Latitude bars at 34 point 0 degrees south\.?$"])


    def alt(self, letter):
        """Alt held while the letter is pressed, as a hand does (a step's
        key "hold alt+v")."""
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", letter], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "keyup", "alt"], check=True)

    def first_words(self, name, said, first):
        """The first thing said after the key's own echo is `first`."""
        words = [line for line in said if line not in ("", "tab", "escape") and
                 not re.fullmatch(r"(left|right) (control|shift|alt)", line)]
        if not words or not re.search(first, words[0]):
            self.fail("%s: %r not said first: %r" % (name, first, said))

    def tabs_menus_and_save(self):
        # A change of tab from inside a page says the tab first, with its
        # place, then the control the focus lands on: Ctrl+Tab and
        # Ctrl+Shift+Tab, Ctrl+Page Down and Ctrl+Page Up.
        before = tab_heard(TABS[TABS.index("Applications") - 1])
        said = self.step("Ctrl+Shift+Tab from inside a page", ["ctrl+shift+Tab"], [before])
        self.first_words("Ctrl+Shift+Tab", said, before)
        said = self.step("Ctrl+Tab back", ["ctrl+Tab"],
                         [tab_heard("Applications"), r"^Applications diagram image"])
        self.first_words("Ctrl+Tab", said, tab_heard("Applications"))
        self.step("Ctrl+Page Up: the tab before", ["ctrl+Prior"], [before])
        said = self.step("Ctrl+Page Down: back", ["ctrl+Next"],
                         [tab_heard("Applications"), r"^Applications diagram image"])
        self.first_words("Ctrl+Page Down", said, tab_heard("Applications"))

        # F10 opens the first menu; each menu, reached with Right, says its
        # name with its first row; leaving the menus says where the focus
        # is again.
        self.step("F10: the first menu", ["F10"], [r"^File menu, Save Diagram Ctrl S\.?$"])
        # Right on a row that opens a submenu (View's Speed on some views)
        # opens it first; the next Right goes on to the next menu.
        for menu in ("Edit", "View", "Challenges", "Support Documents", "File"):
            self.walk_to(r"^%s menu, " % menu, "Right: the %s menu" % menu, "Right", 2,
                         document=False)
        self.step("Escape, Escape: out of the menus", ["Escape", "Escape"],
                  [r"^Applications diagram image"])
        # Where the keys act once a menu closes is heard: the row a submenu
        # hung from, the bar's title Escape leaves active, the focus given
        # back by F10 or by a row chosen.
        self.step("Alt+V: View", ["hold alt+v"], [r"^View menu, Speed menu\.?$"])
        self.step("Right: the Speed submenu", ["Right"], [r"^Speed menu, Slow"])
        self.step("Escape: out of the submenu", ["Escape"], [r"^Speed menu\.?$"])
        self.step("Escape: the bar's title", ["Escape"], [r"^View\.?$"])
        self.step("F10: out of the menus", ["F10"], [r"^Applications diagram image"])
        self.step("Alt+V, Right, Down: Normal speed", ["hold alt+v", "Right", "Down"],
                  [r"^Normal( checked)?\.?$"])
        self.step("Enter: the speed chosen", ["Return"], [r"^Applications diagram image"])
        self.step("F10: the first menu again", ["F10"], [r"^File menu, Save Diagram"])
        self.step("F10 again: out of the menus", ["F10"], [r"^Applications diagram image"])
        # The menus without an Alt letter before have one.
        self.step("Alt+C: Challenges", ["hold alt+c"],
                  [r"^Challenges menu, Declination Circle Challenges 1"])
        self.step("Down: a challenge in words", ["Down"],
                  [r"^Declination Circle Challenge 2\.?$"])
        self.step("Escape, Escape: the focus again", ["Escape", "Escape"],
                  [r"^Applications diagram image"])
        self.step("Alt+S: Support Documents", ["hold alt+s"], [r"^Support Documents menu, Key Terms"])
        self.step("Escape, Escape: the focus again", ["Escape", "Escape"],
                  [r"^Applications diagram image"])

        # A check item says its state checked or not, and its shortcut.
        self.step("Alt+V: View", ["hold alt+v"], [r"^View menu, "])
        for _ in range(12):
            said = self.step("Down: the next row of View", ["Down"], quiet=1.0)
            if any(line.startswith("Full Screen") for line in said):
                break
        else:
            self.fail("View's rows never reached Full Screen")
        if not any(re.match(r"^Full Screen, not checked F11\.?$", line) for line in said):
            self.fail("Full Screen without its state or shortcut: %r" % said)
        self.step("Escape, Escape: the focus again", ["Escape", "Escape"],
                  [r"^Applications diagram image"])

        # F11 says the window's new state.
        self.step("F11: full screen", ["F11"], [r"^Full screen\.?$"])
        self.step("F11: back", ["F11"], [r"^Window\.?$"])

        # Save: the dialog speaks at once, its file name heard whole; a new
        # type chosen with Down is heard.
        name = "Applications.png"
        said = self.step("Ctrl+S: the Save dialog", ["ctrl+s"],
                         [r"Save Diagram dialog", r"^File name text"], as_written=[name])
        if not any(name + " selected" in line for line in said):
            self.fail("the file name not heard whole: %r" % said)
        self.step("Tab: the file types", ["Tab"], [r"^PNG combo box"])
        self.step("Down: another type", ["Down"], [r"^[A-Z]{3,4}\.?$"])
        self.step("Escape: back from the dialog", ["Escape"], [r"^Applications diagram image"])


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
